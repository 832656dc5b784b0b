/*
 * Implements the main window that every register program builds from its RegisterDesign: menus,
 * toolbar buttons and the grid are created from the design, and commands go to the program's bound
 * hooks. File menu commands and closing run under error traps. Each trap clears filePath_ first,
 * and WriteRegister or OpenFile set it just before touching a file, so ReportFileFailure shows a
 * box only for failures of an actual read or write. A CancelError is handled silently. The
 * dialog's FileName is the current file for the caption and for saving, and program().DataChanged
 * records unsaved edits. Commands that take time show the hourglass; the traps restore the normal
 * pointer when a command fails.
 */
#include "shared/register/registerwindow.h"

#include <algorithm>

#include "shared/dialogs/frmabout.h"
#include "shared/dialogs/frmprint.h"
#include "shared/dialogs/pictures.h"
#include "shared/forms/desktop.h"
#include "shared/forms/printer.h"
#include "shared/forms/program.h"
#include "shared/forms/trim.h"
#include "shared/register/filenames.h"
#include "shared/register/registerfile.h"
#include "shared/runtime/numbers.h"
#include "shared/runtime/recordfile.h"
#include "shared/runtime/runtimeerror.h"

namespace vantrelisk {

namespace {
Program& program() {
    return Program::Current();
}

// Only a text that IsNumber accepts is passed through the field's format; without a format, or for
// text that is not a number, the cell's text is printed unchanged.
QString PrintedText(const QString& text, const char* format) {
    const std::string value = text.toStdString();
    if (!format || !IsNumber(value)) return text;
    return QString::fromStdString(FormatNumber(NumberValue(value), format));
}

// Only Yes means save; No goes on without saving.
bool AskSaveFirst() {
    return desktop().MsgBox(QStringLiteral("Save file before exiting?"), MsgIcon::Question, MsgButtons::YesNo,
                            QStringLiteral("Save File?")) == MsgAnswer::Yes;
}
}  // namespace

// The traps below treat errors::CancelError from this dialog as a cancel and show no box for it.
RegisterWindow::RegisterWindow(const RegisterDesign& design) : Form(design.formName), design_(design) {
    DlgOpen_.SetDefaultExt(design.defaultExt);
    DlgOpen_.SetFilter(design.filter);
    DlgOpen_.SetCancelError(true);
}

bool RegisterWindow::PointerNormal() {
    return desktop().MousePointer() == pointers::Normal;
}

// The index is the button's position in design_.toolbar. It matches toolbar_ because
// CreateControls clears it and adds the buttons in that same order. Only the first button with the
// command counts.
int RegisterWindow::ToolbarIndex(RegisterCommand command) {
    Window();
    const auto& buttons = design_.toolbar;
    const auto found = std::find_if(buttons.begin(), buttons.end(),
                                    [command](const auto& button) { return button.command == command; });
    Q_ASSERT(found != buttons.end());
    return static_cast<int>(found - buttons.begin());
}

PictureBox& RegisterWindow::ToolbarRaised(RegisterCommand command) {
    return toolbar_.Raised(ToolbarIndex(command));
}

PictureBox& RegisterWindow::ToolbarPressed(RegisterCommand command) {
    return toolbar_.Pressed(ToolbarIndex(command));
}

void RegisterWindow::CreateControls() {
    SetCaption(RegisterCaption(design_.captionPrefix, QString()));
    SetClientSize(design_.clientWidth, design_.clientHeight);
    SetFixedBorder(false);

    // The items' positions must match FileMenuItem: the separators sit at 2, 5 and 7, so Save is 3
    // and Exit is 8.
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
    // Item k of this menu runs design_.gridMenu[k]'s command, through mnuGridItem_Click.
    std::vector<MenuItem> commands;
    for (const auto& entry : design_.gridMenu) commands.push_back(entry.item);
    mnuGridItem_.Create(MenuBar(), design_.gridMenuCaption, commands);
    mnuGridItem_.Click = [this](int index) { mnuGridItem_Click(index); };
    CreateProgramMenus();
    mnuHelpItem_.Create(MenuBar(), QStringLiteral("&Help"), {{QStringLiteral("&About"), {}}});
    mnuHelpItem_.Click = [this](int index) { mnuHelpItem_Click(index); };

    PicLogo_ = NewLogo(Client());
    Place(*PicLogo_, design_.logo);
    // Clearing first keeps toolbar_'s indexes equal to design_.toolbar's, which ToolbarIndex
    // depends on.
    toolbar_.Clear();
    for (const auto& button : design_.toolbar) {
        const RegisterCommand command = button.command;
        toolbar_.Add(Client(), button.picture, button.left, design_.toolbarTop,
                     [this, command] { RunCommand(command); });
    }

    Grid_ = new GridControl(Client());
    Place(*Grid_, design_.grid);
    // Two rows: the header row 0 and the trailing blank row 1. Column k holds the format's field
    // k.
    Grid_->SetRows(2);
    Grid_->SetCols(design_.format->ColumnCount());
    Grid_->SetFixedRows(1);
    Grid_->SetFixedCols(design_.fixedCols);
    Grid_->DblClick = [this] { Grid_DblClick(); };
    CreateProgramControls();
}

// The notice shows before anything else is set up. The grid's widths and headers come last.
void RegisterWindow::Form_Load() {
    desktop().MsgBox(design_.noticeText, MsgIcon::Information, MsgButtons::OK, design_.noticeTitle);
    Forms<frmPrint>().ForgetChoice();
    program().DataChanged = kFalse;
    desktop().SetMousePointer(pointers::Normal);
    SetUpRegisterGrid(Grid(), *design_.format);
}

void RegisterWindow::Form_Resize() {
    GridControl& grid = Grid();
    grid.SetWidth(Width() - 800);
    // Height changes only while the form is more than 1800 twips taller than the grid's top, which
    // keeps Height-2200 above the grid's top. For example, top 1200 and height 5655 give a grid
    // height of 3455.
    if (grid.Top() + 1800 < Height()) grid.SetHeight(Height() - 2200);
}

void RegisterWindow::Form_Unload() {
    // Closing never stops: a failed or cancelled save ends the program without saving.
    filePath_.clear();
    try {
        // The question is asked only when DataChanged is True. No skips the save.
        if (program().DataChanged == kTrue && AskSaveFirst()) {
            PrepareSaveFile();
            WriteRegister();
        }
    } catch (const RuntimeError& error) {
        desktop().SetMousePointer(pointers::Normal);
        // Nothing is rethrown, so unloading always goes on.
        if (error.number() != errors::CancelError)
            ReportFileFailure(error.number(), QString::fromStdString(error.what()));
    }
}

void RegisterWindow::SaveFirst() {
    // Exceptions reach the caller's trap. File Exit then never reaches End, and New or Open stop
    // before changing the register.
    if (program().DataChanged != kTrue) return;
    if (AskSaveFirst()) {
        PrepareSaveFile();
        WriteRegister();
    }
}

void RegisterWindow::PrepareSaveFile() {
    // Only an untitled register, whose trimmed name is empty, shows the save dialog. A cancel
    // raises from here before anything is written.
    if (Trim(DlgOpen_.FileName()).isEmpty()) {
        DlgOpen_.ShowSave();
        ShowCaption();
    }
}

void RegisterWindow::WriteRegister() {
    desktop().SetMousePointer(pointers::Hourglass);
    // filePath_ and fileSaving_ are set before the write so that a RuntimeError from it is
    // reported as a failed save of this path. The pointer is restored here only on success;
    // otherwise the trap restores it.
    filePath_ = DlgOpen_.FileName();
    fileSaving_ = true;
    WriteRegisterFile(Grid(), *design_.format, filePath_);
    desktop().SetMousePointer(pointers::Normal);
}

void RegisterWindow::ShowCaption() {
    SetCaption(RegisterCaption(design_.captionPrefix, DlgOpen_.FileName()));
}

void RegisterWindow::WrongFile() {
    // The answer is not used.
    desktop().MsgBox(design_.wrongFileText, MsgIcon::Question, MsgButtons::YesNo, design_.wrongFileTitle);
}

void RegisterWindow::mnuFileItem_Click(int index) {
    // A failure that comes before any file is touched finds filePath_ empty and so shows no box.
    filePath_.clear();
    try {
        switch (index) {
            case FileNew:
                NewFile();
                break;
            case FileOpen:
                OpenFile();
                break;
            case FileSave:
                SaveFile();
                break;
            case FileSaveAs:
                SaveFileAs();
                break;
            case FilePrint:
                PrintRegister();
                break;
            case FileExit:
                SaveFirst();
                desktop().End();
                break;
            default:
                // Any other index only restores the pointer.
                desktop().SetMousePointer(pointers::Normal);
                break;
        }
    } catch (const RuntimeError& error) {
        desktop().SetMousePointer(pointers::Normal);
        if (error.number() != errors::CancelError)
            ReportFileFailure(error.number(), QString::fromStdString(error.what()));
    }
}

void RegisterWindow::NewFile() {
    SaveFirst();
    desktop().SetMousePointer(pointers::Hourglass);
    // An empty name makes the register untitled, which is what the caption and PrepareSaveFile
    // test for.
    DlgOpen_.SetFileName(QString());
    ShowCaption();
    EmptyRegister(Grid(), *design_.format);
    program().DataChanged = kFalse;
    desktop().SetMousePointer(pointers::Normal);
}

// A name that fails the test, a missing file or one that cannot be read never becomes the current file.
void RegisterWindow::OpenFile() {
    SaveFirst();
    // ShowOpen replaces FileName, so the current name is kept to restore after a refused or failed
    // open.
    const QString current = DlgOpen_.FileName();
    DlgOpen_.ShowOpen();
    const QString chosen = DlgOpen_.FileName();
    if (!HasRegisterExtension(chosen, design_.defaultExt) || !FileExists(chosen.toStdString())) {
        DlgOpen_.SetFileName(current);
        WrongFile();
        return;
    }
    // All or nothing: the register, the current file and the caption change once the whole file is read.
    desktop().SetMousePointer(pointers::Hourglass);
    // Set before reading so that a failure is reported as an open of the chosen path.
    filePath_ = chosen;
    fileSaving_ = false;
    try {
        ReadRegisterFile(Grid(), *design_.format, chosen);
    } catch (...) {
        // The grid has not changed, because ReadRegisterFile replaces it only after a complete
        // read. Only the name needs restoring before the trap reports the failure.
        DlgOpen_.SetFileName(current);
        throw;
    }
    ShowCaption();
    desktop().SetMousePointer(pointers::Normal);
    // Cleared only after a complete read.
    program().DataChanged = kFalse;
}

void RegisterWindow::SaveFile() {
    PrepareSaveFile();
    WriteRegister();
    // A failed write raises past this line, so DataChanged stays True.
    program().DataChanged = kFalse;
    desktop().SetMousePointer(pointers::Normal);
}

// A refused name, a declined replacement or a failed write leaves the current file and the caption
// as they were.
void RegisterWindow::SaveFileAs() {
    const QString previous = DlgOpen_.FileName();
    DlgOpen_.ShowSave();
    const QString chosen = DlgOpen_.FileName();
    // The previous name is restored at once, so the refusal and No paths keep it. The chosen name
    // is set only once both checks pass.
    DlgOpen_.SetFileName(previous);
    if (!HasRegisterExtension(chosen, design_.defaultExt)) {
        WrongFile();
        return;
    }
    // FileExists matters here only for the replacement question. A new file needs no confirmation.
    if (FileExists(chosen.toStdString()) &&
        desktop().MsgBox(design_.replaceText, MsgIcon::Question, MsgButtons::YesNo, design_.replaceTitle) ==
            MsgAnswer::No) {
        return;
    }
    DlgOpen_.SetFileName(chosen);
    // The caption names the chosen file during the write and goes back to the previous one if the
    // write raises.
    ShowCaption();
    try {
        WriteRegister();
    } catch (const RuntimeError&) {
        // The register is not in the chosen file: it stays with the file it was in.
        DlgOpen_.SetFileName(previous);
        ShowCaption();
        throw;
    }
    program().DataChanged = kFalse;
    desktop().SetMousePointer(pointers::Normal);
}

void RegisterWindow::ReportFileFailure(int errorNumber, const QString& reason) {
    // There is no box when no file was being read or written. Clearing afterwards keeps a later
    // failure from reusing this path.
    if (filePath_.isEmpty()) return;
    // For example, a failed save with fileKind "lease" reads "The lease file could not be saved:"
    // followed by the path, the reason and its error number.
    desktop().MsgBox(
        QStringLiteral("The %1 file could not be %2:\n%3\n\n%4 (error %5)")
            .arg(design_.fileKind, fileSaving_ ? QStringLiteral("saved") : QStringLiteral("opened"),
                 filePath_, reason)
            .arg(errorNumber),
        MsgIcon::Critical);
    filePath_.clear();
}

bool RegisterWindow::EntrySelected() {
    GridControl& grid = Grid();
    // With Rows at 2 there are only the header and the trailing blank row, so no entry can be
    // selected.
    return grid.Rows() > 2 && PointerNormal() && (!design_.entryRowSelected || grid.Row() > 0) &&
           !Trim(grid.Text()).isEmpty();
}

void RegisterWindow::RemoveSelectedEntry() {
    if (!EntrySelected()) {
        desktop().MsgBox(design_.deleteRefusal, MsgIcon::Information);
        return;
    }
    if (desktop().MsgBox(design_.deleteQuestion, MsgIcon::Question, MsgButtons::YesNo,
                         QStringLiteral("Delete")) == MsgAnswer::Yes) {
        GridControl& grid = Grid();
        // The current row is removed, not a row found by key.
        grid.RemoveItem(grid.Row());
        program().DataChanged = kTrue;
    }
}

void RegisterWindow::WriteEntry(Form& entryForm, const EntryWrite& entry) {
    GridControl& grid = Grid();
    bool found = false;
    // Starting on row 0 and stepping before each comparison searches rows 1 to Rows-1, including
    // the trailing blank row. An empty key matches row 1.
    grid.SetRow(0);
    do {
        grid.SetRow(grid.Row() + 1);
        // all_of stops at the first mismatching key cell, so the current column is left wherever
        // the comparison ended.
        found = std::all_of(entry.key.begin(), entry.key.end(), [&grid](const auto& cell) {
            grid.SetCol(cell.first);
            return grid.Text() == cell.second;
        });
        if (found && desktop().MsgBox(entry.overwriteQuestion, MsgIcon::Question, MsgButtons::YesNo,
                                      entry.overwriteTitle) == MsgAnswer::No)
            return;
    } while (!found && grid.Row() < grid.Rows() - 1);
    // Without a match the loop has stopped on the trailing blank row, which takes the entry, and
    // the new row becomes the blank one. For example, with Rows 4 the search checks rows 1 to 3,
    // Rows becomes 5 and row 3 is written.
    if (!found) grid.SetRows(grid.Rows() + 1);

    const int row = grid.Row();
    const int cols = static_cast<int>(entry.cells.size());
    for (int k = 0; k < cols; ++k) grid.SetTextMatrix(row, k, entry.cells[static_cast<std::size_t>(k)]);
    if (entry.endOnLastColumn) grid.SetCol(cols - 1);
    program().DataChanged = kTrue;
    // The form closes only after a write; the No answer returned earlier and leaves it open.
    entryForm.Unload();
}

void RegisterWindow::RunCommand(RegisterCommand command) {
    // A command whose hook is empty does nothing. Search needs no hook but only runs while the
    // pointer is normal.
    switch (command) {
        case RegisterCommand::New:
            if (commands_.newEntry) commands_.newEntry();
            break;
        case RegisterCommand::Edit:
            if (commands_.editEntry) commands_.editEntry();
            break;
        case RegisterCommand::Delete:
            if (commands_.deleteEntry) commands_.deleteEntry();
            break;
        case RegisterCommand::Search:
            if (PointerNormal()) ShowSearch();
            break;
        case RegisterCommand::Amortise:
            if (commands_.amortiseEntry) commands_.amortiseEntry();
            break;
    }
}

void RegisterWindow::mnuGridItem_Click(int index) {
    // Indexes outside the design's menu are ignored.
    if (index >= 0 && index < static_cast<int>(design_.gridMenu.size()))
        RunCommand(design_.gridMenu[static_cast<std::size_t>(index)].command);
}

void RegisterWindow::mnuHelpItem_Click(int) {
    auto& about = Forms<frmAbout>();
    about.SetVariant(design_.about);
    about.ShowModal();
}

void RegisterWindow::Grid_DblClick() {
    RunCommand(RegisterCommand::Edit);
}

// File Print, run under the File menu's error trap: a cancelled printer dialog ends it there.
void RegisterWindow::PrintRegister() {
    GridControl& grid = Grid();
    // This test asks only for a row above 0 and non-blank text. The pointer and the Rows count are
    // not checked, unlike EntrySelected.
    if (grid.Row() <= 0 || Trim(grid.Text()).isEmpty()) {
        desktop().MsgBox(design_.printRefusal, MsgIcon::Question, MsgButtons::OK, design_.printRefusalTitle);
        return;
    }
    const std::optional<PrintChoice> choice = Forms<frmPrint>().Choose(design_.printDialog);
    // Closing the choice dialog without a choice ends File Print before the printer dialog.
    if (!choice) return;
    DlgOpen_.ShowPrinter();

    Printer& printer = Printer::Current();
    desktop().SetMousePointer(pointers::Hourglass);
    if (choice->PrintAll) {
        // Rows 1 to Rows-2, two entries a page: the trailing blank row is never printed.
        int onPage = 0;
        grid.SetRow(0);
        // The row is advanced before it is tested, so the last row visited is Rows-2. For example,
        // with Rows 5, rows 1 to 3 are considered.
        while (grid.Row() < grid.Rows() - 2) {
            grid.SetRow(grid.Row() + 1);
            grid.SetCol(design_.activeColumn);
            const QString active = grid.Text();
            // PrintActive prints the rows whose active column is "Yes", and otherwise the rows
            // with "No". Any other text is never printed.
            if ((active == QStringLiteral("No") && !choice->PrintActive) ||
                (active == QStringLiteral("Yes") && choice->PrintActive)) {
                PrintEntry();
                // A new page follows every second entry printed.
                if (++onPage == 2) {
                    printer.NewPage();
                    onPage = 0;
                }
            }
        }
    } else {
        PrintEntry();
    }
    desktop().SetMousePointer(pointers::Normal);
    printer.EndDoc();
}

// The current row's block; the grid is left on the last column printed.
void RegisterWindow::PrintEntry() {
    const PrintedEntry& entry = design_.printedEntry;
    Printer& printer = Printer::Current();
    GridControl& grid = Grid();
    printer.SetFontSize(entry.gapSize);
    // Printing with no text at the gap size gives the blank line that separates entries.
    printer.Print();
    printer.SetFontSize(entry.fontSize);
    for (const PrintedField& field : entry.fields) {
        // Each field moves the current column, which is why the grid ends on the last column
        // printed.
        grid.SetCol(field.column);
        printer.Print(entry.indent + QString::fromLatin1(field.label) +
                      PrintedText(grid.Text(), field.format) + QString::fromLatin1(field.suffix));
    }
}

}  // namespace vantrelisk
