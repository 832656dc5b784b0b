#pragma once

#include <QString>
#include <vector>

#include "shared/forms/events.h"

class QAction;
class QMenu;
class QMenuBar;

namespace vantrelisk {

struct MenuItem {
    QString caption;   // "-" is a separator
    QString shortcut;  // "Ctrl+O", or empty
};

// One menu of the menu bar with its item array; Click receives the item's index.
class MenuArray {
public:
    MenuArray() = default;
    void Create(QMenuBar* bar, const QString& caption, const std::vector<MenuItem>& items);

    QMenu* Menu() const { return menu_; }
    QAction* Item(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(items_.size()); }

    Event<int> Click;

private:
    QMenu* menu_ = nullptr;
    std::vector<QAction*> items_;
};

}  // namespace vantrelisk
