/*
 * Fills the department form's ListFormDesign and gives ListForm its chosen key through a branch
 * picker: two bordered labels show the branch, and a hidden list of the active branches drops over
 * the entry area. A click on either label or on the arrow toggles the list, and Down, Return,
 * Right or Left on the arrow shows it with the focus in it. A click or Space in the list copies
 * its current row into the labels and hides it; losing the focus, or a click on the form, also
 * hides it. The labels turn light cyan when a click shows the list or the arrow gets the focus.
 */
#include "lease/tables/frmdepartment.h"

#include "shared/forms/trim.h"

namespace vantrelisk::lease {

namespace {

// The record's fields, the grid's columns and the design's column numbers share one order:
// BranchCode 0, DepartmentCode 1, DepartmentName 2, GLCode 3, Active 4.
ListFormDesign DepartmentDesign() {
    using R = DepartmentRecord;
    ListFormDesign d;
    d.name = QStringLiteral("frmDepartment");
    d.caption = QStringLiteral("Department");
    d.clientWidth = 8700;
    d.clientHeight = 6405;
    d.file =
        ListTableFileOf<R>({&R::BranchCode, &R::DepartmentCode, &R::DepartmentName, &R::GLCode, &R::Active});
    d.columns = {{QStringLiteral("Branch Code"), 1200},
                 {QStringLiteral("Dep. Code"), 1200},
                 {QStringLiteral("Department Name"), 4000},
                 {QStringLiteral("GL Code"), 1000},
                 {QStringLiteral("Active"), 600}};
    d.fixedCols = 2;
    d.grid = {240, 4560, 8175, 1695};
    // Some caption labels reach further left than designed, their right edges kept, so that the
    // captions fit the application's font.
    d.boxes = {{QStringLiteral("&Department Code"), {45, 1680, 1410, 255}, {1680, 1680, 2295, 285}, 6, 1},
               {QStringLiteral("Department &Name"), {45, 2160, 1410, 255}, {1680, 2160, 4695, 285}, 30, 2},
               {QStringLiteral("&General Leger Code"), {60, 2640, 1515, 255}, {1680, 2640, 2415, 285}, 6, 3}};
    d.activeColumn = 4;
    // Column 0 is filled from ChosenKey on Add and compared with it in FindKey and Search, so a
    // department is found only under the branch now shown.
    d.chosenKeyColumn = 0;
    d.fraActive = {1680, 3060, 2175, 675};
    d.optYes = {240, 240, 615, 375};
    d.optNo = {1200, 240, 735, 375};
    d.cmdAdd = {240, 3900, 1575, 495};
    d.cmdDelete = {2160, 3900, 1575, 495};
    d.cmdClear = {4080, 3900, 1575, 495};
    d.cmdSave = {6840, 240, 1575, 495};
    d.cmdCancel = {6840, 960, 1575, 495};
    d.cmdSearch = {4080, 1620, 1275, 375};
    d.title = QStringLiteral("Department");
    d.overwriteQuestion = QStringLiteral(
        "This Department Code already exists for this Branch Code. Modify this existing Department Code by "
        "ovr "
        "writing it?");
    d.deleteQuestion = QStringLiteral("Delete this Department Code?");
    d.notFoundToDelete = QStringLiteral("This Department Code was not found to Delete.");
    // A declined overwrite sends the focus back to the code; Add trims the name and GL code (it
    // always trims and upper-cases the code); Delete trims the typed code and also empties the
    // branch labels and sets Active back to Yes.
    d.focusCodeAfterOverwriteNo = true;
    d.trimValuesOnAdd = true;
    d.trimCodeOnDelete = true;
    d.deleteResetsEntry = true;
    // A search match sets Active, then the GL code, name and code, and last the branch through
    // SetChosenKey, which changes only the branch code label.
    d.searchFills = {4, 3, 2, 1, 0};
    return d;
}

// The code and name labels share the top of the Branch Code caption; mnemonics are off so an '&'
// in a branch name is shown rather than taken as an access key.
Label* NewDisplayLabel(QWidget* parent, int left, int width) {
    auto* label = new Label(parent);
    label->Move(left, 1200, width, 280);
    label->SetBorderStyle(1);
    label->SetBackColor(colours::WindowBackground);
    label->SetUseMnemonic(false);
    return label;
}

bool OpensList(int keyCode) {
    return keyCode == keys::Down || keyCode == keys::Return || keyCode == keys::Right ||
           keyCode == keys::Left;
}

}  // namespace

frmDepartment::frmDepartment() : ListForm(DepartmentDesign()) {}

// Runs before the entry boxes are made, so these come first in their tab order; the arrow gets its
// place only in LoadChoices, from the name label's geometry.
void frmDepartment::CreateChoiceControls() {
    lblBranch_ = new Label(Client());
    lblBranch_->SetCaption(QStringLiteral("&Branch Code"));
    lblBranch_->SetAlignment(1);
    lblBranch_->Move(360, 1200, 1095, 255);
    lblBranchCode_ = NewDisplayLabel(Client(), 1680, 1575);
    lblBranchName_ = NewDisplayLabel(Client(), 3240, 2535);
    picDownArrow_ = new PictureBox(Client());
    picDownArrow_->SetWidth(300);
    picDownArrow_->SetHeight(345);
    picDownArrow_->SetPicture(QStringLiteral(":/pictures/down-arrow.svg"));

    lblBranchCode_->Click = [this] { lblBranchCode_Click(); };
    lblBranchName_->Click = [this] { lblBranchName_Click(); };
    picDownArrow_->Click = [this] { picDownArrow_Click(); };
    picDownArrow_->GotFocus = [this] { picDownArrow_GotFocus(); };
    picDownArrow_->KeyDown = [this](int& keyCode, int shift) { picDownArrow_KeyDown(keyCode, shift); };
    picDownArrow_->LostFocus = [this] { picDownArrow_LostFocus(); };
}

// The list lies over the entry boxes when it drops down.
void frmDepartment::CreateChoiceList() {
    GridBranch_ = new GridControl(Client());
    GridBranch_->Move(1680, 1440, 4335, 1515);
    GridBranch_->SetCols(2);
    GridBranch_->SetRows(2);
    GridBranch_->SetFixedRows(1);
    GridBranch_->SetFixedCols(0);
    GridBranch_->SetVisible(false);
    GridBranch_->raise();

    GridBranch_->Click = [this] { GridBranch_Click(); };
    GridBranch_->KeyDown = [this](int& keyCode, int shift) { GridBranch_KeyDown(keyCode, shift); };
    GridBranch_->LostFocus = [this] { GridBranch_LostFocus(); };
}

// Places the arrow beside the branch name and lists the active branches in file order, then a
// blank row; the last branch row stays current (the header when no branch is active).
void frmDepartment::LoadChoices() {
    picDownArrow().SetLeft(lblBranchName().Left() + lblBranchName().Width());
    picDownArrow().SetTop(lblBranchName().Top());

    GridControl& list = GridBranch();
    list.SetColWidth(0, lblBranchCode().Width());
    list.SetColWidth(1, lblBranchName().Width());
    list.SetTextMatrix(0, 0, QStringLiteral("Branch Code"));
    list.SetTextMatrix(0, 1, QStringLiteral("Branch Name"));
    list.SetRow(0);
    // Each active branch moves the current row down one and adds a row, so the blank row stays
    // last: with two active branches rows 1 and 2 hold them, Rows goes from 2 to 4, row 3 is blank
    // and row 2 is current.
    ReadListTable<BranchRecord>(ProgramFolder(), [&list](const BranchRecord& record) {
        // Only an Active field exactly equal to "Yes" lists a branch.
        if (record.Active != "Yes") return;
        list.SetRow(list.Row() + 1);
        list.SetTextMatrix(list.Row(), 0, QString::fromStdString(record.BranchCode));
        list.SetTextMatrix(list.Row(), 1, QString::fromStdString(record.BranchName));
        list.SetRows(list.Rows() + 1);
    });
}

// ListForm takes the trimmed code as the key's first part; an empty caption means no branch is
// picked, which Add refuses.
QString frmDepartment::ChosenKey() {
    return Trim(lblBranchCode().Caption());
}

void frmDepartment::SetChosenKey(const QString& code) {
    lblBranchCode().SetCaption(code);
}

void frmDepartment::ClearChoice() {
    lblBranchCode().SetCaption(QString());
    lblBranchName().SetCaption(QString());
}

void frmDepartment::SetLabelsColour(std::uint32_t colour) {
    lblBranchCode().SetBackColor(colour);
    lblBranchName().SetBackColor(colour);
}

// Hiding goes through SetLabelsColourAfterHiding, so the given colour holds only when the arrow
// does not have the focus.
void frmDepartment::ToggleList(std::uint32_t coloursOnHiding) {
    GridControl& list = GridBranch();
    if (list.Visible()) {
        list.SetVisible(false);
        SetLabelsColourAfterHiding(coloursOnHiding);
    } else {
        list.SetVisible(true);
        list.SetFocus();
        SetLabelsColour(colours::LightCyan);
    }
}

// Hiding the list that has the focus hands the focus on to the arrow, and the labels are light cyan
// while the arrow has it.
void frmDepartment::SetLabelsColourAfterHiding(std::uint32_t colour) {
    SetLabelsColour(ActiveControl() == picDownArrow_ ? colours::LightCyan : colour);
}

// A second call while hidden, such as the list's LostFocus after a pick has already hidden it,
// changes nothing.
void frmDepartment::HideList() {
    if (!GridBranch().Visible()) return;
    GridBranch().SetVisible(false);
    SetLabelsColourAfterHiding(colours::WindowBackground);
}

// The header row is never a branch: with it current (no branch active) a pick only closes the list.
void frmDepartment::ChooseBranch() {
    GridControl& list = GridBranch();
    // Row 0 is the one fixed row. The trailing blank row can be picked and empties both labels,
    // after which Add refuses for want of a branch.
    if (list.Row() >= list.FixedRows()) {
        lblBranchName().SetCaption(list.TextMatrix(list.Row(), 1));
        lblBranchCode().SetCaption(list.TextMatrix(list.Row(), 0));
    }
    HideList();
}

void frmDepartment::lblBranchCode_Click() {
    ToggleList(colours::WindowBackground);
}

void frmDepartment::lblBranchName_Click() {
    ToggleList(colours::WindowBackground);
}

// When the arrow's click hides the list, the labels are left light cyan.
void frmDepartment::picDownArrow_Click() {
    ToggleList(colours::LightCyan);
}

void frmDepartment::picDownArrow_GotFocus() {
    SetLabelsColour(colours::LightCyan);
}

// The keys that drop the list are the arrow's own: Enter does not reach the default button.
void frmDepartment::picDownArrow_KeyDown(int& keyCode, int) {
    if (!OpensList(keyCode)) return;
    GridBranch().SetVisible(true);
    GridBranch().SetFocus();
    // Zero swallows the key so it goes no further once the list is open.
    keyCode = 0;
}

void frmDepartment::picDownArrow_LostFocus() {
    SetLabelsColour(colours::WindowBackground);
}

void frmDepartment::GridBranch_Click() {
    ChooseBranch();
}

void frmDepartment::GridBranch_KeyDown(int& keyCode, int) {
    // Only Space picks from the keyboard; other keys pass to the list unchanged.
    if (keyCode == keys::Space) ChooseBranch();
}

// Moving the focus out of the list closes it without a pick.
void frmDepartment::GridBranch_LostFocus() {
    HideList();
}

void frmDepartment::Form_Click() {
    HideList();
}

}  // namespace vantrelisk::lease
