#include "shared/dialogs/pictures.h"

#include <QtGlobal>

static void InitPictureResources() {
    Q_INIT_RESOURCE(pictures);
}

namespace vantrelisk {

void InitPictures() {
    InitPictureResources();
}

}  // namespace vantrelisk
