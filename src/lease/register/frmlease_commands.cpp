#include "lease/register/frmlease.h"

namespace vantrelisk::lease {

void frmLease::NewLease() {}
void frmLease::EditLease() {}
void frmLease::DeleteLease() {}
void frmLease::Amortise() {}
void frmLease::mnuGridItem_Click(int) {}
void frmLease::mnuDefaultsItem_Click(int) {}
void frmLease::mnuReportItem_Click(int) {}
void frmLease::mnuHelpItem_Click(int) {}
bool frmLease::LeaseSelected() { return false; }
void frmLease::Grid_DblClick() {}
void frmLease::ToolbarDown(PictureBox&) {}
void frmLease::ToolbarUp(PictureBox&, void (frmLease::*)()) {}
void frmLease::SearchCommand() {}

}  // namespace vantrelisk::lease
