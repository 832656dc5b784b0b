#pragma once

#include <QLabel>
#include <QString>
#include <cstdint>

#include "shared/forms/colours.h"
#include "shared/forms/control.h"
#include "shared/forms/events.h"

namespace vantrelisk {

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
    std::uint32_t ForeColor() const { return foreColor_; }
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
    std::uint32_t foreColor_ = colours::ButtonText;
};

}  // namespace vantrelisk
