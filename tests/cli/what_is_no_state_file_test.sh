#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
# A named pipe, a socket or a device in the place of a state file, beside the other eight: a
# whole click through the driver answers at once (never waiting for a writer of the pipe), names
# the file, and stops with status 1; the other files are left as they were.
#
#   what_is_no_state_file_test.sh DRIVER
set -uo pipefail
driver=$1
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'new\ntype 1\n' | "$driver" --state-dir "$work" --seed 1 - >/dev/null || {
    echo "FAIL: the new game was not played"
    exit 1
}
mkdir "$work/game"
cp "$work"/Data*.txt "$work/game/"

place() {  # KIND FILE
    rm -f "$2"
    case $1 in
        pipe) mkfifo "$2" ;;
        socket) python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$2" ;;
        device) ln -s /dev/zero "$2" ;;
    esac
}

for kind in pipe socket device; do
    for file in Data.txt Data3.txt Data8.txt; do
        folder="$work/$kind-$file"
        cp -r "$work/game" "$folder"
        place "$kind" "$folder/$file"
        before=$(cd "$folder" && ls -l --time-style=full-iso)
        out=$(printf 'skip\n' | timeout 10 "$driver" --state-dir "$folder" --seed 2 - 2>&1)
        status=$?
        if [ "$status" != 1 ]; then
            echo "FAIL: $kind as $file: status $status (124: no answer within 10 s)"
            failed=1
        elif ! grep -q "\"error\": \".*$folder/$file" <<<"$out"; then
            echo "FAIL: $kind as $file: the message does not name the file: $out"
            failed=1
        fi
        if [ "$before" != "$(cd "$folder" && ls -l --time-style=full-iso)" ]; then
            echo "FAIL: $kind as $file: the folder changed"
            failed=1
        fi
    done
done
exit $failed
