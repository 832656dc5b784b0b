#include "lease/register/frmlease.h"

#include <QMenuBar>

#include "lease/register/leasefile.h"
#include "shared/forms/desktop.h"
#include "shared/forms/program.h"
#include "shared/runtime/fixedfield.h"
#include "shared/runtime/recordfile.h"
#include "shared/runtime/runtimeerror.h"

namespace vantrelisk::lease {

namespace {
const QString kCaptionPrefix = QStringLiteral("Vantrelisk Information Technology Lease - ");
constexpr int kLastColumn = 17;

Program& program() {
    return Program::Current();
}
}  // namespace

frmLease::frmLease() : Form(QStringLiteral("frmLease")) {
    DlgOpen_.SetDefaultExt(QStringLiteral("lea"));
    DlgOpen_.SetFilter(QStringLiteral("Lease Files (*.lea)"));
    DlgOpen_.SetCancelError(true);
}

void frmLease::CreateControls() {
    SetCaption(kCaptionPrefix + QStringLiteral("Untitled"));
    SetClientSize(9120, 5655);
    SetFixedBorder(false);
    CreateMenus();

    PicLogo_ = new PictureBox(Client());
    PicLogo_->Move(0, 0, 3675, 1035);
    PicLogo_->SetDecorative();
    PicLogo_->SetPicture(QStringLiteral(":/pictures/logo.svg"));
    CreateToolbar();

    Grid_ = new GridControl(Client());
    Grid_->Move(180, 1200, 8595, 4275);
    Grid_->SetRows(2);
    Grid_->SetCols(kLeaseFields.size());
    Grid_->SetFixedRows(1);
    Grid_->SetFixedCols(2);
    WireCommands();
}

void frmLease::CreateMenus() {
    mnuFileItem_.Create(MenuBar(), QStringLiteral("&File"),
                        {{QStringLiteral("&New"), {}},
                         {QStringLiteral("&Open"), QStringLiteral("Ctrl+O")},
                         {QStringLiteral("-"), {}},
                         {QStringLiteral("&Save"), QStringLiteral("Ctrl+S")},
                         {QStringLiteral("Save &As"), QStringLiteral("Ctrl+A")},
                         {QStringLiteral("-"), {}},
                         {QStringLiteral("&Print"), QStringLiteral("Ctrl+P")},
                         {QStringLiteral("-"), {}},
                         {QStringLiteral("E&xit"), {}}});
    mnuFileItem_.Click = [this](int index) { mnuFileItem_Click(index); };
    CreateCommandMenus();
}

void frmLease::CreateToolbar() {
    struct Button {
        PictureBox** up;
        PictureBox** down;
        const char* picture;
    };
    const Button buttons[] = {{&PicNewUp_, &PicNewDown_, "new"},
                              {&PicEditUp_, &PicEditDown_, "edit"},
                              {&PicDeleteUp_, &PicDeleteDown_, "delete"},
                              {&PicSearchUp_, &PicSearchDown_, "search"},
                              {&PicAmortiseUp_, &PicAmortiseDown_, "amortise"}};
    int left = 3720;
    for (const Button& button : buttons) {
        const QString name = QString::fromLatin1(button.picture);
        *button.down = new PictureBox(Client());
        (*button.down)->Move(left, 20, 990, 975);
        (*button.down)->SetTabStop(false);
        (*button.down)->SetPicture(QStringLiteral(":/pictures/%1-down.svg").arg(name));
        *button.up = new PictureBox(Client());
        (*button.up)->Move(left, 20, 990, 975);
        (*button.up)->SetTabStop(false);
        (*button.up)->SetPicture(QStringLiteral(":/pictures/%1-up.svg").arg(name));
        left += 1080;
    }
}

void frmLease::Form_Load() {
    desktop().MsgBox(QStringLiteral("Thank you for using Vantrelisk Lease.\n\n"
                                    "Visit www.vantrelisk.example for more of our software."),
                     MsgIcon::Information, MsgButtons::OK,
                     QStringLiteral("Vantrelisk Information Technology Lease"));
    program().PrintAll = False;
    program().PrintActive = False;
    program().DataChanged = False;
    desktop().SetMousePointer(pointers::Normal);
    SetUpGrid();
}

void frmLease::SetUpGrid() {
    GridControl& grid = Grid();
    for (int k = 0; k <= kLastColumn; ++k) grid.SetColWidth(k, kLeaseFields[k].width);
    grid.SetRow(0);
    for (int k = 0; k <= kLastColumn; ++k) {
        grid.SetCol(k);
        grid.SetText(QString::fromLatin1(kLeaseFields[k].header));
    }
}

void frmLease::Form_Resize() {
    GridControl& grid = Grid();
    grid.SetWidth(Width() - 800);
    if (grid.Top() + 1800 < Height()) grid.SetHeight(Height() - 2200);
}

void frmLease::Form_Unload() {
    // Closing never stops: a failed or cancelled save ends the program without saving.
    filePath_.clear();
    try {
        if (program().DataChanged == True &&
            desktop().MsgBox(QStringLiteral("Save file before exiting?"), MsgIcon::Question,
                             MsgButtons::YesNo, QStringLiteral("Save File?")) == MsgAnswer::Yes) {
            PrepareSaveFile();
            WriteLeaseFile();
        }
    } catch (const RuntimeError& error) {
        desktop().SetMousePointer(pointers::Normal);
        if (error.number() != errors::CancelError)
            ReportFileFailure(error.number(), QString::fromStdString(error.what()));
    }
}

void frmLease::SaveFirst() {
    if (program().DataChanged != True) return;
    if (desktop().MsgBox(QStringLiteral("Save file before exiting?"), MsgIcon::Question, MsgButtons::YesNo,
                         QStringLiteral("Save File?")) == MsgAnswer::Yes) {
        PrepareSaveFile();
        WriteLeaseFile();
    }
}

// The old file is not deleted here: WriteLeaseFile replaces it only once the new one is complete.
void frmLease::PrepareSaveFile() {
    if (DlgOpen_.FileName().trimmed().isEmpty()) {
        DlgOpen_.ShowSave();
        ShowFileCaption();
    }
}

void frmLease::WriteLeaseFile() {
    desktop().SetMousePointer(pointers::Hourglass);
    filePath_ = DlgOpen_.FileName();
    fileSaving_ = true;
    RecordFile file;
    file.OpenReplacing(filePath_.toStdString(), kLeaseRecordLength);
    GridControl& grid = Grid();
    if (grid.Rows() > 2) {
        grid.SetRow(0);
        std::string record;
        do {
            grid.SetRow(grid.Row() + 1);
            record.clear();
            for (int k = 0; k <= kLastColumn; ++k) {
                grid.SetCol(k);
                record += FixedField(grid.Text().toStdString(), kLeaseFields[k].length);
            }
            record += '\r';
            file.Put(grid.Row(), record);
        } while (grid.Row() < grid.Rows() - 2);
    }
    file.Commit();
    desktop().SetMousePointer(pointers::Normal);
}

void frmLease::ReadLeaseFile() {
    filePath_ = DlgOpen_.FileName();
    fileSaving_ = false;
    RecordFile file;
    file.Open(filePath_.toStdString(), kLeaseRecordLength);
    GridControl& grid = Grid();
    grid.SetRows(2);
    grid.SetRow(1);
    while (!file.Eof()) {
        const std::string record = file.Get(grid.Row());
        for (int k = 0; k <= kLastColumn; ++k) {
            grid.SetCol(k);
            grid.SetText(
                QString::fromStdString(ReadField(record, kLeaseFields[k].offset, kLeaseFields[k].length)));
        }
        grid.SetRows(grid.Rows() + 1);
        grid.SetRow(grid.Row() + 1);
    }
    // The last pass read past the end and appended one row too many.
    if (grid.Rows() > 2) grid.SetRows(grid.Rows() - 1);
    file.Close();
}

void frmLease::EmptyRegister() {
    GridControl& grid = Grid();
    grid.SetRows(2);
    grid.SetRow(1);
    for (int k = 0; k <= kLastColumn; ++k) {
        grid.SetCol(k);
        grid.SetText(QString());
    }
}

void frmLease::ShowFileCaption() {
    SetCaption(kCaptionPrefix + DlgOpen_.FileName());
}

void frmLease::ShowUntitledCaption() {
    SetCaption(kCaptionPrefix + QStringLiteral("Untitled"));
}

namespace {
bool IsLeaseFileName(const QString& path) {
    return path.right(3).toLower() == QStringLiteral("lea");
}

void NotALeaseFile() {
    desktop().MsgBox(QStringLiteral("This is not a Lease file. Select a Lease file."), MsgIcon::Question,
                     MsgButtons::YesNo, QStringLiteral("Lease File Only"));
}
}  // namespace

void frmLease::mnuFileItem_Click(int index) {
    const QString previousFile = DlgOpen_.FileName();
    filePath_.clear();
    try {
        switch (index) {
            case 0:  // New
                SaveFirst();
                desktop().SetMousePointer(pointers::Hourglass);
                ShowUntitledCaption();
                DlgOpen_.SetFileName(QString());
                EmptyRegister();
                program().DataChanged = False;
                desktop().SetMousePointer(pointers::Normal);
                break;
            case 1: {  // Open
                SaveFirst();
                const QString current = DlgOpen_.FileName();
                DlgOpen_.ShowOpen();
                const QString chosen = DlgOpen_.FileName();
                if (!IsLeaseFileName(chosen) || !FileExists(chosen.toStdString())) {
                    DlgOpen_.SetFileName(current);
                    NotALeaseFile();
                    break;
                }
                desktop().SetMousePointer(pointers::Hourglass);
                ShowFileCaption();
                ReadLeaseFile();
                desktop().SetMousePointer(pointers::Normal);
                program().DataChanged = False;
                break;
            }
            case 3:  // Save
                PrepareSaveFile();
                WriteLeaseFile();
                program().DataChanged = False;
                desktop().SetMousePointer(pointers::Normal);
                break;
            case 4: {  // Save As
                DlgOpen_.ShowSave();
                const QString chosen = DlgOpen_.FileName();
                DlgOpen_.SetFileName(previousFile);
                if (!IsLeaseFileName(chosen)) {
                    NotALeaseFile();
                    break;
                }
                if (FileExists(chosen.toStdString()) &&
                    desktop().MsgBox(
                        QStringLiteral(
                            "This Lease file already exists. Replace existing Lease by over writing it?"),
                        MsgIcon::Question, MsgButtons::YesNo, QStringLiteral("Modify?")) == MsgAnswer::No) {
                    break;
                }
                DlgOpen_.SetFileName(chosen);
                ShowFileCaption();
                WriteLeaseFile();
                program().DataChanged = False;
                desktop().SetMousePointer(pointers::Normal);
                break;
            }
            case 6:  // Print
                PrintRegister();
                break;
            case 8:  // Exit
                SaveFirst();
                desktop().End();
                break;
            default:
                desktop().SetMousePointer(pointers::Normal);
                break;
        }
    } catch (const RuntimeError& error) {
        desktop().SetMousePointer(pointers::Normal);
        if (error.number() != errors::CancelError)
            ReportFileFailure(error.number(), QString::fromStdString(error.what()));
    }
}

void frmLease::ReportFileFailure(int errorNumber, const QString& reason) {
    if (filePath_.isEmpty()) return;
    desktop().MsgBox(
        QStringLiteral("The lease file could not be %1:\n%2\n\n%3 (error %4)")
            .arg(fileSaving_ ? QStringLiteral("saved") : QStringLiteral("opened"), filePath_, reason)
            .arg(errorNumber),
        MsgIcon::Critical);
    filePath_.clear();
}

}  // namespace vantrelisk::lease
