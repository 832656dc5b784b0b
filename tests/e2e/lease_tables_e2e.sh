#!/usr/bin/env bash
# The five reference tables kept through the Tables menu in a fresh program folder, typed as a
# person would, and their files checked byte for byte.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
mkdir -p "$E2E_DIR/program"
tables="$E2E_DIR/program"

start_lease
main=$MAIN

# open_table KEYS TITLE: a Tables menu item chosen with the keyboard; $form is then its window.
open_table() {
    focus "$main"
    xdotool key alt+t
    xdotool key $1
    form=$(wait_window "^$2\$")
    focus "$form"
}
shot() { [ -z "$E2E_SHOTS" ] || screenshot "$E2E_SHOTS/$1.png" "$form"; }

# Banks: the first code typed in lower case turns upper case as it is typed; the second is inactive.
open_table n Bank
xdotool type --delay 5 "anz"
shot table-bank-typing
xdotool key Tab
xdotool type --delay 5 "ANZ Bank"
xdotool key Return
xdotool type --delay 5 "CBA"
xdotool key Tab
xdotool type --delay 5 "Commonwealth"
xdotool key Tab Right Return          # the Active choice to No, then Add
shot table-bank
xdotool key alt+s
wait_no_window '^Bank$'

open_table b Branch
xdotool type --delay 5 "syd"
xdotool key Tab
xdotool type --delay 5 "Sydney"
xdotool key Tab
xdotool type --delay 5 "GL1"
xdotool key Return
shot table-branch
xdotool key alt+s
wait_no_window '^Branch$'

# The branch from the drop-down list: the arrow has the focus, Down drops the list, Space picks.
open_table d Department
xdotool key Down
shot table-department-list
xdotool key space
click_at "$form" 130 118               # into the department code box
xdotool type --delay 5 "acc"
xdotool key Tab
xdotool type --delay 5 "Accounts"
xdotool key Tab
xdotool type --delay 5 "4100"
xdotool key Return
shot table-department
xdotool key alt+s
wait_no_window '^Department$'

open_table a 'Accounting Period'
xdotool type --delay 5 "Acme Leasing"
xdotool key Tab
xdotool type --delay 5 "July"
shot table-period
xdotool key Return                     # Save, the default button
wait_no_window '^Accounting Period$'

codes=(1000 2100 2200 3000 1100 5000 6000)
open_table 'Up Return' 'Chart Of Accounts'   # the last item of the menu
for code in "${codes[@]}"; do
    xdotool type --delay 5 "$code"
    xdotool key Tab
done
shot table-chart
xdotool key alt+s
wait_no_window '^Chart Of Accounts$'

expect_file() {
    local name=$1
    shift
    cmp <("$@") "$tables/$name" || fail "$name differs from what was typed"
}
bank_file() {
    pad_field ANZ 6; pad_field "ANZ Bank" 30; pad_field Yes 3; printf '\r'
    pad_field CBA 6; pad_field Commonwealth 30; pad_field No 3; printf '\r'
    pad_field "" 39; printf '\r'
}
branch_file() {
    pad_field SYD 6; pad_field Sydney 30; pad_field GL1 6; pad_field Yes 3; printf '\r'
    pad_field "" 45; printf '\r'
}
department_file() {
    pad_field SYD 6; pad_field ACC 6; pad_field Accounts 30; pad_field 4100 6; pad_field Yes 3; printf '\r'
    pad_field "" 51; printf '\r'
}
period_file() { pad_field "Acme Leasing" 50; pad_field July 9; printf '\0'; }
chart_file() { local code; for code in "${codes[@]}"; do pad_field "$code" 8; done; }
expect_file Bank.cod bank_file
expect_file Branch.cod branch_file
expect_file Departme.cod department_file
expect_file Period.cod period_file
expect_file ChartOfAccounts.cod chart_file

# Shown again, the bank form reads its file again; nothing changed, so Cancel closes it at once.
open_table n Bank
shot table-bank-reopened
click_at "$form" 468 80               # Cancel (Alt+C is also Clear's)
wait_no_window '^Bank$'
echo "lease tables end-to-end: passed"
