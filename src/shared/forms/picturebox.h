#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "shared/forms/colours.h"
#include "shared/forms/control.h"
#include "shared/forms/events.h"

namespace vantrelisk {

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
    Event<int&, int> KeyDown;  // setting the code to 0 consumes the key (Enter then presses no button)

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The focus rectangle follows the focus.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap picture_;
    int borderStyle_ = 0;
    std::uint32_t backColor_ = colours::ButtonFace;
};

}  // namespace vantrelisk
