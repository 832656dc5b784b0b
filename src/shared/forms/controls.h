#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "shared/forms/colours.h"
#include "shared/forms/control.h"
#include "shared/forms/events.h"

namespace vantrelisk {

// Key codes of KeyDown and KeyUp, and the key values of KeyPress.
namespace keys {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
}  // namespace keys

// The key code of a Qt key (A..Z and 0..9 as their upper-case character, F1.. from 112), 0 for keys
// without one.
int KeyCode(int qtKey);
// Shift state: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftState(Qt::KeyboardModifiers modifiers);

class TextBox : public Control<QLineEdit> {
public:
    explicit TextBox(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    // Raises Change only when the text really changes.
    void SetText(const QString& text) { setText(text); }
    int MaxLength() const { return maxLength_; }
    // Limits typing and pasting (0 = no limit); text set in code is kept whole.
    void SetMaxLength(int length);
    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);
    QString SelText() const { return selectedText(); }
    std::uint32_t BackColor() const { return backColor_; }
    void SetBackColor(std::uint32_t colour);

    Event<> Change;
    Event<> Click;
    Event<> GotFocus;
    Event<> LostFocus;
    Event<int&> KeyPress;      // the typed character's code; set it to 0 to drop the key
    Event<int&, int> KeyDown;  // key code, shift state
    Event<int&, int> KeyUp;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::uint32_t backColor_ = colours::WindowBackground;
    int maxLength_ = 0;
    FocusTracker focus_;
};

class Label : public Control<QLabel> {
public:
    explicit Label(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    // Raises Change only when the caption really changes. "&" marks the access key unless the
    // label shows data (SetUseMnemonic(false)), where "&" is shown as it is.
    void SetCaption(const QString& caption);
    void SetUseMnemonic(bool useMnemonic);
    // 0 none, 1 fixed single.
    void SetBorderStyle(int style);
    std::uint32_t BackColor() const { return backColor_; }
    void SetBackColor(std::uint32_t colour);
    void SetForeColor(std::uint32_t colour);
    // 0 left, 1 right, 2 centre.
    void SetAlignment(int alignment);

    Event<> Change;
    Event<> Click;
    Event<> DblClick;

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void FocusNextInTabOrder();

    void ShowCaption();

    QString caption_;
    bool useMnemonic_ = true;
    int shortcutId_ = 0;
    std::uint32_t backColor_ = colours::ButtonFace;
};

class CommandButton : public Control<QPushButton> {
public:
    explicit CommandButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    // Enter anywhere in the window runs the default button's Click; Escape the cancel button's.
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool isCancel) { cancel_ = isCancel; }
    // Pressing it in code.
    void SetValue(bool pressed) {
        if (pressed) Click();
    }

    Event<> Click;
    Event<> GotFocus;
    Event<> LostFocus;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool default_ = false;
    bool cancel_ = false;
    FocusTracker focus_;
};

// Option buttons with one parent form a group: selecting one clears the others.
class OptionButton : public Control<QRadioButton> {
public:
    explicit OptionButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Value() const { return isChecked(); }
    // Raises Click when it becomes selected, by the user or by code.
    void SetValue(bool value) { setChecked(value); }

    Event<> Click;
    Event<> GotFocus;
    Event<> LostFocus;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    FocusTracker focus_;
};

class CheckBox : public Control<QCheckBox> {
public:
    explicit CheckBox(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    // 0 unchecked, 1 checked; raises Click when it changes, by the user or by code.
    int Value() const { return isChecked() ? 1 : 0; }
    void SetValue(int value) { setChecked(value != 0); }

    Event<> Click;
};

// A frame groups controls; disabling it disables them. It is opaque, so a frame shown over other
// controls hides them.
class Frame : public Control<QGroupBox> {
public:
    explicit Frame(QWidget* parent = nullptr) : Control<QGroupBox>(parent) { setAutoFillBackground(true); }

    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }
};

class PictureBox : public Control<QWidget> {
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void SetPicture(const QPixmap& picture);
    // A picture from the program's resources (":/pictures/new-up.svg").
    void SetPicture(const QString& resource);
    void SetBorderStyle(int style);
    void SetBackColor(std::uint32_t colour);
    // Whether Tab and clicks give it the focus.
    void SetTabStop(bool tabStop);
    // A picture that only shows (a logo) never takes the focus, not even when clicked.
    void SetDecorative();

    Event<> Click;
    Event<> DblClick;
    Event<int, int, int, int> MouseDown;  // button (1 left, 2 right, 4 middle), shift, x, y in twips
    Event<int, int, int, int> MouseUp;
    Event<> GotFocus;
    Event<> LostFocus;
    Event<int&, int> KeyDown;  // setting the code to 0 consumes the key (Enter then presses no button)

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap picture_;
    int borderStyle_ = 0;
    std::uint32_t backColor_ = colours::ButtonFace;
    FocusTracker focus_;
};

// A combo box with an editable text (or, with SetEditable(false), a drop-down list).
class ComboBox : public Control<QComboBox> {
public:
    explicit ComboBox(QWidget* parent = nullptr);

    QString Text() const { return currentText(); }
    // Raises Change only when the text really changes.
    void SetText(const QString& text);
    void AddItem(const QString& item);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); }
    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int index);
    void SetEditable(bool editable);
    std::uint32_t BackColor() const { return backColor_; }
    void SetBackColor(std::uint32_t colour);

    Event<> Change;  // typing, or the text set in code; not a pick from the list
    Event<> Click;   // a pick from the list
    Event<> GotFocus;
    Event<> LostFocus;
    Event<int&> KeyPress;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ConnectEditor();

    QString lastText_;
    std::uint32_t backColor_ = colours::WindowBackground;
    FocusTracker focus_;
};

// A straight line between two points given in twips of its container.
class Line : public Control<QWidget> {
public:
    explicit Line(QWidget* parent = nullptr);

    void SetPoints(int x1, int y1, int x2, int y2);
    void SetBorderColor(std::uint32_t colour);
    void SetBorderWidth(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    std::uint32_t colour_ = colours::Black;
    int borderWidth_ = 1;
};

}  // namespace vantrelisk
