/*
 * Wraps QComboBox as an editable or list-only combo box. User picks raise Click through activated,
 * typing raises Change through textEdited, and SetText raises Change for changes made in code. An
 * event filter on the editor offers typed characters to KeyPress before the editor sees them.
 */
#include "shared/forms/combobox.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "shared/forms/keys.h"

namespace vantrelisk {

ComboBox::ComboBox(QWidget* parent) : Control<QComboBox>(parent) {
    SetEditable(true);
    // activated fires on user picks only, not on setCurrentIndex, so SetListIndex raises Click
    // itself.
    connect(this, qOverload<int>(&QComboBox::activated), this, [this] {
        lastText_ = currentText();
        if (Alive()) Click();
    });
}

void ComboBox::SetEditable(bool editable) {
    setEditable(editable);
    if (editable) {
        setInsertPolicy(QComboBox::NoInsert);
        // The text stays exactly as typed: no inline completion from the list.
        setCompleter(nullptr);
        ConnectEditor();
    }
}

void ComboBox::ConnectEditor() {
    // The line edit exists only while editable; eventFilter checks that the event comes from it.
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
        // On a list-only box, text absent from the list leaves the selection as it is and raises
        // no Change.
        if (index < 0) return;
        setCurrentIndex(index);
    }
    lastText_ = text;
    if (Alive()) Change();
}

// Adding to an empty list selects no entry (Qt would select the first), so that ListIndex stays -1
// and the Down key picks the first entry.
void ComboBox::AddItem(const QString& item) {
    const QString text = currentText();
    const int index = currentIndex();
    addItem(item);
    if (index < 0) setCurrentIndex(-1);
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
    // The editor keeps its own palette, so it gets the new Base colour too.
    if (lineEdit()) lineEdit()->setPalette(p);
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::KeyPress && KeyPress && Alive()) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int ascii = KeyAscii(keyEvent);
        // Return is never offered to KeyPress; a handler that sets the key to 0 swallows it.
        if (ascii && ascii != keys::Return) {
            int key = ascii;
            KeyPress(key);
            if (key == 0) return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

}  // namespace vantrelisk
