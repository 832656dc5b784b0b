# Helpers for driving a program under Xvfb with xdotool. Every wait is bounded.
set -euo pipefail

e2e_start_display() {
    E2E_DIR=$(mktemp -d)
    exec 9> "$E2E_DIR/display"
    Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp > "$E2E_DIR/xvfb.log" 2>&1 &
    E2E_XVFB=$!
    local i
    # A loaded machine can take seconds to start the server; without it the program would abort.
    for i in $(seq 1 400); do
        [ -s "$E2E_DIR/display" ] && break
        sleep 0.05
    done
    [ -s "$E2E_DIR/display" ] || { echo "FAIL: Xvfb did not start" >&2; cat "$E2E_DIR/xvfb.log" >&2; exit 1; }
    export DISPLAY=":$(head -n1 "$E2E_DIR/display")"
    export HOME="$E2E_DIR/home" XDG_RUNTIME_DIR="$E2E_DIR/run" QT_QPA_PLATFORM=xcb
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    trap e2e_stop EXIT
}

e2e_stop() {
    [ -n "${E2E_APP:-}" ] && kill "$E2E_APP" 2>/dev/null || true
    kill "$E2E_XVFB" 2>/dev/null || true
    rm -rf "$E2E_DIR"
}

fail() {
    echo "FAIL: $*" >&2
    [ -n "${E2E_SHOTS:-}" ] && import -window root "$E2E_SHOTS/failure-$(date +%s).png" 2>/dev/null || true
    exit 1
}

# Waits (at most 10 s) for a visible window whose name matches; prints its id.
wait_window() {
    local pattern=$1 i id
    for i in $(seq 1 200); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1) || true
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.05
    done
    fail "no window named '$pattern'"
}

# Waits (at most 10 s) until no visible window's name matches; false if one still does.
window_gone() {
    local pattern=$1 i
    for i in $(seq 1 200); do
        xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    return 1
}

wait_no_window() { window_gone "$1" || fail "window '$1' still open"; }

# Waits (at most 10 s) for a condition given as a command.
wait_for() {
    local what=$1 i
    shift
    for i in $(seq 1 200); do
        "$@" && return 0
        sleep 0.05
    done
    fail "$what"
}

focus() { xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; }

# Types TEXT over what the focused box holds and leaves the box with Tab, as a person does in a box
# that may open a file-name completion list: Tab closes the list (which would take a Return) and,
# with the focus gone, keeps a late one from opening.
type_into_box() {
    xdotool key ctrl+a
    xdotool type --delay 5 "$1"
    xdotool key Tab
}

# choose_file TITLE PATH: names PATH in the file dialog titled TITLE and accepts it. After the name
# box comes the file type list, which leaves Return to the default button. The steps are taken again
# (at most three times) while the dialog stays open, as when a busy machine dropped their keys.
choose_file() {
    local pattern="^$1\$" try id
    for try in 1 2 3; do
        id=$(wait_window "$pattern")
        [ "$try" = 1 ] || echo "the dialog '$1' is still open: its steps again" >&2
        focus "$id"
        xdotool key alt+n # the name box
        type_into_box "$2"
        xdotool key Return
        window_gone "$pattern" && return 0
    done
    fail "the dialog '$1' did not take $2"
}

# print_to_pdf PATH [SCREENSHOT]: in the open printer dialog, chooses "Print to File (PDF)" (the last
# entry of the printer list, after the system's printers), names PATH and presses Print by its key
# (Return would press the "..." button that follows the output box). Taken again like choose_file.
print_to_pdf() {
    local try id
    for try in 1 2 3; do
        id=$(wait_window '^Print$')
        [ "$try" = 1 ] || echo "the printer dialog is still open: its steps again" >&2
        focus "$id"
        xdotool key alt+n End alt+f
        type_into_box "$1"
        [ -n "${2:-}" ] && [ "$try" = 1 ] && screenshot "$2" "$id"
        xdotool key alt+p
        window_gone '^Print$' && return 0
    done
    fail "the printer dialog did not print to $1"
}

screenshot() { import -window "${2:-root}" "$1"; }

# Fixed-width text fields for record files: pad_field TEXT WIDTH.
pad_field() { printf "%-${2}.${2}s" "$1"; }

# e2e_unprivileged PROGRAM [SCREENSHOTS]: as root, runs the calling script again as the user nobody
# and exits with its status: root ignores file modes. The program, the close box client and the
# scripts are copied where nobody can reach them; the screenshots are copied back. Not root: returns.
e2e_unprivileged() {
    [ "$(id -u)" -eq 0 ] || return 0
    local stage status=0
    stage=$(mktemp -d)
    chmod 755 "$stage"
    cp "$(dirname "$0")"/*.sh "$stage/"
    mkdir "$stage/bin" "$stage/shots"
    cp "$1" "$stage/bin/"
    [ -n "${E2E_CLOSEBOX:-}" ] && cp "$E2E_CLOSEBOX" "$stage/bin/"
    chown nobody "$stage/shots"
    setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups -- \
        env -i PATH=/usr/bin:/bin ${E2E_CLOSEBOX:+E2E_CLOSEBOX="$stage/bin/$(basename "$E2E_CLOSEBOX")"} \
        bash "$stage/$(basename "$0")" "$stage/bin/$(basename "$1")" "$stage/shots" || status=$?
    if [ -n "${2:-}" ]; then cp "$stage"/shots/* "$2/" 2>/dev/null || true; fi
    rm -rf "$stage"
    exit "$status"
}

# e2e_begin PROGRAM [SCREENSHOTS]: a display of its own and an empty work folder ($work).
e2e_begin() {
    program=$1
    E2E_SHOTS=${2:-}
    e2e_start_display
    work="$E2E_DIR/work"
    mkdir -p "$work"
}

# start_program TITLE: starts the program (a copy in $E2E_DIR/program, with the reference tables
# placed there, when that folder exists) and answers its start-up notice, titled TITLE; $MAIN is then
# the main window, whose caption is TITLE, " - " and the file's path or "Untitled".
start_program() {
    local run=$program
    MAIN_TITLE=$1
    if [ -d "$E2E_DIR/program" ]; then
        cp "$program" "$E2E_DIR/program/"
        run="$E2E_DIR/program/$(basename "$program")"
    fi
    "$run" > "$E2E_DIR/app.log" 2>&1 &
    E2E_APP=$!
    focus "$(wait_window "^$MAIN_TITLE\$")"
    xdotool key Return
    MAIN=$(wait_window "^$MAIN_TITLE - Untitled\$")
    focus "$MAIN"
}

start_lease() { start_program 'Vantrelisk Information Technology Lease'; }

# Opens a register through File Open and the real file dialog.
open_register() {
    focus "$MAIN"
    xdotool key ctrl+o
    choose_file Open "$1"
    wait_window "^$MAIN_TITLE - $1\$" > /dev/null
    focus "$MAIN"
}

# add_months YYYY-MM-DD N: the same day N months on, clamped to the end of a shorter month; prints dd/MM/yyyy.
add_months() {
    local year month day total last
    IFS=- read -r year month day <<< "$1"
    total=$((10#$year * 12 + 10#$month - 1 + $2))
    year=$((total / 12))
    month=$((total % 12 + 1))
    last=$(date -d "$(printf '%04d-%02d-01' "$year" "$month") +1 month -1 day" +%d)
    [ $((10#$day)) -gt $((10#$last)) ] && day=$last
    printf '%02d/%02d/%04d' $((10#$day)) "$month" "$year"
}

# fixed_record "WIDTHS" FIELD...: one record of a register file from its field texts, each padded
# with blanks or cut to its width, ending in a carriage return.
fixed_record() {
    local widths=($1) i
    shift
    [ $# -eq ${#widths[@]} ] || fail "a record of ${#widths[@]} fields, not $#"
    for i in "${!widths[@]}"; do printf '%-*.*s' "${widths[i]}" "${widths[i]}" "${@:i+1:1}"; done
    printf '\r'
}

# One lease record (225 bytes) from its 18 field texts.
lease_record() { fixed_record "15 6 30 6 30 6 6 30 2 2 10 10 15 15 7 15 16 3" "$@"; }

# Types a lease into the entry form that has the focus, as a person would, with the first active
# bank and department picked from their lists: type_lease NUMBER ITEM LEASED-ITEM YEARS MONTHS
# VALUE RESIDUAL RATE. The start date stays today; Add is left to the caller.
type_lease() {
    xdotool type --delay 5 "$1"
    xdotool key Tab
    xdotool type "$2"
    xdotool key Tab
    xdotool type --delay 5 "$3"
    xdotool key alt+b Down space
    xdotool key alt+d Down space
    xdotool type "$4"
    xdotool key Tab
    xdotool type "$5"
    xdotool key Tab Tab
    xdotool type --delay 5 "$6"
    xdotool key Tab Tab
    xdotool type --delay 5 "$7"
    xdotool key Tab Tab
    xdotool type --delay 5 "$8"
}

# Presses a window's close box: without a window manager, the close request is sent to the window
# by a small X client (E2E_CLOSEBOX, set by the test).
close_box() { "${E2E_CLOSEBOX:?the close box client is not set}" "$1"; }

# Clicks at a point given in pixels from a window's top left corner.
click_at() { xdotool mousemove --sync --window "$1" "$2" "$3" click 1; }

# A PDF is complete once its trailer is written and poppler can read it.
pdf_complete() { [ -s "$1" ] && tail -c 64 "$1" | grep -qa '%%EOF' && pdfinfo "$1" > /dev/null 2>&1; }

# Waits (at most 10 s) for a complete PDF file.
wait_pdf() { wait_for "no complete PDF at $1" pdf_complete "$1"; }
