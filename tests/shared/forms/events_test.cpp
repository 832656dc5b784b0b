#include "shared/forms/events.h"

#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <new>
#include <stdexcept>
#include <utility>

#include "shared/forms/controls.h"
#include "shared/forms/focuscolouring.h"
#include "shared/forms/form.h"
#include "shared/runtime/runtimeerror.h"
#include "support/scripteddesktop.h"

namespace vantrelisk {
namespace {

// A dialog that fills itself: its load writes a box, and a command may write the other before showing
// it. `fault` is thrown by the next load once it has filled; the text "BAD1" makes the name's Change fail.
class frmFilled : public Form {
public:
    explicit frmFilled(const QString& name = QStringLiteral("frmFilled")) : Form(name) {}

    TextBox& txtName() { return Touch(&txtName_); }
    TextBox& txtValue() { return Touch(&txtValue_); }

    std::function<void()> fault;
    int loads = 0;
    std::vector<QString> events;

protected:
    void CreateControls() override {
        SetCaption(QStringLiteral("Filled"));
        SetClientSize(4000, 1500);
        txtName_ = new TextBox(Client());
        txtName_->Move(120, 120, 2000, 300);
        txtName_->SetText(QStringLiteral("design"));
        txtValue_ = new TextBox(Client());
        txtValue_->Move(120, 600, 2000, 300);
        txtName_->Change = [this] {
            if (txtName_->Text() == QStringLiteral("BAD1")) throw RuntimeError(errors::Overflow);
        };
        for (auto [box, name] : {std::pair{txtName_, "txtName"}, std::pair{txtValue_, "txtValue"}}) {
            box->GotFocus = [this, box, name] {
                events.push_back(QString::fromLatin1(name) + QStringLiteral("_GotFocus"));
                FocusColourIn(*box);
            };
            box->LostFocus = [this, box, name] {
                events.push_back(QString::fromLatin1(name) + QStringLiteral("_LostFocus"));
                FocusColourOut(*box);
            };
        }
    }
    void Form_Load() override {
        ++loads;
        txtValue().SetText(QStringLiteral("loaded"));
        if (fault) std::exchange(fault, nullptr)();
    }

private:
    TextBox* txtName_ = nullptr;
    TextBox* txtValue_ = nullptr;
};

class EventsTest : public ::testing::Test {
protected:
    // The form's two texts as its next modal showing shows them.
    std::pair<QString, QString> NextShowing(frmFilled& f) {
        std::pair<QString, QString> shown;
        desktop.OnModal(f.Name(), [&] { shown = {f.txtName().Text(), f.txtValue().Text()}; });
        RaiseEvent([&f] { f.ShowModal(); });
        return shown;
    }

    static void ShowActive(Form& f) {
        QWidget* window = f.Window();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    test::ScriptedDesktop desktop;
    frmFilled form;
};

// Whatever a handler throws ends in the critical box, and the program runs on with its data: a form
// loaded and filled by the failing event is unloaded and starts from its design at its next showing.
TEST_F(EventsTest, AnErrorNothingTrapsShowsTheBoxAndUnloadsTheFormsTheEventLoadedAndDidNotShow) {
    struct Case {
        const char* what;
        std::function<void(frmFilled&)> event;
        const char* box;
    };
    const Case cases[] = {
        {"Form_Load raises",
         [](frmFilled& f) {
             f.fault = [] { throw RuntimeError(errors::Overflow); };
             f.ShowModal();
         },
         "Run-time error '6':\n\nOverflow"},
        {"the filling before the showing raises",
         [](frmFilled& f) {
             f.txtName().SetText(QStringLiteral("BAD1"));
             f.ShowModal();
         },
         "Run-time error '6':\n\nOverflow"},
        {"a standard exception",
         [](frmFilled& f) {
             f.fault = [] { throw std::out_of_range("vector::at"); };
             f.ShowModal();
         },
         "Run-time error '9':\n\nSubscript out of range"},
        {"no memory",
         [](frmFilled& f) {
             f.txtValue().SetText(QStringLiteral("half"));
             throw std::bad_alloc();
         },
         "Run-time error '7':\n\nOut of memory"},
        {"anything else",
         [](frmFilled& f) {
             f.txtValue().SetText(QStringLiteral("half"));
             throw 42;
         },
         "Run-time error '51':\n\nInternal error"},
    };
    frmFilled shown(QStringLiteral("frmShown"));
    ShowActive(shown);
    shown.txtName().SetText(QStringLiteral("kept"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        desktop.boxes.clear();
        desktop.AnswerBox();
        RaiseEvent([&] { c.event(form); });
        ASSERT_EQ(desktop.boxes.size(), 1u);
        EXPECT_EQ(desktop.boxes[0].text, QString::fromLatin1(c.box));
        EXPECT_EQ(desktop.boxes[0].icon, MsgIcon::Critical);
        EXPECT_FALSE(form.Loaded());
        EXPECT_TRUE(shown.Loaded()) << "a shown form stays";
        EXPECT_EQ(shown.txtName().Text(), QStringLiteral("kept"));
        const int loads = form.loads;
        EXPECT_EQ(NextShowing(form), std::pair(QStringLiteral("design"), QStringLiteral("loaded")));
        EXPECT_EQ(form.loads, loads + 1);
        EXPECT_FALSE(desktop.ended);
    }
}

TEST_F(EventsTest, AnErrorThatAProcedureTrapsLeavesTheFormAsTheTrapLeftIt) {
    RaiseEvent([this] {
        try {
            form.txtName().SetText(QStringLiteral("BAD1"));
        } catch (const RuntimeError&) {
        }
    });
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_TRUE(form.Loaded());
    EXPECT_EQ(NextShowing(form).first, QStringLiteral("BAD1"));
}

// An error in an event of a modal form unloads what that event loaded, not the modal form.
TEST_F(EventsTest, AnErrorInAModalFormsEventUnloadsOnlyWhatThatEventLoaded) {
    frmFilled modal(QStringLiteral("frmModal"));
    bool modalLoaded = false;
    desktop.OnModal(modal.Name(), [&] {
        const NestedEventLoopScope modalLoop;  // as the Qt desktop runs a modal form
        desktop.AnswerBox();
        RaiseEvent([this] { form.txtName().SetText(QStringLiteral("BAD1")); });
        modalLoaded = modal.Loaded();
        EXPECT_FALSE(form.Loaded());
    });
    RaiseEvent([&] { modal.ShowModal(); });
    EXPECT_TRUE(modalLoaded);
    EXPECT_EQ(desktop.boxes.size(), 1u);
}

// A box leaves the window inactive; the focus set just after it moves the pair at once, and the
// window's later activation raises nothing again.
TEST_F(EventsTest, SetFocusMovesTheFocusPairAlsoWhileTheWindowIsInactive) {
    ShowActive(form);
    ASSERT_TRUE(form.txtName().hasFocus());
    form.events.clear();
    desktop.boxesKeepTheActivation = true;
    desktop.AnswerBox();
    RaiseEvent([this] {
        desktop.MsgBox(QStringLiteral("All feilds must have a value."));
        form.txtValue().SetFocus();
    });
    EXPECT_FALSE(form.Window()->isActiveWindow());
    EXPECT_EQ(form.events, (std::vector<QString>{QStringLiteral("txtName_LostFocus"),
                                                 QStringLiteral("txtValue_GotFocus")}));
    EXPECT_EQ(form.txtName().BackColor(), colours::WindowBackground);
    EXPECT_EQ(form.txtValue().BackColor(), colours::LightCyan);
    EXPECT_EQ(form.txtValue().SelText(), QStringLiteral("loaded"));
    EXPECT_EQ(form.ActiveControl(), &form.txtValue());

    form.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Window()));
    EXPECT_TRUE(form.txtValue().hasFocus());
    EXPECT_EQ(form.events.size(), 2u) << "nothing twice";
    QTest::keyClick(form.Window(), Qt::Key_Tab);
    EXPECT_EQ(form.events.back(), QStringLiteral("txtName_GotFocus"));
    EXPECT_EQ(form.events.size(), 4u);
}

}  // namespace
}  // namespace vantrelisk
