#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vantrelisk::loan {

// The texts of the details form's boxes 0 to 7: principal, term in years, variable share,
// variable rate, variable amount, fixed share, fixed rate, fixed amount (box 8, the code, is apart).
inline constexpr int kSplitBoxes = 8;
using LoanBoxes = std::array<std::string, kSplitBoxes>;

// The repayment table's captions, cell 3r + c for row r (0 Weekly to 4 Quarterly) and column c
// (0 instalment, 1 yearly payment, 2 difference to the row above).
inline constexpr int kRepaymentRows = 5;
using RepaymentCells = std::array<std::string, 3 * kRepaymentRows>;

// A row of the repayment table: its head on the form, the word a loan stores for it in the
// register, and its repayments in a year. The head keeps the form's own spelling ("Quaterly").
struct Frequency {
    const char* head;
    const char* word;
    double periodsAYear;
};
inline constexpr std::array<Frequency, kRepaymentRows> kFrequencies{{
    {"Weekly", "Weekly", 365.0 / 7},
    {"Fortnightly", "Fortnightly", 365.0 / 14},
    {"Bi Monthly", "Bi Monthly", 24},
    {"Monthly", "Monthly", 12},
    {"Quaterly", "Quarterly", 4},
}};

// Keeps the shares and amounts of the two parts consistent after box `index` changed (0 to 8):
// each value is read from its box when used, so a step sees what the step before wrote; a share
// is written with at most 3 decimals, an amount with 2 (halves to even). A run-time error leaves
// the boxes written before it.
void RecalculateSplit(LoanBoxes& boxes, int index);

// Fills the table from the boxes, or empties it unless all eight hold text. Cells written before
// a run-time error keep what was written (a rate that does not read as a number raises
// TypeMismatch before any is).
void CalculateRepayments(const LoanBoxes& boxes, RepaymentCells& cells);

// The values box `index` (0 to 7) accepts as typed, given the principal box's text.
struct KeyRange {
    double min = 0;
    double max = 0;
    bool allowDecimal = false;
};
KeyRange FilterRange(int index, std::string_view principal);

// The character to keep of `keyAscii` typed into a box holding `text`, 0 to drop it; `afterKey` is
// the text the box would hold, the character replacing the selection.
int FilterKey(int keyAscii, std::string_view text, std::string_view afterKey, const KeyRange& range);

}  // namespace vantrelisk::loan
