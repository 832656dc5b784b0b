#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "support/registerfixture.h"
#include "termdeposit/register/frmtermdeposit.h"
#include "termdeposit/register/termdepositcolumns.h"
#include "termdeposit/register/termdepositprogram.h"

namespace vantrelisk::termdeposit::test {

// A complete register row: 1000 at 10 % for 3 years from 01/01/2008, no saving, no months.
inline QStringList SampleDeposit(const QString& account, const QString& active = QStringLiteral("Yes")) {
    return {account,
            QStringLiteral("0"),
            QStringLiteral("10"),
            QStringLiteral("3"),
            QStringLiteral("0"),
            QStringLiteral("01/01/2008"),
            QStringLiteral("01/01/2011"),
            QStringLiteral("$1,000.00"),
            QStringLiteral("$1,348.18"),
            active};
}

// The term deposit program with its main window loaded (the entry form writes into its grid).
class TermDepositFixture : public vantrelisk::test::RegisterFixture<TermDepositProgram, frmTermDeposit> {
protected:
    // Adds a deposit as the entry form does: into the trailing blank row, then a new blank row.
    void AddDeposit(const QStringList& cells) {
        GridControl& grid = Register();
        const int row = grid.Rows() - 1;
        grid.SetRows(grid.Rows() + 1);
        for (int k = 0; k < kTermDepositColumnCount; ++k) grid.SetTextMatrix(row, k, cells.value(k));
    }
};

}  // namespace vantrelisk::termdeposit::test
