/*
 * Builds the shared search dialog frame and runs the register scan. CreateControls lets the
 * subclass create its key controls first, then adds OK and Cancel at positions from layout_ and
 * wires them to the virtual cmdOK_Click and to Unload. SearchRegister walks the grid downward by
 * moving its current row and calls the caller's callbacks on each row.
 */
#include "shared/dialogs/searchframe.h"

#include "shared/forms/desktop.h"

namespace vantrelisk {

SearchFrame::SearchFrame(const Layout& layout) : Form(QStringLiteral("frmSearch")), layout_(layout) {}

void SearchFrame::CreateControls() {
    SetCaption(QStringLiteral("Vantrelisk Information Technology Search"));
    SetClientSize(layout_.clientWidth, 1485);
    CreateKeyControls();

    cmdOK_ = new CommandButton(Client());
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->SetCaption(QStringLiteral("&OK"));
    cmdOK_->Move(layout_.buttonsLeft, 240, 1335, 375);
    cmdOK_->SetDefault(layout_.okIsDefault);
    cmdCancel_ = new CommandButton(Client());
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->SetCaption(QStringLiteral("&Cancel"));
    cmdCancel_->Move(layout_.buttonsLeft, 840, 1335, 375);

    cmdOK_->Click = [this] { cmdOK_Click(); };
    cmdCancel_->Click = [this] { cmdCancel_Click(); };
}

namespace {
const QString kSearchTitle = QStringLiteral("Lease Search.");
}  // namespace

void SearchFrame::KeyMissing() {
    desktop().MsgBox(QStringLiteral("All feilds must have a value."), MsgIcon::Question, MsgButtons::OK,
                     kSearchTitle);
}

void SearchFrame::SearchRegister(GridControl& grid, const std::function<bool()>& matches,
                                 const std::function<void()>& open) {
    grid.SetCol(0);
    grid.SetRow(0);
    // With two rows or fewer it returns at once: no pointer change, no message and no unload.
    if (grid.Rows() <= 2) return;

    desktop().SetMousePointer(pointers::Hourglass);
    bool found = false;
    do {
        // The row is advanced before matching, so row 0 is never tested; with Rows() 5, rows 1 to
        // 4 are tried and the loop ends on row 4.
        grid.SetRow(grid.Row() + 1);
        if (matches()) {
            found = true;
            desktop().SetMousePointer(pointers::Normal);
            open();
        }
    } while (!found && grid.Row() != grid.Rows() - 1);
    if (!found)
        desktop().MsgBox(QStringLiteral("No Lease Found"), MsgIcon::Question, MsgButtons::OK, kSearchTitle);
    desktop().SetMousePointer(pointers::Normal);
    Unload();
}

}  // namespace vantrelisk
