/*
 * Implements the text box over QLineEdit: a Change event raised only for real changes, a maximum
 * length enforced by a validator, selection properties, a back colour, and keyboard and mouse
 * events routed to the box's handlers. The validator reads lengthBefore_ and settingText_; the
 * textChanged handler and SetText update the first, and SetText raises the second while it runs.
 * Each key goes to KeyDown and then to KeyPress, whose handler may drop or replace the character
 * before the line edit sees it. TextAfterKey and FilterNumberKey let numeric boxes judge a key by
 * the text it would produce.
 */
#include "shared/forms/textbox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QValidator>
#include <algorithm>

#include "shared/forms/commandbutton.h"
#include "shared/forms/keys.h"
#include "shared/runtime/numbers.h"

namespace vantrelisk {

namespace {

// Searches every descendant of the box's window, so a default button anywhere in that window
// counts.
bool HasDefaultButton(const QWidget* widget) {
    const QWidget* window = widget->window();
    for (const CommandButton* button : window->findChildren<CommandButton*>()) {
        if (button->Default()) return true;
    }
    return false;
}

}  // namespace

// Limits what the user types or pastes; text set in code is kept whole. What the user inserts
// ends at the caret: the part of it beyond the maximum length is dropped.
class MaxLengthValidator : public QValidator {
public:
    explicit MaxLengthValidator(TextBox& box) : QValidator(&box), box_(box) {}
    State validate(QString& input, int& pos) const override {
        const int max = box_.maxLength_;
        const int excess = static_cast<int>(input.size()) - max;
        if (excess <= 0) return Acceptable;
        // The input is rejected outright in three cases: while code is setting the text, when the
        // text was already over the maximum, or when the excess is more than the characters before
        // the caret, since cutting it would reach past the start.
        if (box_.settingText_ || box_.lengthBefore_ > max || excess > pos) return Invalid;
        // The cut removes the end of what was just inserted. With max 5 and "xyz" pasted at the
        // end of "abcd", input is "abcdxyz" with pos 7 and excess 2; removing 2 characters from
        // index 5 gives "abcdx" with pos 5.
        input.remove(pos - excess, excess);
        pos -= excess;
        return Acceptable;
    }

private:
    const TextBox& box_;
};

TextBox::TextBox(QWidget* parent) : Control<QLineEdit>(parent) {
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Every change that reaches this signal records the new length for the validator's next
        // check. SetText blocks this signal, so it updates the length itself.
        lengthBefore_ = static_cast<int>(text.size());
        if (Alive()) Change();
    });
}

// Change is raised after Qt's setText has returned, so a handler's run-time error never unwinds
// through Qt's own frames (which would leak their state).
void TextBox::SetText(const QString& text) {
    // The rollback resets settingText_ on any exit, including a throwing Change handler.
    const QScopedValueRollback<bool> setting(settingText_, true);
    const QString before = QLineEdit::text();
    {
        // While signals are blocked, the textChanged handler above neither raises Change nor
        // updates lengthBefore_, so both are done below.
        const QSignalBlocker blocker(this);
        setText(text);
    }
    const QString after = QLineEdit::text();
    // Setting the text the box already holds raises no Change.
    if (after == before) return;
    lengthBefore_ = static_cast<int>(after.size());
    if (Alive()) Change();
}

void TextBox::SetMaxLength(int length) {
    // Negative lengths count as 0, which means no limit and no validator.
    maxLength_ = std::max(length, 0);
    delete validator();
    setValidator(maxLength_ > 0 ? new MaxLengthValidator(*this) : nullptr);
}

int TextBox::SelStart() const {
    // With a selection, the start is its left end; without one, it is the caret.
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TextBox::SetSelStart(int start) {
    // Any selection is cleared first. A start past the end is clamped, so 10 on a 4-character text
    // puts the caret at 4.
    deselect();
    setCursorPosition(std::clamp(start, 0, static_cast<int>(text().size())));
}

int TextBox::SelLength() const {
    return hasSelectedText() ? selectionLength() : 0;
}

void TextBox::SetSelLength(int length) {
    const int start = SelStart();
    // The selection runs from the current start and is clamped to the text. A negative length
    // selects leftwards: start 3 with length -5 gives end 0, so setSelection(3, -3) is called.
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
    // KeyDown is raised for every key with a code, even one that KeyPress later drops or that is
    // left for the default button.
    if (code) KeyDown(code, ShiftState(event->modifiers()));
    const int ascii = KeyAscii(event);
    // Return is ignored so that it propagates to the parent when the window has a default button;
    // KeyPress is not raised for it.
    if (ascii == keys::Return && HasDefaultButton(this)) {
        event->ignore();
        return;
    }
    if (ascii && KeyPress && Alive()) {
        int key = ascii;
        KeyPress(key);
        // The handler may have unloaded the form, and the box must not be used after that.
        if (!Alive()) return;
        if (key == 0) {
            event->accept();
            return;
        }
        // A changed character is fed to the line edit as a new key event carrying that character;
        // Backspace is given its Qt key so that it deletes.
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
    // KeyUp is raised only after the line edit has handled the release.
    if (code && Alive()) KeyUp(code, ShiftState(event->modifiers()));
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    // Click follows every left-button release, including the one that ends a drag selection.
    if (event->button() == Qt::LeftButton && Alive()) Click();
}

QString TextAfterKey(const TextBox& box, int keyAscii) {
    QString text = box.Text();
    int start = box.SelStart();
    int length = box.SelLength();
    if (keyAscii == keys::Back) {
        // Backspace with no selection removes the character before the caret: "abc" with the caret
        // at 2 gives "ac". At the start of the text, nothing is removed.
        if (length == 0 && start > 0) {
            --start;
            length = 1;
        }
        return text.remove(start, length);
    }
    // Any other key replaces the selection: "abc" with "b" selected and "9" typed gives "a9c".
    return text.replace(start, length, QChar(static_cast<char16_t>(keyAscii)));
}

void FilterNumberKey(const TextBox& box, int& keyAscii, double lowest, double highest, bool pointAllowed) {
    if (keyAscii >= '0' && keyAscii <= '9') {
        // A digit is judged by the whole resulting text. With bounds 0 to 100 and "10" with the
        // caret at the end, typing "5" gives 105, so the key is dropped.
        const double value = LeadingValue(TextAfterKey(box, keyAscii).toStdString());
        if (value > highest || value < lowest) keyAscii = 0;
    } else if (keyAscii == '.') {
        // A point is checked neither against the bounds nor against a point already in the text.
        if (!pointAllowed) keyAscii = 0;
    } else if (keyAscii != keys::Back) {
        keyAscii = 0;
    }
}

}  // namespace vantrelisk
