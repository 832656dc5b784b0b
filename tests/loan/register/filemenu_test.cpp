/*
 * Tests the loan register's File and Help menus and its printing. Loans are stored as fixed-width
 * records of 13 fields, each padded or cut to a set width, with a carriage return after each
 * record. Every saved file ends with one all-blank record. Record and kBlankRecord build these
 * bytes, so the tests can compare files byte for byte and write hand-made files to open. Menu
 * commands run through the fixture's desktop. Its queued answers reply to message boxes, file
 * dialogs, the printer dialog and modal forms in the order the command raises them, and the tests
 * then check the boxes and pages it records.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QMenu>
#include <QTest>

#include "register/loandetails_fixture.h"
#include "shared/dialogs/frmabout.h"
#include "shared/dialogs/frmprint.h"
#include "support/registerchecks.h"

namespace vantrelisk::loan::test {
namespace {

using vantrelisk::test::Contents;
using vantrelisk::test::WriteFile;

// A record of the loan file from its 13 field texts.
QByteArray Record(const QStringList& fields) {
    // The widths sum to 113, so each record is 114 bytes with its carriage return; the principal
    // field starts at byte 15 and the instalment field at byte 86.
    const int widths[] = {15, 11, 3, 6, 6, 11, 6, 6, 11, 11, 12, 12, 3};
    QByteArray record;
    // value(k) gives an empty text for a missing field, and leftJustified with truncation pads
    // with blanks or cuts at the width.
    for (int k = 0; k < 13; ++k) record += fields.value(k).toLatin1().leftJustified(widths[k], ' ', true);
    return record + '\r';
}

// Equals Record of no fields: 113 blanks and the carriage return.
const QByteArray kBlankRecord = QByteArray(113, ' ') + '\r';

using LoanFileMenuTest = LoanDetailsFixture;

TEST_F(LoanFileMenuTest, StartsUntitledWithTheNoticeAndTheThirteenHeaders) {
    frmLoan& window = main();
    ASSERT_EQ(notice.size(), 1u);
    EXPECT_EQ(notice[0].title, QStringLiteral("Vantrelisk Information Technology Loan"));
    EXPECT_EQ(notice[0].icon, MsgIcon::Information);
    EXPECT_EQ(window.Caption(), QStringLiteral("Vantrelisk Information Technology Loan - Untitled"));
    EXPECT_EQ(window.Grid().Cols(), 13);
    EXPECT_EQ(window.Grid().FixedCols(), 1);
    EXPECT_EQ(window.Grid().TextMatrix(0, 12), QStringLiteral("Active"));
    EXPECT_EQ(window.Grid().ColWidth(0), 2000);
    EXPECT_FALSE(window.GridQuery().Visible());
    EXPECT_EQ(window.mnuGridItem().Menu()->title(), QStringLiteral("&Grid"));
    EXPECT_EQ(window.mnuGridItem().Count(), 4);
    EXPECT_EQ(window.mnuGridItem().Item(3)->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
}

TEST_F(LoanFileMenuTest, SavedFilesEndWithTheBlankRecord) {
    const QString path = desktop.Path(QStringLiteral("loans.loa"));
    SaveAs(path);
    // An untitled, empty register saves as just the blank record, and the caption then names the
    // file.
    EXPECT_EQ(Contents(path), kBlankRecord);
    EXPECT_EQ(main().Caption(), QStringLiteral("Vantrelisk Information Technology Loan - ") + path);

    QStringList big = SampleLoan(QStringLiteral("BIG"));
    big[kPrincipalColumn] = QStringLiteral("250.5");
    // Longer than its 12-byte field, so the last digit is cut on save.
    big[kInstallmentColumn] = QStringLiteral("$1,234,567.89");
    SetLoans(Register(), {SampleLoan(QStringLiteral("CAR")),
                          SampleLoan(QStringLiteral("BOAT"), QStringLiteral("No")), big});
    main().mnuFileItem_Click(FileSave);
    const QByteArray bytes = Contents(path);
    // Three loans plus the blank record: 4 × 114 = 456 bytes.
    ASSERT_EQ(bytes.size(), 456);
    EXPECT_EQ(bytes.left(114), Record(SampleLoan(QStringLiteral("CAR"))));
    // The third record starts at byte 228; its principal keeps the typed "250.5", padded to 11
    // bytes.
    EXPECT_EQ(bytes.mid(228, 114).mid(15, 11), QByteArray("250.5      "));
    // Offset 86 into the third record is the 12-byte instalment field, holding the cut text.
    EXPECT_EQ(bytes.mid(228 + 86, 12), QByteArray("$1,234,567.8"));
    EXPECT_EQ(bytes.right(114), kBlankRecord);
    // Saving leaves the cursor on the trailing row, 4, at the last column, 12.
    EXPECT_EQ(Register().Row(), 4);
    EXPECT_EQ(Register().Col(), 12);

    OpenFile(path);
    // The header, the three loans and the blank record, read back as an empty row.
    EXPECT_EQ(Register().Rows(), 5);
    EXPECT_EQ(Codes(Register()), (QStringList{"CAR", "BOAT", "BIG", ""}));
    EXPECT_EQ(Register().TextMatrix(3, kPrincipalColumn), QStringLiteral("250.5"));
    EXPECT_EQ(Register().TextMatrix(3, kInstallmentColumn), QStringLiteral("$1,234,567.8"));
}

TEST_F(LoanFileMenuTest, FilesWithoutLoansOpenAsAnEmptyRegister) {
    // An empty file and a file holding only the blank record both open as the header plus one
    // empty row, replacing the loan set beforehand.
    for (const QByteArray& bytes : {QByteArray(), kBlankRecord}) {
        SetLoans(Register(), {SampleLoan(QStringLiteral("CAR"))});
        const QString path = desktop.Path(QStringLiteral("empty.loa"));
        WriteFile(path, bytes);
        OpenFile(path);
        EXPECT_EQ(Register().Rows(), 2) << bytes.size();
        EXPECT_EQ(RowCells(Register(), 1), QStringList(13, QString()));
    }
}

TEST_F(LoanFileMenuTest, OpenTrimsTheFieldsOfAHandMadeFile) {
    // The upper-case extension is accepted.
    const QString path = desktop.Path(QStringLiteral("hand.LOA"));
    WriteFile(path, Record({"  CAR", " 900", "3", "40", "6", "360", "60", "5", "540", "Monthly", "$27.14",
                            "$325.63", "Yes"}) +
                        kBlankRecord);
    OpenFile(path);
    EXPECT_EQ(RowCells(Register(), 1), SampleLoan(QStringLiteral("CAR")));
    EXPECT_EQ(Register().Rows(), 3);
    // Opening leaves the data-changed flag clear even though the fields were trimmed.
    EXPECT_EQ(program.DataChanged, kFalse);
}

TEST_F(LoanFileMenuTest, RefusedNamesLeaveTheCurrentFile) {
    const QString current = desktop.Path(QStringLiteral("current.loa"));
    SaveAs(current);
    const QString existing = desktop.Path(QStringLiteral("other.loa"));
    WriteFile(existing, "keep");
    SetLoans(Register(), {SampleLoan(QStringLiteral("CAR"))});
    desktop.boxes.clear();

    // A file that does not exist draws the same "not a loan file" box as the wrong extension
    // below, and neither answer changes the current file.
    desktop.AnswerFileDialog(desktop.Path(QStringLiteral("missing.loa")));
    desktop.AnswerBox(MsgAnswer::Yes);
    main().mnuFileItem_Click(FileOpen);
    desktop.AnswerFileDialog(desktop.Path(QStringLiteral("loans.txt")));
    desktop.AnswerBox(MsgAnswer::No);
    main().mnuFileItem_Click(FileSaveAs);
    // Replacing an existing file is refused, so it still holds "keep" at the end.
    desktop.AnswerFileDialog(existing);
    desktop.AnswerBox(MsgAnswer::No);
    main().mnuFileItem_Click(FileSaveAs);
    ASSERT_EQ(desktop.boxes.size(), 3u);
    for (int k : {0, 1}) {
        EXPECT_EQ(desktop.boxes[k].text, QStringLiteral("This is not a loan file. Select a loan file."));
        EXPECT_EQ(desktop.boxes[k].title, QStringLiteral("Loan File Only"));
        EXPECT_EQ(desktop.boxes[k].buttons, MsgButtons::YesNo);
    }
    EXPECT_EQ(desktop.boxes[2].text,
              QStringLiteral("This loan file already exists. Replace existing loan by over writing it?"));
    EXPECT_EQ(desktop.boxes[2].title, QStringLiteral("Over Write?"));
    EXPECT_EQ(main().DlgOpen().FileName(), current);
    EXPECT_EQ(main().Caption(), QStringLiteral("Vantrelisk Information Technology Loan - ") + current);
    EXPECT_EQ(Codes(Register()), (QStringList{"CAR", ""}));

    main().mnuFileItem_Click(FileSave);
    // 228 bytes are CAR plus the blank record, written to the file saved first.
    EXPECT_EQ(Contents(current).size(), 228);
    EXPECT_EQ(Contents(existing), QByteArray("keep"));
}

TEST_F(LoanFileMenuTest, DeleteAsksAndRefusesWithoutASelectedLoan) {
    SetLoans(Register(), {SampleLoan(QStringLiteral("CAR")), SampleLoan(QStringLiteral("BOAT"))});
    Register().SetRow(1);
    Register().SetCol(1);
    desktop.AnswerBox(MsgAnswer::Yes);
    // Row 1 is CAR, and the Yes queued above confirms the delete.
    main().DeleteLoan();
    EXPECT_EQ(Codes(Register()), (QStringList{"BOAT", ""}));
    EXPECT_EQ(program.DataChanged, kTrue);
    // Row 2 is now the trailing empty row, so the next delete is refused with an information box.
    Register().SetRow(2);
    desktop.AnswerBox();
    main().DeleteLoan();
    ASSERT_EQ(desktop.boxes.size(), 2u);
    EXPECT_EQ(desktop.boxes[0].text, QStringLiteral("Delete the existing Loan?"));
    EXPECT_EQ(desktop.boxes[0].title, QStringLiteral("Delete"));
    EXPECT_EQ(desktop.boxes[1].text, QStringLiteral("A Loan must be selected from the grid to Delete."));
    EXPECT_EQ(desktop.boxes[1].title, QStringLiteral("Vantrelisk Information Technology Loan"));
    EXPECT_EQ(desktop.boxes[1].icon, MsgIcon::Information);
}

TEST_F(LoanFileMenuTest, SaveAfterAQueryByExampleWritesOnlyTheLoansShown) {
    const QString path = desktop.Path(QStringLiteral("loans.loa"));
    SetLoans(Register(),
             {SampleLoan(QStringLiteral("CAR")), SampleLoan(QStringLiteral("BOAT"), QStringLiteral("No")),
              SampleLoan(QStringLiteral("HOME"))});
    SaveAs(path);
    desktop.OnModal(QStringLiteral("frmLoanDetails"), [this] {
        // Clears boxes 3 and 6 of the new loan's details before running the query.
        Box(3).SetText(QString());
        Box(6).SetText(QString());
        form().cmdQuery_Click();
    });
    main().NewLoan();
    // BOAT, the inactive loan, is no longer shown, and the save below writes only the rows left.
    EXPECT_EQ(Codes(Register()), (QStringList{"CAR", "HOME", ""}));
    main().mnuFileItem_Click(FileSave);
    EXPECT_EQ(Contents(path), Record(SampleLoan(QStringLiteral("CAR"))) +
                                  Record(SampleLoan(QStringLiteral("HOME"))) + kBlankRecord);
}

TEST_F(LoanFileMenuTest, TheAboutBoxHasNoLogo) {
    desktop.OnModal(QStringLiteral("frmAbout"), [] {
        frmAbout& about = Forms<frmAbout>();
        EXPECT_EQ(about.PicLogo(), nullptr);
        EXPECT_EQ(about.lblTitle().Top(), 120);
        EXPECT_EQ(about.ScaleHeight(), 4455);
        about.cmdOK_Click();
    });
    main().mnuHelpItem_Click(0);
}

class LoanPrintingTest : public LoanFileMenuTest {
protected:
    // options is captured by value because the script runs later, when the print command shows
    // frmPrint, after this call has returned.
    void ChooseOptions(std::vector<int> options) {
        desktop.OnModal(QStringLiteral("frmPrint"), [options] {
            frmPrint& dialog = Forms<frmPrint>();
            EXPECT_EQ(dialog.Caption(), QStringLiteral("Vantrelisk Loan - Print"));
            for (int index : options) dialog.OptPrint(index).SetValue(true);
            dialog.cmdPrint_Click();
        });
        // Accepts the printer dialog that follows the print options.
        desktop.AnswerPrinterDialog(true);
    }
};

TEST_F(LoanPrintingTest, TheSelectedLoanPrintsItsThirteenLines) {
    QStringList loan = SampleLoan(QStringLiteral("12345"));
    loan[kPrincipalColumn] = QStringLiteral("250.5");
    SetLoans(Register(), {loan});
    Register().SetRow(1);
    Register().SetCol(3);
    ChooseOptions({});
    main().mnuFileItem_Click(FilePrint);
    const std::vector<PrintedPage> pages = desktop.Pages();
    ASSERT_EQ(pages.size(), 1u);
    // The first line is blank at 12 points; the 13 field lines follow at 16 points, with the
    // principal shown to two decimals and the fixed principal as currency.
    const QStringList expected = {
        QString(),
        QStringLiteral("Loan Description    12345"),
        QStringLiteral("Loan Principal    250.50"),
        QStringLiteral("Loan Term    3  Years"),
        QStringLiteral("Variable Principal    40  Percent"),
        QStringLiteral("Variable Interest PA    6  Percent"),
        QStringLiteral("Variable Principal    360.00"),
        QStringLiteral("Fixed Principal    60  Percent"),
        QStringLiteral("Fixed Interst PA    5   Percent"),
        QStringLiteral("Fixed Principal    $540.00"),
        QStringLiteral("Payment Time    Monthly"),
        QStringLiteral("Installment    $27.14"),
        QStringLiteral("Yearly Payment    $325.63"),
        QStringLiteral("Active    Yes"),
    };
    EXPECT_EQ(pages[0].Text(), expected);
    EXPECT_EQ(pages[0].lines[0].fontSize, 12);
    for (std::size_t i = 1; i < pages[0].lines.size(); ++i) EXPECT_EQ(pages[0].lines[i].fontSize, 16) << i;
}

TEST_F(LoanPrintingTest, PrintAllPrintsTheActiveLoansTwoToAPage) {
    SetLoans(Register(),
             {SampleLoan(QStringLiteral("A")), SampleLoan(QStringLiteral("B"), QStringLiteral("No")),
              SampleLoan(QStringLiteral("C")), SampleLoan(QStringLiteral("D"))});
    // The selected row holds B, which is inactive and is still left out of the print.
    Register().SetRow(2);
    ChooseOptions({1});
    main().mnuFileItem_Click(FilePrint);
    const std::vector<PrintedPage> pages = desktop.Pages();
    ASSERT_EQ(pages.size(), 2u);
    QStringList codes;
    for (const PrintedPage& page : pages) {
        QStringList onPage;
        for (const QString& line : page.Text())
            if (line.startsWith(QStringLiteral("Loan Description    "))) onPage << line.mid(20);
        codes << onPage.join(u',');
    }
    // Only the three active loans print, two to a page.
    EXPECT_EQ(codes, (QStringList{"A,C", "D"}));
}

TEST_F(LoanPrintingTest, PrintWithoutASelectedLoanRefuses) {
    SetLoans(Register(), {SampleLoan(QStringLiteral("A"))});
    // Row 2 is the trailing empty row after A.
    Register().SetRow(2);
    desktop.AnswerBox();
    main().mnuFileItem_Click(FilePrint);
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].text,
              QStringLiteral("A Loan must be selected to print. Select a Loan from the grid."));
    EXPECT_EQ(desktop.boxes[0].title, QStringLiteral("Printing Loan."));
    EXPECT_EQ(desktop.boxes[0].icon, MsgIcon::Question);
    EXPECT_TRUE(desktop.printed.empty());
}

// Root ignores file modes; the unprivileged pass of the suite runs this.
TEST_F(LoanFileMenuTest, PermissionAReadOnlyRegisterOpensAndIsNeverReplaced) {
    // Skipped under root, which can write read-only files, so the check would not hold there.
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores file modes; the unprivileged pass runs this";
    const QString path = desktop.Path(QStringLiteral("kept.loa"));
    // Record pads the eleven fields not given with blanks.
    WriteFile(path, Record({"LOAN1", "1000"}) + Record({"LOAN2", "2000"}) + kBlankRecord);
    vantrelisk::test::ExpectReadOnlyRegisterKept(main(), desktop, path, 2, QStringLiteral("LOAN1"));
}

}  // namespace
}  // namespace vantrelisk::loan::test
