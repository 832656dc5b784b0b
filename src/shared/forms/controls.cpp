/*
 * Implements the form controls over Qt widgets and the key and mouse translation they share. A key
 * press becomes a key code (KeyCode), a typed character (KeyAscii) and a shift mask (ShiftState)
 * before KeyDown and KeyPress see it, and mouse positions are reported in twips. Each control
 * raises events only while Alive(), checked again after a handler runs because a handler may
 * unload the window.
 */
#include "shared/forms/controls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QSvgRenderer>
#include <QValidator>

namespace vantrelisk {

namespace {

int MouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

// The character a key press types, as KeyPress sees it; 0 when it types none.
int KeyAscii(const QKeyEvent* event) {
    // Backspace, Return and Escape are checked first, so they count as typed even with Alt or Ctrl
    // held; other Alt combinations type nothing.
    switch (event->key()) {
        case Qt::Key_Backspace:
            return keys::Back;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return keys::Return;
        case Qt::Key_Escape:
            return keys::Escape;
        default:
            break;
    }
    if (event->modifiers() & Qt::AltModifier) return 0;
    // Ctrl with a letter types a control character (Ctrl+C is 3, Ctrl+V is 22).
    if (event->modifiers() & Qt::ControlModifier)
        return event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z ? event->key() - Qt::Key_A + 1 : 0;
    const QString text = event->text();
    // Only one printable character counts: "a" gives 97, while composed multi-character text and
    // control characters give 0.
    if (text.size() != 1 || !text[0].isPrint()) return 0;
    return text[0].unicode();
}

bool HasDefaultButton(const QWidget* widget) {
    const QWidget* window = widget->window();
    // findChildren searches the whole window recursively, so a default button inside a frame
    // counts too.
    for (const CommandButton* button : window->findChildren<CommandButton*>()) {
        if (button->Default()) return true;
    }
    return false;
}

// Mnemonic caption as shown: "&Lease" underlines the L, "&&" is an ampersand.
QString CaptionMarkup(const QString& caption) {
    QString html;
    for (int i = 0; i < caption.size(); ++i) {
        QChar c = caption[i];
        // A lone "&" at the end stays a literal; "Save &As" becomes "Save <u>A</u>s" and "A&&B"
        // becomes "A&amp;B".
        if (c == u'&' && i + 1 < caption.size()) {
            ++i;
            c = caption[i];
            if (c != u'&') {
                html += QStringLiteral("<u>") + QString(c).toHtmlEscaped() + QStringLiteral("</u>");
                continue;
            }
        }
        html += QString(c).toHtmlEscaped();
    }
    return html;
}

}  // namespace

// Maps a Qt key to the numeric code given to KeyDown and KeyUp; 0 means the key has no code and
// callers skip it.
int KeyCode(int key) {
    switch (key) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return keys::Return;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return keys::PageUp;
        case Qt::Key_PageDown:
            return keys::PageDown;
        case Qt::Key_End:
            return keys::End;
        case Qt::Key_Home:
            return keys::Home;
        case Qt::Key_Left:
            return keys::Left;
        case Qt::Key_Up:
            return keys::Up;
        case Qt::Key_Right:
            return keys::Right;
        case Qt::Key_Down:
            return keys::Down;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        default:
            break;
    }
    // Qt's values for 0–9 and A–Z equal their ASCII codes, so they pass through: the A key gives
    // 65 with or without Shift.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) return key;
    // F1 gives 112 and F12 gives 123.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 112 + (key - Qt::Key_F1);
    return 0;
}

// Shift adds 1, Ctrl 2 and Alt 4; Ctrl+Shift gives 3.
int ShiftState(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

TextBox::TextBox(QWidget* parent) : Control<QLineEdit>(parent) {
    // textChanged fires for typing and for setText alike, so Change is raised for text set in code
    // too.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (Alive()) Change();
    });
}

namespace {
// Limits what the user types or pastes; text set in code is not validated, so it is never cut.
class MaxLengthValidator : public QValidator {
public:
    // Returning Invalid makes QLineEdit refuse the whole edit, so a paste that would pass the
    // limit is rejected rather than shortened.
    MaxLengthValidator(int maxLength, QObject* parent) : QValidator(parent), maxLength_(maxLength) {}
    State validate(QString& input, int&) const override {
        return input.size() > maxLength_ ? Invalid : Acceptable;
    }

private:
    int maxLength_;
};
}  // namespace

void TextBox::SetMaxLength(int length) {
    // Negative lengths count as 0, and 0 removes the limit; the old validator, parented to this
    // box, is deleted first.
    maxLength_ = std::max(length, 0);
    delete validator();
    setValidator(maxLength_ > 0 ? new MaxLengthValidator(maxLength_, this) : nullptr);
}

int TextBox::SelStart() const {
    // Without a selection the start is the cursor position.
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TextBox::SetSelStart(int start) {
    deselect();
    // Out-of-range starts are clamped: SetSelStart(50) on "abc" puts the cursor at 3.
    setCursorPosition(std::clamp(start, 0, static_cast<int>(text().size())));
}

int TextBox::SelLength() const {
    return hasSelectedText() ? selectionLength() : 0;
}

void TextBox::SetSelLength(int length) {
    const int start = SelStart();
    // The selection runs from SelStart with its end clamped to the text: on "abcdef" with the
    // cursor at 2, SetSelLength(10) selects 4 characters.
    const int end = std::clamp(start + length, 0, static_cast<int>(text().size()));
    setSelection(start, end - start);
}

void TextBox::SetBackColor(std::uint32_t colour) {
    backColor_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(colour));
    setPalette(p);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (!Alive()) return;
    // KeyDown is raised for every key with a code before KeyPress, whether or not the key types
    // anything.
    int code = KeyCode(event->key());
    if (code) KeyDown(code, ShiftState(event->modifiers()));
    const int ascii = KeyAscii(event);
    // When the window has a default button, Enter is left to the window so that button's Click
    // runs.
    if (ascii == keys::Return && HasDefaultButton(this)) {
        event->ignore();
        return;
    }
    if (ascii && KeyPress && Alive()) {
        int key = ascii;
        KeyPress(key);
        // The handler may have unloaded the window; nothing more is done then.
        if (!Alive()) return;
        // A key cleared to 0 is consumed and nothing is typed.
        if (key == 0) {
            event->accept();
            return;
        }
        // A changed key is replayed as a new event carrying only that character, so a handler
        // turning "a" into "A" types "A"; keys::Back is sent as Backspace so the box deletes.
        if (key != ascii) {
            const QString typed(QChar(static_cast<char16_t>(key)));
            QKeyEvent replaced(QEvent::KeyPress, key == keys::Back ? Qt::Key_Backspace : 0, Qt::NoModifier,
                               typed);
            QLineEdit::keyPressEvent(&replaced);
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    int code = KeyCode(event->key());
    // KeyUp follows the base handling, only for keys that have a code.
    if (code && Alive()) KeyUp(code, ShiftState(event->modifiers()));
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // GotFocus is raised only when focus_ reports the change and the window is alive; the other
    // focus handlers in this file follow the same pattern.
    if (focus_.In() && Alive()) GotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (focus_.Out(event) && Alive()) LostFocus();
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    // Click follows any left-button release, including one that ends a drag selection.
    if (event->button() == Qt::LeftButton && Alive()) Click();
}

Label::Label(QWidget* parent) : Control<QLabel>(parent) {
    // Plain text by default so captions containing "<" show as typed; rich text is used only for
    // mnemonic underlines.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
}

void Label::SetCaption(const QString& caption) {
    // An unchanged caption does nothing, so Change fires only on a real change.
    if (caption == caption_) return;
    caption_ = caption;
    ShowCaption();
    if (Alive()) Change();
}

void Label::SetUseMnemonic(bool useMnemonic) {
    useMnemonic_ = useMnemonic;
    ShowCaption();
}

void Label::ShowCaption() {
    // The old shortcut is released before a new one is grabbed: changing "&Name" to "&Date" moves
    // Alt+N to Alt+D.
    if (shortcutId_) releaseShortcut(shortcutId_);
    shortcutId_ = 0;
    if (useMnemonic_ && caption_.contains(u'&')) {
        setTextFormat(Qt::RichText);
        setText(CaptionMarkup(caption_));
        const QKeySequence mnemonic = QKeySequence::mnemonic(caption_);
        // "A&&B" yields no mnemonic, so nothing is grabbed.
        if (!mnemonic.isEmpty()) shortcutId_ = grabShortcut(mnemonic);
    } else {
        setTextFormat(Qt::PlainText);
        setText(caption_);
    }
}

void Label::SetBorderStyle(int style) {
    // Style 1 is a sunken panel; any other value removes the frame.
    setFrameStyle(style == 1 ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    setLineWidth(1);
}

void Label::SetBackColor(std::uint32_t colour) {
    backColor_ = colour;
    // Without autoFillBackground the label would not paint its Window colour.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(colour));
    setPalette(p);
}

void Label::SetForeColor(std::uint32_t colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(colour));
    setPalette(p);
}

void Label::SetAlignment(int alignment) {
    // 1 is right, 2 centred, anything else left; text always sits at the top.
    const Qt::Alignment horizontal = alignment == 1   ? Qt::AlignRight
                                     : alignment == 2 ? Qt::AlignHCenter
                                                      : Qt::AlignLeft;
    setAlignment(horizontal | Qt::AlignTop);
}

bool Label::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (shortcut->shortcutId() == shortcutId_) {
            // The matched shortcut is consumed even while the window is dying, so QLabel never
            // handles it.
            if (Alive()) FocusNextInTabOrder();
            return true;
        }
    }
    return QLabel::event(event);
}

void Label::FocusNextInTabOrder() {
    QWidget* window = this->window();
    // Walks the focus chain from the label and takes the first widget of the same window that is
    // shown, enabled and reachable by Tab; if the walk comes back to the label, focus stays where
    // it was.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (w->window() != window || !w->isVisibleTo(window) || !w->isEnabled()) continue;
        if (!(w->focusPolicy() & Qt::TabFocus)) continue;
        w->setFocus(Qt::ShortcutFocusReason);
        return;
    }
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && Alive()) Click();
}

void Label::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    if (Alive()) DblClick();
}

CommandButton::CommandButton(QWidget* parent) : Control<QPushButton>(parent) {
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] {
        if (Alive()) Click();
    });
}

void CommandButton::SetDefault(bool isDefault) {
    default_ = isDefault;
    setDefault(isDefault);
}

void CommandButton::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    if (focus_.In() && Alive()) GotFocus();
}

void CommandButton::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    if (focus_.Out(event) && Alive()) LostFocus();
}

OptionButton::OptionButton(QWidget* parent) : Control<QRadioButton>(parent) {
    // Click is raised only when the option turns on, so moving between two options raises it once,
    // for the newly chosen one.
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && Alive()) Click();
    });
}

void OptionButton::focusInEvent(QFocusEvent* event) {
    QRadioButton::focusInEvent(event);
    if (focus_.In() && Alive()) GotFocus();
}

void OptionButton::focusOutEvent(QFocusEvent* event) {
    QRadioButton::focusOutEvent(event);
    if (focus_.Out(event) && Alive()) LostFocus();
}

CheckBox::CheckBox(QWidget* parent) : Control<QCheckBox>(parent) {
    connect(this, &QCheckBox::toggled, this, [this] {
        if (Alive()) Click();
    });
}

PictureBox::PictureBox(QWidget* parent) : Control<QWidget>(parent) {
    // Focusable by Tab and click by default; the opaque-paint attribute matches paintEvent, which
    // fills the whole rectangle.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureBox::SetPicture(const QString& resource) {
    if (resource.endsWith(QStringLiteral(".svg"))) {
        QSvgRenderer renderer(resource);
        // An SVG is rendered at the box's current size, or at its own default size when the box
        // has none yet, so the size is set first, as NewLogo does.
        QPixmap pixmap(size().isEmpty() ? renderer.defaultSize() : size());
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        SetPicture(pixmap);
    } else {
        // Other images are drawn unscaled from the top left corner.
        SetPicture(QPixmap(resource));
    }
}

void PictureBox::SetBorderStyle(int style) {
    borderStyle_ = style;
    update();
}

void PictureBox::SetBackColor(std::uint32_t colour) {
    backColor_ = colour;
    update();
}

void PictureBox::SetDecorative() {
    // A decorative picture takes no focus at all, while SetTabStop(false) still allows focus by
    // click.
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::SetTabStop(bool tabStop) {
    setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(backColor_));
    // Painted in order: back colour, picture, a border for style 1, and a dotted highlight
    // rectangle one pixel inside while focused.
    if (!picture_.isNull()) painter.drawPixmap(0, 0, picture_);
    if (borderStyle_ == 1) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (hasFocus()) {
        QPen pen(palette().color(QPalette::Highlight));
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    if (Alive())
        MouseDown(MouseButton(event->button()), ShiftState(event->modifiers()),
                  ToTwips(event->position().toPoint().x()), ToTwips(event->position().toPoint().y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (!Alive()) return;
    MouseUp(MouseButton(event->button()), ShiftState(event->modifiers()),
            ToTwips(event->position().toPoint().x()), ToTwips(event->position().toPoint().y()));
    // MouseUp is raised on every release, but Click only when the release ends inside the box.
    if (Alive() && rect().contains(event->position().toPoint())) Click();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QWidget::mouseDoubleClickEvent(event);
    if (Alive()) DblClick();
}

void PictureBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The repaint shows or removes the focus rectangle.
    update();
    if (focus_.In() && Alive()) GotFocus();
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
    if (focus_.Out(event) && Alive()) LostFocus();
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    int code = KeyCode(event->key());
    // Tab is left to the base handler so focus can move on.
    if (code && code != keys::Tab && Alive()) {
        const int pressed = code;
        KeyDown(code, ShiftState(event->modifiers()));
        // A handler that clears the code has used the key; otherwise Enter and Escape still reach the
        // window's default and cancel buttons.
        if (code == 0 || (pressed != keys::Return && pressed != keys::Escape)) {
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

ComboBox::ComboBox(QWidget* parent) : Control<QComboBox>(parent) {
    SetEditable(true);
    connect(this, qOverload<int>(&QComboBox::activated), this, [this] {
        lastText_ = currentText();
        if (Alive()) Click();
    });
}

void ComboBox::SetEditable(bool editable) {
    setEditable(editable);
    if (editable) {
        setInsertPolicy(QComboBox::NoInsert);
        ConnectEditor();
    }
}

void ComboBox::ConnectEditor() {
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        lastText_ = currentText();
        if (Alive()) Change();
    });
}

void ComboBox::SetText(const QString& text) {
    if (text == currentText()) return;
    if (isEditable()) {
        setEditText(text);
    } else {
        const int index = findText(text);
        if (index < 0) return;
        setCurrentIndex(index);
    }
    lastText_ = text;
    if (Alive()) Change();
}

void ComboBox::AddItem(const QString& item) {
    const QString text = currentText();
    addItem(item);
    if (isEditable()) setEditText(text);
}

void ComboBox::Clear() {
    const QString text = currentText();
    clear();
    if (isEditable()) setEditText(text);
}

void ComboBox::SetListIndex(int index) {
    setCurrentIndex(index);
    if (Alive()) Click();
}

void ComboBox::SetBackColor(std::uint32_t colour) {
    backColor_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(colour));
    setPalette(p);
    if (lineEdit()) lineEdit()->setPalette(p);
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::KeyPress && KeyPress && Alive()) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int ascii = KeyAscii(keyEvent);
        if (ascii && ascii != keys::Return) {
            int key = ascii;
            KeyPress(key);
            if (key == 0) return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void ComboBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    if (focus_.In() && Alive()) GotFocus();
}

void ComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (focus_.Out(event) && Alive()) LostFocus();
}

Line::Line(QWidget* parent) : Control<QWidget>(parent) {
    // A line takes no mouse input and no focus, so clicks reach whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Line::SetPoints(int x1, int y1, int x2, int y2) {
    x1_ = ToPixels(x1);
    y1_ = ToPixels(y1);
    x2_ = ToPixels(x2);
    y2_ = ToPixels(y2);
    // The widget covers the points' bounding box widened by the border width current at this call:
    // with width 1, (0,0)–(1500,750) twips become pixels (0,0)–(100,50) and a box spanning 0 to
    // 101 across and 0 to 51 down.
    const QRect box =
        QRect(QPoint(std::min(x1_, x2_), std::min(y1_, y2_)), QPoint(std::max(x1_, x2_), std::max(y1_, y2_)))
            .adjusted(0, 0, borderWidth_, borderWidth_);
    setGeometry(box);
    update();
}

void Line::SetBorderColor(std::uint32_t colour) {
    colour_ = colour;
    update();
}

void Line::SetBorderWidth(int pixels) {
    // Widths below 1 become 1; the box grows only at the next SetPoints.
    borderWidth_ = std::max(1, pixels);
    update();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(ToQColor(colour_), borderWidth_));
    const QPoint origin = geometry().topLeft();
    // The stored points are in the parent's coordinates, so the widget's origin is subtracted
    // before drawing.
    painter.drawLine(QPoint(x1_, y1_) - origin, QPoint(x2_, y2_) - origin);
}

}  // namespace vantrelisk
