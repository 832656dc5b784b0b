#!/usr/bin/env bash
# The lease program as a person starts it: the notice, the empty window, Save As and Open through the
# real file dialog, File Exit.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

"$program" > "$E2E_DIR/app.log" 2>&1 &
E2E_APP=$!

notice=$(wait_window '^Vantrelisk Information Technology Lease$')
xdotool search --onlyvisible --name ' - Untitled$' >/dev/null 2>&1 && fail "the window showed before the notice"
focus "$notice"
xdotool key Return
main=$(wait_window '^Vantrelisk Information Technology Lease - Untitled$')
[ -n "$E2E_SHOTS" ] && screenshot "$E2E_SHOTS/lease-empty.png" "$main"

# A name that begins with the register's opens the name box's completion list while its path is typed.
: > "$work/register.lea.old"
focus "$main"
xdotool key ctrl+a
choose_file 'Save As' "$work/register.lea"
wait_window "^Vantrelisk Information Technology Lease - $work/register.lea\$" > /dev/null
[ -f "$work/register.lea" ] || fail "Save As wrote no file"
[ "$(stat -c %s "$work/register.lea")" -eq 0 ] || fail "an empty register is not an empty file"

focus "$main"
xdotool key ctrl+o
choose_file Open "$work/register.lea"
wait_window "^Vantrelisk Information Technology Lease - $work/register.lea\$" > /dev/null

# A typed name that does not exist reaches the program's own test and its box.
focus "$main"
xdotool key ctrl+o
choose_file Open "$work/missing.lea"
focus "$(wait_window '^Lease File Only$')"
xdotool key Return
wait_no_window '^Lease File Only$'
wait_window "^Vantrelisk Information Technology Lease - $work/register.lea\$" > /dev/null

focus "$main"
xdotool key alt+f x
wait_for "File Exit did not end the program" bash -c "! kill -0 $E2E_APP 2>/dev/null"
wait "$E2E_APP" || fail "the program ended with status $?"
E2E_APP=
echo "lease file end-to-end: passed"
