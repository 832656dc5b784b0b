#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <utility>
#include <vector>

#include "loan/register/frmloan.h"
#include "loan/register/frmloandetails.h"
#include "loan/register/loanprogram.h"
#include "register/loanrows.h"
#include "support/registerfixture.h"

namespace vantrelisk::loan::test {

// The loan program with its main window loaded (OK and Query work on its grid) and the details form.
class LoanDetailsFixture : public vantrelisk::test::RegisterFixture<LoanProgram, frmLoan> {
protected:
    LoanDetailsFixture() { notice = std::exchange(desktop.boxes, {}); }

    frmLoanDetails& form() { return Forms<frmLoanDetails>(); }
    TextBox& Box(int index) { return form().txtLoanRec(index); }

    // Keys into the box that has the focus.
    static void Keys(const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
    static void Enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

    // The worked loan typed as a person would, Enter after each box from the principal on.
    void TypeWorkedLoan(const QString& code) {
        form().Show();  // the activation puts the focus on the loan code
        Keys(code);
        Enter();
        for (const char* text : {"900", "3", "40", "6", "", "", "5", ""}) {
            Keys(QString::fromLatin1(text));
            Enter();
        }
    }

    QStringList Cells() {
        QStringList cells;
        for (int k = 0; k < 15; ++k) cells << form().Cel(k).Caption();
        return cells;
    }

    std::vector<vantrelisk::test::ShownBox> notice;  // the boxes the main window's load showed
};

}  // namespace vantrelisk::loan::test
