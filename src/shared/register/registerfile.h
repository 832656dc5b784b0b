#pragma once

#include <QString>

#include "shared/register/registerformat.h"

namespace vantrelisk {

class GridControl;

// Column widths and the headers of row 0; the current cell is left on row 0, the last column.
void SetUpRegisterGrid(GridControl& grid, const RegisterFormat& format);

// Rows = 2 and row 1 cleared cell by cell; the current cell is left on row 1, the last column.
void EmptyRegister(GridControl& grid, const RegisterFormat& format);

// Writes rows 1 to Rows-2 (to Rows-1 when the format stores the trailing blank row) as records 1,
// 2, ... of `path`. The records go to a temporary file in the same folder that replaces `path` only
// once complete, so a failure (a RuntimeError) leaves the old file as it was. The current cell is
// left on the last row written, the last column.
void WriteRegisterFile(GridControl& grid, const RegisterFormat& format, const QString& path);

// Replaces the whole register with the records of `path`, fields trimmed; a stored trailing blank
// record becomes the trailing blank row. The current cell is left on the trailing blank row, the
// last column. The file is opened for reading only. Failures raise RuntimeError and leave the grid
// as it was; the file is closed in every case.
void ReadRegisterFile(GridControl& grid, const RegisterFormat& format, const QString& path);

}  // namespace vantrelisk
