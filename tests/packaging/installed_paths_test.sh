#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
# The installed package for a user whose PATH lacks /usr/games (root on Debian, some minimal
# shells): the menu entry's command starts the desktop program, and the replay.sh of a game that
# the installed program recorded finds the installed scripted driver. Run by CI after the package
# is installed.
#
#   installed_paths_test.sh
set -uo pipefail
bare=(env -i PATH=/usr/bin:/bin)
entry=/usr/share/applications/org.vekselgrad.vekselgrad.desktop
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

if "${bare[@]}" sh -c 'command -v vekselgrad vekselgrad-script' >/dev/null; then
    fail "PATH=/usr/bin:/bin finds the programs: this test would prove nothing"
fi

# The menu entry's command as a launcher runs it (it has no field codes).
command=$(sed -n 's/^Exec=//p' "$entry")
if ! out=$("${bare[@]}" $command --version 2>&1); then
    fail "the menu entry's command '$command' does not start: $out"
elif ! grep -q '^vekselgrad ' <<<"$out"; then
    fail "the menu entry's command '$command' is not the game: $out"
fi

# A recording made by the installed desktop program: it writes replay.sh as it starts.
"${bare[@]}" HOME="$work" QT_QPA_PLATFORM=offscreen \
    timeout 5 $command --state-dir "$work/game" --record "$work/recording" >/dev/null 2>&1
if [ ! -x "$work/recording/replay.sh" ]; then
    fail "the installed program wrote no replay.sh"
else
    # A gesture that needs no random number in place of the empty recorded game: with no game
    # in the folder the driver answers it and ends with status 1 (a state file failed).
    printf 'sell\n' >"$work/recording/script.txt"
    out=$("${bare[@]}" HOME="$work" "$work/recording/replay.sh" "$work/replayed" 2>&1)
    status=$?
    if [ "$status" != 1 ] || ! grep -q '"gesture": "sell"' <<<"$out"; then
        fail "replay.sh did not play the recorded gesture with the driver (status $status): $out"
    fi
fi

[ "$failed" = 0 ] && echo "installed paths: the menu entry and replay.sh work without /usr/games on PATH"
exit "$failed"
