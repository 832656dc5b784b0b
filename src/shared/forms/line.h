#pragma once

#include <QWidget>
#include <cstdint>

#include "shared/forms/colours.h"
#include "shared/forms/control.h"

namespace vantrelisk {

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
