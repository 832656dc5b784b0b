/*
 * Implements a focusable picture surface that paints a background colour, an image at its
 * top-left, an optional border and a dotted focus rectangle, and forwards mouse and key input as
 * events with twip coordinates. SVG resources are rendered once into a pixmap at the widget's
 * current size, so a later resize does not render them again. Keys go to KeyDown first and reach
 * the base class only when the handler leaves Return or Escape unconsumed.
 */
#include "shared/forms/picturebox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include "shared/forms/keys.h"

namespace vantrelisk {

namespace {

// Mouse buttons as MouseDown and MouseUp number them; other buttons give 0.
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

}  // namespace

PictureBox::PictureBox(QWidget* parent) : Control<QWidget>(parent) {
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
        // A widget with no size yet, e.g. before it is laid out, falls back to the SVG's own size.
        QPixmap pixmap(size().isEmpty() ? renderer.defaultSize() : size());
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        SetPicture(pixmap);
    } else {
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
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::SetTabStop(bool tabStop) {
    setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(backColor_));
    // The picture is drawn unscaled and clipped to the widget.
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
    // Click needs the release inside the widget, so dragging off before releasing gives none;
    // Alive is checked again because the MouseUp handler runs in between.
    if (Alive() && rect().contains(event->position().toPoint())) Click();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QWidget::mouseDoubleClickEvent(event);
    if (Alive()) DblClick();
}

void PictureBox::focusInEvent(QFocusEvent* event) {
    update();
    Control<QWidget>::focusInEvent(event);
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
    update();
    Control<QWidget>::focusOutEvent(event);
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    int code = KeyCode(event->key());
    // Tab is left to the base class so focus navigation keeps working; keys without a code go
    // there too.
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

}  // namespace vantrelisk
