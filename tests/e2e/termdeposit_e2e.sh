#!/usr/bin/env bash
# The term deposit program as a person uses it: the notice, the empty window, File Open of a hand-made
# two-deposit file through the real dialog, Delete of one, a deposit typed into Term Deposit New, Save
# As and the file's bytes, the selected deposit printed to a PDF, File Exit; then the growth table of
# a deposit of whole years.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

deposit_record() { fixed_record "20 15 7 2 2 10 10 15 15 3" "$@"; }
{
    deposit_record GONE-1 0 5 1 0 01/03/2008 01/03/2009 '$500.00' '$525.58' Yes
    deposit_record KEEP-2 0 10 3 0 01/01/2008 01/01/2011 '$1,000.00' '$1,348.18' Yes
} > "$work/hand.tmd"

"$program" > "$E2E_DIR/app.log" 2>&1 &
E2E_APP=$!
MAIN_TITLE='Vantrelisk Information Technology Term Deposit'
notice=$(wait_window "^$MAIN_TITLE\$")
xdotool search --onlyvisible --name ' - Untitled$' >/dev/null 2>&1 && fail "the window showed before the notice"
focus "$notice"
xdotool key Return
MAIN=$(wait_window "^$MAIN_TITLE - Untitled\$")
[ -n "$E2E_SHOTS" ] && screenshot "$E2E_SHOTS/termdeposit-empty.png" "$MAIN"

open_register "$work/hand.tmd"
# The grid starts at 12,80 px of the client area, below the menu bar; the Interest column begins at
# (2500 + 2000) / 15 px, the first deposit row below the header row.
eval "$(xdotool getwindowgeometry --shell "$MAIN")"
client_top=$((HEIGHT - 5655 / 15))
row1=$((client_top + 80 + 28))
click_at "$MAIN" 340 "$row1"
focus "$MAIN"
xdotool key ctrl+d
focus "$(wait_window '^Delete$')"
xdotool key Return
wait_no_window '^Delete$'

# A deposit typed as a person would: the saving box is switched on with its check box.
focus "$MAIN"
xdotool key ctrl+n
details=$(wait_window '^Vantrelisk Information Technology Term Deposit Details$')
focus "$details"
xdotool type --delay 5 'NEW-3'
xdotool key Tab
xdotool type --delay 5 '6'
xdotool key Tab
xdotool type --delay 5 '2'
xdotool key Tab Tab
xdotool type --delay 5 '1000'
xdotool key Tab
click_at "$details" $((4980 / 15 + 8)) $((1680 / 15 + 8))
xdotool type --delay 5 '100'
[ -n "$E2E_SHOTS" ] && screenshot "$E2E_SHOTS/termdeposit-details.png" "$details"
xdotool key Return
wait_no_window '^Vantrelisk Information Technology Term Deposit Details$'

focus "$MAIN"
xdotool key ctrl+a
choose_file 'Save As' "$work/saved.tmd"
wait_window "^$MAIN_TITLE - $work/saved.tmd\$" > /dev/null
[ -n "$E2E_SHOTS" ] && screenshot "$E2E_SHOTS/termdeposit-register.png" "$MAIN"
today=$(date +%F)
expected_file() {
    deposit_record KEEP-2 0 10 3 0 01/01/2008 01/01/2011 '$1,000.00' '$1,348.18' Yes
    # 1000 and 100 a month at 0.5 % a month for 24 months: 1127.16 + 2543.20.
    deposit_record NEW-3 100 6 2 0 "$(date -d "$today" +%d/%m/%Y)" "$(add_months "$today" 24)" '$1,000.00' \
        '$3,670.36' Yes
}
cmp <(expected_file) "$work/saved.tmd" || fail "the saved file differs: $(od -c "$work/saved.tmd" | head -20)"

# The deposit kept from the file, printed on its own.
pdf="$work/deposit.pdf"
: > "$pdf.old"
click_at "$MAIN" 340 "$row1"
focus "$MAIN"
xdotool key ctrl+p
options=$(wait_window '^Vantrelisk Term Deposit - Print$')
focus "$options"
xdotool key alt+p
wait_no_window '^Vantrelisk Term Deposit - Print$'
print_to_pdf "$pdf"
wait_pdf "$pdf"
printed=$(pdftotext -layout "$pdf" - | tr -s ' ' | sed 's/^ //; s/ $//; /^$/d' | tr -d '\f')
want=$(printf '%s\n' 'Account Number KEEP-2' 'Saving Each Month 0' 'Interest 10' 'Years 3' 'Months 0' \
    'Start Date 01/01/2008' 'Term Date 01/01/2011' 'Account Balance $1,000.00' 'Future Value $1,348.18')
[ "$printed" = "$want" ] || fail "the printout differs:$(diff <(echo "$want") <(echo "$printed"))"

focus "$MAIN"
xdotool key alt+f x
wait_for "File Exit did not end the program" bash -c "! kill -0 $E2E_APP 2>/dev/null"
wait "$E2E_APP" || fail "the program ended with status $?"
E2E_APP=

# Again, for the growth table of the deposit of whole years without a saving.
start_program "$MAIN_TITLE"
open_register "$work/saved.tmd"
click_at "$MAIN" 340 "$row1"
focus "$MAIN"
xdotool key ctrl+m
growth=$(wait_window '^Lease Amortisation$')
[ -n "$E2E_SHOTS" ] && screenshot "$E2E_SHOTS/termdeposit-growth.png" "$growth"
echo "term deposit end-to-end: passed"
