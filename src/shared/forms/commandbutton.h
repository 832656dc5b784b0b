#pragma once

#include <QPushButton>
#include <QString>

#include "shared/forms/control.h"
#include "shared/forms/events.h"

namespace vantrelisk {

class CommandButton : public Control<QPushButton> {
public:
    explicit CommandButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    // Enter anywhere in the window runs the default button's Click; Escape the cancel button's.
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool isCancel) { cancel_ = isCancel; }
    // Pressing it in code.
    void SetValue(bool pressed) {
        if (pressed) Click();
    }

    Event<> Click;

private:
    bool default_ = false;
    bool cancel_ = false;
};

}  // namespace vantrelisk
