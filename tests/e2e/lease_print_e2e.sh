#!/usr/bin/env bash
# Printing the register's active leases as a person does: a lease clicked in the grid, File Print,
# "Print All" and "Print Active" in the print options dialog, then printing to a PDF file through the
# real printer dialog. The PDF holds the active leases' blocks in register order, two to a page.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

lease() {
    lease_record "$1" "$2" "Laser printer $2" B01 "First Bank" BR1 D01 Accounts 5 0 01/03/2008 01/03/2013 \
        12000 1000 7.5 228.33 "Straight Line" "$3"
}
# A lease's block as printed: the labels end in the blanks that separate them from the text.
block() {
    printf '%s\n' "Lease Number    $1" "Item Number    $2" "Leased Item    Laser printer $2" \
        "Bank Code    B01" "Bank Name    First Bank" "Branch Code     BR1" "Department Code     D01" \
        "Department Name     Accounts" "Lease Term    5  Years" "Lease Term Months    0  Months" \
        "Start Date     01/03/2008" "Term Date    01/03/2013" "Lease Value    12000" \
        "Residual Value     1000" "Interest Rate     7.5  %" "Monthly Installment     228.33" \
        "Amortisation Method    Straight Line"
}
{
    lease L1 101 Yes
    lease L2 102 No
    lease L3 103 Yes
    lease L4 104 Yes
    lease L5 105 No
    lease L6 106 Yes
    lease L7 107 Yes
} > "$work/register.lea"
pdf="$work/active leases.pdf"
# A name that begins with the PDF's opens the output box's completion list while its path is typed.
: > "$pdf.old"

start_lease
main=$MAIN
open_register "$work/register.lea"

# The client area (5655 twips high) lies below the menu bar; its grid starts at 12,80 px. The point
# is in the Leased Item column of the first lease row, below the header row.
eval "$(xdotool getwindowgeometry --shell "$main")"
client_top=$((HEIGHT - 5655 / 15))
click_at "$main" 262 $((client_top + 80 + 28))
focus "$main"
xdotool key ctrl+p
options=$(wait_window '^Vantrelisk Lease - Print$')
focus "$options"
# Clicked, not typed: Alt+C is also the Cancel button's key, and the only one while the second frame
# is still disabled. The options sit at 360,840 and 360,1680 twips.
click_at "$options" 32 64
click_at "$options" 32 120
[ -n "$E2E_SHOTS" ] && screenshot "$E2E_SHOTS/lease-print-options.png" "$options"
xdotool key alt+p
wait_no_window '^Vantrelisk Lease - Print$'

print_to_pdf "$pdf" "${E2E_SHOTS:+$E2E_SHOTS/lease-printer-dialog.png}"
wait_pdf "$pdf"
[ -n "$E2E_SHOTS" ] && pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$pdf" "$E2E_SHOTS/lease-printed-page"

pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
[ "$pages" = 3 ] || fail "five active leases printed on $pages pages, not 3"
# Read at the page model's pitch for 12 point lines, 7.2 pt a column, so that blanks count as printed.
page_text() { pdftotext -fixed 7.2 -f "$1" -l "$1" "$pdf" - | tr -d '\f' | sed 's/^ *//; s/ *$//; /^$/d'; }
expected=("$(block L1 101; block L3 103)" "$(block L4 104; block L6 106)" "$(block L7 107)")
for page in 1 2 3; do
    actual=$(page_text "$page")
    [ "$actual" = "${expected[page - 1]}" ] ||
        fail "page $page differs:$(diff <(echo "${expected[page - 1]}") <(echo "$actual"))"
done

focus "$main"
xdotool key alt+f x
wait_for "File Exit did not end the program" bash -c "! kill -0 $E2E_APP 2>/dev/null"
wait "$E2E_APP" || fail "the program ended with status $?"
E2E_APP=
echo "lease print end-to-end: passed"
