#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <initializer_list>

#include "shared/forms/gridcontrol.h"
#include "shared/forms/program.h"
#include "shared/register/registerwindow.h"
#include "support/scripteddesktop.h"

namespace vantrelisk::test {

// The bytes of a file, or "<missing>" when it cannot be read.
QByteArray Contents(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);

// A program with its main window loaded after the start-up notice, on the scripted desktop. A test
// that needs focus events shows a form with Show(), which the scripted desktop waits to see active.
// Members are public so that tables of cases can arrange the fixture.
template <typename ProgramType, typename MainWindow>
class RegisterFixture : public ::testing::Test {
public:
    RegisterFixture() {
        desktop.SetProgramTitle(program.Title());
        desktop.AnswerBox();  // the start-up notice
        main().Load();
    }

    MainWindow& main() { return Forms<MainWindow>(); }
    GridControl& Register() { return main().Grid(); }

    QStringList RegisterRow(int row) {
        QStringList cells;
        for (int k = 0; k < Register().Cols(); ++k) cells << Register().TextMatrix(row, k);
        return cells;
    }

    // Makes the cell current as a click would.
    void Select(int row, int col) {
        Register().SetRow(row);
        Register().SetCol(col);
    }

    // The file dialog answered with the path, then the boxes that follow it answered in turn.
    void SaveAs(const QString& path, std::initializer_list<MsgAnswer> then = {}) {
        desktop.AnswerFileDialog(path);
        for (MsgAnswer answer : then) desktop.AnswerBox(answer);
        main().mnuFileItem_Click(FileSaveAs);
    }
    void OpenFile(const QString& path, std::initializer_list<MsgAnswer> then = {}) {
        desktop.AnswerFileDialog(path);
        for (MsgAnswer answer : then) desktop.AnswerBox(answer);
        main().mnuFileItem_Click(FileOpen);
    }

    ScriptedDesktop desktop;
    ProgramType program;
};

}  // namespace vantrelisk::test
