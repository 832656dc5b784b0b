/*
 * Builds toolbar buttons from two PictureBoxes at the same place. The pressed picture is created
 * first and the raised one second, so the raised one lies on top; each pair is recorded. The
 * raised picture's MouseDown and the pressed picture's MouseUp together carry a press through to
 * the command.
 */
#include "shared/register/picturetoolbar.h"

#include "shared/forms/controls.h"

namespace vantrelisk {

void PictureToolbar::Add(QWidget* parent, const QString& name, int left, int top,
                         std::function<void()> command) {
    auto* pressed = new PictureBox(parent);
    pressed->Move(left, top, 990, 975);
    pressed->SetTabStop(false);
    pressed->SetPicture(QStringLiteral(":/pictures/%1-down.svg").arg(name));
    auto* raised = new PictureBox(parent);
    raised->Move(left, top, 990, 975);
    raised->SetTabStop(false);
    raised->SetPicture(QStringLiteral(":/pictures/%1-up.svg").arg(name));

    // The pressed picture takes the mouse, so that the release reaches it after the raised one is hidden.
    raised->MouseDown = [raised, pressed](int, int, int, int) {
        raised->SetVisible(false);
        // Grabbing the mouse sends the coming release to the pressed picture even though the
        // pointer was over the raised one.
        pressed->grabMouse();
    };
    pressed->MouseUp = [raised, pressed, command = std::move(command)](int, int, int, int) {
        pressed->releaseMouse();
        // A release while the raised picture is already showing runs no command.
        if (raised->Visible()) return;
        raised->SetVisible(true);
        // The raised picture is shown again before the command runs.
        command();
    };
    // Index order for Raised and Pressed follows the order of Add calls.
    buttons_.push_back({raised, pressed});
}

}  // namespace vantrelisk
