#!/usr/bin/env bash
# unprivileged.sh BINARY...: runs the file-permission tests (*Permission*) of each test binary as the
# user nobody. Root ignores file modes, so those tests skip themselves under root; this pass runs
# them where CI runs as root. The binaries are copied where nobody can reach them. Not root: the
# ordinary pass has run them already (exit 77, skipped).
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
    echo "not root: the permission tests ran in the ordinary pass"
    exit 77
fi
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
chmod 755 "$stage"
mkdir "$stage/home"
chown nobody "$stage/home"
chmod 700 "$stage/home"
status=0
for binary in "$@"; do
    name=$(basename "$binary")
    cp "$binary" "$stage/$name"
    log="$stage/$name.log"
    setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups -- \
        env -i PATH=/usr/bin:/bin HOME="$stage/home" TMPDIR="$stage/home" XDG_RUNTIME_DIR="$stage/home" \
        QT_QPA_PLATFORM=offscreen "$stage/$name" --gtest_filter='*Permission*' > "$log" 2>&1 || status=1
    cat "$log"
    grep -q '^\[  PASSED  \] [1-9]' "$log" || { echo "$name: no permission test passed" >&2; status=1; }
    if grep -q '^\[  SKIPPED \]' "$log"; then
        echo "$name: a permission test skipped itself" >&2
        status=1
    fi
done
exit "$status"
