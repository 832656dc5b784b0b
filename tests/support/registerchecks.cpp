/*
 * Checks that a register window leaves a read-only file intact. It opens the file, changes a cell,
 * then tries Save, Save As with the replace question answered Yes, and the save offered on
 * closing. Each attempt must end in a critical box naming the file, with the bytes and DataChanged
 * unchanged. Every menu call is preceded by the answers it will use, queued in the order the
 * window asks.
 */
#include "support/registerchecks.h"

#include <gtest/gtest.h>

#include <QFile>

#include "shared/forms/program.h"
#include "shared/register/registerwindow.h"
#include "support/registerfixture.h"
#include "support/scripteddesktop.h"

namespace vantrelisk::test {

void ExpectReadOnlyRegisterKept(RegisterWindow& window, ScriptedDesktop& desktop, const QString& path,
                                int entries, const QString& firstCell) {
    const QByteArray bytes = Contents(path);
    // The bytes are taken before the mode change, so every refusal is compared with the file as it
    // was written.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    desktop.AnswerFileDialog(path);
    window.mnuFileItem_Click(FileOpen);
    ASSERT_EQ(window.Grid().Rows(), entries + 2);
    EXPECT_EQ(window.Grid().TextMatrix(1, 0), firstCell);
    EXPECT_TRUE(window.Caption().endsWith(path));
    window.Grid().SetTextMatrix(1, 0, QStringLiteral("CHANGED"));
    // A changed cell plus DataChanged makes the later close ask whether to save.
    Program::Current().DataChanged = kTrue;

    const auto expectRefused = [&](const char* how) {
        ASSERT_FALSE(desktop.boxes.empty()) << how;
        const ShownBox& box = desktop.boxes.back();
        EXPECT_EQ(box.icon, MsgIcon::Critical) << how;
        EXPECT_TRUE(box.text.contains(path)) << how << ": " << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QStringLiteral("Permission denied (error 70)"))) << how;
        EXPECT_EQ(Contents(path), bytes) << how;
        EXPECT_EQ(Program::Current().DataChanged, kTrue) << how;
    };
    // Save on an already named register is expected to go straight to the refusal, so only the
    // refusal's OK is queued.
    desktop.AnswerBox();
    window.mnuFileItem_Click(FileSave);
    expectRefused("Save");

    desktop.AnswerFileDialog(path);
    desktop.AnswerBox(MsgAnswer::Yes);  // replace it?
    desktop.AnswerBox();
    window.mnuFileItem_Click(FileSaveAs);
    expectRefused("Save As");
    EXPECT_TRUE(window.Caption().endsWith(path));

    // Yes to saving on close leads to a third refused write, after which the window must still
    // unload.
    desktop.AnswerBox(MsgAnswer::Yes);  // save before exiting?
    desktop.AnswerBox();
    window.Window()->close();
    expectRefused("closing");
    EXPECT_FALSE(window.Loaded());
}

}  // namespace vantrelisk::test
