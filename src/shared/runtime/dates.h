#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace vantrelisk {

// A calendar date (proleptic Gregorian). Valid dates run from 1 January 100 to 31 December 9999.
struct Date {
    int year = 1899;
    int month = 12;
    int day = 30;

    auto operator<=>(const Date&) const = default;
    bool operator==(const Date&) const = default;
};

bool IsValidDate(int year, int month, int day);
int DaysInMonth(int year, int month);

// Days since 30 December 1899 (that day is 0), and back.
long DayNumber(const Date& date);
Date DateFromDayNumber(long dayNumber);

// The same day n years or months on, clamped to the end of a shorter month
// (29/02/2008 + 1 year = 28/02/2009; 31/01/2007 + 1 month = 28/02/2007).
// A result outside the valid range raises RuntimeError InvalidProcedureCall (5).
Date AddYears(const Date& date, int years);
Date AddMonths(const Date& date, int months);

// The system's short date text, "dd/MM/yyyy" (always 10 characters).
std::string ShortDateText(const Date& date);

// Reads a date in the short date form: day/month/year with 1 or 2 digit day and month and a
// 4-digit year, surrounding blanks allowed. nullopt when the text is not such a date.
std::optional<Date> ReadShortDate(std::string_view text);

// As ReadShortDate, but text that is not a date raises RuntimeError TypeMismatch (13).
Date DateValue(std::string_view text);

// Today's date from the system clock (forms take theirs from the desktop, which tests fix).
Date SystemToday();

}  // namespace vantrelisk
