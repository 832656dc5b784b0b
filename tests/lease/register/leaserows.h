#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "lease/register/leasecolumns.h"
#include "shared/forms/gridcontrol.h"

namespace vantrelisk::test {

// A complete register row of a 2 year 6 month lease at 12 %; tests change the columns they need.
inline QStringList SampleLease(const QString& number, const QString& item = QStringLiteral("1"),
                               const QString& active = QStringLiteral("Yes")) {
    return {number,
            item,
            QStringLiteral("Photocopier"),
            QStringLiteral("B1"),
            QStringLiteral("First Bank"),
            QStringLiteral("BR1"),
            QStringLiteral("D1"),
            QStringLiteral("Accounts"),
            QStringLiteral("2"),
            QStringLiteral("6"),
            QStringLiteral("01/01/2008"),
            QStringLiteral("01/07/2010"),
            QStringLiteral("$10,000.00"),
            QStringLiteral("$1,000.00"),
            QStringLiteral("12"),
            QStringLiteral("$371.58"),
            QStringLiteral("Straight Line"),
            active};
}

// Adds a lease as the entry form does: into the trailing blank row, then a new blank row.
inline void AppendLease(GridControl& grid, const QStringList& cells) {
    const int row = grid.Rows() - 1;
    grid.SetRows(grid.Rows() + 1);
    for (int k = 0; k < lease::kLeaseColumnCount; ++k) grid.SetTextMatrix(row, k, cells.value(k));
}

// The register holds exactly these leases and its trailing blank row.
inline void SetLeases(GridControl& grid, const std::vector<QStringList>& leases) {
    grid.SetRows(2);
    for (int k = 0; k < lease::kLeaseColumnCount; ++k) grid.SetTextMatrix(1, k, QString());
    for (const QStringList& lease : leases) AppendLease(grid, lease);
}

inline QStringList RowCells(const GridControl& grid, int row) {
    QStringList cells;
    for (int k = 0; k < lease::kLeaseColumnCount; ++k) cells << grid.TextMatrix(row, k);
    return cells;
}

}  // namespace vantrelisk::test
