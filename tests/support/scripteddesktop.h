#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "shared/forms/desktop.h"
#include "shared/forms/printer.h"
#include "support/qtprinters.h"

namespace vantrelisk::test {

struct ShownBox {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::OK;
};

// The desktop for tests: answers each message box, file dialog and printer dialog from a queue that
// the test fills, in order, records every box shown and every page printed, runs a registered script
// for each form shown modally, gives a fixed today and a temporary program folder, and fails the test
// on any box or dialog it was not told about. Installs itself for its lifetime.
class ScriptedDesktop : public Desktop {
public:
    explicit ScriptedDesktop(const QString& programTitle = QStringLiteral("Vantrelisk Lease"));
    ~ScriptedDesktop() override;

    // The next message box is answered so (OK boxes take MsgAnswer::OK).
    void AnswerBox(MsgAnswer answer = MsgAnswer::OK);
    // The next file dialog returns this path; nullopt is Cancel.
    void AnswerFileDialog(std::optional<QString> path);
    // The next printer dialog is accepted or cancelled.
    void AnswerPrinterDialog(bool accept);
    // The next modal showing of the named form runs this script (with the form shown and active);
    // a form the script leaves loaded is then closed as its close box would.
    void OnModal(const QString& formName, std::function<void()> script);

    // Each message box takes the activation from the window beneath it and keeps it once answered, as
    // where no window manager gives it back: the program's windows stay inactive until a test activates one.
    bool boxesKeepTheActivation = false;
    // The next question for the screen's size (as a dialog centring itself at its load asks) raises
    // this run-time error.
    void RaiseOnScreenSize(int errorNumber) { screenError_ = errorNumber; }

    std::vector<ShownBox> boxes;
    std::vector<FileDialogRequest> fileDialogs;
    std::vector<Orientation> printerDialogs;
    std::vector<PrintJob> printed;
    std::vector<QString> modalForms;
    bool ended = false;
    Date today{2008, 2, 29};
    int screenWidth = 15360;
    int screenHeight = 11520;

    // Every page printed so far, in order.
    std::vector<PrintedPage> Pages() const;
    // A path in the program folder.
    QString Path(const QString& name) const;

    std::optional<QString> FileDialog(const FileDialogRequest& request) override;
    bool PrinterDialog(Orientation orientation) override;
    void Print(const PrintJob& job) override;
    void RunModal(Form& form) override;
    void Show(Form& form) override;
    Date Today() override { return today; }
    QString ProgramFolder() override { return folder_.path(); }
    int ScreenWidth() override;
    int ScreenHeight() override;

protected:
    MsgAnswer ShowMessage(const QString& text, MsgIcon icon, MsgButtons buttons,
                          const QString& title) override;
    void ApplyMousePointer(int) override {}
    void EndProgram() override { ended = true; }

private:
    struct BoxAnswer {
        MsgAnswer answer;
    };
    struct FileAnswer {
        QString path;
        bool cancel = false;
    };
    struct PrinterAnswer {
        bool accept;
    };
    using Answer = std::variant<BoxAnswer, FileAnswer, PrinterAnswer>;

    template <typename T>
    std::optional<T> Next(const QString& what);

    void TakeActivation();

    std::deque<Answer> answers_;
    std::unique_ptr<QWidget> boxStandIn_;
    int screenError_ = 0;
    std::map<QString, std::deque<std::function<void()>>> scripts_;
    QTemporaryDir folder_;
};

}  // namespace vantrelisk::test
