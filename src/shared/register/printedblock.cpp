#include "shared/register/printedblock.h"

#include "shared/forms/gridcontrol.h"
#include "shared/forms/printer.h"

namespace vantrelisk {

// Prints a blank line, then one line per field: the indented label, the grid's text in that
// field's column, and the suffix.
void PrintEntryBlock(GridControl& grid, std::span<const PrintedField> fields, const QString& indent) {
    Printer& printer = Printer::Current();
    // The blank line is printed at size 10 and the fields at 12, and the printer is left at size
    // 12.
    printer.SetFontSize(10);
    printer.Print();
    printer.SetFontSize(12);
    for (std::size_t k = 0; k < fields.size(); ++k) {
        // Field k is read from column k of the grid's current row, so the fields must follow the
        // grid's column order.
        grid.SetCol(static_cast<int>(k));
        printer.Print({{0, indent + QString::fromLatin1(fields[k].label)},
                       {0, grid.Text()},
                       {0, QString::fromLatin1(fields[k].suffix)}});
    }
}

}  // namespace vantrelisk
