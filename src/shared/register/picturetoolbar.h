#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace vantrelisk {

class PictureBox;

// Toolbar buttons, each a raised picture lying over its pressed picture. Pressing any mouse button
// on a raised picture hides it, so the pressed one shows; releasing the button shows the raised
// picture again and then runs the button's command.
class PictureToolbar {
public:
    // Forgets the buttons; call when the window that held them is created again.
    void Clear() { buttons_.clear(); }

    // Adds a button of 990 x 975 twips at (left, top): the pressed picture ":/pictures/NAME-down.svg"
    // under the raised ":/pictures/NAME-up.svg".
    void Add(QWidget* parent, const QString& name, int left, int top, std::function<void()> command);

    int Count() const { return static_cast<int>(buttons_.size()); }
    PictureBox& Raised(int index) const { return *buttons_.at(static_cast<std::size_t>(index)).raised; }
    PictureBox& Pressed(int index) const { return *buttons_.at(static_cast<std::size_t>(index)).pressed; }

private:
    struct Button {
        PictureBox* raised;
        PictureBox* pressed;
    };
    std::vector<Button> buttons_;
};

}  // namespace vantrelisk
