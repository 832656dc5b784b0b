#!/usr/bin/env bash
# Files the user may only read, or not read at all, as an ordinary user (run as nobody under root):
# a read-only register opens and its Save is refused; an unreadable register is refused and the
# open one stays; an unreadable bank table is never saved over. Every file stays byte for byte.
source "$(dirname "$0")/lib.sh"
e2e_unprivileged "$@"
e2e_begin "$@"
[ "$(id -u)" -ne 0 ] || fail "runs as root, where file modes mean nothing"
mkdir -p "$E2E_DIR/program"
tables="$E2E_DIR/program"
shot() { [ -z "$E2E_SHOTS" ] || screenshot "$E2E_SHOTS/$1.png" "$2"; }

# Answers the box titled TITLE with Return once it shows.
answer_box() {
    focus "$(wait_window "^$1\$")"
    xdotool key Return
    wait_no_window "^$1\$"
}

lease_record L1 1 Desk ANZ 'ANZ Bank' SYD IT Information 3 0 01/07/2007 01/07/2010 \
    '$10,000.00' '$0.00' 7 '$308.77' 'Straight Line' Yes > "$work/kept.lea"
lease_record L2 1 Chair ANZ 'ANZ Bank' SYD IT Information 1 0 01/07/2007 01/07/2008 \
    '$1,200.00' '$0.00' 6 '$103.28' 'Straight Line' No >> "$work/kept.lea"
cp "$work/kept.lea" "$work/kept.copy"
chmod 444 "$work/kept.lea"
cp "$work/kept.lea" "$work/locked.lea"
chmod 000 "$work/locked.lea"
printf '%-6s%-30s%-3s\r%39s\r' ANZ 'ANZ Bank' Yes '' > "$tables/Bank.cod"
cp "$tables/Bank.cod" "$work/Bank.copy"
chmod 000 "$tables/Bank.cod"

start_lease
main=$MAIN
open_register "$work/kept.lea"
shot protected-register "$main"

# Save onto the read-only register: the box names the file, which is left as it was.
xdotool key ctrl+s
box=$(wait_window '^Vantrelisk Lease$')
shot protected-save-refused "$box"
answer_box 'Vantrelisk Lease'
cmp -s "$work/kept.lea" "$work/kept.copy" || fail "the read-only register was changed"
wait_window "^$MAIN_TITLE - $work/kept.lea\$" > /dev/null

# Open of an unreadable register: refused with the box; the open register and its caption stay.
focus "$main"
xdotool key ctrl+o
choose_file Open "$work/locked.lea"
answer_box 'Vantrelisk Lease'
wait_window "^$MAIN_TITLE - $work/kept.lea\$" > /dev/null

# The bank table cannot be read: "An error." on loading, and Save refuses to write over it.
focus "$main"
xdotool key alt+t n
answer_box Error
form=$(wait_window '^Bank$')
focus "$form"
xdotool type --delay 5 "NAB"
xdotool key Tab
xdotool type --delay 5 "National"
xdotool key Return
xdotool key alt+s
box=$(wait_window '^Error$')
shot protected-table-refused "$box"
answer_box Error
close_box "$form"
focus "$(wait_window '^Save\?$')"
xdotool key alt+y                           # Yes: the save is refused again, and the form closes
answer_box Error
wait_no_window '^Bank$'
chmod 600 "$tables/Bank.cod"
cmp -s "$tables/Bank.cod" "$work/Bank.copy" || fail "the unreadable bank table was written over"

focus "$main"
xdotool key alt+f x
wait_for "File Exit did not end the program" bash -c "! kill -0 $E2E_APP 2>/dev/null"
E2E_APP=
echo "lease protected files end-to-end: passed"
