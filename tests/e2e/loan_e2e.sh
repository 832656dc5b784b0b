#!/usr/bin/env bash
# The loan program as a person uses it: Open of a hand-made file, the search by a lower-case code,
# Delete, Save As, Print to a PDF; a loan typed into the details form with its repayment table, its
# Quarterly row chosen and saved; a query by example; File Exit.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

loan_record() { fixed_record "15 11 3 6 6 11 6 6 11 11 12 12 3" "$@"; }
blank_record() { loan_record "" "" "" "" "" "" "" "" "" "" "" "" ""; }
{
    loan_record CAR 900 5 40 6 360 60 5 540 Monthly '$17.40' '$208.80' Yes
    loan_record BOAT 2000 3 50 7 1000 50 7 1000 Weekly '$14.22' '$741.54' Yes
    blank_record
} > "$work/two.loa"
[ "$(stat -c %s "$work/two.loa")" = 342 ] || fail "the hand-made file is not 3 records"

start_program 'Vantrelisk Information Technology Loan'
main=$MAIN
open_register "$work/two.loa"
[ -n "$E2E_SHOTS" ] && screenshot "$E2E_SHOTS/loan-two-loans.png" "$main"

# The centre of a cell of column 1 of a register row, in screen pixels: the grid stands 16 px from the
# client's left and 88 px below the menu bar (18 px); column 0 is 133 px wide and a row 19 px high.
eval "$(xdotool getwindowgeometry --shell "$main")"
cell_x=$((X + 16 + 133 + 40))
cell_y() { echo $((Y + 18 + 88 + 19 * $1 + 9)); }

details_title='^Vantrelisk Information Technology - Loan Details$'

# contains WHAT TEXT ITEM...: fails unless TEXT holds every ITEM.
contains() {
    local what=$1 text=$2 item
    shift 2
    for item in "$@"; do grep -qF -- "$item" <<< "$text" || fail "$what lacks '$item': $text"; done
}

# Grid > New, with the focus in the details form; $details is then the form.
new_loan() {
    focus "$main"
    xdotool key ctrl+n
    details=$(wait_window "$details_title")
    focus "$details"
}

# 1. The search dialog finds CAR by its code in lower case; Enter presses OK; the details form opens.
xdotool key ctrl+c
focus "$(wait_window '^Vantrelisk Information Technology Search$')"
xdotool type "car"
xdotool key Return
details=$(wait_window "$details_title")
focus "$details"
[ -n "$E2E_SHOTS" ] && screenshot "$E2E_SHOTS/loan-details-car.png" "$details"
xdotool key alt+c
wait_no_window "$details_title"

# 2. BOAT selected with a click and deleted.
focus "$main"
xdotool mousemove "$cell_x" "$(cell_y 2)" click 1
xdotool key ctrl+d
focus "$(wait_window '^Delete$')"
xdotool key alt+y
wait_no_window '^Delete$'

# 3. Save As, and the file's bytes: CAR and the blank record.
focus "$main"
xdotool key ctrl+a
choose_file 'Save As' "$work/one.loa"
wait_window "^Vantrelisk Information Technology Loan - $work/one.loa\$" > /dev/null
wait_for "one.loa not written" test -s "$work/one.loa"
cmp -s "$work/one.loa" <(loan_record CAR 900 5 40 6 360 60 5 540 Monthly '$17.40' '$208.80' Yes; blank_record) ||
    fail "one.loa holds $(od -c "$work/one.loa" | head -20)"

# 4. The selected loan printed to a PDF.
focus "$main"
xdotool mousemove "$cell_x" "$(cell_y 1)" click 1
xdotool key ctrl+p
focus "$(wait_window '^Vantrelisk Loan - Print$')"
xdotool key alt+p
print_to_pdf "$work/car.pdf"
wait_pdf "$work/car.pdf"
# Blanks squeezed: pdftotext's layout does not keep every run of blanks.
contains "the printout" "$(pdftotext -layout "$work/car.pdf" - | tr -s ' ')" "Loan Description CAR" \
    "Loan Principal 900.00" "Loan Term 5 Years" "Fixed Interst PA 5 Percent" 'Yearly Payment $208.80' \
    "Active Yes"

# 5. Grid > New: the worked loan typed with Enter between the boxes, the Quarterly cell clicked, OK.
new_loan
xdotool type "HOME1"
for text in 900 3 40 6 "" "" 5 ""; do
    xdotool key Return
    [ -n "$text" ] && xdotool type --delay 5 "$text"
done
xdotool key Return
# The Quarterly row's cells: 4560 + 4 * 360 twips down, from 1680 twips across.
click_at "$details" $((1680 / 15 + 50)) $(((4560 + 4 * 360) / 15 + 12))
[ -n "$E2E_SHOTS" ] && screenshot "$E2E_SHOTS/loan-details-worked.png" "$details"
xdotool key alt+o
wait_no_window "$details_title"
focus "$main"
xdotool key ctrl+a
choose_file 'Save As' "$work/two-saved.loa"
wait_for "two-saved.loa not written" test -s "$work/two-saved.loa"
[ "$(stat -c %s "$work/two-saved.loa")" = 342 ] || fail "two-saved.loa is not 3 records"
contains "the new loan" "$(tail -c +115 "$work/two-saved.loa" | head -c 114)" HOME1 Quarterly '$81.74' '$326.98'

# 6. A query by example on a term of 3 years keeps HOME1 alone; Save writes it over the file.
new_loan
# The term box, then the two rate boxes emptied of their "0"; clicks, since Enter or Tab would let
# the split fill the other boxes.
click_at "$details" $(((120 + 6840) / 15 + 10)) $(((720 + 360) / 15 + 9))
xdotool type "3"
for left in 120 4740; do
    click_at "$details" $(((left + 1680) / 15 + 10)) $(((1680 + 1320) / 15 + 9))
    xdotool key End BackSpace
done
[ -n "$E2E_SHOTS" ] && screenshot "$E2E_SHOTS/loan-query.png" "$details"
xdotool key alt+q
wait_no_window "$details_title"
focus "$main"
xdotool key ctrl+s
wait_for "the query's register not saved" test "$(stat -c %s "$work/two-saved.loa")" = 228
head -c 114 "$work/two-saved.loa" | grep -qF HOME1 || fail "the saved register does not hold HOME1"

# 7. File Exit ends the program.
focus "$main"
xdotool key alt+f
xdotool key x
wait_for "the program did not end" bash -c "! kill -0 $E2E_APP 2>/dev/null"
