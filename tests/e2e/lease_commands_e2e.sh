#!/usr/bin/env bash
# Editing a saved lease through a double click and through the search dialog, deleting one, saving,
# and the About box from the Help menu.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

# record NUMBER ITEM LEASED-ITEM ACTIVE: one lease record.
record() {
    lease_record "$1" "$2" "$3" ANZ "ANZ Bank" SYD IT "Information Technology" 2 6 01/01/2008 01/07/2010 \
        '$12,000.00' '$2,000.00' 12 '$407.48' "Straight Line" "$4"
}
{ record L1 1 Forklift Yes; record L2 1 Photocopier Yes; record L3 4 Scanner No; } > "$work/three.lea"

start_lease
main=$MAIN
open_register "$work/three.lea"
[ -n "$E2E_SHOTS" ] && screenshot "$E2E_SHOTS/lease-three-leases.png" "$main"

# The centre of the leased-item cell of a register row, in screen pixels: the grid stands 12 px
# from the client's left and 80 px below the menu bar; columns 0 and 1 are 173 px wide; the
# application's fixed font makes the menu bar 18 px and a grid row 19 px high.
eval "$(xdotool getwindowgeometry --shell "$main")"
menu_height=18
row_height=19
cell_x=$((X + 12 + 173 + 40))
cell_y() { echo $((Y + menu_height + 80 + row_height * $1 + row_height / 2)); }

# 1. A double click on the first lease opens it; a new leased item, Add, Yes to the overwrite.
xdotool mousemove "$cell_x" "$(cell_y 1)" click --repeat 2 --delay 80 1
details=$(wait_window '^Lease$')
focus "$details"
xdotool key alt+l
xdotool type --delay 5 "Forklift truck"
xdotool key Return
focus "$(wait_window '^Over Write Lease\?$')"
xdotool key Return
wait_no_window '^Lease$'

# 2. The search dialog finds the second lease by its keys typed in another case.
focus "$main"
xdotool key ctrl+c
search=$(wait_window '^Vantrelisk Information Technology Search$')
focus "$search"
xdotool type "l2"
xdotool key Tab
xdotool type "1"
xdotool key alt+o
details=$(wait_window '^Lease$')
focus "$details"
xdotool key alt+l
xdotool type --delay 5 "Colour photocopier"
xdotool key Return
focus "$(wait_window '^Over Write Lease\?$')"
xdotool key Return
wait_no_window '^Lease$'

# 3. The third lease selected with a click and deleted.
focus "$main"
xdotool mousemove "$cell_x" "$(cell_y 3)" click 1
xdotool key ctrl+d
focus "$(wait_window '^Delete$')"
xdotool key Return
wait_no_window '^Delete$'

# 4. Save writes the two remaining leases in place.
focus "$main"
xdotool key ctrl+s
expected=$(record L1 1 "Forklift truck" Yes; record L2 1 "Colour photocopier" Yes)
wait_for "the saved register" bash -c "[ \"\$(stat -c %s '$work/three.lea')\" -eq 450 ]"
[ "$(cat "$work/three.lea")" == "$expected" ] || fail "the saved register differs:
$(cat "$work/three.lea")"

# 5. Help About, closed with Escape.
focus "$main"
xdotool key alt+h a
about=$(wait_window '^About')
[ -n "$E2E_SHOTS" ] && screenshot "$E2E_SHOTS/lease-about.png" "$about"
focus "$about"
xdotool key Escape
wait_no_window '^About'
# 6. One click on the toolbar's Search picture opens the search dialog and leaves the picture raised.
focus "$main"
xdotool mousemove "$((X + 6960 / 15 + 33))" "$((Y + menu_height + 33))" click 1
search=$(wait_window '^Vantrelisk Information Technology Search$')
[ -n "$E2E_SHOTS" ] && screenshot "$E2E_SHOTS/lease-search.png" "$search"
focus "$search"
xdotool key alt+c
wait_no_window '^Vantrelisk Information Technology Search$'
[ -n "$E2E_SHOTS" ] && screenshot "$E2E_SHOTS/lease-toolbar-after-click.png" "$main"
echo "lease commands end-to-end: passed"
