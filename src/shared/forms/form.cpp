/*
 * Implements Form on top of a FormWindow and a ClientArea that are created on each load and
 * discarded on unload. Load builds the window and lets the subclass create its controls and maybe
 * a menu bar. It then sizes the window from the design client size and runs Form_Load. Unload runs
 * Form_Unload and then Discard. Window events come back through Form's private handlers inside
 * RaiseEvent. From Discard on, the window carries a dying property, so late Qt events raise
 * nothing.
 */
#include "shared/forms/form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "shared/forms/controls.h"
#include "shared/forms/desktop.h"
#include "shared/forms/events.h"
#include "shared/forms/focustracker.h"
#include "shared/forms/loadsinevent.h"

namespace vantrelisk {

namespace {
constexpr int kBorderTwips = 120;   // both side borders together
constexpr int kCaptionTwips = 405;  // title bar and both horizontal borders
}  // namespace

// True for any widget whose top-level window has been discarded, until Qt deletes that window.
bool WindowDying(const QWidget* widget) {
    const QWidget* window = widget->window();
    return window && window->property("vantreliskDying").toBool();
}

void MarkWindowDying(QWidget* window) {
    window->setProperty("vantreliskDying", true);
}

class ClientArea : public QWidget {
public:
    ClientArea(Form& form, QWidget* parent) : QWidget(parent), form_(form) {}

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    Form& form_;
};

class FormWindow : public QWidget {
public:
    // Discard ends the window's life, not Qt's close handling.
    explicit FormWindow(Form& form) : form_(form) { setAttribute(Qt::WA_DeleteOnClose, false); }

protected:
    void closeEvent(QCloseEvent* event) override {
        // A close is always refused here; the window only goes away through Discard, so a
        // Form_Unload that throws leaves it open.
        event->ignore();
        if (!WindowDying(this)) form_.WindowClosing();
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (!WindowDying(this)) form_.WindowResized();
    }
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const bool escape = event->key() == Qt::Key_Escape;
        if ((enter || escape) && event->modifiers() == Qt::NoModifier && !WindowDying(this)) {
            // The first visible, enabled button in child order marked Default (for Enter) or
            // Cancel (for Escape) is clicked; if there is none, the key goes on to Qt.
            for (CommandButton* button : findChildren<CommandButton*>()) {
                if ((enter ? button->Default() : button->Cancel()) && button->isVisibleTo(this) &&
                    button->isEnabled()) {
                    event->accept();
                    button->Click();
                    return;
                }
            }
        }
        QWidget::keyPressEvent(event);
    }

private:
    Form& form_;
};

// Only a press on the background itself: presses that controls pass on are not the form's.
void ClientArea::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    if (!WindowDying(this) && !childAt(event->position().toPoint())) form_.BackgroundClicked();
}

Form::Form(const QString& name) : name_(name) {}

Form::~Form() {
    delete window_;
}

void Form::Load() {
    // A repeat call while loaded, or from inside CreateControls, does nothing, which lets control
    // accessors call Load freely.
    if (window_ || loading_) return;
    loading_ = true;
    window_ = new FormWindow(*this);
    window_->setObjectName(name_);
    auto* layout = new QVBoxLayout(window_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    client_ = new ClientArea(*this, window_);
    client_->setObjectName(name_ + QStringLiteral("Client"));
    // CreateControls may create the menu bar through MenuBar; the layout only takes it once
    // CreateControls has run.
    menuBar_ = nullptr;
    CreateControls();
    if (menuBar_) layout->setMenuBar(menuBar_);
    layout->addWidget(client_);
    const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
    // The menu bar's height is added so that the client area keeps its design height below it.
    const QSize size(ToPixels(clientWidth_), ToPixels(clientHeight_) + menuHeight);
    if (fixedBorder_)
        window_->setFixedSize(size);
    else
        window_->resize(size);
    window_->setWindowTitle(caption_);
    // loading_ is cleared before Form_Load, so resizes that Form_Load causes do reach Form_Resize.
    loading_ = false;
    LoadsInEvent::Loaded(*this);
    Form_Load();
}

void Form::Unload() {
    if (!window_) return;
    // If Form_Unload throws, Discard is skipped and the form stays loaded.
    Form_Unload();
    Discard();
}

void Form::Discard() {
    if (!window_) return;
    FormWindow* window = window_;
    // The window is marked before it is hidden, so close, resize, focus and click events caused by
    // hiding or deleting it raise nothing.
    MarkWindowDying(window);
    // The fields are cleared before Unloaded is emitted, so its receivers already see Loaded() as
    // false.
    window_ = nullptr;
    client_ = nullptr;
    menuBar_ = nullptr;
    window->hide();
    // The window is deleted later because Discard can run inside the window's own close event.
    window->deleteLater();
    Q_EMIT Unloaded();
}

void Form::ShowModal() {
    Load();
    // Form_Load may unload the form again, and then nothing is shown.
    if (Loaded()) desktop().RunModal(*this);
}

void Form::Show() {
    Load();
    if (Loaded()) desktop().Show(*this);
}

QWidget* Form::Window() {
    Load();
    return window_;
}

QWidget* Form::Client() {
    // While CreateControls runs, the client under construction is returned without reloading.
    if (!window_ && !loading_) Load();
    return client_;
}

QMenuBar* Form::MenuBar() {
    if (!window_ && !loading_) Load();
    if (!menuBar_) menuBar_ = new QMenuBar(window_);
    return menuBar_;
}

QWidget* Form::ActiveControl() {
    // An unloaded form has no focus holder.
    return window_ ? FocusTracker::Holder(window_) : nullptr;
}

QString Form::Caption() {
    return caption_;
}

void Form::SetCaption(const QString& caption) {
    caption_ = caption;
    if (window_) window_->setWindowTitle(caption);
}

int Form::ChromeWidth() const {
    return kBorderTwips;
}
int Form::ChromeHeight() const {
    return kCaptionTwips;
}

int Form::Left() {
    return left_.Get(Window()->x());
}
int Form::Top() {
    return top_.Get(Window()->y());
}
int Form::Width() {
    // Qt's width excludes the frame, so the chrome, converted to pixels, is added to give the
    // outer width.
    return width_.Get(Window()->width() + ToPixels(ChromeWidth()));
}
int Form::Height() {
    return height_.Get(Window()->height() + ToPixels(ChromeHeight()));
}
void Form::SetLeft(int twips) {
    // Window() loads the form first, so window_ is valid when y() is read.
    Window()->move(left_.Set(twips), window_->y());
}
void Form::SetTop(int twips) {
    Window()->move(window_->x(), top_.Set(twips));
}

void Form::SetWidth(int twips) {
    // The chrome is taken back out, so the window's own size gets only the client part of the
    // outer width.
    const int pixels = width_.Set(twips) - ToPixels(ChromeWidth());
    QWidget* window = Window();
    // A fixed-border window is fixed to its new width, because a plain resize cannot change a
    // fixed size.
    if (fixedBorder_)
        window->setFixedWidth(pixels);
    else
        window->resize(pixels, window->height());
}

void Form::SetHeight(int twips) {
    const int pixels = height_.Set(twips) - ToPixels(ChromeHeight());
    QWidget* window = Window();
    if (fixedBorder_)
        window->setFixedHeight(pixels);
    else
        window->resize(window->width(), pixels);
}

void Form::Centre() {
    // For example, a screen 15360 twips wide and a form 4920 wide give left (15360 - 4920) / 2 =
    // 5220.
    SetLeft((desktop().ScreenWidth() - Width()) / 2);
    SetTop((desktop().ScreenHeight() - Height()) / 2);
}

int Form::ScaleWidth() {
    return ToTwips(Client()->width());
}
int Form::ScaleHeight() {
    return ToTwips(Client()->height());
}

void Form::SetClientSize(int widthTwips, int heightTwips) {
    // Only Load reads these, so the size takes effect at the next load.
    clientWidth_ = widthTwips;
    clientHeight_ = heightTwips;
}

void Form::WindowClosing() {
    // A user's close runs the full Unload, Form_Unload included, inside the error trap.
    RaiseEvent([this] { Unload(); });
}

void Form::WindowResized() {
    // The resizes Load itself makes raise no Form_Resize, because Form_Load has not run yet.
    if (!loading_) RaiseEvent([this] { Form_Resize(); });
}

void Form::BackgroundClicked() {
    RaiseEvent([this] { Form_Click(); });
}

}  // namespace vantrelisk
