#pragma once

#include <QDateEdit>

#include "shared/forms/control.h"
#include "shared/forms/events.h"
#include "shared/runtime/dates.h"

namespace vantrelisk {

// A date chooser with a drop-down calendar, offering 1 January 1601 to 31 December 9999.
class DatePicker : public Control<QDateEdit> {
public:
    explicit DatePicker(QWidget* parent = nullptr);

    Date Value() const;
    // Raises Change only when the date really changes.
    void SetValue(const Date& date);

    Event<> Change;

protected:
    // Tab leaves the picker, as it leaves every other control; the arrows move between its fields.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

}  // namespace vantrelisk
