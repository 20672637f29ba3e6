#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
# The man pages as a reader sees them: the desktop program's page holds every heading and
# paragraph of the rules of the game in English (from their one source, through the page's own
# escapes), both pages name every option their program's --help names and the keys F1, F2, F3
# and F4, and the driver's example runs as printed.
#
#   man_pages_test.sh DESKTOP_PAGE DRIVER_PAGE DRIVER DESKTOP
set -uo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
desktop_page=$1
driver_page=$2
driver=$3
desktop=$4
failed=0

# The page as man shows it, each paragraph on one line (no breaks, no hyphens).
rendered() {
    MANWIDTH=10000 MAN_KEEP_FORMATTING= man --nh --nj -l "$1" 2>/dev/null | col -b | sed 's/^ *//'
}
desktop_text=$(rendered "$desktop_page")
driver_text=$(rendered "$driver_page")

# Every block of the rules, as the English catalogue translates it.
while IFS= read -r block; do
    if ! grep -qiF -- "$block" <<<"$desktop_text"; then
        echo "FAIL: vekselgrad(6) lacks the rules' text: $block"
        failed=1
    fi
done < <(python3 - "$here" <<'PYTHON'
import sys
sys.path.insert(0, sys.argv[1] + "/po")
import compile_catalogue, rules
english = {e["id"]: e["forms"][0] for e in compile_catalogue.read_po(sys.argv[1] + "/po/en.po")
           if e["forms"].get(0)}
for block in rules.read(sys.argv[1] + "/src/text/rules.txt"):
    print(english[block.text])
PYTHON
)

names_options() {  # PAGE_TEXT PROGRAM_NAME HELP_TEXT
    for option in $(grep -oE -- '--[a-z][a-z-]*' <<<"$3" | sort -u); do
        if ! grep -qF -- "$option" <<<"$1"; then
            echo "FAIL: the man page of $2 does not name $option"
            failed=1
        fi
    done
}
names_options "$desktop_text" vekselgrad "$(env -u DISPLAY "$desktop" --help)"
names_options "$driver_text" vekselgrad-script "$("$driver" --help)"
for key in F1 F2 F3 F4; do
    grep -qw "$key" <<<"$desktop_text" || { echo "FAIL: vekselgrad(6) does not name $key"; failed=1; }
done

# The example, pasted as printed, plays.
example=$(grep -F "printf 'new" <<<"$driver_text" | head -1)
game=$(mktemp -d)
trap 'rm -rf "$game"' EXIT
if ! (cd "$game" && mkdir game && eval "${example//vekselgrad-script/\"$driver\"}" > out.jsonl) ||
    ! grep -q '"gesture": "type 40"' "$game/out.jsonl"; then
    echo "FAIL: the example of vekselgrad-script(6) does not play: $example"
    failed=1
fi
exit $failed
