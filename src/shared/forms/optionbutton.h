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

protected:
    // Right and Down select the next option of the group, Left and Up the previous one, in reading
    // order whatever the group's layout; at either end the choice stays.
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vantrelisk
