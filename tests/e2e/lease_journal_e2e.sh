#!/usr/bin/env bash
# The monthly journal as a person makes it: a register of three leases opened, Reports > Monthly
# Journal, a year typed and a month picked, Enter; the journal window, printed through the real printer
# dialog to a PDF that holds the caption, the account codes, one line per included lease and the totals.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
mkdir -p "$E2E_DIR/program"
{ pad_field "Vantrelisk" 50; pad_field "July" 9; printf '\0'; } > "$E2E_DIR/program/Period.cod"
# Leased assets, current and non-current liability, clearing, asset amortisation, amortisation
# expense, interest expense.
{ for code in 1000 2100 2200 2300 1100 6100 6200; do pad_field "$code" 8; done; } \
    > "$E2E_DIR/program/ChartOfAccounts.cod"

# $10,000 at 12 % from March 2007 to March 2010, $332.14 a month: in January 2008 its eleventh month.
lease() {
    lease_record "$1" 1 "$2" B01 "First Bank" BR1 D01 Accounts 3 0 01/03/2007 01/03/2010 \
        '$10,000.00' '$0.00' 12 '$332.14' "$3" "$4"
}
{
    lease L1 "Laser printer" "Straight Line" Yes
    lease L2 "Old scanner" "Straight Line" No
    lease L3 "Server rack" "Reducing Balance" Yes
} > "$work/register.lea"
pdf="$work/journal.pdf"

start_lease
main=$MAIN
open_register "$work/register.lea"

xdotool key alt+r m
chooser=$(wait_window '^Monthly Journal$')
focus "$chooser"
# The year box has the focus with its design text selected.
xdotool type --delay 5 2008
xdotool key Tab Down
[ -n "$E2E_SHOTS" ] && screenshot "$E2E_SHOTS/lease-journal-chooser.png" "$chooser"
xdotool key Return
journal=$(wait_window '^Lease Monthly Journal January 2008$')
window_gone '^Monthly Journal$' || fail "the chooser stayed open after the journal was built"
[ -n "$E2E_SHOTS" ] && screenshot "$E2E_SHOTS/lease-journal.png" "$journal"

focus "$journal"
xdotool key alt+p
print_to_pdf "$pdf" "${E2E_SHOTS:+$E2E_SHOTS/lease-journal-printer-dialog.png}"
wait_pdf "$pdf"
[ -n "$E2E_SHOTS" ] && pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$pdf" "$E2E_SHOTS/lease-journal-page"

pdfinfo "$pdf" | grep -q '^Page size:.*842 x 595' || fail "the journal is not on a landscape A4 page: $(pdfinfo "$pdf" | grep 'Page size')"
text=$(pdftotext -layout "$pdf" - | sed 's/  */ /g; s/^ //; s/ $//')
expect_line() { grep -qxF -- "$1" <<< "$text" || fail "no printed line '$1' in: $text"; }
expect_line 'Lease Monthly Journal January 2008'
expect_line '2100 6200 2300 6100 1100'
expect_line 'Lease No. Item No. Leased Item Branch Department Bank Liability Interest Clearing Amortise Expense Lease Asset'
expect_line 'L1 1 Laser printer BR1 D01 B01 $256.43 $75.71 -$332.14 $277.78 -$277.78'
expect_line 'L3 1 Server rack BR1 D01 B01 $256.43 $75.71 -$332.14 $256.43 -$256.43'
expect_line 'Totals $512.85 $151.43 -$664.28 $534.21 -$534.21'
grep -q 'L2' <<< "$text" && fail "the inactive lease was printed"

close_box "$journal"
wait_no_window '^Lease Monthly Journal January 2008$'
kill -0 "$E2E_APP" 2>/dev/null || fail "the program ended"
echo "lease journal end-to-end: passed"
