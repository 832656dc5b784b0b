/*
 * Sets out the bank table's list form as a ListFormDesign and hands it to ListForm. The design
 * gives the table file and its three fields, the grid columns in the same order, the entry boxes,
 * the control positions and the texts of its questions.
 */
#include "lease/tables/frmbank.h"

namespace vantrelisk::lease {

namespace {

ListFormDesign BankDesign() {
    ListFormDesign d;
    d.name = QStringLiteral("frmBank");
    d.caption = QStringLiteral("Bank");
    d.clientWidth = 8085;
    d.clientHeight = 5760;
    // The field order matches the grid columns below: code, name, active.
    d.file = ListTableFileOf<BankRecord>({&BankRecord::BankCode, &BankRecord::BankName, &BankRecord::Active});
    d.columns = {{QStringLiteral("Bank Code"), 1100},
                 {QStringLiteral("Bank Name"), 5200},
                 {QStringLiteral("Active"), 600}};
    // The Bank Code column stays fixed when the grid scrolls sideways.
    d.fixedCols = 1;
    d.grid = {240, 3900, 7575, 1695};
    d.boxes = {{QStringLiteral("&Bank Code"), {120, 1320, 1095, 255}, {1440, 1320, 2415, 285}, 6, 0},
               {QStringLiteral("Bank &Name"), {120, 1800, 1095, 255}, {1440, 1800, 4695, 285}, 30, 1}};
    // The index of Active among the three grid columns.
    d.activeColumn = 2;
    d.fraActive = {1440, 2280, 2175, 735};
    d.optYes = {240, 240, 615, 375};
    d.optNo = {1200, 240, 735, 375};
    d.cmdAdd = {240, 3240, 1575, 495};
    d.cmdDelete = {2160, 3240, 1575, 495};
    d.cmdClear = {4080, 3240, 1575, 495};
    d.cmdSave = {6240, 240, 1575, 495};
    d.cmdCancel = {6240, 960, 1575, 495};
    d.cmdSearch = {3960, 1260, 1335, 375};
    d.title = QStringLiteral("Bank");
    d.overwriteQuestion =
        QStringLiteral("This Bank Code already exists. Modify this existing Bank Code by ovr writing it?");
    d.deleteQuestion = QStringLiteral("Delete this Bank Code?");
    d.upperCaseWhileTyping = true;
    d.searchFills = {1};
    return d;
}

}  // namespace

frmBank::frmBank() : ListForm(BankDesign()) {}

}  // namespace vantrelisk::lease
