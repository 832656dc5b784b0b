/*
 * Tests the numeric text helpers. LeadingValue reads whatever number starts a string and gives 0
 * when none does. NumberValue and IsNumber accept only a whole string in a money-like format.
 * NumberText and FormatNumber turn doubles into text, RoundHalfEven, MoneyText and MoneyValue
 * round, and the annuity functions compute loan payments and future values. Errors are checked as
 * numbers returned by RaisedError and compared with errors:: constants. Several tests chain
 * helpers, so NumberText output must read back through LeadingValue, and MoneyText output through
 * MoneyValue.
 */
#include "shared/runtime/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "shared/runtime/runtimeerror.h"
#include "support/raisederror.h"

namespace vantrelisk {
namespace {

// Reading stops at the first character that cannot continue the number, so "12abc" gives 12 and
// "1,234" gives 1. An exponent marker without digits is dropped, so "1E+" gives 1. Underflow such
// as 1e-400 gives 0, and blanks inside the number are skipped, so "12 . 5 %" reads as 12.5.
TEST(LeadingValue, ReadsTheNumberAtTheStartOfTheText) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12", 12},
        {"12abc", 12},
        {"  -3.5x", -3.5},
        {"+7", 7},
        {".5", 0.5},
        {"5.", 5},
        {"4.16666666666667E-03", 0.00416666666666667},
        {"2.5e2 rest", 250},
        {"1E", 1},
        {"1E+", 1},
        {"1e-x", 1},
        {"$5", 0},
        {"", 0},
        {"   ", 0},
        {"-", 0},
        {".", 0},
        {"1,234", 1},
        {"1e-400", 0},
        {"1 000", 1000},  // blanks are skipped inside the number too
        {"- 5", -5},
        {"12 . 5 %", 12.5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(LeadingValue(c.text), c.value) << '"' << c.text << '"';
    }
}

// Overflow raises an error, while underflow (1e-400 above) quietly gives 0.
TEST(LeadingValue, TooLargeOverflows) {
    EXPECT_EQ(RaisedError([] { LeadingValue("1e400"); }), errors::Overflow);
}

// The sign may come before or after the dollar sign, commas may separate thousands in the whole
// part, and surrounding spaces or tabs are allowed. Every accepted text must also pass IsNumber,
// which keeps the two functions in step.
TEST(NumberValue, ReadsNumbersInTheSystemFormat) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"$1,234.50", 1234.5},
        {"-$5.00", -5},
        {"$-5.00", -5},
        {"+$5", 5},
        {" 12 ", 12},
        {"\t12\t", 12},
        {"1,234,567.891", 1234567.891},
        {"0.05", 0.05},
        {".5", 0.5},
        {"5.", 5},
        {"4.16666666666667E-03", 0.00416666666666667},
        {"1e+3", 1000},
        {"-0", 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(NumberValue(c.text), c.value) << '"' << c.text << '"';
        EXPECT_TRUE(IsNumber(c.text)) << '"' << c.text << '"';
    }
}

// Text is refused if only part of it would be read. That covers inner blanks ("1 2", which
// LeadingValue would read as 12), doubled or trailing signs, a dollar sign after the digits or
// before a blank, an exponent without digits, and commas that lead or appear in the fraction.
TEST(NumberValue, RejectsOtherTextWithTypeMismatch) {
    const char* cases[] = {"",   "   ", "abc", "12abc", ".",     "$",  "-",   "1 2", "--5",
                           "5-", "$$5", "1e",  "1e+",   "1.2.3", "5$", "$ 5", ",5",  "1,234.5,6"};
    for (const char* text : cases) {
        EXPECT_EQ(RaisedError([&] { NumberValue(text); }), errors::TypeMismatch) << '"' << text << '"';
        EXPECT_FALSE(IsNumber(text)) << '"' << text << '"';
    }
}

// For the same too-large text, IsNumber answers false rather than raising, while NumberValue
// raises Overflow, not TypeMismatch.
TEST(NumberValue, TooLargeOverflowsAndIsNoNumber) {
    EXPECT_EQ(RaisedError([] { NumberValue("1e400"); }), errors::Overflow);
    EXPECT_FALSE(IsNumber("1e400"));
}

// At most fifteen significant digits are shown, and negative zero shows as 0. 0.1 + 0.2 shows as
// 0.3 because fifteen digits hide the binary error. The cases pin where plain form gives way to
// exponent form: 1e-5 and 1e-15 stay plain, 0.05/12 switches to E-03, and 1e15 is the first whole
// number shown with an exponent.
TEST(NumberText, ShowsFifteenSignificantDigitsWithoutTrailingZeros) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {8, "8"},
        {0, "0"},
        {-0.0, "0"},
        {0.05, "0.05"},
        {-2.5, "-2.5"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {1e-5, "0.00001"},
        {1e-15, "0.000000000000001"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {1234.5678, "1234.5678"},
        {0.05 / 12, "4.16666666666667E-03"},
        {1.5e-16, "1.5E-16"},
        {1e15, "1E+15"},
        {-1e15, "-1E+15"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {1e100, "1E+100"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText(c.value), c.text) << c.value;
    }
}

// The relative tolerance of 1e-14 is needed because fifteen digits cannot hold every bit of a
// double: 1/3 comes back as 0.333333333333333.
TEST(NumberText, ReadsBackThroughLeadingValue) {
    for (const double value : {1.0 / 3, 0.05 / 12, 1234.5678, -1e20}) {
        const double back = LeadingValue(NumberText(value));
        EXPECT_NEAR(back, value, std::abs(value) * 1e-14) << value;
    }
}

// In the pattern, 0 forces a digit, # shows one only when needed, and a comma turns on grouping
// that continues past the pattern's own width. A leading $ is placed after any minus sign. "#.00"
// drops the lone leading zero, and 2.5 with pattern "0" gives 3.
TEST(FormatNumber, AppliesThePattern) {
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {1234.5, "$###,##0.00", "$1,234.50"},
        {0.5, "$###,##0.00", "$0.50"},
        {0, "$###,##0.00", "$0.00"},
        {-1234.5, "$###,##0.00", "-$1,234.50"},
        {999.999, "$###,##0.00", "$1,000.00"},
        {1234567.891, "##,###,##0.00", "1,234,567.89"},
        {123456789, "###,##0.00", "123,456,789.00"},
        {12, "0.00", "12.00"},
        {1e15, "0.00", "1000000000000000.00"},
        {2.5, "0", "3"},
        {0.5, "#.00", ".50"},
        {7, "000", "007"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
    }
}

// Rounding follows the decimal form of the value, not its binary one. 2.675 and 1.005 are stored
// slightly below those decimals, yet still round up to 2.68 and 1.01. A negative that rounds to
// zero keeps its sign, so -0.004 gives -0.00.
TEST(FormatNumber, RoundsHalvesOfTheDecimalFormAwayFromZero) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {2.675, "2.68"},   {12.125000000000002, "12.13"},
        {0.125, "0.13"},   {1.005, "1.01"},
        {-2.675, "-2.68"}, {2.674999, "2.67"},
        {0.005, "0.01"},   {0.0049, "0.00"},
        {-0.004, "-0.00"}, {-0.005, "-0.01"},
        {9.995, "10.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, "0.00"), c.text) << c.value;
    }
}

// Ties go to the even digit (2.5 to 2, 0.125 to 0.12), and a tie is judged on the decimal form.
// 2.675 counts as an exact half, so its odd 7 goes up to 2.68. 12.125000000000002 also counts as a
// tie and goes down to 12.12, while 12.1251 is above the half and gives 12.13.
TEST(RoundHalfEven, RoundsHalvesToTheEvenDigit) {
    const struct {
        double value;
        int places;
        double rounded;
    } cases[] = {
        {0.125, 2, 0.12},
        {0.375, 2, 0.38},
        {2.675, 2, 2.68},
        {12.125000000000002, 2, 12.12},
        {12.1251, 2, 12.13},
        {1.5, 0, 2},
        {2.5, 0, 2},
        {0.5, 0, 0},
        {-0.125, 2, -0.12},
        {-2.5, 0, -2},
        {-0.375, 2, -0.38},
        {470.73472223264709, 2, 470.73},
        {0.001, 2, 0},
        {99.995, 2, 100},
        {1.23456, 10, 1.23456},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(RoundHalfEven(c.value, c.places), c.rounded) << c.value << " at " << c.places;
    }
}

// Equality here is exact. A value with more than fifteen significant digits rounds on its
// fifteen-digit form, so 123456789012345678 becomes 123456789012346000. 1e300 at two places must
// come back unchanged.
TEST(RoundHalfEven, LargeNumbersRoundOnTheirDecimalFormToo) {
    const struct {
        double value;
        int places;
        double rounded;
    } cases[] = {
        {999999999999999.5, 0, 1e15},
        {1000000000000.456, 2, 1000000000000.46},
        {-1000000000000.456, 2, -1000000000000.46},
        {123456789012345678.0, 0, 123456789012346000.0},
        {1e300, 2, 1e300},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value, c.places), c.rounded) << c.value << " at " << c.places;
    }
}

// Zero places is allowed, as the 1.5 to 2 case shows; only a negative count is refused.
TEST(RoundHalfEven, NegativePlacesAreAnInvalidCall) {
    EXPECT_EQ(RaisedError([] { RoundHalfEven(1.5, -1); }), errors::InvalidProcedureCall);
}

// The minus goes before the dollar sign. 1234567.005 gives .01, so halves of a cent go up here
// rather than to even. Negative zero shows no minus, unlike -0.001 below.
TEST(MoneyText, FormatsDollarsAndCents) {
    EXPECT_EQ(MoneyText(1234.5), "$1,234.50");
    EXPECT_EQ(MoneyText(-1234.5), "-$1,234.50");
    EXPECT_EQ(MoneyText(-5), "-$5.00");
    EXPECT_EQ(MoneyText(470.73472223264709), "$470.73");
    EXPECT_EQ(MoneyText(1234567.005), "$1,234,567.01");
    // A negative amount keeps its minus even when it rounds to nothing.
    EXPECT_EQ(MoneyText(-0.001), "-$0.00");
    EXPECT_EQ(MoneyText(-0.0), "$0.00");
}

// Text that NumberValue would refuse reads as 0 instead of raising, and accepted text is rounded
// to cents, so 12.345 gives 12.35. The last check requires a MoneyText string to read back
// exactly.
TEST(MoneyValue, ReadsMoneyRoundedToCentsAndOtherTextAsZero) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"$1,234.56", 1234.56}, {"12.345", 12.35}, {"-$5.00", -5}, {" 100 ", 100},
        {"0.004", 0},           {"abc", 0},        {"", 0},        {"12abc", 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(MoneyValue(c.text), c.value) << '"' << c.text << '"';
    }
    EXPECT_EQ(MoneyValue(MoneyText(-1234.5)), -1234.5);
}

// The payment has the opposite sign to the present value. At a zero rate it is the principal split
// evenly: 12000 / 24 = 500.
TEST(Annuity, PaymentOfALoan) {
    // $10,000 over 24 months at 12% a year.
    EXPECT_NEAR(AnnuityPayment(0.01, 24, -10000), 470.734722232647, 1e-9);
    EXPECT_EQ(MoneyText(AnnuityPayment(0.01, 24, -10000)), "$470.73");
    EXPECT_NEAR(AnnuityPayment(0.005, 60, 20000), -386.656030588558, 1e-9);
    EXPECT_DOUBLE_EQ(AnnuityPayment(0, 24, -12000), 500);
}

// Both outflows are negative and the future value comes out positive. At a zero rate it is simply
// 12 * 100 + 1000 = 2200.
TEST(Annuity, FutureValueOfSavings) {
    const double expected = 2295.23404915449;
    EXPECT_NEAR(AnnuityFutureValue(0.005, 12, -100, -1000), expected, expected * 1e-9);
    EXPECT_DOUBLE_EQ(AnnuityFutureValue(0, 12, -100, -1000), 2200);
}

// The worked figures of the lease instalment and the term deposit's future value.
TEST(Annuity, WorkedFiguresAsMoneyText) {
    EXPECT_EQ(MoneyText(AnnuityPayment(0.01, 24, -10000) + 2000 * 0.01), "$490.73");
    // The periodic rate and the added interest use different figures, 0.071275 and 0.0713, so the
    // expected cents depend on both.
    EXPECT_EQ(MoneyText(AnnuityPayment(0.071275 / 12, 36, -45000) + 5000 * 0.0713 / 12), "$1,421.80");
    EXPECT_EQ(MoneyText(AnnuityFutureValue(0.06 / 12, 12, 0, -1000)), "$1,061.68");
    EXPECT_EQ(MoneyText(AnnuityFutureValue(0, 24, -100, -1000)), "$3,400.00");
}

// Paying the computed payment for the whole term must leave a future value of zero within a
// millionth, which checks that the two functions agree.
TEST(Annuity, PaymentRepaysThePresentValue) {
    const double payment = AnnuityPayment(0.0075, 36, -15000);
    EXPECT_NEAR(AnnuityFutureValue(0.0075, 36, payment, -15000), 0, 1e-6);
}

// Zero periods is refused both at a zero rate and at a nonzero rate.
TEST(Annuity, NoPeriodsIsAnInvalidCall) {
    for (const double rate : {0.0, 0.01}) {
        EXPECT_EQ(RaisedError([&] { AnnuityPayment(rate, 0, -1000); }), errors::InvalidProcedureCall) << rate;
    }
}

// An unknown number falls back to the generic application-defined text, and RuntimeError::what
// must give the same text as ErrorDescription for each number.
TEST(ErrorDescription, GivesTheStandardTexts) {
    const struct {
        int number;
        const char* text;
    } cases[] = {
        {errors::TypeMismatch, "Type mismatch"},
        {errors::FileNotFound, "File not found"},
        {errors::BadFileNumber, "Bad file name or number"},
        {errors::PathFileAccessError, "Path/File access error"},
        {errors::CancelError, "Cancel was selected."},
        {12345, "Application-defined or object-defined error"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorDescription(c.number), c.text);
        EXPECT_STREQ(RuntimeError(c.number).what(), c.text);
    }
}

}  // namespace
}  // namespace vantrelisk
