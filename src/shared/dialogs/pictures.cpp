/*
 * Registers the compiled-in picture resources and builds the logo picture box from them.
 */
#include "shared/dialogs/pictures.h"

#include <QtGlobal>

#include "shared/forms/picturebox.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, hence this wrapper.
static void InitPictureResources() {
    Q_INIT_RESOURCE(pictures);
}

namespace vantrelisk {

void InitPictures() {
    InitPictureResources();
}

PictureBox* NewLogo(QWidget* parent) {
    auto* logo = new PictureBox(parent);
    logo->Move(0, 0, 3675, 1035);
    logo->SetDecorative();
    logo->SetPicture(QStringLiteral(":/pictures/logo.svg"));
    return logo;
}

}  // namespace vantrelisk
