/*
 * Wraps a Qt date edit as a form control: it sets the range, the day/month/year display and the
 * drop-down calendar once, and passes Qt's date-changed signal on as the Change event.
 */
#include "shared/forms/datepicker.h"

namespace vantrelisk {

DatePicker::DatePicker(QWidget* parent) : Control<QDateEdit>(parent) {
    setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (Alive()) Change();
    });
}

Date DatePicker::Value() const {
    const QDate d = date();
    return {d.year(), d.month(), d.day()};
}

void DatePicker::SetValue(const Date& value) {
    setDate(QDate(value.year, value.month, value.day));
}

}  // namespace vantrelisk
