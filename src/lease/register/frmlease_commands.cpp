#include <QMenuBar>

#include "lease/register/frmlease.h"
#include "lease/register/frmleasedetails.h"
#include "lease/register/frmsearch.h"
#include "shared/dialogs/frmabout.h"
#include "shared/forms/desktop.h"
#include "shared/forms/program.h"
#include "shared/runtime/dates.h"

namespace vantrelisk::lease {

namespace {
bool PointerNormal() {
    return desktop().MousePointer() == pointers::Normal;
}
}  // namespace

void frmLease::CreateCommandMenus() {
    mnuGridItem_.Create(MenuBar(), QStringLiteral("&Lease"),
                        {{QStringLiteral("&New"), QStringLiteral("Ctrl+N")},
                         {QStringLiteral("&Edit"), QStringLiteral("Ctrl+E")},
                         {QStringLiteral("&Delete"), QStringLiteral("Ctrl+D")},
                         {QStringLiteral("&Search"), QStringLiteral("Ctrl+C")},
                         {QStringLiteral("&Amortise"), QStringLiteral("Ctrl+M")}});
    mnuGridItem_.Click = [this](int index) { mnuGridItem_Click(index); };
    mnuDefaultsItem_.Create(MenuBar(), QStringLiteral("&Tables"),
                            {{QStringLiteral("&Accounting Period"), {}},
                             {QStringLiteral("Ba&nk"), {}},
                             {QStringLiteral("&Branch"), {}},
                             {QStringLiteral("&Department"), {}},
                             {QStringLiteral("Chart Of Accounts"), {}}});
    mnuDefaultsItem_.Click = [this](int index) { mnuDefaultsItem_Click(index); };
    mnuReportItem_.Create(MenuBar(), QStringLiteral("&Reports"),
                          {{QStringLiteral("&Monthly Journal"), {}},
                           {QStringLiteral("&Year To Date"), {}},
                           {QStringLiteral("&Leased Item Scedule"), {}}});
    mnuReportItem_.Click = [this](int index) { mnuReportItem_Click(index); };
    mnuHelpItem_.Create(MenuBar(), QStringLiteral("&Help"), {{QStringLiteral("&About"), {}}});
    mnuHelpItem_.Click = [this](int index) { mnuHelpItem_Click(index); };
}

void frmLease::WireCommands() {
    Grid_->DblClick = [this] { Grid_DblClick(); };
    struct Button {
        PictureBox* raised;
        PictureBox* pressed;
        void (frmLease::*command)();
    };
    const Button toolbar[] = {{PicNewUp_, PicNewDown_, &frmLease::NewLease},
                              {PicEditUp_, PicEditDown_, &frmLease::EditLease},
                              {PicDeleteUp_, PicDeleteDown_, &frmLease::DeleteLease},
                              {PicSearchUp_, PicSearchDown_, &frmLease::SearchCommand},
                              {PicAmortiseUp_, PicAmortiseDown_, &frmLease::Amortise}};
    for (const Button& button : toolbar) {
        PictureBox* raised = button.raised;
        PictureBox* pressed = button.pressed;
        const auto command = button.command;
        raised->MouseDown = [this, raised, pressed](int, int, int, int) { ToolbarDown(*raised, *pressed); };
        pressed->MouseUp = [this, raised, pressed, command](int, int, int, int) {
            pressed->releaseMouse();
            if (!raised->Visible()) ToolbarUp(*raised, command);
        };
    }
}

bool frmLease::LeaseSelected() {
    GridControl& grid = Grid();
    return grid.Rows() > 2 && PointerNormal() && !grid.Text().trimmed().isEmpty();
}

void frmLease::NewLease() {
    if (PointerNormal()) Forms<frmLeaseDetails>().ShowModal();
}

void frmLease::EditLease() {
    GridControl& grid = Grid();
    if (grid.Row() > 0 && !grid.Text().isEmpty()) {
        auto& details = Forms<frmLeaseDetails>();
        auto cell = [&grid](int column) {
            grid.SetCol(column);
            return grid.Text();
        };
        details.txtLeaseNumber().SetText(cell(0));
        details.txtItemNumber().SetText(cell(1));
        details.txtLeaseItem().SetText(cell(2));
        details.lblBankCode().SetCaption(cell(3));
        details.lblBankName().SetCaption(cell(4));
        details.lblBranchCode().SetCaption(cell(5));
        details.lblDepartmentCode().SetCaption(cell(6));
        details.lblDepartmentName().SetCaption(cell(7));
        details.txtTermYears().SetText(cell(8));
        details.txtTermMonths().SetText(cell(9));
        // A start date that does not read as a date leaves the form's own (today).
        const QString start = cell(10);
        if (!start.trimmed().isEmpty()) {
            if (const auto date = ReadShortDate(start.toStdString()))
                details.DTPicStartDate().SetValue(*date);
        }
        details.lblTermDate().SetCaption(cell(11));
        details.txtLeaseValue().SetText(cell(12));
        details.txtResidualValue().SetText(cell(13));
        details.txtInterestRate().SetText(cell(14));
        if (cell(16) == QStringLiteral("Straight Line"))
            details.OptStraightLine().SetValue(true);
        else
            details.OptReducingBalance().SetValue(true);
        if (cell(17) == QStringLiteral("No"))
            details.OptNo().SetValue(true);
        else
            details.OptYes().SetValue(true);
    }
    Forms<frmLeaseDetails>().ShowModal();
}

void frmLease::DeleteLease() {
    if (!LeaseSelected()) {
        desktop().MsgBox(QStringLiteral("A Lease must be selected from the grid to Delete."),
                         MsgIcon::Information);
        return;
    }
    if (desktop().MsgBox(QStringLiteral("Delete the existing Lease?"), MsgIcon::Question, MsgButtons::YesNo,
                         QStringLiteral("Delete")) == MsgAnswer::Yes) {
        GridControl& grid = Grid();
        grid.RemoveItem(grid.Row());
        Program::Current().DataChanged = True;
    }
}

void frmLease::Amortise() {
    if (!LeaseSelected()) {
        desktop().MsgBox(QStringLiteral("A Lease must be selected from the grid to amortise."),
                         MsgIcon::Information, MsgButtons::OK, QStringLiteral("Amortise Lease"));
    }
}

void frmLease::SearchCommand() {
    if (PointerNormal()) Forms<frmSearch>().ShowModal();
}

void frmLease::mnuGridItem_Click(int index) {
    switch (index) {
        case 0:
            NewLease();
            break;
        case 1:
            EditLease();
            break;
        case 2:
            DeleteLease();
            break;
        case 3:
            SearchCommand();
            break;
        case 4:
            Amortise();
            break;
        default:
            break;
    }
}

// The table forms are not part of this program yet.
void frmLease::mnuDefaultsItem_Click(int) {}

// Year To Date and Leased Item Scedule have no action.
void frmLease::mnuReportItem_Click(int) {}

void frmLease::mnuHelpItem_Click(int) {
    auto& about = Forms<frmAbout>();
    about.SetProgramKind(ProgramKind::Lease);
    about.ShowModal();
}

void frmLease::Grid_DblClick() {
    EditLease();
}

// The pressed picture takes the mouse, so that the release reaches it after the raised one is hidden.
void frmLease::ToolbarDown(PictureBox& raised, PictureBox& pressed) {
    raised.SetVisible(false);
    pressed.grabMouse();
}

void frmLease::ToolbarUp(PictureBox& raised, void (frmLease::*command)()) {
    raised.SetVisible(true);
    (this->*command)();
}

}  // namespace vantrelisk::lease
