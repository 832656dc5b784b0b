#pragma once

#include <array>

#include "loan/register/loancalculation.h"
#include "shared/forms/controls.h"
#include "shared/forms/form.h"

namespace vantrelisk::loan {

// The modal form in which one loan is typed in or changed: the variable and fixed parts of the
// principal kept consistent as the user types, the repayment table for five frequencies, and OK,
// Query and Cancel, each of which unloads it.
class frmLoanDetails : public Form {
public:
    frmLoanDetails();

    // 0 principal, 1 term, 2 variable share, 3 variable rate, 4 variable amount, 5 fixed share,
    // 6 fixed rate, 7 fixed amount, 8 loan code.
    TextBox& txtLoanRec(int index) { return Touch(&txtLoanRec_.at(static_cast<std::size_t>(index))); }
    Label& lblLoanRec(int index) { return Touch(&lblLoanRec_.at(static_cast<std::size_t>(index))); }
    Label& lblYears() { return Touch(&lblYears_); }
    Label& lblPercent(int index) { return Touch(&lblPercent_.at(static_cast<std::size_t>(index))); }
    // 0 "Loa&n", 1 "&Variable", 2 "&Fixed".
    Frame& Frame1(int index) { return Touch(&Frame1_.at(static_cast<std::size_t>(index))); }
    Frame& FraActive() { return Touch(&FraActive_); }
    OptionButton& OptYes() { return Touch(&OptYes_); }
    OptionButton& OptNo() { return Touch(&OptNo_); }
    CommandButton& cmdQuery() { return Touch(&cmdQuery_); }
    CommandButton& cmdOK() { return Touch(&cmdOK_); }
    CommandButton& cmdCancel() { return Touch(&cmdCancel_); }
    Label& lblTitle() { return Touch(&lblTitle_); }
    // 0 the corner, 1 to 3 the column heads, 4 to 8 the row heads.
    Label& Gridf(int index) { return Touch(&Gridf_.at(static_cast<std::size_t>(index))); }
    // Cel(3r + c): row r (0 Weekly to 4 Quarterly), column c (instalment, yearly payment, difference).
    Label& Cel(int index) { return Touch(&Cel_.at(static_cast<std::size_t>(index))); }

    // Marks the table's row r as the chosen frequency (the cells' highlight colours only).
    void MarkRow(int row);

    void txtLoanRec_GotFocus(int index);
    void txtLoanRec_KeyPress(int index, int& keyAscii);
    void txtLoanRec_KeyUp(int index, int keyCode, int shift);
    void txtLoanRec_LostFocus(int index);
    void lblLoanRec_Click(int index);
    void Cel_Click(int index);
    void Form_Paint();

    void cmdOK_Click();
    void cmdQuery_Click();
    void cmdCancel_Click();

protected:
    void CreateControls() override;
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateEntryFrames();
    void CreateEntryRow(QWidget* frame, int label, const QString& caption, int box, int maxLength, int left,
                        int top, int boxWidth);
    void CreateRepaymentTable();
    void WireEvents();

    void RecalculateSplit(int index);
    void CalculateRepayments();
    LoanBoxes Boxes();
    bool AnyBoxEmpty();
    void QueryByCode(const QString& code);
    void QueryByExample();
    bool MatchesExample(int row);

    std::array<TextBox*, 9> txtLoanRec_{};
    std::array<Label*, 9> lblLoanRec_{};
    Label* lblYears_ = nullptr;
    std::array<Label*, 4> lblPercent_{};
    std::array<Frame*, 3> Frame1_{};
    Frame* FraActive_ = nullptr;
    OptionButton* OptYes_ = nullptr;
    OptionButton* OptNo_ = nullptr;
    CommandButton* cmdQuery_ = nullptr;
    CommandButton* cmdOK_ = nullptr;
    CommandButton* cmdCancel_ = nullptr;
    Label* lblTitle_ = nullptr;
    std::array<Label*, 9> Gridf_{};
    std::array<Label*, 15> Cel_{};
};

}  // namespace vantrelisk::loan
