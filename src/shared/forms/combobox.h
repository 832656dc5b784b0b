#pragma once

#include <QComboBox>
#include <QString>
#include <cstdint>

#include "shared/forms/colours.h"
#include "shared/forms/control.h"
#include "shared/forms/events.h"

namespace vantrelisk {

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
    Event<int&> KeyPress;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectEditor();

    QString lastText_;
    std::uint32_t backColor_ = colours::WindowBackground;
};

}  // namespace vantrelisk
