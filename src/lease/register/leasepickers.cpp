// The entry form's bank and department pickers: display labels that show the choice, a picture
// button with a down arrow, and a hidden grid of the active table entries that drops down.
#include "lease/register/leasepickers.h"

#include "lease/tables/tablefiles.h"
#include "shared/forms/desktop.h"

namespace vantrelisk::lease {

namespace {

QString QText(const std::string& text) {
    return QString::fromStdString(text);
}

// Only Left, Right, Down and Return open a list; any other key, Up and Space included, leaves the
// picture button's key alone.
bool OpensList(int keyCode) {
    return keyCode == keys::Left || keyCode == keys::Right || keyCode == keys::Down ||
           keyCode == keys::Return;
}

// Both code labels and both drop-down lists start at this left edge, so a dropped list lines up
// under the first label of its row.
constexpr int kEntryLeft = 1680;
constexpr int kLineHeight = 255;

// Mnemonics are off, so an & in a bank or department name shows as text instead of becoming an
// access key. The background starts at the window colour that the hide methods restore.
Label* NewDisplayLabel(QWidget* parent, int left, int top, int width) {
    auto* label = new Label(parent);
    label->Move(left, top, width, kLineHeight);
    label->SetBorderStyle(1);
    label->SetBackColor(colours::WindowBackground);
    label->SetUseMnemonic(false);
    return label;
}

// Placed 45 above the label line and 345 high, the arrow overhangs the 255-high labels by 45 above
// and 45 below (345 - 45 - 255 = 45).
PictureBox* NewDownArrow(QWidget* parent, int top) {
    auto* picture = new PictureBox(parent);
    picture->Move(8520, top - 45, 300, 345);
    picture->SetPicture(QStringLiteral(":/pictures/down-arrow.svg"));
    return picture;
}

// The list starts 240 below the label line, just under the 255-high labels. Its two rows are the
// fixed header and one blank row; Fill adds a row per entry, so the blank row stays last. It stays
// hidden until dropped.
GridControl* NewList(QWidget* parent, int top, int width, int height, int cols) {
    auto* grid = new GridControl(parent);
    grid->Move(kEntryLeft, top + 240, width, height);
    grid->SetCols(cols);
    grid->SetRows(2);
    grid->SetFixedRows(1);
    grid->SetFixedCols(0);
    grid->SetVisible(false);
    return grid;
}

}  // namespace

// The code label spans 1680 to 3255 and the name label 3240 to 8535, up to the arrow at 8520. The
// 6870 list width equals the two label widths (1575 + 5295), and Fill sets it again from them.
void LeasePickers::CreateBankControls(QWidget* parent, int top) {
    lblBankCode_ = NewDisplayLabel(parent, kEntryLeft, top, 1575);
    lblBankName_ = NewDisplayLabel(parent, 3240, top, 5295);
    picBank_ = NewDownArrow(parent, top);
    GridBank_ = NewList(parent, top, 6870, 1515, 2);
    WireBankEvents();
}

// Three labels span 1680 to 3255, 3240 to 4815 and 4800 to 8535. The list width 6885 is their sum
// (1575 + 1575 + 3735), which Fill recomputes.
void LeasePickers::CreateDepartmentControls(QWidget* parent, int top) {
    lblBranchCode_ = NewDisplayLabel(parent, kEntryLeft, top, 1575);
    lblDepartmentCode_ = NewDisplayLabel(parent, 3240, top, 1575);
    lblDepartmentName_ = NewDisplayLabel(parent, 4800, top, 3735);
    PicDepartment_ = NewDownArrow(parent, top);
    GridDepartment_ = NewList(parent, top, 6885, 1575, 3);
    WireDepartmentEvents();
}

// The lambdas capture this, so this object must stay at the same address for as long as the
// controls exist. KeyDown passes the key code by reference so that a handler can zero it.
void LeasePickers::WireBankEvents() {
    lblBankCode_->Click = [this] { lblBankCode_Click(); };
    lblBankName_->Click = [this] { lblBankName_Click(); };
    picBank_->Click = [this] { picBank_Click(); };
    picBank_->GotFocus = [this] { picBank_GotFocus(); };
    picBank_->KeyDown = [this](int& keyCode, int shift) { picBank_KeyDown(keyCode, shift); };
    picBank_->LostFocus = [this] { picBank_LostFocus(); };
    GridBank_->Click = [this] { GridBank_Click(); };
    GridBank_->KeyDown = [this](int& keyCode, int shift) { GridBank_KeyDown(keyCode, shift); };
    GridBank_->LostFocus = [this] { GridBank_LostFocus(); };
}

void LeasePickers::WireDepartmentEvents() {
    lblBranchCode_->Click = [this] { lblBranchCode_Click(); };
    lblDepartmentCode_->Click = [this] { lblDepartmentCode_Click(); };
    lblDepartmentName_->Click = [this] { lblDepartmentName_Click(); };
    PicDepartment_->Click = [this] { PicDepartment_Click(); };
    PicDepartment_->GotFocus = [this] { PicDepartment_GotFocus(); };
    PicDepartment_->KeyDown = [this](int& keyCode, int shift) { PicDepartment_KeyDown(keyCode, shift); };
    PicDepartment_->LostFocus = [this] { PicDepartment_LostFocus(); };
    GridDepartment_->Click = [this] { GridDepartment_Click(); };
    GridDepartment_->KeyDown = [this](int& keyCode, int shift) { GridDepartment_KeyDown(keyCode, shift); };
    GridDepartment_->LostFocus = [this] { GridDepartment_LostFocus(); };
}

// Heads the two lists and fills them with the active entries of the bank and department tables,
// one row each in file order, each list ending with a blank row. Errors go to the load's trap.
void LeasePickers::Fill() {
    GridControl& bank = GridBank();
    GridControl& department = GridDepartment();
    // The list is as wide as the labels above it, and its two columns take the labels' widths
    // exactly, so each column sits under the label it fills.
    bank.SetWidth(lblBankName().Width() + lblBankCode().Width());
    department.SetWidth(lblDepartmentCode().Width() + lblBranchCode().Width() + lblDepartmentName().Width());

    bank.SetColWidth(0, lblBankCode().Width());
    bank.SetColWidth(1, lblBankName().Width());
    bank.SetRow(0);
    bank.SetCol(0);
    bank.SetText(QStringLiteral("Bank Code"));
    bank.SetCol(1);
    bank.SetText(QStringLiteral("Bank Name"));

    // The department columns are fixed at 1400, 1400 and 4000 (6800 in all), not taken from the
    // labels.
    department.SetColWidth(0, 1400);
    department.SetColWidth(1, 1400);
    department.SetColWidth(2, 4000);
    department.SetRow(0);
    department.SetCol(0);
    department.SetText(QStringLiteral("Branch Code"));
    department.SetCol(1);
    department.SetText(QStringLiteral("Department Code"));
    department.SetCol(2);
    department.SetText(QStringLiteral("Department Name"));

    // Both tables are read from the program folder.
    const std::string folder = desktop().ProgramFolder().toStdString();
    // The cursor row always marks the last filled row. Each active record moves it down one,
    // writes there, then adds a row. For example, with 2 rows and the cursor at 0, the first entry
    // goes to row 1 and the count becomes 3, leaving row 2 blank. A record whose Active text is
    // not exactly "Yes" is skipped.
    bank.SetRow(0);
    ReadListTable<BankRecord>(folder, [&bank](const BankRecord& record) {
        if (record.Active != "Yes") return;
        bank.SetRow(bank.Row() + 1);
        bank.SetCol(0);
        bank.SetText(QText(record.BankCode));
        bank.SetCol(1);
        bank.SetText(QText(record.BankName));
        bank.SetRows(bank.Rows() + 1);
    });
    department.SetRow(0);
    ReadListTable<DepartmentRecord>(folder, [&department](const DepartmentRecord& record) {
        if (record.Active != "Yes") return;
        department.SetRow(department.Row() + 1);
        department.SetCol(0);
        department.SetText(QText(record.BranchCode));
        department.SetCol(1);
        department.SetText(QText(record.DepartmentCode));
        department.SetCol(2);
        department.SetText(QText(record.DepartmentName));
        department.SetRows(department.Rows() + 1);
    });

    // The cursor returns to the first data row and first column, so a click or Space without
    // moving picks the first entry, or the blank row when no entry was active.
    bank.SetRow(1);
    bank.SetCol(0);
    department.SetRow(1);
    department.SetCol(0);
}

void LeasePickers::SetBankLabelsColour(std::uint32_t colour) {
    lblBankCode().SetBackColor(colour);
    lblBankName().SetBackColor(colour);
}

void LeasePickers::SetDepartmentLabelsColour(std::uint32_t colour) {
    lblBranchCode().SetBackColor(colour);
    lblDepartmentCode().SetBackColor(colour);
    lblDepartmentName().SetBackColor(colour);
}

// Showing the list also moves focus to it, so its LostFocus hides it again later. The labels are
// highlighted while the list is shown and reset when it is hidden.
void LeasePickers::GridBankUpDown() {
    if (GridBank().Visible()) {
        GridBank().SetVisible(false);
        SetBankLabelsColour(colours::WindowBackground);
    } else {
        GridBank().SetVisible(true);
        GridBank().SetFocus();
        SetBankLabelsColour(colours::LightCyan);
    }
}

void LeasePickers::GridDepartmentUpDown() {
    if (GridDepartment().Visible()) {
        GridDepartment().SetVisible(false);
        SetDepartmentLabelsColour(colours::WindowBackground);
    } else {
        GridDepartment().SetVisible(true);
        GridDepartment().SetFocus();
        SetDepartmentLabelsColour(colours::LightCyan);
    }
}

// Does nothing when the list is already hidden, so the labels keep whatever colour focus gave
// them.
void LeasePickers::HideGridDepartment() {
    if (!GridDepartment().Visible()) return;
    GridDepartment().SetVisible(false);
    SetDepartmentLabelsColour(colours::WindowBackground);
}

void LeasePickers::HideGridBank() {
    if (!GridBank().Visible()) return;
    GridBank().SetVisible(false);
    SetBankLabelsColour(colours::WindowBackground);
}

// The name is read before the code, leaving the cursor back on column 0. On the blank row both
// captions become empty, which clears the choice.
void LeasePickers::ChooseBank() {
    GridControl& grid = GridBank();
    grid.SetCol(1);
    lblBankName().SetCaption(grid.Text());
    grid.SetCol(0);
    lblBankCode().SetCaption(grid.Text());
    HideGridBank();
}

// The columns are read from last to first, ending on column 0 as in the bank list; the blank row
// clears all three captions.
void LeasePickers::ChooseDepartment() {
    GridControl& grid = GridDepartment();
    grid.SetCol(2);
    lblDepartmentName().SetCaption(grid.Text());
    grid.SetCol(1);
    lblDepartmentCode().SetCaption(grid.Text());
    grid.SetCol(0);
    lblBranchCode().SetCaption(grid.Text());
    HideGridDepartment();
}

// A click on either bank label or the arrow toggles the bank list and also closes the department
// list.
void LeasePickers::lblBankCode_Click() {
    GridBankUpDown();
    HideGridDepartment();
}

void LeasePickers::lblBankName_Click() {
    GridBankUpDown();
    HideGridDepartment();
}

void LeasePickers::picBank_Click() {
    GridBankUpDown();
    HideGridDepartment();
}

// The bank labels stay highlighted only while the arrow has focus; picBank_LostFocus resets them.
void LeasePickers::picBank_GotFocus() {
    HideGridDepartment();
    SetBankLabelsColour(colours::LightCyan);
}

// The keys that drop the list are the picture button's own: Enter does not reach the default button.
void LeasePickers::picBank_KeyDown(int& keyCode, int) {
    // Opening by key shows and focuses the list but does not set the highlight colour that
    // GridBankUpDown sets. Zeroing the by-reference code consumes the key once the list is open.
    if (!OpensList(keyCode)) return;
    GridBank().SetVisible(true);
    GridBank().SetFocus();
    keyCode = 0;
}

void LeasePickers::picBank_LostFocus() {
    SetBankLabelsColour(colours::WindowBackground);
}

// A click chooses whatever row the grid's cursor is on.
void LeasePickers::GridBank_Click() {
    ChooseBank();
}

// Only Space chooses; the key code is not zeroed, so other keys pass on unchanged.
void LeasePickers::GridBank_KeyDown(int& keyCode, int) {
    if (keyCode == keys::Space) ChooseBank();
}

// Leaving the list hides it without choosing, so the labels keep the earlier choice.
void LeasePickers::GridBank_LostFocus() {
    HideGridBank();
}

// These handlers mirror the bank ones: a label or arrow click toggles the department list and
// closes the bank list.
void LeasePickers::lblBranchCode_Click() {
    GridDepartmentUpDown();
    HideGridBank();
}

void LeasePickers::lblDepartmentCode_Click() {
    GridDepartmentUpDown();
    HideGridBank();
}

void LeasePickers::lblDepartmentName_Click() {
    GridDepartmentUpDown();
    HideGridBank();
}

void LeasePickers::PicDepartment_Click() {
    GridDepartmentUpDown();
    HideGridBank();
}

void LeasePickers::PicDepartment_GotFocus() {
    HideGridBank();
    SetDepartmentLabelsColour(colours::LightCyan);
}

// Opening by key works as on the bank arrow, consuming the key once the list is shown.
void LeasePickers::PicDepartment_KeyDown(int& keyCode, int) {
    if (!OpensList(keyCode)) return;
    GridDepartment().SetVisible(true);
    GridDepartment().SetFocus();
    keyCode = 0;
}

void LeasePickers::PicDepartment_LostFocus() {
    SetDepartmentLabelsColour(colours::WindowBackground);
}

void LeasePickers::GridDepartment_Click() {
    ChooseDepartment();
}

// Only Space chooses a department; a click does the same through GridDepartment_Click.
void LeasePickers::GridDepartment_KeyDown(int& keyCode, int) {
    if (keyCode == keys::Space) ChooseDepartment();
}

// Losing focus hides the list and keeps the chosen labels as they are.
void LeasePickers::GridDepartment_LostFocus() {
    HideGridDepartment();
}

}  // namespace vantrelisk::lease
