#!/usr/bin/env bash
# The chooser's refusal as a person meets it, with no window manager to activate the chooser again
# after the box: the year typed, Tab to the empty month, Return, OK on "All feilds must have a value.";
# the focus is back in the year box with its text selected, so the year typed next replaces it, and
# the journal opens for the month picked in that year.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
mkdir -p "$E2E_DIR/program"
{ pad_field "Vantrelisk" 50; pad_field "July" 9; printf '\0'; } > "$E2E_DIR/program/Period.cod"
{ for code in 1000 2100 2200 2300 1100 6100 6200; do pad_field "$code" 8; done; } \
    > "$E2E_DIR/program/ChartOfAccounts.cod"
lease_record L1 1 "Laser printer" B01 "First Bank" BR1 D01 Accounts 3 0 01/03/2007 01/03/2010 \
    '$10,000.00' '$0.00' 12 '$332.14' "Straight Line" Yes > "$work/register.lea"

start_lease
open_register "$work/register.lea"

xdotool key alt+r m
chooser=$(wait_window '^Monthly Journal$')
focus "$chooser"
xdotool type --delay 5 2007
xdotool key Tab Return
# The box has the chooser's caption for its title: two windows of that name while it is open.
boxes() { [ "$(xdotool search --onlyvisible --name '^Monthly Journal$' 2>/dev/null | wc -l)" -eq "$1" ]; }
wait_for "no box over the chooser" boxes 2
xdotool key Return
wait_for "the box stayed open" boxes 1
[ -n "$E2E_SHOTS" ] && screenshot "$E2E_SHOTS/lease-chooser-after-box.png" "$chooser"
xdotool type --delay 5 2008
xdotool key Tab Down Down Down Return
journal=$(wait_window '^Lease Monthly Journal ')
name=$(xdotool getwindowname "$journal")
[ "$name" = "Lease Monthly Journal March 2008" ] || fail "the journal opened as '$name'"
close_box "$journal"
wait_no_window '^Lease Monthly Journal '
kill -0 "$E2E_APP" 2>/dev/null || fail "the program ended"
echo "lease chooser end-to-end: passed"
