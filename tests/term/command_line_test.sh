#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
# vekselgrad-term's command line, and what it says where it cannot play: no UTF-8, no terminal.
#   command_line_test.sh PROGRAM
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# expect STATUS PATTERN-OF-OUTPUT COMMAND...
expect() {
    local status=$1 pattern=$2
    shift 2
    local output
    output=$("$@" 2>&1 < /dev/null)
    local got=$?
    if [ "$got" != "$status" ] || ! grep -q -- "$pattern" <<< "$output"; then
        echo "FAILED: $* gave status $got (wanted $status) and:"
        echo "$output"
        failed=1
    fi
}

expect 0 "usage: vekselgrad-term" "$program" --help
expect 0 "NO WARRANTY" "$program" --version
expect 2 "unexpected argument 'extra'" "$program" extra
expect 2 "--state-dir needs a value" "$program" --state-dir
expect 2 "whole number" "$program" --seed seven
expect 2 "takes . or ," "$program" --decimal-separator ';'
expect 2 "(ru, en), not 'de'" "$program" --lang de
expect 0 "usage: vekselgrad-term" "$program" --lang en --help
expect 1 "does not use UTF-8" env LC_ALL=C LANG=C "$program" --state-dir "$work"
expect 1 "must be one" env LC_ALL=C.UTF-8 "$program" --state-dir "$work"
# Nothing was written where the program could not play.
[ -z "$(ls -A "$work")" ] || { echo "FAILED: files left: $(ls "$work")"; failed=1; }
exit $failed
