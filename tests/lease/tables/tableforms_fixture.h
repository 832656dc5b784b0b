#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <string>

#include "lease/register/leaseprogram.h"
#include "lease/tables/listform.h"
#include "support/scripteddesktop.h"

namespace vantrelisk::lease::test {

// The lease program's table forms on a scripted desktop with an empty program folder.
class TableFormsFixture : public ::testing::Test {
protected:
    std::string Folder() { return desktop.ProgramFolder().toStdString(); }

    std::string Bytes(const char* name) {
        QFile file(desktop.Path(QString::fromLatin1(name)));
        if (!file.open(QIODevice::ReadOnly)) return "<missing>";
        return file.readAll().toStdString();
    }
    void WriteBytes(const char* name, const std::string& bytes) {
        QFile file(desktop.Path(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // A folder of the table file's name: reading it and renaming over it both fail.
    void BlockFile(const char* name) {
        QFile::remove(desktop.Path(QString::fromLatin1(name)));
        ASSERT_TRUE(QDir(desktop.ProgramFolder()).mkdir(QString::fromLatin1(name)));
    }
    void UnblockFile(const char* name) { QDir(desktop.Path(QString::fromLatin1(name))).removeRecursively(); }

    // Loads the form if needed and shows it active, so that focus events arrive.
    static void Show(Form& form) {
        QWidget* window = form.Window();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    static void Type(TextBox& box, const QString& keys) {
        box.SetFocus();
        QTest::keyClicks(&box, keys);
    }
    static void Press(CommandButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }

    static QStringList Row(GridControl& grid, int row) {
        QStringList cells;
        for (int col = 0; col < grid.Cols(); ++col) cells << grid.TextMatrix(row, col);
        return cells;
    }
    static QList<QStringList> Rows(GridControl& grid) {
        QList<QStringList> rows;
        for (int row = 0; row < grid.Rows(); ++row) rows << Row(grid, row);
        return rows;
    }
    // A click in the middle of a row's column `col`, under the fixed header row.
    static void ClickCell(GridControl& grid, int row, int col, bool twice = false) {
        int x = 0;
        for (int c = 0; c < col; ++c) x += grid.ColWidth(c) / 15;
        const int height = grid.RowHeight() / 15;
        const QPoint point(x + 8, row * height + height / 2);
        if (twice)
            QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, point);
        else
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, point);
    }

    // Fixed fields: the text padded with blanks or cut to the width.
    static std::string Field(const std::string& text, std::size_t width) {
        std::string field = text.substr(0, width);
        field.resize(width, ' ');
        return field;
    }

    vantrelisk::test::ScriptedDesktop desktop;
    LeaseProgram program;
};

}  // namespace vantrelisk::lease::test
