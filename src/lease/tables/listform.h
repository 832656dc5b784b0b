#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "lease/tables/tablefiles.h"
#include "lease/tables/tableform.h"
#include "shared/forms/controls.h"
#include "shared/forms/gridcontrol.h"

namespace vantrelisk::lease {

// A list table's file as rows of cell texts: every record read, in file order, its fields trimmed;
// and the writer of the entries, after which the file ends with its blank record.
struct ListTableFile {
    std::function<void(const std::string& folder,
                       const std::function<void(const std::vector<std::string>&)>&)>
        read;
    std::function<void(const std::string& folder, const std::vector<std::vector<std::string>>&)> write;
};

struct EntryBoxDesign {
    QString labelCaption;
    Place label;
    Place box;
    int maxLength;
    int column;  // the grid column it edits
};

// What one list form is: its controls and where they sit, its grid, its texts, and the few points
// where the forms' commands differ.
struct ListFormDesign {
    QString name;
    QString caption;
    int clientWidth;
    int clientHeight;
    ListTableFile file;

    struct Column {
        QString header;
        int width;
    };
    std::vector<Column> columns;
    int fixedCols;
    Place grid;
    // The code box first; the entry boxes in tab order.
    std::vector<EntryBoxDesign> boxes;
    int activeColumn;
    // The key's first part when it is chosen rather than typed (the department's branch), or -1.
    int chosenKeyColumn = -1;

    Place fraActive;
    Place optYes;
    Place optNo;
    Place cmdAdd, cmdDelete, cmdClear, cmdSave, cmdCancel, cmdSearch;

    QString title;  // of the "All feilds must have a value." box
    QString overwriteQuestion;
    QString deleteQuestion;
    QString notFoundToDelete;  // empty: a key not found is passed over in silence

    bool upperCaseWhileTyping = false;
    bool focusCodeAfterOverwriteNo = false;
    bool trimValuesOnAdd = false;
    bool trimCodeOnDelete = false;
    // After a delete: the Active choice back to Yes and the chosen key emptied.
    bool deleteResetsEntry = false;
    // The columns a search match fills, in order; a grid click fills every column, last first.
    std::vector<int> searchFills;
};

// The list form: an entry area above a grid that holds the whole table while the form is open.
// The file is read at every load and rewritten only by Save. Grid row n is record n; the last row
// is always blank.
class ListForm : public TableForm {
public:
    explicit ListForm(ListFormDesign design);

    Label& EntryLabel(int index) { return Touch(&labels_.at(index)); }
    TextBox& EntryBox(int index) { return Touch(&boxes_.at(index)); }
    TextBox& CodeBox() { return EntryBox(0); }
    Frame& FraActive() { return Touch(&FraActive_); }
    OptionButton& OptYes() { return Touch(&OptYes_); }
    OptionButton& OptNo() { return Touch(&OptNo_); }
    CommandButton& cmdAdd() { return Touch(&cmdAdd_); }
    CommandButton& cmdDelete() { return Touch(&cmdDelete_); }
    CommandButton& cmdClear() { return Touch(&cmdClear_); }
    CommandButton& cmdSearch() { return Touch(&cmdSearch_); }
    GridControl& Grid() { return Touch(&Grid_); }

    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdSearch_Click();
    void cmdClear_Click();
    void cmdSave_Click() override;
    void Grid_Click();

protected:
    void CreateControls() override;
    void Form_Load() override;

    // The chosen part of the key (the department's branch picker): its controls before the entry
    // boxes and after the buttons in tab order, its load, and its value.
    virtual void CreateChoiceControls() {}
    virtual void CreateChoiceList() {}
    virtual void LoadChoices() {}
    virtual QString ChosenKey() { return {}; }
    virtual void SetChosenKey(const QString&) {}
    virtual void ClearChoice() {}

    const ListFormDesign& Design() const { return design_; }

private:
    void ReadTable();
    void EnsureTrailingBlankRow();
    bool RowBlank(int row);
    // The first row from 1 whose key cells equal the chosen key and `code`, or 0.
    int FindKey(const QString& code);
    void FillFromRow(int row, const std::vector<int>& columns);
    void EmptyBoxes();
    void txtCode_Change();

    ListFormDesign design_;
    std::vector<Label*> labels_;
    std::vector<TextBox*> boxes_;
    Frame* FraActive_ = nullptr;
    OptionButton* OptYes_ = nullptr;
    OptionButton* OptNo_ = nullptr;
    CommandButton* cmdAdd_ = nullptr;
    CommandButton* cmdDelete_ = nullptr;
    CommandButton* cmdClear_ = nullptr;
    CommandButton* cmdSearch_ = nullptr;
    GridControl* Grid_ = nullptr;
};

// The file of a record type whose fields, in this order, are the grid's columns.
template <typename Record>
ListTableFile ListTableFileOf(std::vector<std::string Record::*> columns) {
    using Row = std::vector<std::string>;
    auto read = [columns](const std::string& folder, const std::function<void(const Row&)>& each) {
        ReadListTable<Record>(folder, [&](const Record& record) {
            Row cells;
            for (const auto member : columns) cells.push_back(record.*member);
            each(cells);
        });
    };
    auto write = [columns](const std::string& folder, const std::vector<Row>& rows) {
        std::vector<Record> entries(rows.size());
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (std::size_t col = 0; col < columns.size(); ++col)
                entries[row].*columns[col] = rows[row][col];
        }
        WriteListTable<Record>(folder, entries);
    };
    return {read, write};
}

}  // namespace vantrelisk::lease
