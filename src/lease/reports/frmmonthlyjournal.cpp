/*
 * Shows and prints the monthly lease journal. On load, the form titles itself with the month and
 * year picked in frmYearMonth. ShowJournal then hands the register grid to WriteJournal one lease
 * row at a time through RegisterReader, and writes each returned row into Grid_ as cell views. A
 * run-time error leaves the rows built so far on show, raises a message box and keeps the chooser
 * open. Print walks Grid_, starts a shorter header every 42 leases and prints the last row after
 * them.
 */
#include "lease/reports/frmmonthlyjournal.h"

#include <algorithm>
#include <array>
#include <functional>
#include <type_traits>

#include "lease/reports/frmyearmonth.h"
#include "lease/reports/journal.h"
#include "lease/tables/tablefiles.h"
#include "shared/forms/desktop.h"
#include "shared/forms/printer.h"
#include "shared/forms/program.h"
#include "shared/runtime/runtimeerror.h"

namespace vantrelisk::lease {

namespace {

// True for the empty text too. Bytes below 0x80 read the same as Latin-1 and as UTF-8.
bool Ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// UTF-8 text to be written into a grid cell; ASCII is Latin-1 as it stands.
QAnyStringView CellText(const std::string& text) {
    // The view points into text's buffer, so text must outlive it until the grid has taken the
    // cell.
    if (Ascii(text)) return QLatin1StringView(text.data(), static_cast<qsizetype>(text.size()));
    return QUtf8StringView(text.data(), static_cast<qsizetype>(text.size()));
}

// Reads the register grid's leases a row at a time: ASCII cells are viewed where they stand, the
// others converted to UTF-8.
class RegisterReader {
public:
    explicit RegisterReader(const GridControl& grid) : grid_(grid) {}

    // Row 0 is the header and the last row is blank, so the leases are the rows between. For
    // example, 5 rows give 3 leases on rows 1 to 3, and fewer than 2 rows give 0.
    std::size_t Count() const { return static_cast<std::size_t>(std::max(grid_.Rows() - 2, 0)); }

    // Lease index lives on grid row index + 1. The views point into views_ or converted_, so each
    // call overwrites what the last one returned, as LeaseReader allows.
    const RegisterCells& operator()(std::size_t index) {
        grid_.RowTexts(static_cast<int>(index) + 1, views_);
        for (int k = 0; k < kLeaseColumnCount; ++k) cells_[k] = Utf8(views_[k], converted_[k]);
        return cells_;
    }

private:
    // Only a Latin-1 cell of pure ASCII already has its UTF-8 bytes, and it is returned where it
    // stands. Every other cell, UTF-8 and UTF-16 included, is copied into this column's buffer
    // until the column is read again.
    static std::string_view Utf8(QAnyStringView cell, std::string& converted) {
        return cell.visit([&converted](auto view) -> std::string_view {
            if constexpr (std::is_same_v<decltype(view), QLatin1StringView>) {
                const std::string_view bytes(view.data(), static_cast<std::size_t>(view.size()));
                if (Ascii(bytes)) return bytes;
            }
            converted = view.toString().toStdString();
            return converted;
        });
    }

    const GridControl& grid_;
    std::array<QAnyStringView, kLeaseColumnCount> views_;
    RegisterCells cells_;
    std::array<std::string, kLeaseColumnCount> converted_;
};

// Leases per printed page, below the header.
constexpr int kLinesPerPage = 42;
constexpr std::array<int, kJournalCols> kTabColumns{2, 20, 30, 62, 75, 87, 93, 105, 117, 132, 150};
// The printed titles come from here, not from the grid's heading row, and some differ from it.
constexpr std::array<const char*, kJournalCols> kPrintedTitles{
    "Lease No.", "Item No.", "Leased Item", "Branch",           "Department", "Bank",
    "Liability", "Interest", "Clearing",    "Amortise Expense", "Lease Asset"};
constexpr int kRuleLeft = 100;
constexpr int kRuleRight = 16000;
constexpr int kUpperRule = 1000;
constexpr int kLowerRule = 1400;

// A narrow face with close lines, so that the last tab column's amounts and a full page of leases
// fit a landscape page.
PrintFace JournalPrintFace() {
    return {QStringLiteral("DejaVu Sans Condensed"), 1.1};
}

}  // namespace

frmMonthlyJournal::frmMonthlyJournal() : Form(QStringLiteral("frmMonthlyJournal")) {}

void frmMonthlyJournal::CreateControls() {
    SetCaption(QStringLiteral("Lease Monthly Journal"));
    SetClientSize(9270, 6045);

    Grid_ = new GridControl(Client());
    Grid_->setObjectName(QStringLiteral("Grid"));
    Grid_->Move(60, 720, 9195, 5295);
    Grid_->SetRows(kJournalDesignRows);
    Grid_->SetCols(kJournalCols);
    Grid_->SetFixedRows(kJournalFixedRows);
    Grid_->SetFixedCols(kJournalFixedCols);
    cmdPrint_ = new CommandButton(Client());
    cmdPrint_->SetCaption(QStringLiteral("&Print"));
    cmdPrint_->Move(7440, 120, 1575, 495);

    cmdPrint_->Click = [this] { cmdPrint_Click(); };
}

void frmMonthlyJournal::Form_Load() {
    Centre();
    frmYearMonth& chooser = Forms<frmYearMonth>();
    desktop().SetMousePointer(pointers::Hourglass);
    SetCaption(QStringLiteral("Lease Monthly Journal ") + chooser.cmbMonth().Text() + u' ' +
               chooser.txtYear().Text());
    desktop().SetMousePointer(pointers::Normal);
    for (int k = 0; k < kJournalCols; ++k)
        Grid_->SetColWidth(k, kJournalColWidths[static_cast<std::size_t>(k)]);
    // The chooser is unloaded only after a build that ends without error.
    try {
        ShowJournal();
    } catch (const RuntimeError&) {
        desktop().MsgBox(QStringLiteral("An error."), MsgIcon::Critical, MsgButtons::OK,
                         QStringLiteral("Error"));
        desktop().SetMousePointer(pointers::Normal);
        return;
    }
    chooser.Unload();
    desktop().SetMousePointer(pointers::Normal);
}

// Fills the grid with what the build wrote, the part before a failure included, and leaves the
// register on the row and column it read last.
void frmMonthlyJournal::ShowJournal() {
    const ChartOfAccountsRecord codes =
        ReadSingleRecordTable<ChartOfAccountsRecord>(desktop().ProgramFolder().toStdString());
    frmYearMonth& chooser = Forms<frmYearMonth>();
    GridControl& lease = *register_;
    RegisterReader reader(lease);
    GridControl& grid = *Grid_;
    // Room for every lease; the rows the build does not write are dropped after it.
    grid.SetRows(static_cast<int>(reader.Count()) + kJournalDesignRows);
    // One view per column, reused for every row. Each view points into the row the build hands
    // over and is used at once by SetRowTexts, before the build clears that row.
    std::array<QAnyStringView, kJournalCols> views;
    const auto write = [&grid, &views](int row, const JournalRow& texts) {
        for (int k = 0; k < kJournalCols; ++k) views[k] = CellText(texts[k]);
        grid.SetRowTexts(row, views);
    };
    // With std::ref, the LeaseReader calls this reader rather than a copy, so the views it returns
    // point into this reader's buffers.
    const JournalEnd journal =
        WriteJournal(reader.Count(), std::ref(reader), write, codes, chooser.cmbMonth().Text().toStdString(),
                     chooser.txtYear().Text().toStdString());
    // This is the lease count plus three at most. For example, 10 leases of which 4 run in the
    // month give 2 + 4 + 1 = 7 rows.
    const int rows = journal.rowCount;
    grid.SetRows(rows);
    grid.SetRow(rows - 1);
    grid.SetCol(kJournalAssetAmortisation);
    // After a complete build this lands on the register's trailing blank row. After a failure it
    // lands on the lease and column where the build stopped.
    lease.SetRow(journal.registerRow);
    if (journal.registerColumn) lease.SetCol(*journal.registerColumn);
    // The error is thrown only after both grids are set, so Form_Load's handler finds the partial
    // journal and the register position in place.
    if (journal.error) throw RuntimeError(*journal.error);
}

void frmMonthlyJournal::cmdPrint_Click() {
    DlgPrint_.SetCancelError(false);
    DlgPrint_.SetOrientation(Orientation::Landscape);
    if (!DlgPrint_.ShowPrinter()) return;
    Printer& printer = Printer::Current();
    printer.SetOrientation(Orientation::Landscape);
    printer.SetFace(JournalPrintFace());
    PrintHeader(true);
    GridControl& grid = *Grid_;
    int linesOnPage = 0;
    // Rows 2 to Rows - 2 are the leases. After every 42nd one, a page starts with the header that
    // omits the codes. With 84 leases, pages break after rows 43 and 85, and row 86 prints alone
    // below the third page's header.
    for (int row = kFirstJournalLeaseRow; row <= grid.Rows() - 2; ++row) {
        PrintJournalLine(row);
        if (++linesOnPage == kLinesPerPage) {
            printer.NewPage();
            PrintHeader(false);
            linesOnPage = 0;
        }
    }
    // The last row is either the totals or the row a failed build stopped on. It is printed
    // outside the loop, so it never counts toward a page.
    PrintJournalLine(grid.Rows() - 1);
    printer.EndDoc();
    grid.SetRow(grid.Rows() - 1);
    grid.SetCol(kJournalAssetAmortisation);
}

// The title and, on the first page only, the account codes; then the column titles between rules.
void frmMonthlyJournal::PrintHeader(bool withCodes) {
    Printer& printer = Printer::Current();
    printer.SetFontSize(10);
    printer.Print();
    printer.SetFontSize(12);
    printer.Print(Caption());
    printer.SetFontSize(10);
    // The codes come from grid row 0 and sit only under the five amount columns.
    if (withCodes) {
        const GridControl& grid = *Grid_;
        printer.PrintRow(
            {{kTabColumns[kJournalLiability], grid.TextMatrix(0, kJournalLiability)},
             {kTabColumns[kJournalInterest], grid.TextMatrix(0, kJournalInterest)},
             {kTabColumns[kJournalClearing], grid.TextMatrix(0, kJournalClearing)},
             {kTabColumns[kJournalAmortisation], grid.TextMatrix(0, kJournalAmortisation)},
             {kTabColumns[kJournalAssetAmortisation], grid.TextMatrix(0, kJournalAssetAmortisation)}});
    } else {
        // A blank line in place of the codes keeps the header's line count the same on later
        // pages.
        printer.Print();
    }
    printer.Line(kRuleLeft, kUpperRule, kRuleRight, kUpperRule);
    std::vector<PrintItem> titles;
    for (int k = 0; k < kJournalCols; ++k)
        titles.push_back({kTabColumns[static_cast<std::size_t>(k)], QString::fromLatin1(kPrintedTitles[k])});
    printer.PrintRow(titles);
    printer.Line(kRuleLeft, kLowerRule, kRuleRight, kLowerRule);
}

void frmMonthlyJournal::PrintJournalLine(int row) {
    const GridControl& grid = *Grid_;
    std::vector<PrintItem> items;
    for (int k = 0; k < kJournalCols; ++k)
        items.push_back({kTabColumns[static_cast<std::size_t>(k)], grid.TextMatrix(row, k)});
    Printer::Current().PrintRow(items);
}

}  // namespace vantrelisk::lease
