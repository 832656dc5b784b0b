#!/usr/bin/env bash
# A lease typed in, selected with a click and amortised with the toolbar's Amortise picture; the
# schedule window is closed with its close box, and Ctrl+M shows it again.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
mkdir -p "$E2E_DIR/program"
{ pad_field "Vantrelisk" 50; pad_field "July" 9; printf '\0'; } > "$E2E_DIR/program/Period.cod"
{ pad_field "WBC" 6; pad_field "Westpac" 30; pad_field "Yes" 3; printf '\r'; pad_field "" 39; printf '\r'; } \
    > "$E2E_DIR/program/Bank.cod"
{ pad_field "MEL" 6; pad_field "FIN" 6; pad_field "Finance" 30; pad_field "GL2" 6; pad_field "Yes" 3; printf '\r'
  pad_field "" 51; printf '\r'; } > "$E2E_DIR/program/Departme.cod"

start_lease
main=$MAIN
xdotool key ctrl+n
details=$(wait_window '^Lease$')
focus "$details"
type_lease L200 1 Photocopier 3 0 25000 5000 7.5
xdotool key Return
wait_no_window '^Lease$'

# The leased item of row 1 (grid geometry as in the commands script), then the fifth picture.
focus "$main"
eval "$(xdotool getwindowgeometry --shell "$main")"
menu_height=18
xdotool mousemove "$((X + 12 + 173 + 40))" "$((Y + menu_height + 80 + 19 + 9))" click 1
xdotool mousemove "$((X + 8040 / 15 + 33))" "$((Y + menu_height + 33))" click 1
schedule=$(wait_window '^Lease Amortisation$')
[ -n "$E2E_SHOTS" ] && screenshot "$E2E_SHOTS/lease-amortise.png" "$schedule"
close_box "$schedule"
wait_no_window '^Lease Amortisation$'

# The lease is still selected: Lease Amortise (Ctrl+M) shows its schedule again.
focus "$main"
xdotool key ctrl+m
schedule=$(wait_window '^Lease Amortisation$')
close_box "$schedule"
wait_no_window '^Lease Amortisation$'
kill -0 "$E2E_APP" 2>/dev/null || fail "the program ended"
echo "lease amortise end-to-end: passed"
