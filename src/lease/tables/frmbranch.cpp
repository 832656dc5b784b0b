/*
 * Sets out the branch table's list form as a ListFormDesign and hands it to ListForm. The design
 * gives the table file and its four fields, the grid columns in the same order, three entry boxes,
 * the control positions and the texts of its questions.
 */
#include "lease/tables/frmbranch.h"

namespace vantrelisk::lease {

namespace {

ListFormDesign BranchDesign() {
    ListFormDesign d;
    d.name = QStringLiteral("frmBranch");
    d.caption = QStringLiteral("Branch");
    d.clientWidth = 8055;
    d.clientHeight = 6090;
    // The field order matches the grid columns below: code, name, GL code, active.
    d.file = ListTableFileOf<BranchRecord>(
        {&BranchRecord::BranchCode, &BranchRecord::BranchName, &BranchRecord::GLCode, &BranchRecord::Active});
    d.columns = {{QStringLiteral("Branch Code"), 1100},
                 {QStringLiteral("Branch Name"), 4600},
                 {QStringLiteral("GL Code"), 1000},
                 {QStringLiteral("Active"), 600}};
    d.fixedCols = 1;
    d.grid = {240, 4320, 7575, 1695};
    // Some caption labels reach further left than designed, their right edges kept, so that the
    // captions fit the application's font.
    d.boxes = {{QStringLiteral("&Branch Code"), {120, 1320, 1455, 255}, {1680, 1320, 2415, 285}, 6, 0},
               {QStringLiteral("Branch &Name"), {120, 1860, 1455, 255}, {1680, 1860, 4335, 285}, 30, 1},
               {QStringLiteral("&General Leger Code"), {60, 2340, 1515, 255}, {1680, 2340, 2415, 285}, 6, 2}};
    // The index of Active among the four grid columns, one further than in the bank design.
    d.activeColumn = 3;
    d.fraActive = {1680, 2760, 2175, 675};
    d.optYes = {240, 240, 615, 375};
    d.optNo = {1200, 240, 735, 375};
    d.cmdAdd = {240, 3660, 1575, 495};
    d.cmdDelete = {2160, 3660, 1575, 495};
    d.cmdClear = {4080, 3660, 1575, 495};
    d.cmdSave = {6240, 240, 1575, 495};
    d.cmdCancel = {6240, 960, 1575, 495};
    d.cmdSearch = {4200, 1260, 1275, 435};
    d.title = QStringLiteral("Branch");
    d.overwriteQuestion = QStringLiteral(
        "This Branch Code already exists. Modify this existing Branch Code by ovr writing it?");
    d.deleteQuestion = QStringLiteral("Delete this Branch Code?");
    // Unlike the bank design, this sets focusCodeAfterOverwriteNo and leaves upperCaseWhileTyping
    // unset.
    d.focusCodeAfterOverwriteNo = true;
    d.searchFills = {1, 2, 3};
    return d;
}

}  // namespace

frmBranch::frmBranch() : ListForm(BranchDesign()) {}

}  // namespace vantrelisk::lease
