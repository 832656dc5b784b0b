#include "shared/forms/datepicker.h"

#include <QFocusEvent>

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

void DatePicker::focusInEvent(QFocusEvent* event) {
    QDateEdit::focusInEvent(event);
    if (focus_.In() && Alive()) GotFocus();
}

void DatePicker::focusOutEvent(QFocusEvent* event) {
    QDateEdit::focusOutEvent(event);
    if (focus_.Out(event) && Alive()) LostFocus();
}

}  // namespace vantrelisk
