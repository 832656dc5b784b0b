#pragma once

#include <utility>
#include <vector>

class QWidget;

namespace vantrelisk {
class Form;
}

namespace vantrelisk::test {

// Two controls that the design lays one over the other (a toolbar's raised picture over its
// pressed picture, two lines that draw one sunken rule).
using Overlay = std::pair<const QWidget*, const QWidget*>;

// What a user sees of a loaded form's layout: every visible control lies inside the client area or
// its frame, no two visible controls of one container overlap but the given overlays, and every
// caption fits its control in the control's font.
void ExpectControlsFit(Form& form, const std::vector<Overlay>& overlays = {});

// The given widgets in the order that Tab visits them, starting from the first.
std::vector<QWidget*> TabOrder(const std::vector<QWidget*>& widgets);

}  // namespace vantrelisk::test
