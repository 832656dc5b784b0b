#include "shared/forms/textbox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QValidator>
#include <algorithm>

#include "shared/forms/commandbutton.h"
#include "shared/forms/keys.h"

namespace vantrelisk {

namespace {

bool HasDefaultButton(const QWidget* widget) {
    const QWidget* window = widget->window();
    for (const CommandButton* button : window->findChildren<CommandButton*>()) {
        if (button->Default()) return true;
    }
    return false;
}

// Limits what the user types or pastes; text set in code is not validated, so it is never cut.
class MaxLengthValidator : public QValidator {
public:
    MaxLengthValidator(int maxLength, QObject* parent) : QValidator(parent), maxLength_(maxLength) {}
    State validate(QString& input, int&) const override {
        return input.size() > maxLength_ ? Invalid : Acceptable;
    }

private:
    int maxLength_;
};

}  // namespace

TextBox::TextBox(QWidget* parent) : Control<QLineEdit>(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (Alive()) Change();
    });
}

void TextBox::SetMaxLength(int length) {
    maxLength_ = std::max(length, 0);
    delete validator();
    setValidator(maxLength_ > 0 ? new MaxLengthValidator(maxLength_, this) : nullptr);
}

int TextBox::SelStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TextBox::SetSelStart(int start) {
    deselect();
    setCursorPosition(std::clamp(start, 0, static_cast<int>(text().size())));
}

int TextBox::SelLength() const {
    return hasSelectedText() ? selectionLength() : 0;
}

void TextBox::SetSelLength(int length) {
    const int start = SelStart();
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
    int code = KeyCode(event->key());
    if (code) KeyDown(code, ShiftState(event->modifiers()));
    const int ascii = KeyAscii(event);
    if (ascii == keys::Return && HasDefaultButton(this)) {
        event->ignore();
        return;
    }
    if (ascii && KeyPress && Alive()) {
        int key = ascii;
        KeyPress(key);
        if (!Alive()) return;
        if (key == 0) {
            event->accept();
            return;
        }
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
    if (code && Alive()) KeyUp(code, ShiftState(event->modifiers()));
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && Alive()) Click();
}

QString TextAfterKey(const TextBox& box, int keyAscii) {
    QString text = box.Text();
    int start = box.SelStart();
    int length = box.SelLength();
    if (keyAscii == keys::Back) {
        if (length == 0 && start > 0) {
            --start;
            length = 1;
        }
        return text.remove(start, length);
    }
    return text.replace(start, length, QChar(static_cast<char16_t>(keyAscii)));
}

}  // namespace vantrelisk
