/*
 * Reads number text into doubles, writes doubles as text, rounds them, and computes two annuity
 * formulas. On output, each double first becomes a Decimal of 15 significant digits, and
 * RoundedDigits rounds from those digits. Input paths build a plain decimal string for
 * ReadDecimal, which turns from_chars underflow into zero and overflow into nullopt.
 * ReadNumberText is the strict reader behind NumberValue, IsNumber and MoneyValue, while
 * LeadingValue takes whatever number prefix it finds. Failures surface as RuntimeError Overflow,
 * TypeMismatch or InvalidProcedureCall.
 */
#include "shared/runtime/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "shared/runtime/runtimeerror.h"

namespace vantrelisk {

namespace {

constexpr int kSignificantDigits = 15;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A double as 15 significant decimal digits: d.dddddddddddddd x 10^exponent. All rounding and
// printing starts from this form, so binary noise below the 15th digit never shows or decides.
struct Decimal {
    bool negative = false;
    // Digit characters whose first is nonzero for any nonzero value; exponent is the power of ten
    // of that first digit.
    std::array<char, kSignificantDigits> digits{};
    int exponent = 0;

    // Scientific output has a leading digit from 1 to 9 for any nonzero value, so '0' there means
    // zero.
    bool IsZero() const { return digits.front() == '0'; }
    std::string_view Digits() const { return {digits.data(), digits.size()}; }
};

Decimal ToDecimal(double value) {
    if (!std::isfinite(value)) throw RuntimeError(errors::Overflow);
    char buffer[64];
    // Precision 14 gives one digit before the point and 14 after, 15 in all. For example, 12.5
    // becomes "1.25000000000000e+01", which gives digits "125000000000000" and exponent 1.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                         kSignificantDigits - 1);
    Decimal decimal;
    const char* p = buffer;
    if (*p == '-') {
        decimal.negative = true;
        ++p;
    }
    // d.ddddddddddddddde[+-]dd
    decimal.digits[0] = p[0];
    std::copy(p + 2, p + 1 + kSignificantDigits, decimal.digits.begin() + 1);
    // Steps over the digit, the point, the 14 decimals and the 'e' to the exponent sign.
    // from_chars takes a leading '-' but not '+'.
    p += kSignificantDigits + 2;
    if (*p == '+') ++p;
    std::from_chars(p, end, decimal.exponent);
    // With the sign cleared, formatting -0.0 writes no minus.
    if (decimal.IsZero()) decimal.negative = false;
    return decimal;
}

enum class Halves { AwayFromZero, ToEven };

// Adds one to a digit string with carry; "999" becomes "1000".
void Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The decimal rounded to `places` decimals, as a digit string scaled by 10^places ("1250" for
// 12.5 at two places), without leading zeros.
std::string RoundedDigits(const Decimal& decimal, int places, Halves halves) {
    if (decimal.IsZero()) return "0";
    const std::string_view digits = decimal.Digits();
    // The count of digits before the cut. For 12.5 at two places the exponent is 1, so keep is 4
    // and the result is "1250".
    const long long keep = static_cast<long long>(decimal.exponent) + places + 1;
    std::string kept;
    // Every significant digit lies within the places, so nothing is rounded and zeros fill out the
    // scale.
    if (keep >= kSignificantDigits) {
        kept.reserve(static_cast<std::size_t>(keep));
        kept.assign(digits);
        kept.append(static_cast<std::size_t>(keep - kSignificantDigits), '0');
    } else if (keep >= 0) {
        const auto cut = static_cast<std::size_t>(keep);
        kept.assign(digits.substr(0, cut));
        const char next = digits[cut];
        // A '5' followed only by zeros is an exact half in the 15-digit form. At two places 2.675
        // keeps "267" and meets an exact half; since 7 is odd, it rounds to the even "268".
        const bool beyondHalf = digits.find_first_not_of('0', cut + 1) != std::string_view::npos;
        bool up = next > '5' || (next == '5' && beyondHalf);
        if (next == '5' && !beyondHalf) {
            const bool lastOdd = !kept.empty() && (kept.back() - '0') % 2 == 1;
            up = halves == Halves::AwayFromZero || lastOdd;
        }
        // A cut at 0 keeps no digit, so 0.5 at no places becomes "1" away from zero but stays "0"
        // to even. A negative keep means the value is under a tenth of the last place, and the
        // result is "0".
        if (kept.empty()) kept = "0";
        if (up) Increment(kept);
    }
    const std::size_t first = kept.find_first_not_of('0');
    if (first == std::string::npos) return "0";
    kept.erase(0, first);
    return kept;
}

// from_chars reports out of range both ways; a tiny number reads as 0, a huge one overflows.
bool Underflows(std::string_view number) {
    // The power of ten of the first nonzero digit plus the exponent gives the decimal magnitude.
    // When that sum is below 0 the value is under 1, so out of range can only mean too small. For
    // example, "1e-400" gives 0 + -400, and text with no nonzero digit counts as underflow.
    const std::size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        bool negative = false;
        for (char c : number.substr(e + 1)) {
            if (c == '-') negative = true;
            // The cap keeps a very long exponent from overflowing long long.
            if (IsDigit(c)) exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000'000LL);
        }
        if (negative) exponent = -exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return true;
    const long long magnitude =
        first < point ? static_cast<long long>(point - first - 1) : -static_cast<long long>(first - point);
    return magnitude + exponent < 0;
}

// Reads a number already checked to be [-]digits[.digits][e[sign]digits] (digits on one side of
// the point at least). nullopt when it is too large for a double.
std::optional<double> ReadDecimal(std::string_view number) {
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        if (!Underflows(number)) return std::nullopt;
        // The zero keeps the sign of the text.
        return number.front() == '-' ? -0.0 : 0.0;
    }
    return value;
}

// The number [-]digits x 10^-scale; nullopt when it is too large for a double.
std::optional<double> ReadScaled(bool negative, std::string_view digits, int scale) {
    std::string number;
    number.reserve(digits.size() + 8);
    if (negative) number += '-';
    number += digits;
    number += 'e';
    // Digits "1250" at scale 2 read as "1250e-2", which is 12.5; a negative scale gives a positive
    // exponent.
    number += std::to_string(-scale);
    return ReadDecimal(number);
}

enum class Reading { Number, NotNumber, TooLarge };

Reading ReadNumberText(std::string_view text, double& value) {
    text = TrimBlanks(text);
    std::size_t i = 0;
    bool signSeen = false;
    bool negative = false;
    // The sign may stand before or after "$" ("-$5", "$-5"), but only once, so "-$-5" is not a
    // number.
    auto readSign = [&] {
        if (!signSeen && i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negative = text[i] == '-';
            signSeen = true;
            ++i;
        }
    };
    readSign();
    if (i < text.size() && text[i] == '$') {
        ++i;
        readSign();
    }
    std::string number = negative ? "-" : "";
    int digits = 0;
    if (i < text.size() && IsDigit(text[i])) {
        // Commas after the first integer digit are dropped without any check of grouping, so
        // "1,2,3" reads as 123; a leading comma makes the text not a number.
        for (; i < text.size() && (IsDigit(text[i]) || text[i] == ','); ++i) {
            if (text[i] != ',') {
                number.push_back(text[i]);
                ++digits;
            }
        }
    }
    if (i < text.size() && text[i] == '.') {
        number.push_back('.');
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            number.push_back(text[i]);
            ++digits;
        }
    }
    // Digits are counted on both sides of the point, so ".5" passes while "." alone does not.
    if (digits == 0) return Reading::NotNumber;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        number.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.push_back(text[i++]);
        // An exponent marker needs digits, so "1e" and "1e+" are not numbers here, unlike in
        // LeadingValue.
        if (i == text.size() || !IsDigit(text[i])) return Reading::NotNumber;
        for (; i < text.size() && IsDigit(text[i]); ++i) number.push_back(text[i]);
    }
    if (i != text.size()) return Reading::NotNumber;
    const std::optional<double> read = ReadDecimal(number);
    if (!read) return Reading::TooLarge;
    value = *read;
    return Reading::Number;
}

}  // namespace

double LeadingValue(std::string_view original) {
    // Blanks are skipped wherever they stand: "1 000" reads as 1000.
    std::string compact;
    std::string_view text = original;
    // Copies only when there is a blank to remove.
    if (std::any_of(original.begin(), original.end(), IsBlank)) {
        for (char c : original)
            if (!IsBlank(c)) compact += c;
        text = compact;
    }
    std::size_t i = 0;
    const std::size_t start = i;
    // The number must begin at the first non-blank character; a sign with no digits gives 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    int digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) ++digits;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]); ++i) ++digits;
    }
    if (digits == 0) return 0;
    // The exponent joins the number only when digits follow, so "2E" and "2E+" read as 2.
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) ++j;
            i = j;
        }
    }
    std::string_view number = text.substr(start, i - start);
    // front() has a character here because at least one digit was found.
    if (number.front() == '+') number.remove_prefix(1);  // from_chars takes no plus sign
    const std::optional<double> value = ReadDecimal(number);
    if (!value) throw RuntimeError(errors::Overflow);
    return *value;
}

double NumberValue(std::string_view text) {
    double value = 0;
    // TooLarge raises Overflow; NotNumber falls through to TypeMismatch.
    switch (ReadNumberText(text, value)) {
        case Reading::Number:
            return value;
        case Reading::TooLarge:
            throw RuntimeError(errors::Overflow);
        case Reading::NotNumber:
            break;
    }
    throw RuntimeError(errors::TypeMismatch);
}

bool IsNumber(std::string_view text) {
    double value = 0;
    // Text too large for a double counts as not a number.
    return ReadNumberText(text, value) == Reading::Number;
}

std::string NumberText(double value) {
    const Decimal decimal = ToDecimal(value);
    if (decimal.IsZero()) return "0";
    std::string_view digits = decimal.Digits();
    // Trailing zeros are dropped; the first digit is nonzero, so at least one digit remains.
    digits = digits.substr(0, digits.find_last_not_of('0') + 1);
    const int count = static_cast<int>(digits.size());
    const int exponent = decimal.exponent;
    // The digits after the point in plain form: 0.05 has one digit and exponent -2, so 1 - 1 + 2 =
    // 2.
    const int decimals = std::max(0, count - 1 - exponent);

    std::string text = decimal.negative ? "-" : "";
    // 1E15 has exponent 15, and 4.16666666666667E-03 would need 17 decimals, so both take this
    // form.
    if (exponent >= kSignificantDigits || decimals > kSignificantDigits) {
        text += digits.front();
        if (count > 1) {
            text += '.';
            text += digits.substr(1);
        }
        std::string power = std::to_string(std::abs(exponent));
        // The exponent has at least two digits, as in "E-03" and "E+15".
        if (power.size() < 2) power.insert(0, "0");
        text += (exponent < 0 ? "E-" : "E+") + power;
    } else if (exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    } else if (count <= exponent + 1) {
        text += digits;
        text.append(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
        const auto point = static_cast<std::size_t>(exponent + 1);
        text += digits.substr(0, point);
        text += '.';
        text += digits.substr(point);
    }
    return text;
}

std::string FormatNumber(double value, std::string_view pattern) {
    // Everything before the first '#' or '0' is a literal prefix; a pattern with neither is all
    // prefix.
    const std::size_t start = std::min(pattern.find_first_of("#0"), pattern.size());
    const std::string_view prefix = pattern.substr(0, start);
    int integerZeros = 0;
    int decimals = 0;
    bool grouped = false;
    bool afterPoint = false;
    std::size_t end = start;
    for (; end < pattern.size(); ++end) {
        const char c = pattern[end];
        // A second point ends the digit part and starts the suffix, as does any character other
        // than '#', '0' and ','.
        if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (c == '0') {
            // A '0' before the point raises the minimum count of integer digits, and one after it
            // adds a decimal; '#' after the point adds no decimal.
            ++(afterPoint ? decimals : integerZeros);
        } else if (c == ',') {
            // A comma anywhere in the integer part turns grouping on; after the point it is
            // ignored.
            grouped = grouped || !afterPoint;
        } else if (c != '#') {
            break;
        }
    }
    const std::string_view suffix = pattern.substr(end);

    const Decimal decimal = ToDecimal(value);
    std::string scaled = RoundedDigits(decimal, decimals, Halves::AwayFromZero);
    const auto fractionSize = static_cast<std::size_t>(decimals);
    // Pads so that at least one integer digit precedes the fraction: 0.05 at two decimals gives
    // "5", padded to "005".
    if (scaled.size() <= fractionSize) scaled.insert(0, fractionSize + 1 - scaled.size(), '0');
    const std::string_view all = scaled;
    const std::string_view fraction = all.substr(all.size() - fractionSize);
    std::string_view integer = all.substr(0, all.size() - fractionSize);
    // An integer part of "0" prints only through integerZeros, so "#.00" writes 0.05 as ".05" and
    // "0.00" writes "0.05".
    if (integer == "0") integer = {};
    const std::size_t zeros =
        std::max<std::size_t>(static_cast<std::size_t>(integerZeros), integer.size()) - integer.size();
    const std::size_t length = zeros + integer.size();

    std::string text;
    text.reserve(1 + prefix.size() + length + length / 3 + 1 + fraction.size() + suffix.size());
    // The sign comes from the unrounded value, so it shows even when the digits round to zero.
    if (decimal.negative) text += '-';
    text += prefix;
    for (std::size_t i = 0; i < length; ++i) {
        // A comma goes before each digit that has a multiple of three digits after it: 1234.5 with
        // "$###,##0.00" gives "$1,234.50".
        if (grouped && i > 0 && (length - i) % 3 == 0) text += ',';
        text += i < zeros ? '0' : integer[i - zeros];
    }
    if (decimals > 0) {
        text += '.';
        text += fraction;
    }
    text += suffix;
    return text;
}

double RoundHalfEven(double value, int places) {
    if (places < 0) throw RuntimeError(errors::InvalidProcedureCall);
    const Decimal decimal = ToDecimal(value);
    // Returns the zero unchanged, sign included.
    if (decimal.IsZero()) return value;
    // True when no digit of the 15-digit form lies beyond the requested places.
    if (decimal.exponent + 1LL + places >= kSignificantDigits) {
        // The decimal form has no digits beyond the places: it is the result. Beyond the range of a
        // double it is not, and the value is already whole.
        return ReadScaled(decimal.negative, decimal.Digits(), kSignificantDigits - 1 - decimal.exponent)
            .value_or(value);
    }
    const std::string scaled = RoundedDigits(decimal, places, Halves::ToEven);
    // A value that rounds away comes back as positive zero, whatever its sign.
    if (scaled == "0") return 0.0;
    // Here keep is below 15 and places is at least 0, so the exponent is at most 13 and the
    // rebuilt value stays well within double range.
    return *ReadScaled(decimal.negative, scaled, places);
}

double MoneyValue(std::string_view text) {
    double value = 0;
    // Text that is not a number, or is too large, reads as 0.
    if (ReadNumberText(text, value) != Reading::Number) return 0;
    // As the text "0.00" formats it would read back.
    const Decimal decimal = ToDecimal(value);
    // Rounds the magnitude to cents, halves away from zero, and then restores the sign:
    // "$1,234.567" reads as 1234.57.
    const double cents = *ReadScaled(false, RoundedDigits(decimal, 2, Halves::AwayFromZero), 2);
    return decimal.negative ? -cents : cents;
}

std::string MoneyText(double amount) {
    return FormatNumber(amount, "$###,##0.00");
}

// A period count or rate with no defined payment (no periods, a rate below -100%) raises
// InvalidProcedureCall rather than returning an infinity or NaN.
double AnnuityPayment(double rate, double periods, double presentValue) {
    double payment = 0;
    if (rate == 0) {
        // Zero periods divides by zero; the resulting infinity or NaN is caught below.
        payment = -presentValue / periods;
    } else {
        // For 1000 at 1% over 12 periods, q ≈ 1.126825 and the payment is about -88.85, opposite
        // in sign to the present value. When q is 1, as with zero periods, the divisor is zero.
        const double q = std::pow(1 + rate, periods);
        payment = -presentValue * rate * q / (q - 1);
    }
    if (!std::isfinite(payment)) throw RuntimeError(errors::InvalidProcedureCall);
    return payment;
}

double AnnuityFutureValue(double rate, double periods, double payment, double presentValue) {
    double future = 0;
    if (rate == 0) {
        // At rate 0, a present value of 100 with 10 paid in each of 5 periods gives -(100 + 50) =
        // -150.
        future = -(presentValue + payment * periods);
    } else {
        const double q = std::pow(1 + rate, periods);
        future = -(presentValue * q + payment * (q - 1) / rate);
    }
    if (!std::isfinite(future)) throw RuntimeError(errors::InvalidProcedureCall);
    return future;
}

}  // namespace vantrelisk
