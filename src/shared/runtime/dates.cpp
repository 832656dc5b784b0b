/*
 * Converts between calendar dates, day numbers counted from 30 December 1899, and short
 * "dd/MM/yyyy" text, in the proleptic Gregorian calendar and only for years 100 through 9999.
 * DaysFromCivil and its inverse in DateFromDayNumber both count in 400-year eras from a year that
 * starts on 1 March, so any leap day falls last. DayNumber, the range constants and the date
 * arithmetic all rest on that count. Month arithmetic works on a running month index and clamps
 * the day. Reading parses strictly and then checks the result with IsValidDate. Dates out of range
 * raise RuntimeError.
 */
#include "shared/runtime/dates.h"

#include <cstdio>
#include <ctime>

#include "shared/runtime/runtimeerror.h"

namespace vantrelisk {

namespace {

constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

// Days from 1 March of year 0, for any proleptic Gregorian date.
constexpr long DaysFromCivil(long year, int month, int day) {
    // January and February count as months 11 and 12 of the year before, so the shifted year
    // starts in March and a leap day is its last day.
    year -= month <= 2 ? 1 : 0;
    // Floor division, so years before 0 land in a negative era; each era is 400 years of 146097
    // days.
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    // Days from 1 March to the first of the month: March gives (0 + 2) / 5 = 0, and January gives
    // (153 * 10 + 2) / 5 = 306.
    const long dayOfYear = (153L * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra;
}

// Subtracting this makes 30 December 1899, which is also the default Date, day 0.
constexpr long kDayZero = DaysFromCivil(1899, 12, 30);
constexpr long kFirstDay = DaysFromCivil(kFirstYear, 1, 1) - kDayZero;
constexpr long kLastDay = DaysFromCivil(kLastYear, 12, 31) - kDayZero;

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

Date ShiftMonths(const Date& date, long long months) {
    // Months since January of year 0. For 31/01/2007 + 1 month this is 2007 * 12 + 0 + 1 = 24085,
    // which gives year 2007 and month 2, and the day clamps to 28.
    const long long index = date.year * 12LL + (date.month - 1) + months;
    // Floor division, so a negative index still leaves a month from 0 to 11.
    const long long year = index >= 0 ? index / 12 : (index - 11) / 12;
    if (year < kFirstYear || year > kLastYear) throw RuntimeError(errors::InvalidProcedureCall);
    const int month = static_cast<int>(index - year * 12) + 1;
    const int lastDay = DaysInMonth(static_cast<int>(year), month);
    return Date{static_cast<int>(year), month, date.day < lastDay ? date.day : lastDay};
}

}  // namespace

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1..12 gives 0, which makes IsValidDate fail for every day without a separate
    // month check.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(int year, int month, int day) {
    return year >= kFirstYear && year <= kLastYear && day >= 1 && day <= DaysInMonth(year, month);
}

long DayNumber(const Date& date) {
    return DaysFromCivil(date.year, date.month, date.day) - kDayZero;
}

// Outside 1/1/100..31/12/9999 raises InvalidProcedureCall.
Date DateFromDayNumber(long dayNumber) {
    if (dayNumber < kFirstDay || dayNumber > kLastDay) throw RuntimeError(errors::InvalidProcedureCall);
    const long days = dayNumber + kDayZero;
    // Floor division as in DaysFromCivil. The corrections by 1460, 36524 and 146096 below remove
    // leap days before the division by 365.
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long dayOfEra = days - era * 146097;
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    // Shifted month 0 is March and 10 is January, so the civil year is one more for January and
    // February.
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return Date{static_cast<int>(year), month, day};
}

Date AddYears(const Date& date, int years) {
    return ShiftMonths(date, years * 12LL);
}

Date AddMonths(const Date& date, int months) {
    return ShiftMonths(date, months);
}

std::string ShortDateText(const Date& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.day, date.month, date.year);
    return text;
}

std::optional<Date> ReadShortDate(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);

    std::size_t i = 0;
    auto readNumber = [&](std::size_t minDigits, std::size_t maxDigits) -> std::optional<int> {
        int value = 0;
        std::size_t digits = 0;
        // Stops after maxDigits digits, so a fifth year digit stays unread and the i !=
        // text.size() test rejects it.
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < maxDigits; ++i, ++digits) {
            value = value * 10 + (text[i] - '0');
        }
        if (digits < minDigits) return std::nullopt;
        return value;
    };
    // Consumes the character even when it is not a slash; the caller then returns at once.
    auto readSlash = [&] { return i < text.size() && text[i++] == '/'; };

    const std::optional<int> day = readNumber(1, 2);
    if (!day || !readSlash()) return std::nullopt;
    const std::optional<int> month = readNumber(1, 2);
    if (!month || !readSlash()) return std::nullopt;
    const std::optional<int> year = readNumber(4, 4);
    // "31/02/2024" parses but fails IsValidDate, and so does a year written "0099".
    if (!year || i != text.size() || !IsValidDate(*year, *month, *day)) return std::nullopt;
    return Date{*year, *month, *day};
}

Date DateValue(std::string_view text) {
    const std::optional<Date> date = ReadShortDate(text);
    if (!date) throw RuntimeError(errors::TypeMismatch);
    return *date;
}

Date SystemToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // POSIX localtime_r; tm_year counts from 1900 and tm_mon from 0.
    localtime_r(&now, &local);
    return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace vantrelisk
