#pragma once

#include <QString>
#include <span>

namespace vantrelisk {

class GridControl;

// One printed line of an entry: the label before the cell's text (its trailing blanks separate
// them) and a suffix after it.
struct PrintedField {
    const char* label;
    const char* suffix = "";
};

// The block of the grid's current row as the programs print it: an empty line at 10 points, then at
// 12 points one line for each field from column 0 on: the indent, the label, the cell's text as it
// stands and the suffix. The grid is left on the last column printed.
void PrintEntryBlock(GridControl& grid, std::span<const PrintedField> fields,
                     const QString& indent = QString());

}  // namespace vantrelisk
