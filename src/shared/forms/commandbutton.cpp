/*
 * Raises Click when the push button is clicked; auto-default lets the focused button take Enter in
 * a dialog.
 */
#include "shared/forms/commandbutton.h"

namespace vantrelisk {

CommandButton::CommandButton(QWidget* parent) : Control<QPushButton>(parent) {
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] {
        if (Alive()) Click();
    });
}

void CommandButton::SetDefault(bool isDefault) {
    default_ = isDefault;
    setDefault(isDefault);
}

}  // namespace vantrelisk
