#include "shared/register/registerfile.h"

#include "shared/forms/gridcontrol.h"
#include "shared/runtime/fixedfield.h"
#include "shared/runtime/recordfile.h"

namespace vantrelisk {

void SetUpRegisterGrid(GridControl& grid, const RegisterFormat& format) {
    for (int k = 0; k < format.ColumnCount(); ++k) grid.SetColWidth(k, format.Column(k).width);
    grid.SetRow(0);
    for (int k = 0; k < format.ColumnCount(); ++k) {
        grid.SetCol(k);
        grid.SetText(QString::fromLatin1(format.Column(k).header));
    }
}

void EmptyRegister(GridControl& grid, const RegisterFormat& format) {
    grid.SetRows(2);
    grid.SetRow(1);
    for (int k = 0; k < format.ColumnCount(); ++k) {
        grid.SetCol(k);
        grid.SetText(QString());
    }
}

void WriteRegisterFile(GridControl& grid, const RegisterFormat& format, const QString& path) {
    RecordFile file;
    file.OpenReplacing(path.toStdString(), format.RecordLength());
    const int lastRow = format.StoresTrailingRecord() ? grid.Rows() - 1 : grid.Rows() - 2;
    if (lastRow >= 1) {
        grid.SetRow(0);
        std::string record;
        do {
            grid.SetRow(grid.Row() + 1);
            record.clear();
            for (int k = 0; k < format.ColumnCount(); ++k) {
                grid.SetCol(k);
                record += FixedField(grid.Text().toStdString(), format.Column(k).length);
            }
            record += '\r';
            file.Put(grid.Row(), record);
        } while (grid.Row() < lastRow);
    }
    file.Commit();
}

void ReadRegisterFile(GridControl& grid, const RegisterFormat& format, const QString& path) {
    RecordFile file;
    file.Open(path.toStdString(), format.RecordLength());
    grid.SetRows(2);
    grid.SetRow(1);
    while (!file.Eof()) {
        const std::string record = file.Get(grid.Row());
        for (int k = 0; k < format.ColumnCount(); ++k) {
            grid.SetCol(k);
            grid.SetText(
                QString::fromStdString(ReadField(record, format.Offset(k), format.Column(k).length)));
        }
        grid.SetRows(grid.Rows() + 1);
        grid.SetRow(grid.Row() + 1);
    }
    // The last pass read past the end and appended one row too many; a stored trailing blank
    // record appended one more.
    const int extra = format.StoresTrailingRecord() ? 2 : 1;
    if (grid.Rows() > 1 + extra)
        grid.SetRows(grid.Rows() - extra);
    else
        EmptyRegister(grid, format);
    file.Close();
}

}  // namespace vantrelisk
