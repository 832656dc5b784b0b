/*
 * Implements the loan details dialog, which builds its controls in code, recalculates the loan as
 * keys are typed, and then writes the loan into the main register or queries the register. Boxes 0
 * to 7 are the loan's figures; they go as LoanBoxes to loan::RecalculateSplit and
 * loan::CalculateRepayments, and the results are written back to the boxes and to the repayment
 * cells. Box 8 is the loan code. The chosen repayment row is stored in
 * LoanProgram::Current().RepaymentFrequency as row + 1; cmdOK_Click reads it back to pick the
 * frequency word and that row's cells. Query filters frmLoan's grid by code or by example, using
 * frmLoan's hidden query grid, and then unloads.
 */
#include "loan/register/frmloandetails.h"

#include <QEvent>
#include <QFont>

#include "loan/register/frmloan.h"
#include "loan/register/loanfile.h"
#include "loan/register/loanprogram.h"
#include "shared/forms/desktop.h"
#include "shared/forms/events.h"
#include "shared/forms/focuscolouring.h"
#include "shared/forms/gridcontrol.h"
#include "shared/forms/trim.h"
#include "shared/runtime/fixedfield.h"
#include "shared/runtime/numbers.h"
#include "shared/runtime/runtimeerror.h"

namespace vantrelisk::loan {

namespace {

constexpr int kLabelHeight = 255;
constexpr int kBoxHeight = 285;
// Index of the loan-code box and its label, the last of the nine boxes.
constexpr int kCode = 8;
// Last of the figure boxes; the code box is excluded from the figure checks and the example match.
constexpr int kLastSplitBox = 7;

// The corner and the column heads; the row heads are the frequencies'.
const char* const kColumnHeads[] = {"Time", "Installment", "Yearly Payment", "Difference"};

const QString kTitle = QStringLiteral("Loan Details");

QString QText(const std::string& text) {
    return QString::fromStdString(text);
}

// The font is copied, changed and set back, because the label's font changes only through setFont.
void SetBold(Label& label) {
    QFont font = label.font();
    font.setBold(true);
    label.setFont(font);
}

}  // namespace

frmLoanDetails::frmLoanDetails() : Form(QStringLiteral("frmLoanDetails")) {}

// Controls are created in tab order: 8, 0, 1, 2, 4, 3, 5, 7, 6, the Active options, the buttons.
void frmLoanDetails::CreateControls() {
    SetCaption(QStringLiteral("Vantrelisk Information Technology - Loan Details"));
    SetClientSize(9315, 6480);
    CreateEntryFrames();

    FraActive_ = new Frame(Client());
    FraActive_->SetCaption(QStringLiteral("Acti&ve"));
    FraActive_->Move(2400, 0, 2655, 615);
    OptYes_ = new OptionButton(FraActive_);
    OptYes_->SetCaption(QStringLiteral("&Yes"));
    OptYes_->Move(240, 270, 975, 255);
    // Yes starts chosen, so a fresh form counts as active both in OK's check and in a query by
    // example.
    OptYes_->SetValue(true);
    OptNo_ = new OptionButton(FraActive_);
    OptNo_->SetCaption(QStringLiteral("&No"));
    OptNo_->Move(1440, 270, 975, 255);

    cmdQuery_ = new CommandButton(Client());
    cmdQuery_->SetCaption(QStringLiteral("&Query"));
    cmdQuery_->Move(120, 120, 1215, 375);
    cmdOK_ = new CommandButton(Client());
    cmdOK_->SetCaption(QStringLiteral("&OK"));
    cmdOK_->Move(6600, 120, 1215, 375);
    cmdCancel_ = new CommandButton(Client());
    cmdCancel_->SetCaption(QStringLiteral("&Cancel"));
    cmdCancel_->Move(7920, 120, 1215, 375);

    // The table's labels must exist before WireEvents attaches their Click handlers.
    CreateRepaymentTable();
    WireEvents();
    // The filter sits on the top-level window so that its activation reaches eventFilter and
    // drives Form_Paint.
    Client()->window()->installEventFilter(this);
}

void frmLoanDetails::CreateEntryRow(QWidget* frame, int label, const QString& caption, int box, int maxLength,
                                    int left, int top, int boxWidth) {
    auto* caption_label = new Label(frame);
    caption_label->SetCaption(caption);
    // The label is drawn 30 below the box top. The box starts 1560 to the right, and callers may
    // move it afterwards.
    caption_label->Move(left, top + 30, 1455, kLabelHeight);
    lblLoanRec_[label] = caption_label;
    auto* entry = new TextBox(frame);
    entry->setObjectName(QStringLiteral("txtLoanRec%1").arg(box));
    entry->Move(left + 1560, top, boxWidth, kBoxHeight);
    entry->SetMaxLength(maxLength);
    txtLoanRec_[box] = entry;
}

void frmLoanDetails::CreateEntryFrames() {
    const QString captions[] = {QStringLiteral("Loa&n"), QStringLiteral("&Variable"),
                                QStringLiteral("&Fixed")};
    Frame1_[0] = new Frame(Client());
    Frame1_[0]->SetCaption(captions[0]);
    Frame1_[0]->Move(120, 720, 9075, 855);
    // All three Loan-frame rows share one frame, so each row's label is narrowed and its box moved
    // left after creation.
    CreateEntryRow(Frame1_[0], 8, QStringLiteral("&Loan Code"), 8, 15, 120, 360, 1935);
    lblLoanRec_[8]->SetWidth(1335);
    txtLoanRec_[8]->SetLeft(1200);
    CreateEntryRow(Frame1_[0], 0, QStringLiteral("&Principal $"), 0, 15, 3360, 360, 1575);
    lblLoanRec_[0]->SetWidth(1095);
    txtLoanRec_[0]->SetLeft(4500);
    CreateEntryRow(Frame1_[0], 1, QStringLiteral("&Term"), 1, 6, 6240, 360, 615);
    lblLoanRec_[1]->SetWidth(555);
    txtLoanRec_[1]->SetLeft(6840);
    lblYears_ = new Label(Frame1_[0]);
    lblYears_->SetCaption(QStringLiteral("Years"));
    lblYears_->Move(7560, 390, 735, kLabelHeight);

    // Each part: its share, amount and rate, in that tab order; labels 3 and 4 (6 and 7) stand
    // beside the box of the other index.
    struct Part {
        int frame, left, share, amount, rate, shareLabel, amountLabel, rateLabel;
    };
    // Variable: share box 2, amount box 4, rate box 3, labelled 2, 3 and 4. Creating them in the
    // order share, amount, rate gives the tab order 2, 4, 3. Fixed repeats the pattern with 5, 7
    // and 6.
    const Part parts[] = {{1, 120, 2, 4, 3, 2, 3, 4}, {2, 4740, 5, 7, 6, 5, 6, 7}};
    for (const Part& part : parts) {
        Frame* frame = new Frame(Client());
        frame->SetCaption(captions[part.frame]);
        frame->Move(part.left, 1680, 4455, 1815);
        Frame1_[part.frame] = frame;
        // Frame 1 uses percent labels 0 and 1, frame 2 uses 2 and 3: one beside the share and one
        // beside the rate.
        const int percent = (part.frame - 1) * 2;
        CreateEntryRow(frame, part.shareLabel, QStringLiteral("&Principal"), part.share, 6, 120, 360, 855);
        lblPercent_[percent] = new Label(frame);
        lblPercent_[percent]->SetCaption(QStringLiteral("%"));
        lblPercent_[percent]->Move(2640, 390, 255, kLabelHeight);
        CreateEntryRow(frame, part.amountLabel, QStringLiteral("P&rincipal $"), part.amount, 15, 120, 840,
                       1575);
        CreateEntryRow(frame, part.rateLabel, QStringLiteral("&Interest PA"), part.rate, 6, 120, 1320, 855);
        lblPercent_[percent + 1] = new Label(frame);
        lblPercent_[percent + 1]->SetCaption(QStringLiteral("%"));
        lblPercent_[percent + 1]->Move(2640, 1350, 255, kLabelHeight);
        // Rate boxes start as "0".
        txtLoanRec_[part.rate]->SetText(QStringLiteral("0"));
    }
}

void frmLoanDetails::CreateRepaymentTable() {
    lblTitle_ = new Label(Client());
    lblTitle_->SetCaption(QStringLiteral("Loan Repayments"));
    lblTitle_->Move(120, 3780, 3015, 375);
    SetBold(*lblTitle_);
    for (int index = 0; index < static_cast<int>(Gridf_.size()); ++index) {
        auto* head = new Label(Client());
        head->SetUseMnemonic(false);
        head->SetBorderStyle(1);
        head->SetAlignment(2);
        SetBold(*head);
        // Heads 0 to 3 form the top line: the corner at 120, then the columns at 1680, 3240 and
        // 4800. Heads from 4 on run down the left side in steps of 360, one per row.
        if (index < 4)
            head->Move(index == 0 ? 120 : 1680 + 1560 * (index - 1), 4200, 1560, 375);
        else
            head->Move(120, 4560 + 360 * (index - 4), 1560, 375);
        Gridf_[index] = head;
    }
    for (int index = 0; index < static_cast<int>(Cel_.size()); ++index) {
        auto* cell = new Label(Client());
        cell->SetUseMnemonic(false);
        cell->SetBorderStyle(1);
        cell->SetAlignment(1);
        cell->SetBackColor(colours::WindowBackground);
        cell->SetForeColor(colours::ButtonText);
        // Three cells per row, so cell 7 sits in column 1 (left 3240) and row 2 (top 5280), beside
        // row head 6.
        cell->Move(1680 + 1560 * (index % 3), 4560 + 360 * (index / 3), 1575, 375);
        cell->setObjectName(QStringLiteral("Cel%1").arg(index));
        Cel_[index] = cell;
    }
}

void frmLoanDetails::WireEvents() {
    // Runs through kCode, so all nine boxes and their labels are wired, including the code box.
    for (int index = 0; index <= kCode; ++index) {
        TextBox* box = txtLoanRec_[index];
        box->GotFocus = [this, index] { txtLoanRec_GotFocus(index); };
        box->KeyPress = [this, index](int& keyAscii) { txtLoanRec_KeyPress(index, keyAscii); };
        box->KeyUp = [this, index](int& keyCode, int shift) { txtLoanRec_KeyUp(index, keyCode, shift); };
        box->LostFocus = [this, index] { txtLoanRec_LostFocus(index); };
        lblLoanRec_[index]->Click = [this, index] { lblLoanRec_Click(index); };
    }
    for (int index = 0; index < static_cast<int>(Cel_.size()); ++index)
        Cel_[index]->Click = [this, index] { Cel_Click(index); };
    cmdOK_->Click = [this] { cmdOK_Click(); };
    cmdQuery_->Click = [this] { cmdQuery_Click(); };
    cmdCancel_->Click = [this] { cmdCancel_Click(); };
}

void frmLoanDetails::Form_Load() {
    int index = 0;
    // The four column heads fill Gridf 0 to 3, then one row head per frequency from index 4 on, in
    // the order of kFrequencies.
    for (const char* head : kColumnHeads) Gridf(index++).SetCaption(QString::fromLatin1(head));
    for (const Frequency& frequency : kFrequencies)
        Gridf(index++).SetCaption(QString::fromLatin1(frequency.head));
    Centre();
}

// The window's activation stands for its painting: its first showing and its return from under a
// message box or another window.
bool frmLoanDetails::eventFilter(QObject* watched, QEvent* event) {
    // Only after loading, only for this form's own window, and not while that window is being
    // destroyed. Form_Paint is queued through RaiseEvent instead of being called inside the
    // filter.
    if (event->type() == QEvent::WindowActivate && Loaded() && watched == Window() && !WindowDying(Window()))
        RaiseEvent([this] { Form_Paint(); });
    return Form::eventFilter(watched, event);
}

void frmLoanDetails::Form_Paint() {
    // Every activation puts the focus back on the loan code, including a return from a message
    // box.
    txtLoanRec(kCode).SetFocus();
}

LoanBoxes frmLoanDetails::Boxes() {
    LoanBoxes boxes;
    for (int k = 0; k < kSplitBoxes; ++k) boxes[k] = txtLoanRec(k).Text().toStdString();
    return boxes;
}

void frmLoanDetails::RecalculateSplit(int index) {
    LoanBoxes boxes = Boxes();
    // The copy lets only the boxes the calculation changed be rewritten; the others keep their
    // text as typed.
    const LoanBoxes before = boxes;
    bool failed = false;
    try {
        loan::RecalculateSplit(boxes, index);
    } catch (const RuntimeError&) {
        failed = true;
    }
    // Any boxes changed before a failure are still written back before the message is shown.
    for (int k = 0; k < kSplitBoxes; ++k) {
        if (boxes[k] != before[k]) txtLoanRec(k).SetText(QText(boxes[k]));
    }
    if (failed)
        desktop().MsgBox(QStringLiteral("Unexpected error in loan calculation"), MsgIcon::Critical,
                         MsgButtons::OK, kTitle);
}

void frmLoanDetails::CalculateRepayments() {
    RepaymentCells cells;
    // The current captions go in, and every caption is rewritten from the result afterwards, even
    // when the calculation failed.
    for (int k = 0; k < static_cast<int>(cells.size()); ++k) cells[k] = Cel(k).Caption().toStdString();
    bool failed = false;
    try {
        loan::CalculateRepayments(Boxes(), cells);
    } catch (const RuntimeError&) {
        failed = true;
    }
    for (int k = 0; k < static_cast<int>(cells.size()); ++k) Cel(k).SetCaption(QText(cells[k]));
    if (failed)
        desktop().MsgBox(QStringLiteral("Unexpected error in loan repayment calculation"), MsgIcon::Critical,
                         MsgButtons::OK, kTitle);
}

void frmLoanDetails::txtLoanRec_GotFocus(int index) {
    FocusColourIn(txtLoanRec(index));
    // An empty first cell means the table has not been filled yet, so focus fills it once.
    if (Cel(0).Caption().isEmpty()) CalculateRepayments();
}

void frmLoanDetails::txtLoanRec_KeyPress(int index, int& keyAscii) {
    // The code box takes any key.
    if (index == kCode) return;
    TextBox& box = txtLoanRec(index);
    // The allowed range depends on the box and on the principal's current text in box 0.
    const KeyRange range = FilterRange(index, txtLoanRec(0).Text().toStdString());
    // The filter sees the text before and after the key, and its result replaces the key code.
    keyAscii =
        FilterKey(keyAscii, box.Text().toStdString(), TextAfterKey(box, keyAscii).toStdString(), range);
}

// Enter moves on to the box of the next index; every key released recomputes the split and table.
void frmLoanDetails::txtLoanRec_KeyUp(int index, int keyCode, int) {
    if (keyCode == keys::Return) {
        if (index == kCode) {
            txtLoanRec(0).SetFocus();
            RecalculateSplit(kCode);
        } else {
            // From box 7, index + 1 is box 8, so Enter wraps round to the loan code.
            txtLoanRec(index + 1).SetFocus();
        }
    }
    // Runs for every key released, Enter included, on the box the key was released in.
    RecalculateSplit(index);
    CalculateRepayments();
}

// The split reads the text as typed; the principal, term and amounts are then shown rounded.
void frmLoanDetails::txtLoanRec_LostFocus(int index) {
    RecalculateSplit(index);
    if (Cel(0).Caption().isEmpty()) CalculateRepayments();
    TextBox& box = txtLoanRec(index);
    const std::string text = box.Text().toStdString();
    // Only the principal (0), the term (1) and the two amounts (4 and 7) are rounded, to 2 places;
    // shares and rates are left as typed.
    if ((index == 0 || index == 1 || index == 4 || index == 7) && !Trim(text).empty())
        box.SetText(QText(NumberText(RoundHalfEven(LeadingValue(text), 2))));
    // The caret goes back to the start before the focus colour is removed.
    box.SetSelStart(0);
    FocusColourOut(box);
}

void frmLoanDetails::lblLoanRec_Click(int index) {
    TextBox& box = txtLoanRec(index);
    const std::string text = box.Text().toStdString();
    // A value above 99,999,999 is cut to the text before the caret, and the caret is moved to the
    // new end.
    if (LeadingValue(text) > 99999999 && !Trim(text).empty()) {
        box.SetText(box.Text().left(box.SelStart()));
        box.SetSelStart(static_cast<int>(box.Text().size()));
    }
}

void frmLoanDetails::MarkRow(int row) {
    for (int c = 0; c < 3; ++c) {
        // Row r is cells 3r to 3r + 2. For example, row 3 covers cells 9, 10 and 11.
        Cel(3 * row + c).SetBackColor(colours::Highlight);
        Cel(3 * row + c).SetForeColor(colours::HighlightText);
    }
}

void frmLoanDetails::Cel_Click(int index) {
    for (int k = 0; k < static_cast<int>(Cel_.size()); ++k) {
        Label& cell = Cel(k);
        // The highlight is found by its colours rather than by a stored row, so whatever row
        // MarkRow set is cleared.
        if (cell.BackColor() == colours::Highlight) cell.SetBackColor(colours::WindowBackground);
        if (cell.ForeColor() == colours::HighlightText) cell.SetForeColor(colours::ButtonText);
    }
    MarkRow(index / 3);
    // Stored as row + 1. Clicking cell 7 marks row 2 and stores 3; cmdOK_Click subtracts the 1
    // again.
    LoanProgram::Current().RepaymentFrequency = static_cast<std::uint8_t>(index / 3 + 1);
}

bool frmLoanDetails::AnyBoxEmpty() {
    for (int k = 0; k <= kLastSplitBox; ++k) {
        if (Trim(txtLoanRec(k).Text()).isEmpty()) return true;
    }
    return false;
}

// Writes the loan over the row with the same code (case included) when the user agrees, else into
// the trailing blank row, after which a new blank row trails.
void frmLoanDetails::cmdOK_Click() {
    const QString code = Trim(txtLoanRec(kCode).Text());
    if (code.isEmpty()) {
        desktop().MsgBox(QStringLiteral("Loan description must be entered."));
        txtLoanRec(kCode).SetFocus();
        return;
    }
    // Both options can be unset only if something outside this form clears them, since Yes starts
    // chosen.
    if (AnyBoxEmpty() || (!OptYes().Value() && !OptNo().Value())) {
        desktop().MsgBox(
            QStringLiteral("All fields must have a value. Place a zreo where no value is required. Click "
                           "option Loan Active."));
        txtLoanRec(kLastSplitBox).SetFocus();
        return;
    }
    EntryWrite entry;
    entry.key = {{kLoanCodeColumn, code}};
    entry.overwriteQuestion =
        QStringLiteral("This loan description already exists. Modify the existing loan by over writing?");
    entry.overwriteTitle = QStringLiteral("Over Write");
    // Back to a row index. The 13 cells are the code, boxes 0 to 7, the frequency word, that row's
    // installment and yearly payment (its Difference is not stored), and Active.
    const int chosen = LoanProgram::Current().RepaymentFrequency - 1;
    entry.cells.push_back(code);
    for (int k = 0; k <= kLastSplitBox; ++k) entry.cells.push_back(txtLoanRec(k).Text());
    entry.cells.push_back(QString::fromLatin1(kFrequencies[chosen].word));
    entry.cells.push_back(Cel(3 * chosen).Caption());
    entry.cells.push_back(Cel(3 * chosen + 1).Caption());
    entry.cells.push_back(OptYes().Value() ? QStringLiteral("Yes") : QStringLiteral("No"));
    entry.endOnLastColumn = false;
    // The register does the writing, including the overwrite question for a matching code.
    Forms<frmLoan>().WriteEntry(*this, entry);
}

void frmLoanDetails::cmdQuery_Click() {
    desktop().SetMousePointer(pointers::Hourglass);
    GridControl& grid = Forms<frmLoan>().Grid();
    // Column 0 is made current, so QueryByCode's grid.Text() reads each row's code column.
    grid.SetCol(0);
    grid.SetRow(0);
    // Upper-casing here and in QueryByCode makes the code match ignore case.
    const QString code = Trim(txtLoanRec(kCode).Text()).toUpper();
    if (!code.isEmpty())
        QueryByCode(code);
    else
        QueryByExample();
    desktop().SetMousePointer(pointers::Normal);
    // The form closes after either query, even when no loan was found.
    Unload();
}

// The loan of that code, whatever its case, becomes the only loan of an untitled register, each
// cell cut at its field's width as a record would hold it.
void frmLoanDetails::QueryByCode(const QString& code) {
    frmLoan& main = Forms<frmLoan>();
    GridControl& grid = main.Grid();
    int found = 0;
    // Stops at the first match. Data rows start at 1, so a found value of 0 means no match.
    for (int row = 1; row < grid.Rows() && !found; ++row) {
        grid.SetRow(row);
        if (Trim(grid.Text()).toUpper() == code) found = row;
    }
    if (!found) {
        desktop().MsgBox(QStringLiteral("No Loan Found"), MsgIcon::Question, MsgButtons::OK,
                         QStringLiteral("Loan Search."));
        return;
    }
    // Copied before the grid is cut down below, which would otherwise lose the row.
    std::array<QString, kLoanColumnCount> fields;
    for (int k = 0; k < kLoanColumnCount; ++k) {
        // Padding or cutting to the column's width and then reading the field back gives the cell
        // as a saved record would hold it, trimmed.
        const std::string field =
            FixedField(grid.TextMatrix(found, k).toStdString(), kLoanFormat.Column(k).length);
        fields[k] = QText(ReadField(field, 0, kLoanFormat.Column(k).length));
    }
    main.MakeUntitled();
    // The grid ends with three rows: the header, the found loan in row 1 and a trailing blank row.
    grid.SetRows(2);
    grid.SetRow(1);
    for (int k = 0; k < kActiveColumn; ++k) grid.SetTextMatrix(1, k, QString());
    grid.SetRows(3);
    grid.SetRow(1);
    for (int k = 0; k < kLoanColumnCount; ++k) grid.SetTextMatrix(1, k, fields[k]);
    // Marks the register as changed.
    LoanProgram::Current().DataChanged = kTrue;
}

// Keeps the rows that meet every criterion, in register order, through the hidden scratch grid.
void frmLoanDetails::QueryByExample() {
    frmLoan& main = Forms<frmLoan>();
    GridControl& grid = main.Grid();
    GridControl& query = main.GridQuery();
    query.SetVisible(true);
    for (int row = 1; row < grid.Rows(); ++row) {
        if (!MatchesExample(row)) continue;
        // Each match is copied into the query's current row, which starts at row 1, and a new row
        // is then added. The query therefore always ends on a blank row.
        for (int k = 0; k < kLoanColumnCount; ++k)
            query.SetTextMatrix(query.Row(), k, grid.TextMatrix(row, k));
        query.SetRows(query.Rows() + 1);
        query.SetRow(query.Row() + 1);
    }
    // The register is cut to its header and one blank row, then refilled from query rows 1 onward.
    grid.SetRows(2);
    grid.SetRow(1);
    for (int k = 0; k < kLoanColumnCount; ++k) grid.SetTextMatrix(1, k, QString());
    for (int row = 1; row < query.Rows(); ++row) {
        for (int k = 0; k < kLoanColumnCount; ++k) grid.SetTextMatrix(row, k, query.TextMatrix(row, k));
        grid.SetRows(grid.Rows() + 1);
    }
    // The loop adds one row too many, and this removes it. With 2 matches the query has 4 rows;
    // the grid grows from 2 to 5 and ends at 4: the header, 2 loans and a blank row. With no
    // matches it ends at 2.
    grid.SetRows(grid.Rows() - 1);
    // The query is reset to one blank current row for the next search.
    query.SetRows(2);
    query.SetRow(1);
    for (int k = 0; k < kLoanColumnCount; ++k) query.SetTextMatrix(1, k, QString());
    query.SetVisible(false);
}

// Each non-empty box k (0 to 7), trimmed and upper-cased, is contained in column k + 1; the Active
// choice in column 12.
bool frmLoanDetails::MatchesExample(int row) {
    GridControl& grid = Forms<frmLoan>().Grid();
    // An empty criterion matches anything. Otherwise the criterion must occur somewhere in the
    // trimmed, upper-cased cell.
    auto meets = [&grid, row](int column, const QString& criterion) {
        return criterion.isEmpty() || Trim(grid.TextMatrix(row, column)).toUpper().contains(criterion);
    };
    for (int k = 0; k <= kLastSplitBox; ++k) {
        if (!meets(k + 1, Trim(txtLoanRec(k).Text()).toUpper())) return false;
    }
    // With Yes chosen only active loans match; with neither option chosen, Active is not tested.
    const QString active = OptYes().Value()  ? QStringLiteral("YES")
                           : OptNo().Value() ? QStringLiteral("NO")
                                             : QString();
    return meets(kActiveColumn, active);
}

void frmLoanDetails::cmdCancel_Click() {
    Unload();
}

}  // namespace vantrelisk::loan
