#pragma once

#include <QRadioButton>
#include <QString>

#include "shared/forms/control.h"
#include "shared/forms/events.h"

namespace vantrelisk {

// Option buttons with one parent form a group: selecting one clears the others.
class OptionButton : public Control<QRadioButton> {
public:
    explicit OptionButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Value() const { return isChecked(); }
    // Raises Click when it becomes selected, by the user or by code.
    void SetValue(bool value) { setChecked(value); }

    Event<> Click;
};

}  // namespace vantrelisk
