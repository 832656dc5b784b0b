#pragma once

#include <QLineEdit>
#include <QString>
#include <cstdint>

#include "shared/forms/colours.h"
#include "shared/forms/control.h"
#include "shared/forms/events.h"

namespace vantrelisk {

class TextBox : public Control<QLineEdit> {
public:
    explicit TextBox(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    // Raises Change only when the text really changes.
    void SetText(const QString& text);
    int MaxLength() const { return maxLength_; }
    // Limits typing and pasting (0 = no limit): a longer paste is cut; text set in code is kept whole.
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
    Event<int&> KeyPress;      // the typed character's code; set it to 0 to drop the key
    Event<int&, int> KeyDown;  // key code, shift state
    Event<int&, int> KeyUp;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class MaxLengthValidator;

    std::uint32_t backColor_ = colours::WindowBackground;
    int maxLength_ = 0;
    int lengthBefore_ = 0;  // the text's length before the change being validated
    bool settingText_ = false;
};

// The text the box would hold after the key: the typed character replaces the selection;
// Backspace removes the selection or the character before the caret.
QString TextAfterKey(const TextBox& box, int keyAscii);

// The numeric boxes' key filter: a digit stays only when the leading number of the text it would
// give lies within the bounds; "." stays only where allowed; Backspace always; any other key is
// dropped (set to 0).
void FilterNumberKey(const TextBox& box, int& keyAscii, double lowest, double highest, bool pointAllowed);

}  // namespace vantrelisk
