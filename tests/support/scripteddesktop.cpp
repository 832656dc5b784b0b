/*
 * Implements the test desktop. The test queues answers, and each box, file dialog or printer
 * dialog the program opens takes the front answer through Next. Next fails the test and gives
 * nothing when the queue is empty or holds another kind of answer. A modal form runs the next
 * script queued for its name with OnModal, and is unloaded afterwards if it is still loaded.
 * Construction installs the desktop; destruction fails the test on leftover answers or scripts and
 * uninstalls it.
 */
#include "support/scripteddesktop.h"

#include <gtest/gtest.h>

#include <QTest>
#include <utility>

#include "shared/forms/events.h"
#include "shared/forms/form.h"
#include "shared/runtime/runtimeerror.h"

namespace vantrelisk::test {

ScriptedDesktop::ScriptedDesktop(const QString& programTitle) {
    SetProgramTitle(programTitle);
    // KillDoc is called at both construction and destruction, so each test starts and ends without
    // an open print document.
    Printer::Current().KillDoc();
    SetProgramEnding(false);
    Desktop::Install(this);
}

ScriptedDesktop::~ScriptedDesktop() {
    // Leftover answers mean the program asked fewer questions than the test scripted.
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " queued answer(s) were never asked for";
    for (const auto& [name, scripts] : scripts_)
        EXPECT_TRUE(scripts.empty()) << "form " << name.toStdString() << " was never shown modally";
    Printer::Current().KillDoc();
    Desktop::Install(nullptr);
}

void ScriptedDesktop::AnswerBox(MsgAnswer answer) {
    answers_.push_back(BoxAnswer{answer});
}
void ScriptedDesktop::AnswerFileDialog(std::optional<QString> path) {
    // A cancel is stored as an empty path flagged cancel, so an answer of an empty path is not
    // taken as Cancel.
    answers_.push_back(FileAnswer{path.value_or(QString()), !path.has_value()});
}
void ScriptedDesktop::AnswerPrinterDialog(bool accept) {
    answers_.push_back(PrinterAnswer{accept});
}

void ScriptedDesktop::OnModal(const QString& formName, std::function<void()> script) {
    scripts_[formName].push_back(std::move(script));
}

template <typename T>
std::optional<T> ScriptedDesktop::Next(const QString& what) {
    // Only the front answer is considered and a mismatched kind is not skipped, so answers must be
    // queued in the exact order the program asks.
    if (answers_.empty() || !std::holds_alternative<T>(answers_.front())) {
        ADD_FAILURE() << "unexpected " << what.toStdString()
                      << (answers_.empty() ? " (no answer queued)" : " (another kind of answer is next)");
        return std::nullopt;
    }
    T answer = std::get<T>(answers_.front());
    answers_.pop_front();
    return answer;
}

// A window that stands for the box: shown and activated, it stays so once the box is answered.
void ScriptedDesktop::TakeActivation() {
    if (!boxStandIn_) {
        // Created on the first box and reused for every later one.
        boxStandIn_ = std::make_unique<QWidget>();
        boxStandIn_->setWindowTitle(QStringLiteral("message box"));
        boxStandIn_->resize(200, 100);
    }
    boxStandIn_->show();
    boxStandIn_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(boxStandIn_.get()));
}

int ScriptedDesktop::ScreenWidth() {
    // std::exchange clears the error as it reads it, so RaiseOnScreenSize affects exactly one
    // ScreenWidth call; ScreenHeight never raises.
    if (const int error = std::exchange(screenError_, 0)) throw RuntimeError(error);
    return screenWidth;
}

int ScriptedDesktop::ScreenHeight() {
    return screenHeight;
}

MsgAnswer ScriptedDesktop::ShowMessage(const QString& text, MsgIcon icon, MsgButtons buttons,
                                       const QString& title) {
    boxes.push_back({text, title, icon, buttons});
    if (boxesKeepTheActivation) TakeActivation();
    const auto answer = Next<BoxAnswer>(QStringLiteral("message box \"%1\" (%2)").arg(text, title));
    // With no usable answer the box still returns, No for a Yes/No box and OK otherwise, so the
    // program carries on after the recorded failure.
    if (!answer) return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::OK;
    // An OK box returns OK even when the queued answer was Yes or No, after flagging the mismatch.
    if (buttons == MsgButtons::OK) {
        EXPECT_EQ(answer->answer, MsgAnswer::OK) << "an OK box answered Yes or No: " << text.toStdString();
        return MsgAnswer::OK;
    }
    EXPECT_NE(answer->answer, MsgAnswer::OK) << "a Yes/No box answered OK: " << text.toStdString();
    return answer->answer;
}

std::optional<QString> ScriptedDesktop::FileDialog(const FileDialogRequest& request) {
    fileDialogs.push_back(request);
    const auto answer = Next<FileAnswer>(
        request.kind == FileDialogKind::Open ? QStringLiteral("open dialog") : QStringLiteral("save dialog"));
    if (!answer || answer->cancel) return std::nullopt;
    QString path = answer->path;
    // As the real dialog does: the default extension goes on a name typed without one.
    const QString name = path.section(u'/', -1);
    // Example: defaultExt "tmd" with the answer "/dir/three" gives "/dir/three.tmd", while
    // "/dir/three.txt" is returned unchanged. Only the last path segment is checked, so a dot in a
    // folder name does not count.
    if (!request.defaultExt.isEmpty() && !name.contains(u'.')) path += u'.' + request.defaultExt;
    return path;
}

bool ScriptedDesktop::PrinterDialog(Orientation orientation) {
    printerDialogs.push_back(orientation);
    const auto answer = Next<PrinterAnswer>(QStringLiteral("printer dialog"));
    return answer && answer->accept;
}

void ScriptedDesktop::Print(const PrintJob& job) {
    printed.push_back(job);
}

std::vector<PrintedPage> ScriptedDesktop::Pages() const {
    std::vector<PrintedPage> pages;
    for (const PrintJob& job : printed) pages.insert(pages.end(), job.pages.begin(), job.pages.end());
    return pages;
}

QString ScriptedDesktop::Path(const QString& name) const {
    return folder_.filePath(name);
}

void ScriptedDesktop::RunModal(Form& form) {
    // The name is recorded before the script lookup, so modalForms lists every modal showing,
    // including unscripted ones.
    modalForms.push_back(form.Name());
    auto& queue = scripts_[form.Name()];
    NestedEventLoopScope scope;
    if (queue.empty()) {
        ADD_FAILURE() << "form " << form.Name().toStdString() << " shown modally with no script";
    } else {
        std::function<void()> script = std::move(queue.front());
        queue.pop_front();
        QWidget* window = form.Window();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << form.Name().toStdString();
        RaiseEvent(script);
    }
    // Runs whether or not a script ran, closing a form the script left loaded; a form the script
    // unloaded is left alone.
    if (form.Loaded()) RaiseEvent([&form] { form.Unload(); });
}

void ScriptedDesktop::Show(Form& form) {
    QWidget* window = form.Window();
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << form.Name().toStdString();
}

}  // namespace vantrelisk::test
