#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
# Both programs answer their command lines with no display: help and version with status 0, a
# wrong option or a stray argument with a message and status 2, never with an abort. The version
# names the licence and says there is no warranty.
#
#   command_line_test.sh DRIVER [DESKTOP]
set -uo pipefail
driver=$1
desktop=${2:-}
failed=0

expect() {  # STATUS PROGRAM ARGS...
    local want=$1
    shift
    local out
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" 2>&1 </dev/null)
    local got=$?
    if [ "$got" != "$want" ]; then
        echo "FAIL: $* ended with $got, expected $want"
        echo "$out" | head -5
        failed=1
    elif [ "$want" = 2 ] && [ -z "$out" ]; then
        echo "FAIL: $* gave no message"
        failed=1
    fi
}

says_licence() {  # PROGRAM: --version names the copyright, the licence and the warranty
    local out
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" --version 2>&1 </dev/null)
    for line in 'Copyright (C) 2026 Vekselgrad developers' 'License GPL-3.0-or-later' \
                'free software' 'NO WARRANTY'; do
        if ! grep -qF "$line" <<<"$out"; then
            echo "FAIL: $1 --version does not say '$line'"
            failed=1
        fi
    done
}

says() {  # TEXT PROGRAM ARGS...: the program's standard output holds TEXT
    local want=$1
    shift
    if ! env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" 2>/dev/null </dev/null |
        grep -qF -- "$want"; then
        echo "FAIL: $* does not say '$want'"
        failed=1
    fi
}

expect 0 "$driver" --help
expect 0 "$driver" --version
says_licence "$driver"
expect 2 "$driver" --bogus
expect 2 "$driver" a b
# The rules of the game, in the language asked for; --help points to them.
says '--rules' "$driver" --help
says 'Правила игры' "$driver" --rules
says 'Rules of the game' "$driver" --lang en --rules
expect 2 "$driver" --lang xx --state-dir . -
# A computer player's whole game: a known player, a level 1..3 and no script.
expect 0 "$driver" --bot best --level 2 --seed 3
expect 2 "$driver" --bot best --level 4 --seed 3
expect 2 "$driver" --bot nobody --level 1
expect 2 "$driver" --bot best
expect 2 "$driver" --bot best --level 1 script.txt
expect 2 "$driver" --level 1 --state-dir . script.txt
if [ -n "$desktop" ]; then
    expect 0 "$desktop" --help
    expect 0 "$desktop" --help-all
    expect 0 "$desktop" --version
    says_licence "$desktop"
    expect 2 "$desktop" --bogus
    expect 2 "$desktop" a b
    expect 2 "$desktop" --state-dir
    expect 1 "$desktop"
fi
exit $failed
