#!/usr/bin/env bash
# A lease typed in as a person would: bank and department picked from their lists, Add, File Save.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
mkdir -p "$E2E_DIR/program"
{
    pad_field "ANZ" 6; pad_field "ANZ Bank" 30; pad_field "Yes" 3; printf '\r'
    pad_field "OLD" 6; pad_field "Closed Bank" 30; pad_field "No" 3; printf '\r'
    pad_field "" 39; printf '\r'
} > "$E2E_DIR/program/Bank.cod"
{
    pad_field "SYD" 6; pad_field "IT" 6; pad_field "Information Technology" 30; pad_field "GL1" 6; pad_field "Yes" 3; printf '\r'
    pad_field "" 51; printf '\r'
} > "$E2E_DIR/program/Departme.cod"

start_lease
main=$MAIN
xdotool key ctrl+n
details=$(wait_window '^Lease$')
focus "$details"

type_lease L100 1 Forklift 2 6 12000 2000 12
[ -n "$E2E_SHOTS" ] && screenshot "$E2E_SHOTS/lease-entry.png" "$details"
xdotool key Return                     # Add, the default button
wait_no_window '^Lease$'

focus "$main"
xdotool key ctrl+s
choose_file 'Save As' "$work/one.lea"
wait_window "^Vantrelisk Information Technology Lease - $work/one.lea\$" > /dev/null
wait_for "the saved file" test -s "$work/one.lea"

today=$(date +%d/%m/%Y)
term=$(add_months "$(date +%Y-%m-%d)" 30)
expected=$(lease_record L100 1 Forklift ANZ "ANZ Bank" SYD IT "Information Technology" 2 6 "$today" "$term" \
    '$12,000.00' '$2,000.00' 12 '$407.48' "Straight Line" Yes)
actual=$(cat "$work/one.lea")
[ "$(stat -c %s "$work/one.lea")" -eq 225 ] || fail "the file holds $(stat -c %s "$work/one.lea") bytes"
[ "$actual" == "$expected" ] || fail "the record differs:
expected [$expected]
actual   [$actual]"
echo "lease entry end-to-end: passed"
