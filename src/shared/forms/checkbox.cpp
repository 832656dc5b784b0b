/*
 * Forwards every checked-state toggle to Click while the window is alive.
 */
#include "shared/forms/checkbox.h"

namespace vantrelisk {

CheckBox::CheckBox(QWidget* parent) : Control<QCheckBox>(parent) {
    connect(this, &QCheckBox::toggled, this, [this] {
        if (Alive()) Click();
    });
}

}  // namespace vantrelisk
