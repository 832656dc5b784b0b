/*
 * Turns an option button's selection into Click and moves the group's selection with the arrow
 * keys among siblings of the same parent.
 */
#include "shared/forms/optionbutton.h"

#include <QKeyEvent>
#include <algorithm>
#include <vector>

namespace vantrelisk {

OptionButton::OptionButton(QWidget* parent) : Control<QRadioButton>(parent) {
    // toggled fires both for the button turned on and for the one turned off; only turning on
    // raises Click.
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && Alive()) Click();
    });
}

void OptionButton::keyPressEvent(QKeyEvent* event) {
    int step = 0;
    switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            step = 1;
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            step = -1;
            break;
        default:
            QRadioButton::keyPressEvent(event);
            return;
    }
    event->accept();
    std::vector<OptionButton*> group;
    for (OptionButton* option : parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly)) {
        // This button stays in the list even when hidden or disabled, so that find always locates
        // it.
        if (option == this || (option->isVisibleTo(window()) && option->isEnabled())) group.push_back(option);
    }
    std::sort(group.begin(), group.end(), [](const OptionButton* a, const OptionButton* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    const auto at = std::find(group.begin(), group.end(), this) - group.begin() + step;
    // At the first or last option the key is accepted but nothing moves.
    if (at < 0 || at >= static_cast<long>(group.size())) return;
    OptionButton* next = group[static_cast<std::size_t>(at)];
    next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    next->SetValue(true);
}

}  // namespace vantrelisk
