#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include "lease/register/frmlease.h"
#include "lease/register/frmleasedetails.h"
#include "lease/register/leaseprogram.h"
#include "register/leaserows.h"
#include "support/registerfixture.h"

namespace vantrelisk::lease::test {

// The lease program with its main window loaded (Add writes into its grid) and the entry form.
class LeaseDetailsFixture : public vantrelisk::test::RegisterFixture<LeaseProgram, frmLease> {
protected:
    frmLeaseDetails& form() { return Forms<frmLeaseDetails>(); }
    std::string Folder() { return desktop.ProgramFolder().toStdString(); }

    // The focus into the box, as Tab would put it, then the keys.
    static void Type(TextBox& box, const QString& keys) {
        box.SetFocus();
        QTest::keyClicks(&box, keys);
    }

    // A lease of 12000 less 2000 at 12% over 2 years (and 0 months), written into the form as Edit does.
    void FillLease(const QString& number = QStringLiteral("L1"), const QString& item = QStringLiteral("1"),
                   const QString& years = QStringLiteral("2")) {
        frmLeaseDetails& f = form();
        f.txtLeaseNumber().SetText(number);
        f.txtItemNumber().SetText(item);
        f.txtLeaseItem().SetText(QStringLiteral("Desk"));
        f.lblBankCode().SetCaption(QStringLiteral("ANZ"));
        f.lblBankName().SetCaption(QStringLiteral("ANZ Bank"));
        f.lblBranchCode().SetCaption(QStringLiteral("SYD"));
        f.lblDepartmentCode().SetCaption(QStringLiteral("IT"));
        f.lblDepartmentName().SetCaption(QStringLiteral("Information Technology"));
        f.txtTermYears().SetText(years);
        f.txtTermMonths().SetText(QStringLiteral("0"));
        f.txtLeaseValue().SetText(QStringLiteral("$12,000.00"));
        f.txtResidualValue().SetText(QStringLiteral("$2,000.00"));
        f.txtInterestRate().SetText(QStringLiteral("12"));
    }

    // A lease already in the register, in the trailing blank row as Add puts it.
    void AddToRegister(const QString& number, const QString& item, const QString& leasedItem) {
        GridControl& grid = Register();
        const int row = grid.Rows() - 1;
        grid.SetRows(grid.Rows() + 1);
        grid.SetTextMatrix(row, 0, number);
        grid.SetTextMatrix(row, 1, item);
        grid.SetTextMatrix(row, 2, leasedItem);
    }
};

}  // namespace vantrelisk::lease::test
