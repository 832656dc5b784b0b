/*
 * Implements the list form that the list tables share, driven by a ListFormDesign: CreateControls
 * builds the controls in tab order from the design, and Form_Load writes the grid headers, runs
 * the subclass's LoadChoices and reads the file into grid rows. The grid is the table while the
 * form is open: Add writes into a found row or into the trailing blank row, Delete removes a row,
 * Search and a grid click copy a row back into the entry area, and Save writes every row but the
 * header and the last. The virtual chosen-key hooks supply the picked part of the key; with
 * chosenKeyColumn -1 every check of it is skipped.
 */
#include "lease/tables/listform.h"

#include <utility>

#include "shared/forms/desktop.h"
#include "shared/forms/focuscolouring.h"
#include "shared/forms/trim.h"
#include "shared/runtime/runtimeerror.h"

namespace vantrelisk::lease {

namespace {

CommandButton* NewButton(QWidget* parent, const QString& caption, const Place& place) {
    auto* button = new CommandButton(parent);
    button->SetCaption(caption);
    button->Move(place.left, place.top, place.width, place.height);
    return button;
}

}  // namespace

// The base is built before design_, so design.name is read before the design is moved in.
ListForm::ListForm(ListFormDesign design) : TableForm(design.name), design_(std::move(design)) {}

void ListForm::CreateControls() {
    SetCaption(design_.caption);
    SetClientSize(design_.clientWidth, design_.clientHeight);

    CreateChoiceControls();
    labels_.clear();
    boxes_.clear();
    for (const EntryBoxDesign& entry : design_.boxes) {
        auto* label = new Label(Client());
        label->SetCaption(entry.labelCaption);
        label->SetAlignment(1);
        label->Move(entry.label.left, entry.label.top, entry.label.width, entry.label.height);
        labels_.push_back(label);
        auto* box = new TextBox(Client());
        box->Move(entry.box.left, entry.box.top, entry.box.width, entry.box.height);
        box->SetMaxLength(entry.maxLength);
        boxes_.push_back(box);
    }

    FraActive_ = new Frame(Client());
    FraActive_->SetCaption(QStringLiteral("Acti&ve"));
    const Place& frame = design_.fraActive;
    FraActive_->Move(frame.left, frame.top, frame.width, frame.height);
    OptYes_ = new OptionButton(FraActive_);
    OptYes_->SetCaption(QStringLiteral("&Yes"));
    OptYes_->Move(design_.optYes.left, design_.optYes.top, design_.optYes.width, design_.optYes.height);
    OptYes_->SetValue(true);
    OptNo_ = new OptionButton(FraActive_);
    OptNo_->SetCaption(QStringLiteral("&No"));
    OptNo_->Move(design_.optNo.left, design_.optNo.top, design_.optNo.width, design_.optNo.height);

    cmdAdd_ = NewButton(Client(), QStringLiteral("&Add"), design_.cmdAdd);
    cmdAdd_->SetDefault(true);
    cmdDelete_ = NewButton(Client(), QStringLiteral("&Delete"), design_.cmdDelete);
    cmdClear_ = NewButton(Client(), QStringLiteral("&Clear"), design_.cmdClear);

    Grid_ = new GridControl(Client());
    Grid_->Move(design_.grid.left, design_.grid.top, design_.grid.width, design_.grid.height);
    Grid_->SetCols(static_cast<int>(design_.columns.size()));
    // A header and one blank row, which stays the trailing blank row until ReadTable puts the
    // first record there.
    Grid_->SetRows(2);
    Grid_->SetFixedRows(1);
    Grid_->SetFixedCols(design_.fixedCols);

    CreateSaveAndCancel(design_.cmdSave, design_.cmdCancel);
    cmdSearch_ = NewButton(Client(), QStringLiteral("S&earch"), design_.cmdSearch);

    CreateChoiceList();

    CreateLogo();

    cmdAdd_->Click = [this] { cmdAdd_Click(); };
    cmdDelete_->Click = [this] { cmdDelete_Click(); };
    cmdClear_->Click = [this] { cmdClear_Click(); };
    cmdSearch_->Click = [this] { cmdSearch_Click(); };
    Grid_->Click = [this] { Grid_Click(); };
    Grid_->DblClick = [this] { Grid_Click(); };
    for (TextBox* box : boxes_) ColourOnFocus(*box);
    // Only the first box, the code, is upper-cased as typed, and only when the design asks.
    if (design_.upperCaseWhileTyping) boxes_.front()->Change = [this] { txtCode_Change(); };
}

// Reads the choices and then the table; a file that cannot be read ends the load with "An error."
// and leaves what was read so far.
void ListForm::Form_Load() {
    TableChanged = kFalse;
    Centre();
    GridControl& grid = Grid();
    for (int col = 0; col < grid.Cols(); ++col) {
        grid.SetColWidth(col, design_.columns[col].width);
        grid.SetTextMatrix(0, col, design_.columns[col].header);
    }
    try {
        LoadChoices();
        ReadTable();
    } catch (const RuntimeError&) {
        // The blank row is restored here too so that Add still appends after whatever was read.
        EnsureTrailingBlankRow();
        ReportUnreadTable();
    }
}

// Record n becomes row n, so the file's blank record becomes the trailing blank row. A file whose
// last record is not blank (not one this program wrote) still gets one, so that Add appends.
void ListForm::ReadTable() {
    GridControl& grid = Grid();
    int row = 0;
    // Each record becomes one row counting from 1 and must hold at least as many cells as the grid
    // has columns; the grid grows one row at a time as records arrive past its end.
    design_.file.read(ProgramFolder(), [&grid, &row](const std::vector<std::string>& cells) {
        ++row;
        if (row >= grid.Rows()) grid.SetRows(row + 1);
        for (int col = 0; col < grid.Cols(); ++col)
            grid.SetTextMatrix(row, col, QString::fromStdString(cells[col]));
    });
    // For a file of entries A and B and a blank record: rows 1 to 3 are filled, Rows is 4, row 3
    // is blank and nothing is added; without the blank record Rows is 3, row 2 is not blank, and
    // Rows becomes 4 with row 3 blank.
    EnsureTrailingBlankRow();
}

bool ListForm::RowBlank(int row) {
    GridControl& grid = Grid();
    for (int col = 0; col < grid.Cols(); ++col) {
        if (!grid.TextMatrix(row, col).isEmpty()) return false;
    }
    return true;
}

void ListForm::EnsureTrailingBlankRow() {
    GridControl& grid = Grid();
    if (!RowBlank(grid.Rows() - 1)) grid.SetRows(grid.Rows() + 1);
}

// Row 0 is skipped; the comparison is exact, so the code must match the stored case and spacing,
// and the trailing blank row matches only an empty code (and an empty chosen key).
int ListForm::FindKey(const QString& code) {
    GridControl& grid = Grid();
    const QString chosen = ChosenKey();
    for (int row = 1; row < grid.Rows(); ++row) {
        if (design_.chosenKeyColumn >= 0 && grid.TextMatrix(row, design_.chosenKeyColumn) != chosen) continue;
        if (grid.TextMatrix(row, design_.boxes.front().column) == code) return row;
    }
    return 0;
}

void ListForm::cmdAdd_Click() {
    // Refused when any box is blank after trimming or, with a chosen key in use, none is chosen.
    bool empty = design_.chosenKeyColumn >= 0 && ChosenKey().isEmpty();
    for (TextBox* box : boxes_) empty = empty || Trim(box->Text()).isEmpty();
    if (empty) {
        desktop().MsgBox(QStringLiteral("All feilds must have a value."), MsgIcon::Information,
                         MsgButtons::OK, design_.title);
        CodeBox().SetFocus();
        return;
    }
    TextBox& code = CodeBox();
    // The code is stored trimmed and upper case, and the box is shown that way too.
    code.SetText(Trim(code.Text()).toUpper());

    GridControl& grid = Grid();
    int target = FindKey(code.Text());
    if (target > 0) {
        if (desktop().MsgBox(design_.overwriteQuestion, MsgIcon::Question, MsgButtons::YesNo,
                             QStringLiteral("Over Write?")) == MsgAnswer::No) {
            if (design_.focusCodeAfterOverwriteNo) code.SetFocus();
            return;
        }
    } else {
        // A new key takes the trailing blank row and a fresh blank row is appended: with Rows 4
        // the entry goes to row 3 and Rows becomes 5.
        target = grid.Rows() - 1;
        grid.SetRows(grid.Rows() + 1);
    }

    if (design_.chosenKeyColumn >= 0) grid.SetTextMatrix(target, design_.chosenKeyColumn, ChosenKey());
    for (std::size_t index = 0; index < boxes_.size(); ++index) {
        const QString text = boxes_[index]->Text();
        // The code box was already trimmed above; the other boxes are trimmed only when the design
        // asks.
        const bool asTyped = index == 0 || !design_.trimValuesOnAdd;
        grid.SetTextMatrix(target, design_.boxes[index].column, asTyped ? text : Trim(text));
    }
    grid.SetTextMatrix(target, design_.activeColumn,
                       OptYes().Value() ? QStringLiteral("Yes") : QStringLiteral("No"));
    // The added row and its code cell become current.
    grid.SetRow(target);
    grid.SetCol(design_.boxes.front().column);

    ClearChoice();
    EmptyBoxes();
    OptYes().SetValue(true);
    code.SetFocus();
    TableChanged = kTrue;
}

// Marks the table changed even when nothing is found to delete.
void ListForm::cmdDelete_Click() {
    TableChanged = kTrue;
    TextBox& codeBox = CodeBox();
    const QString code = design_.trimCodeOnDelete ? Trim(codeBox.Text()) : codeBox.Text();
    // With a blank code, or no chosen key when one is in use, nothing is searched and the key
    // counts as not found. The trailing blank row has an empty code, so it is never found here and
    // never removed.
    const bool keyGiven = !Trim(code).isEmpty() && (design_.chosenKeyColumn < 0 || !ChosenKey().isEmpty());
    const int row = keyGiven ? FindKey(code) : 0;
    if (row == 0) {
        // With no not-found text the click ends silently and the focus stays where it was.
        if (!design_.notFoundToDelete.isEmpty()) {
            desktop().MsgBox(design_.notFoundToDelete, MsgIcon::None, MsgButtons::OK, design_.title);
            codeBox.SetFocus();
        }
        return;
    }
    if (desktop().MsgBox(design_.deleteQuestion, MsgIcon::Question, MsgButtons::YesNo,
                         QStringLiteral("Delete?")) == MsgAnswer::Yes) {
        // Rows below move up one, so the trailing blank row stays last.
        Grid().RemoveItem(row);
        if (design_.deleteResetsEntry) ClearChoice();
        EmptyBoxes();
        if (design_.deleteResetsEntry) OptYes().SetValue(true);
    }
    codeBox.SetFocus();
}

// Every row is compared (no early stop), so the last match fills the boxes; the walk leaves the
// trailing blank row current, and an empty code matches it.
void ListForm::cmdSearch_Click() {
    GridControl& grid = Grid();
    const QString code = Trim(CodeBox().Text());
    const QString chosen = ChosenKey();
    // The current cell is what is compared, so the column is set once and the row on each pass;
    // the code is trimmed but not upper-cased.
    grid.SetCol(design_.boxes.front().column);
    for (int row = 1; row < grid.Rows(); ++row) {
        grid.SetRow(row);
        if (design_.chosenKeyColumn >= 0 && grid.TextMatrix(row, design_.chosenKeyColumn) != chosen) continue;
        if (grid.Text() == code) FillFromRow(row, design_.searchFills);
    }
}

void ListForm::cmdClear_Click() {
    ClearChoice();
    EmptyBoxes();
    OptYes().SetValue(true);
}

// Rows 1 to Rows - 2 are the entries; the writer ends the file with the blank record of the last row.
void ListForm::cmdSave_Click() {
    GridControl& grid = Grid();
    std::vector<std::vector<std::string>> rows;
    // With Rows 4 that is rows 1 and 2.
    for (int row = 1; row < grid.Rows() - 1; ++row) {
        std::vector<std::string> cells;
        for (int col = 0; col < grid.Cols(); ++col) cells.push_back(grid.TextMatrix(row, col).toStdString());
        rows.push_back(std::move(cells));
    }
    SaveAndClose([this, &rows] { design_.file.write(ProgramFolder(), rows); });
}

void ListForm::Grid_Click() {
    std::vector<int> columns;
    // Columns from last to first: with five columns, 4, 3, 2, 1, 0.
    for (int col = Grid().Cols() - 1; col >= 0; --col) columns.push_back(col);
    FillFromRow(Grid().Row(), columns);
}

// The Active cell "No" selects No, anything else Yes.
void ListForm::FillFromRow(int row, const std::vector<int>& columns) {
    GridControl& grid = Grid();
    for (const int col : columns) {
        const QString text = grid.TextMatrix(row, col);
        // Active is tested first, so its column never reaches the chosen key or the boxes.
        if (col == design_.activeColumn) {
            (text == QStringLiteral("No") ? OptNo() : OptYes()).SetValue(true);
        } else if (col == design_.chosenKeyColumn) {
            SetChosenKey(text);
        } else {
            for (std::size_t index = 0; index < boxes_.size(); ++index) {
                // A column that no box edits and that is neither Active nor the chosen key is
                // passed over.
                if (design_.boxes[index].column == col) EntryBox(static_cast<int>(index)).SetText(text);
            }
        }
    }
}

void ListForm::EmptyBoxes() {
    for (int index = 0; index < static_cast<int>(boxes_.size()); ++index) EntryBox(index).SetText(QString());
}

// Upper case while typing; the caret goes to the end.
void ListForm::txtCode_Change() {
    TextBox& code = CodeBox();
    code.SetText(code.Text().toUpper());
    code.SetSelStart(static_cast<int>(code.Text().size()));
}

}  // namespace vantrelisk::lease
