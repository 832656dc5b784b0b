/*
 * Sets up a group-box frame that fills its own background when painted.
 */
#include "shared/forms/frame.h"

namespace vantrelisk {

Frame::Frame(QWidget* parent) : Control<QGroupBox>(parent) {
    setAutoFillBackground(true);
}

}  // namespace vantrelisk
