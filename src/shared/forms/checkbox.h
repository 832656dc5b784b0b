#pragma once

#include <QCheckBox>
#include <QString>

#include "shared/forms/control.h"
#include "shared/forms/events.h"

namespace vantrelisk {

class CheckBox : public Control<QCheckBox> {
public:
    explicit CheckBox(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    // 0 unchecked, 1 checked; raises Click when it changes, by the user or by code.
    int Value() const { return isChecked() ? 1 : 0; }
    void SetValue(int value) { setChecked(value != 0); }

    Event<> Click;
};

}  // namespace vantrelisk
