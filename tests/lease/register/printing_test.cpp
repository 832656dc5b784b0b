/*
 * Checks the lease register's File Print command from menu to printed pages. Leases are put into
 * the register grid and a cell is selected. Handlers registered on the desktop before Print runs
 * answer the print options dialog and the printer dialog, and the pages that come out are read
 * back as text lines. A selected lease prints as an 18-line block, and the print-all options print
 * every lease of one active kind, two blocks to a page. Other cases check that Cancel in either
 * dialog, or having no lease selected, prints nothing, and where the current cell and the mouse
 * pointer end up.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "lease/register/frmlease.h"
#include "lease/register/leasecolumns.h"
#include "lease/register/leaseprogram.h"
#include "register/leaserows.h"
#include "shared/dialogs/frmprint.h"
#include "support/registerfixture.h"

namespace vantrelisk::lease {
namespace {

// A lease of 5 years at 7.5 %.
QStringList PrintedLease(const QString& number, const QString& active) {
    // Starting from the sample lease, columns 8, 9, 11, 14 and 15 become 5 years, 0 months, the
    // matching term date, 7.5 % and the instalment for that rate.
    QStringList lease = test::SampleLease(number, QStringLiteral("1"), active);
    lease[8] = QStringLiteral("5");
    lease[9] = QStringLiteral("0");
    lease[11] = QStringLiteral("01/01/2013");
    lease[14] = QStringLiteral("7.5");
    lease[15] = QStringLiteral("$189.12");
    return lease;
}

// The lease numbers of the blocks on a page, top to bottom.
QStringList BlocksOn(const PrintedPage& page) {
    // Every printed block starts with this label, four spaces and the lease number, so the text
    // after the label names the block.
    const QString label = QStringLiteral("Lease Number    ");
    QStringList numbers;
    for (const QString& line : page.Text())
        if (line.startsWith(label)) numbers << line.mid(label.size());
    return numbers;
}

class PrintingTest : public test::RegisterFixture<LeaseProgram, frmLease> {
protected:
    void SetUp() override { main().Show(); }

    void SetLeases(const std::vector<QStringList>& leases) { test::SetLeases(Register(), leases); }

    // The options dialog answered by clicking these options, then Print (or Cancel).
    void ChooseOptions(std::vector<int> options, bool print = true) {
        // The handler runs only when frmPrint is shown modally, after Print has started, so it
        // must be registered first; it captures the options and the choice by value because it
        // runs later.
        desktop.OnModal(QStringLiteral("frmPrint"), [options, print] {
            frmPrint& dialog = Forms<frmPrint>();
            for (int index : options) {
                OptionButton& option = dialog.OptPrint(index);
                // A click at x = 6, halfway down the button, falls inside the option's own area.
                QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(6, option.height() / 2));
            }
            QTest::mouseClick(print ? &dialog.cmdPrint() : &dialog.cmdCancel(), Qt::LeftButton);
        });
    }

    // Runs the File menu's handler with FilePrint, as a menu choice would.
    void Print() { main().mnuFileItem_Click(FilePrint); }
};

TEST_F(PrintingTest, TheSelectedLeasePrintsItsLabelledLinesWhateverItsActiveColumn) {
    SetLeases({PrintedLease(QStringLiteral("L-1"), QStringLiteral("Yes")),
               PrintedLease(QStringLiteral("L-2"), QStringLiteral("No"))});
    // Row 2 is the inactive L-2: printing the selected lease ignores its Active column.
    Select(2, 4);
    // No option is clicked, so the dialog's default choice prints the selected lease.
    ChooseOptions({});
    desktop.AnswerPrinterDialog(true);
    Print();

    ASSERT_EQ(desktop.printed.size(), 1u);
    const std::vector<PrintedPage> pages = desktop.Pages();
    ASSERT_EQ(pages.size(), 1u);
    // A blank first line, then one label and value per register column up to Amortisation Method,
    // with the gaps as the output gives them; the Active column is not printed.
    const QStringList expected = {
        QString(),
        QStringLiteral("Lease Number    L-2"),
        QStringLiteral("Item Number    1"),
        QStringLiteral("Leased Item    Photocopier"),
        QStringLiteral("Bank Code    B1"),
        QStringLiteral("Bank Name    First Bank"),
        QStringLiteral("Branch Code     BR1"),
        QStringLiteral("Department Code     D1"),
        QStringLiteral("Department Name     Accounts"),
        QStringLiteral("Lease Term    5  Years"),
        QStringLiteral("Lease Term Months    0  Months"),
        QStringLiteral("Start Date     01/01/2008"),
        QStringLiteral("Term Date    01/01/2013"),
        QStringLiteral("Lease Value    $10,000.00"),
        QStringLiteral("Residual Value     $1,000.00"),
        QStringLiteral("Interest Rate     7.5  %"),
        QStringLiteral("Monthly Installment     $189.12"),
        QStringLiteral("Amortisation Method    Straight Line"),
    };
    EXPECT_EQ(pages[0].Text(), expected);
    ASSERT_EQ(pages[0].lines.size(), 18u);
    // The leading blank line is set at 10 points and the 17 labelled lines at 12.
    EXPECT_EQ(pages[0].lines[0].fontSize, 10);
    for (std::size_t i = 1; i < pages[0].lines.size(); ++i) EXPECT_EQ(pages[0].lines[i].fontSize, 12) << i;
    EXPECT_EQ(main().Grid().Row(), 2);
    // After printing, the current cell is row 2, column 16, the Amortisation Method column that
    // the block ends with.
    EXPECT_EQ(main().Grid().Col(), 16);
    EXPECT_EQ(desktop.MousePointer(), pointers::Normal);
    EXPECT_EQ(desktop.boxes.size(), 1u);
}

struct PrintAllCase {
    const char* name;
    int kindOption;  // 2 Print Active, 3 Print Not Active
    std::vector<QStringList> pages;
};

// Only exact "Yes" or "No" counts; the trailing row, though marked "Yes" here, is never printed.
TEST_F(PrintingTest, PrintAllPrintsTheLeasesOfOneKindTwoToAPage) {
    // Only exact text matches count: A1, A3, A5, A7 and A9 are "Yes"; A2 and A8 are "No". A4, A6,
    // A10 and A11 differ by case or a space and belong to neither kind.
    const QString actives[] = {QStringLiteral("Yes"), QStringLiteral("No"),  QStringLiteral("Yes"),
                               QStringLiteral("yes"), QStringLiteral("Yes"), QStringLiteral("Yes "),
                               QStringLiteral("Yes"), QStringLiteral("No"),  QStringLiteral("Yes"),
                               QStringLiteral("NO"),  QStringLiteral(" No")};
    const PrintAllCase cases[] = {
        {"active: five leases, three pages", 2, {{"A1", "A3"}, {"A5", "A7"}, {"A9"}}},
        {"not active", 3, {{"A2", "A8"}}},
    };
    for (const PrintAllCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QStringList> leases;
        for (int i = 0; i < static_cast<int>(std::size(actives)); ++i)
            leases.push_back(PrintedLease(QStringLiteral("A%1").arg(i + 1), actives[i]));
        SetLeases(leases);
        const int trailing = main().Grid().Rows() - 1;
        // The trailing row gets a lease number and the chosen kind, so that leaving it out is
        // really tested.
        main().Grid().SetTextMatrix(trailing, 0, QStringLiteral("TRAILING"));
        main().Grid().SetTextMatrix(trailing, kActiveColumn,
                                    QString::fromLatin1(c.kindOption == 2 ? "Yes" : "No"));
        // Print refuses without a selected lease, so a cell is selected even though printing all
        // does not use it.
        Select(3, 0);
        ChooseOptions({1, c.kindOption});
        desktop.AnswerPrinterDialog(true);
        // Clears the jobs of the previous case, so the count below covers only this run.
        desktop.printed.clear();
        Print();

        ASSERT_EQ(desktop.printed.size(), 1u);
        const std::vector<PrintedPage> pages = desktop.Pages();
        ASSERT_EQ(pages.size(), c.pages.size());
        for (std::size_t p = 0; p < pages.size(); ++p) {
            EXPECT_EQ(BlocksOn(pages[p]), c.pages[p]) << "page " << p + 1;
            // Each block is 18 lines, so a page holding two blocks has 36.
            EXPECT_EQ(pages[p].lines.size(), 18u * static_cast<std::size_t>(c.pages[p].size()));
        }
        // Printing all leaves the current cell on the last lease row, just above the trailing row.
        EXPECT_EQ(main().Grid().Row(), trailing - 1);
        EXPECT_EQ(desktop.MousePointer(), pointers::Normal);
    }
}

// Four leases fill exactly two pages; no page is started after the last block.
TEST_F(PrintingTest, FourLeasesFillTwoPagesWithoutAnEmptyThird) {
    std::vector<QStringList> leases;
    for (int i = 1; i <= 4; ++i)
        leases.push_back(PrintedLease(QStringLiteral("F%1").arg(i), QStringLiteral("Yes")));
    SetLeases(leases);
    Select(1, 0);
    ChooseOptions({1});
    desktop.AnswerPrinterDialog(true);
    Print();
    const std::vector<PrintedPage> pages = desktop.Pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(BlocksOn(pages[0]), (QStringList{"F1", "F2"}));
    EXPECT_EQ(BlocksOn(pages[1]), (QStringList{"F3", "F4"}));
}

TEST_F(PrintingTest, NoLeaseOfTheChosenKindPrintsNothingWithoutAMessage) {
    SetLeases({PrintedLease(QStringLiteral("N1"), QStringLiteral("Yes"))});
    Select(1, 0);
    // Option 3 asks for inactive leases but the only lease is "Yes", so no page is printed.
    ChooseOptions({1, 3});
    desktop.AnswerPrinterDialog(true);
    Print();
    EXPECT_TRUE(desktop.Pages().empty());
    EXPECT_EQ(desktop.boxes.size(), 1u);
}

TEST_F(PrintingTest, CancelInEitherDialogPrintsNothingAndLeavesTheCurrentCell) {
    for (const bool inOptions : {true, false}) {
        SCOPED_TRACE(inOptions ? "options dialog" : "printer dialog");
        SetLeases({PrintedLease(QStringLiteral("C1"), QStringLiteral("Yes")),
                   PrintedLease(QStringLiteral("C2"), QStringLiteral("Yes"))});
        Select(2, 3);
        desktop.printerDialogs.clear();
        // In the options case Cancel is clicked there and the printer dialog never opens;
        // otherwise Print is clicked and the printer dialog is answered with Cancel.
        ChooseOptions({1, 2}, inOptions ? false : true);
        if (!inOptions) desktop.AnswerPrinterDialog(false);
        Print();

        EXPECT_TRUE(desktop.Pages().empty());
        EXPECT_EQ(desktop.printerDialogs.size(), inOptions ? 0u : 1u);
        // In both cases the selected cell, row 2 column 3, is unchanged.
        EXPECT_EQ(main().Grid().Row(), 2);
        EXPECT_EQ(main().Grid().Col(), 3);
        EXPECT_EQ(desktop.boxes.size(), 1u);
        EXPECT_EQ(desktop.MousePointer(), pointers::Normal);
    }
}

TEST_F(PrintingTest, WithoutASelectedLeasePrintRefusesBeforeAnyDialog) {
    const struct {
        const char* name;
        int row, col;
    } cases[] = {{"header row", 0, 0}, {"empty cell of a lease", 1, 2}, {"trailing blank row", 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lease = PrintedLease(QStringLiteral("S1"), QStringLiteral("Yes"));
        lease[2] = QStringLiteral("   ");
        SetLeases({lease});
        Select(c.row, c.col);
        desktop.boxes.clear();
        desktop.AnswerBox();
        Print();

        ASSERT_EQ(desktop.boxes.size(), 1u);
        EXPECT_EQ(desktop.boxes[0].text,
                  QStringLiteral("A Lease must be selected to print. Select a Lease from the grid."));
        EXPECT_EQ(desktop.boxes[0].title, QStringLiteral("Printing Lease."));
        EXPECT_EQ(desktop.boxes[0].icon, MsgIcon::Question);
        // The refusal comes before the options dialog and the printer dialog, so neither is shown.
        EXPECT_TRUE(desktop.modalForms.empty());
        EXPECT_TRUE(desktop.printerDialogs.empty());
        EXPECT_TRUE(desktop.Pages().empty());
    }
}

}  // namespace
}  // namespace vantrelisk::lease
