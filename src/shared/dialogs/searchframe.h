#pragma once

#include <functional>

#include "shared/forms/controls.h"
#include "shared/forms/focuscolouring.h"
#include "shared/forms/form.h"
#include "shared/forms/gridcontrol.h"

namespace vantrelisk {

// The search dialog's frame, common to the three programs: caption, OK and Cancel, centring on
// load; key boxes take the focus colouring (ColourOnFocus). Each program adds its key boxes and its search.
class SearchFrame : public Form {
public:
    // Where the buttons sit and how wide the client area is; OK is the default button only in
    // the loan program.
    struct Layout {
        int clientWidth;
        int buttonsLeft;
        bool okIsDefault;
    };

    CommandButton& cmdOK() { return Touch(&cmdOK_); }
    CommandButton& cmdCancel() { return Touch(&cmdCancel_); }

    // The program's search.
    virtual void cmdOK_Click() = 0;
    void cmdCancel_Click() { Unload(); }

protected:
    explicit SearchFrame(const Layout& layout);

    // Creates the program's labels and key boxes, which come before OK and Cancel in tab order.
    virtual void CreateKeyControls() = 0;
    // The lease and term deposit programs' search, once a key is given: on an empty register it does
    // nothing; otherwise, from the top and under the hourglass, the first row that `matches` (reading
    // the grid's current row) is opened by `open` with the normal pointer, "No Lease Found" shows when
    // no row matches, and the dialog unloads.
    void SearchRegister(GridControl& grid, const std::function<bool()>& matches,
                        const std::function<void()>& open);
    // The box of a search without a key.
    static void KeyMissing();

    void CreateControls() override;
    void Form_Load() override { Centre(); }

private:
    Layout layout_;
    CommandButton* cmdOK_ = nullptr;
    CommandButton* cmdCancel_ = nullptr;
};

}  // namespace vantrelisk
