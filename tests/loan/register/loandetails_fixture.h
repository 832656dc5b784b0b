#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <utility>
#include <vector>

#include "loan/register/frmloan.h"
#include "loan/register/frmloandetails.h"
#include "loan/register/loanprogram.h"
#include "register/loanrows.h"
#include "support/scripteddesktop.h"

namespace vantrelisk::loan::test {

// The loan program with its main window loaded (OK and Query work on its grid) and the details form.
class LoanDetailsFixture : public ::testing::Test {
protected:
    LoanDetailsFixture() {
        desktop.AnswerBox();  // the main window's start-up notice
        Forms<frmLoan>().Load();
        notice = std::exchange(desktop.boxes, {});
    }

    frmLoanDetails& form() { return Forms<frmLoanDetails>(); }
    GridControl& Register() { return Forms<frmLoan>().Grid(); }
    TextBox& Box(int index) { return form().txtLoanRec(index); }

    // Loads the form if needed and shows it active, so that focus events arrive; the activation
    // puts the focus on the loan code.
    void ShowForm() {
        QWidget* window = form().Window();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Keys into the box that has the focus.
    static void Keys(const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
    static void Enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

    // The worked loan typed as a person would, Enter after each box from the principal on.
    void TypeWorkedLoan(const QString& code) {
        ShowForm();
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

    vantrelisk::test::ScriptedDesktop desktop{QStringLiteral("Vantrelisk Information Technology Loan")};
    LoanProgram program;
    std::vector<vantrelisk::test::ShownBox> notice;  // the boxes the main window's load showed
};

}  // namespace vantrelisk::loan::test
