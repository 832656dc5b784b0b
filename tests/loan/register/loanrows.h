/*
 * Builds and reads the loan register grid for tests. SampleLoan gives the thirteen values of one
 * register row, SetLoans rebuilds a grid from such rows while leaving row 0 alone, and RowCells
 * and Codes read values back for comparison.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "loan/register/loancolumns.h"
#include "shared/forms/gridcontrol.h"

namespace vantrelisk::loan::test {

// The worked loan of 900 over 3 years, 40 % variable at 6 %, fixed at 5 %, repaid monthly.
inline QStringList SampleLoan(const QString& code, const QString& active = QStringLiteral("Yes")) {
    return {code,
            QStringLiteral("900"),
            QStringLiteral("3"),
            QStringLiteral("40"),
            QStringLiteral("6"),
            QStringLiteral("360"),
            QStringLiteral("60"),
            QStringLiteral("5"),
            QStringLiteral("540"),
            QStringLiteral("Monthly"),
            QStringLiteral("$27.14"),
            QStringLiteral("$325.63"),
            active};
}

// The register holds exactly these loans and its trailing blank row.
inline void SetLoans(GridControl& grid, const std::vector<QStringList>& loans) {
    // Two rows leave row 0 and one more row, which is cleared to become the trailing blank row.
    grid.SetRows(2);
    for (int k = 0; k < kLoanColumnCount; ++k) grid.SetTextMatrix(1, k, QString());
    for (const QStringList& loan : loans) {
        // Each loan fills what was the last row, and the grid grows by one to give a new last row.
        const int row = grid.Rows() - 1;
        grid.SetRows(grid.Rows() + 1);
        // value returns an empty string past the end of a shorter list.
        for (int k = 0; k < kLoanColumnCount; ++k) grid.SetTextMatrix(row, k, loan.value(k));
    }
}

inline QStringList RowCells(const GridControl& grid, int row) {
    QStringList cells;
    for (int k = 0; k < kLoanColumnCount; ++k) cells << grid.TextMatrix(row, k);
    return cells;
}

// Column 0 of rows 1 to Rows-1.
inline QStringList Codes(const GridControl& grid) {
    QStringList codes;
    for (int row = 1; row < grid.Rows(); ++row) codes << grid.TextMatrix(row, 0);
    return codes;
}

}  // namespace vantrelisk::loan::test
