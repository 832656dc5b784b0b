#pragma once

#include <string>
#include <string_view>

namespace vantrelisk {

// The number at the start of a text: blanks skipped, "." the decimal point, an exponent part
// ("E", optional sign, digits) continues it; stops at the first character that cannot continue
// the number; no number gives 0. "$5" gives 0.
double LeadingValue(std::string_view text);

// Text read as a number in the system's format: surrounding blanks, a sign, a currency sign "$",
// thousands separators "," and an exponent are allowed. Any other text (empty included) raises
// RuntimeError TypeMismatch (13).
double NumberValue(std::string_view text);

// True when NumberValue would succeed.
bool IsNumber(std::string_view text);

// A number as text: at most 15 significant digits, no trailing zeros, a leading "0" before the
// point ("0.05"), a minus for negatives; exponent form ("4.16666666666667E-03", "1E+15") when the
// plain form would need more than 15 digits after the point, or the magnitude is 1E15 or more.
std::string NumberText(double value);

// Formats with a numeric pattern of the form [literal prefix][#,0 digits with optional ","
// grouping][.0… decimals], e.g. "$###,##0.00", "0.00", "##,###,##0.00", "###,##0.00", "0".
// Halves of the 15-significant-digit decimal form round away from zero; a negative number puts
// "-" before everything ("-$5.00"), even when it rounds to zero ("-$0.00").
std::string FormatNumber(double value, std::string_view pattern);

// Rounds to `places` decimals, judged on the 15-significant-digit decimal form, halves to the
// even digit: 0.125 -> 0.12, 0.375 -> 0.38, 2.675 -> 2.68, 999999999999999.5 -> 1E+15.
double RoundHalfEven(double value, int places);

// Money text read back: NumberValue where it reads, formatted "0.00", then LeadingValue;
// other text reads as 0.
double MoneyValue(std::string_view text);

// "$###,##0.00"; a negative amount as "-$1,234.50".
std::string MoneyText(double amount);

// Payment at period end: -pv*rate*q/(q-1), q = (1+rate)^periods; -pv/periods at rate 0.
double AnnuityPayment(double rate, double periods, double presentValue);

// -(pv*q + payment*(q-1)/rate); at rate 0 -(pv + payment*periods).
double AnnuityFutureValue(double rate, double periods, double payment, double presentValue);

}  // namespace vantrelisk
