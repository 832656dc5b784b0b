/*
 * Prints the selected lease as a labelled block. The field table pairs each printed column, in
 * column order, with a caption and a suffix, and PrintLease passes it with the grid to the shared
 * PrintEntryBlock.
 */
#include "lease/register/frmlease.h"
#include "lease/register/leasecolumns.h"
#include "shared/register/printedblock.h"

namespace vantrelisk::lease {

namespace {

// The columns before Active, which is not printed.
constexpr PrintedField kPrintedFields[kActiveColumn] = {
    {"Lease Number    ", ""},        {"Item Number    ", ""},
    {"Leased Item    ", ""},         {"Bank Code    ", ""},
    {"Bank Name    ", ""},           {"Branch Code     ", ""},
    {"Department Code     ", ""},    {"Department Name     ", ""},
    {"Lease Term    ", "  Years"},   {"Lease Term Months    ", "  Months"},
    {"Start Date     ", ""},         {"Term Date    ", ""},
    {"Lease Value    ", ""},         {"Residual Value     ", ""},
    {"Interest Rate     ", "  %"},   {"Monthly Installment     ", ""},
    {"Amortisation Method    ", ""},
};

}  // namespace

void frmLease::PrintLease() {
    // The table is sized by kActiveColumn, so it has one slot for each column ahead of Active, and
    // a column added before Active needs an entry there.
    PrintEntryBlock(Grid(), kPrintedFields);
}

}  // namespace vantrelisk::lease
