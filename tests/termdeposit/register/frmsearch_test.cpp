/*
 * Tests the account search dialog: its layout, and what pressing OK does with the typed key.
 * Search drives the modal dialog from inside its OnModal callback. It types into txtLeaseNumber,
 * clicks OK, and reports whether the dialog is still loaded. A match moves the register to the
 * found row and opens the term deposit entry form, which ExpectEdit answers by recording the
 * account number and cancelling. A miss shows a message box instead.
 */
#include "termdeposit/register/frmsearch.h"

#include <gtest/gtest.h>

#include <QTest>

#include "register/termdeposit_fixture.h"
#include "support/formlayout.h"
#include "termdeposit/register/frmtermdepositdetails.h"

namespace vantrelisk::termdeposit {
namespace {

class TermDepositSearchTest : public test::TermDepositFixture {
protected:
    // Shows the dialog, types the key and presses OK; true when the dialog stayed open.
    bool Search(const QString& key) {
        bool open = false;
        desktop.OnModal(QStringLiteral("frmSearch"), [&] {
            search.txtLeaseNumber().SetText(key);
            QTest::mouseClick(&search.cmdOK(), Qt::LeftButton);
            // This is read inside the callback. A refused key keeps the dialog loaded, while a
            // found or missing account closes it.
            open = search.Loaded();
        });
        search.ShowModal();
        return open;
    }

    // The account number the entry form showed, or nullopt when it was not opened.
    std::optional<QString> opened;
    void ExpectEdit() {
        desktop.OnModal(QStringLiteral("frmTermDepositDetails"), [this] {
            // Cancelling closes the entry form, so the search returns without writing anything to
            // the register.
            opened = Forms<frmTermDepositDetails>().txtAccountNumber().Text();
            Forms<frmTermDepositDetails>().cmdCancel_Click();
        });
    }

    frmSearch& search = Forms<frmSearch>();
};

TEST_F(TermDepositSearchTest, TheDialogOfThisProgram) {
    search.Show();
    EXPECT_EQ(search.Caption(), QStringLiteral("Vantrelisk Information Technology Search"));
    EXPECT_EQ(search.ScaleWidth(), 7410);
    EXPECT_EQ(search.ScaleHeight(), 1485);
    EXPECT_EQ(search.lblLeaseNumber().Caption(), QStringLiteral("&Account Number"));
    EXPECT_EQ(search.txtLeaseNumber().MaxLength(), 15);
    EXPECT_FALSE(search.cmdOK().Default());
    vantrelisk::test::ExpectControlsFit(search);
    const std::vector<QWidget*> order = {&search.txtLeaseNumber(), &search.cmdOK(), &search.cmdCancel()};
    EXPECT_EQ(vantrelisk::test::TabOrder(order), order);
}

TEST_F(TermDepositSearchTest, FindsTheFirstAccountIgnoringCaseAndTheKeysBlanks) {
    // The rows become 1 A-1, 2 ACC-2, 3 " ACC-3", 4 ACC-2, and 5, the trailing blank row.
    for (const char* account : {"A-1", "ACC-2", " ACC-3", "ACC-2"})
        AddDeposit(test::SampleDeposit(QString::fromLatin1(account)));
    struct Case {
        const char* key;
        int row;             // the register's current row afterwards
        const char* opened;  // nullptr: "No Lease Found"
    };
    // The key is trimmed and compared without regard to case, and the first match wins, so "
    // acc-2 " lands on row 2, not row 4. The stored leading blank is not trimmed, so "ACC-3"
    // misses. A miss leaves the current row on 5, the last row.
    const Case cases[] = {
        {"  acc-2 ", 2, "ACC-2"},
        {"a-1", 1, "A-1"},
        {"ACC-3", 5, nullptr},  // the stored blank counts
        {"ACC-9", 5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        opened.reset();
        if (c.opened)
            ExpectEdit();
        else
            desktop.AnswerBox();
        EXPECT_FALSE(Search(QString::fromLatin1(c.key)));
        EXPECT_EQ(Register().Row(), c.row);
        if (c.opened) {
            EXPECT_EQ(opened, QString::fromLatin1(c.opened));
        } else {
            EXPECT_FALSE(opened.has_value());
            EXPECT_EQ(desktop.boxes.back().text, QStringLiteral("No Lease Found"));
            EXPECT_EQ(desktop.boxes.back().title, QStringLiteral("Lease Search."));
            EXPECT_EQ(desktop.boxes.back().icon, MsgIcon::Question);
        }
    }
    // Searching neither adds nor removes rows.
    EXPECT_EQ(Register().Rows(), 6);
}

TEST_F(TermDepositSearchTest, AnEmptyKeyOrRegisterLeavesTheDialogOpen) {
    desktop.AnswerBox();
    // A key made only of blanks is refused with a message box, and the dialog stays open.
    EXPECT_TRUE(Search(QStringLiteral("   ")));
    EXPECT_EQ(desktop.boxes.back().text, QStringLiteral("All feilds must have a value."));
    EXPECT_EQ(desktop.boxes.back().title, QStringLiteral("Lease Search."));
    EXPECT_EQ(desktop.boxes.back().icon, MsgIcon::Question);

    const std::size_t shown = desktop.boxes.size();
    // With no deposits the search shows nothing: no box appears, the row stays 0 and the dialog
    // stays open.
    EXPECT_TRUE(Search(QStringLiteral("ACC-1")));
    EXPECT_EQ(desktop.boxes.size(), shown);
    EXPECT_EQ(Register().Row(), 0);
}

}  // namespace
}  // namespace vantrelisk::termdeposit
