#include "shared/forms/optionbutton.h"

namespace vantrelisk {

OptionButton::OptionButton(QWidget* parent) : Control<QRadioButton>(parent) {
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && Alive()) Click();
    });
}

}  // namespace vantrelisk
