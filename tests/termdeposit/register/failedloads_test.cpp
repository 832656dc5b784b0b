#include <gtest/gtest.h>

#include <QTest>

#include "register/termdeposit_fixture.h"
#include "shared/forms/events.h"
#include "shared/runtime/runtimeerror.h"
#include "termdeposit/register/frmamortise.h"
#include "termdeposit/register/frmtermdepositdetails.h"

namespace vantrelisk::termdeposit {
namespace {

class FailedLoadsTest : public test::TermDepositFixture {
protected:
    frmTermDepositDetails& details() { return Forms<frmTermDepositDetails>(); }

    // Runs a command as its menu item does: an error nothing traps ends in the critical box.
    static void Command(void (frmTermDeposit::*command)()) {
        RaiseEvent([command] { (Forms<frmTermDeposit>().*command)(); });
    }

    // The entry form as New shows it: account, interest, saving enabled, start date.
    std::tuple<QString, QString, bool, Date> NewForm() {
        std::tuple<QString, QString, bool, Date> shown;
        desktop.OnModal(QStringLiteral("frmTermDepositDetails"), [&] {
            shown = {details().txtAccountNumber().Text(), details().txtInterest().Text(),
                     details().txtSaveEachMonth().Enabled(), details().DTPicStartDate().Value()};
            details().cmdCancel_Click();
        });
        Command(&frmTermDeposit::NewTermDeposit);
        return shown;
    }

    // The growth window's strip and table as Amortise of the row shows them.
    std::pair<QStringList, std::vector<QStringList>> Growth(int row) {
        Select(row, kInterestColumn);
        std::pair<QStringList, std::vector<QStringList>> shown;
        desktop.OnModal(QStringLiteral("frmAmortise"), [&shown] {
            frmAmortise& f = Forms<frmAmortise>();
            for (int c = 0; c < f.Grid().Cols(); ++c) shown.first << f.Grid().TextMatrix(1, c);
            for (int r = 1; r < f.GridAmortisation().Rows(); ++r) {
                QStringList cells;
                for (int c = 0; c < f.GridAmortisation().Cols(); ++c)
                    cells << f.GridAmortisation().TextMatrix(r, c);
                shown.second.push_back(cells);
            }
        });
        Command(&frmTermDeposit::Amortise);
        return shown;
    }

    const std::tuple<QString, QString, bool, Date> kDesignForm{QString(), QString(), false, {2008, 2, 29}};
};

// A deposit whose stored interest is too large to read (a file written elsewhere can hold it).
TEST_F(FailedLoadsTest, AnUnreadableStoredRateFailsNeitherEditNorAmortiseAndLeavesNothingBehind) {
    QStringList bad = test::SampleDeposit(QStringLiteral("BAD1"));
    bad[kInterestColumn] = QStringLiteral("9e99999");
    AddDeposit(bad);
    AddDeposit(test::SampleDeposit(QStringLiteral("GOOD")));

    Select(1, kInterestColumn);
    QString futureValue;
    desktop.OnModal(QStringLiteral("frmTermDepositDetails"), [&] {
        EXPECT_EQ(details().txtInterest().Text(), QStringLiteral("9e99999"));
        details().txtTermYears().SetText(QStringLiteral("4"));  // recomputes the future value
        futureValue = details().lblFutureValue().Caption();
        details().cmdCancel_Click();
    });
    Command(&frmTermDeposit::EditTermDeposit);
    EXPECT_EQ(futureValue, QString()) << "too large to hold";

    const auto [badStrip, badTable] = Growth(1);
    EXPECT_EQ(badStrip.value(0), QStringLiteral("BAD1"));
    ASSERT_EQ(badTable.size(), 3u);
    EXPECT_EQ(badTable[0], (QStringList{"2009", "", "", "", "", ""}));

    const auto [goodStrip, goodTable] = Growth(2);
    EXPECT_EQ(goodStrip, test::SampleDeposit(QStringLiteral("GOOD")));
    ASSERT_EQ(goodTable.size(), 3u);
    EXPECT_EQ(goodTable[2][1], QStringLiteral("$1,331.00"));

    EXPECT_EQ(NewForm(), kDesignForm);
    EXPECT_TRUE(desktop.boxes.size() == 1u) << "only the start-up notice";

    // Add from New writes the deposit typed there and leaves the stored one as it was.
    desktop.OnModal(QStringLiteral("frmTermDepositDetails"), [this] {
        details().Show();
        for (auto [box, keys] :
             {std::pair{&details().txtAccountNumber(), "NEW1"}, std::pair{&details().txtInterest(), "5"},
              std::pair{&details().txtTermYears(), "2"}, std::pair{&details().txtAccountBalance(), "500"}}) {
            box->SetFocus();
            QTest::keyClicks(box, QString::fromLatin1(keys));
        }
        details().cmdAdd_Click();
    });
    Command(&frmTermDeposit::NewTermDeposit);
    ASSERT_EQ(Register().Rows(), 5);
    EXPECT_EQ(RegisterRow(1), bad);
    EXPECT_EQ(RegisterRow(3).mid(0, 4), (QStringList{"NEW1", "0", "5", "2"}));
}

// Each window that fills itself before it shows: a load that fails unloads it, and its next showing
// starts from its design state with its load run again.
TEST_F(FailedLoadsTest, AWindowWhoseLoadFailsIsUnloadedAndShowsNextFromItsDesign) {
    AddDeposit(test::SampleDeposit(QStringLiteral("ACC1")));
    struct Case {
        const char* window;
        void (frmTermDeposit::*command)();
    };
    const Case cases[] = {{"frmTermDepositDetails", &frmTermDeposit::NewTermDeposit},
                          {"frmTermDepositDetails", &frmTermDeposit::EditTermDeposit},
                          {"frmAmortise", &frmTermDeposit::Amortise}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        Select(1, kInterestColumn);
        desktop.boxes.clear();
        desktop.RaiseOnScreenSize(errors::Overflow);
        desktop.AnswerBox();
        Command(c.command);
        ASSERT_EQ(desktop.boxes.size(), 1u);
        EXPECT_EQ(desktop.boxes[0].text, QStringLiteral("Run-time error '6':\n\nOverflow"));
        EXPECT_FALSE(details().Loaded());
        EXPECT_FALSE(Forms<frmAmortise>().Loaded());
        EXPECT_EQ(NewForm(), kDesignForm);
        EXPECT_EQ(Growth(1).first.value(0), QStringLiteral("ACC1"));
    }
}

}  // namespace
}  // namespace vantrelisk::termdeposit
