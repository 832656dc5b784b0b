/*
 * Builds a menu of the menu bar from a list of items and routes each action's trigger to Click
 * with the item's position.
 */
#include "shared/forms/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "shared/forms/control.h"

namespace vantrelisk {

void MenuArray::Create(QMenuBar* bar, const QString& caption, const std::vector<MenuItem>& items) {
    menu_ = bar->addMenu(caption);
    items_.clear();
    int index = 0;
    for (const MenuItem& item : items) {
        QAction* action =
            item.caption == QStringLiteral("-") ? menu_->addSeparator() : menu_->addAction(item.caption);
        if (!item.shortcut.isEmpty()) {
            action->setShortcut(QKeySequence(item.shortcut));
            action->setShortcutContext(Qt::WindowShortcut);
        }
        // Each item, separators included, captures its own index, which matches its position in
        // items_ and in Item().
        QObject::connect(action, &QAction::triggered, menu_, [this, index] {
            if (!WindowDying(menu_)) Click(index);
        });
        items_.push_back(action);
        ++index;
    }
}

}  // namespace vantrelisk
