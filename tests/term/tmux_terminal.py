# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""A program in a real terminal: tmux on a socket of its own, keys in, the screen read back.

The commands go through one tmux client in control mode, so that reading the screen costs no
new process each time."""

import os
import select
import subprocess
import time


class Timeout(AssertionError):
    pass


def quoted(text):
    """A text as one argument of a tmux command: in double quotes, every character that tmux
    would read otherwise written as an escape."""
    out = []
    for c in text:
        if c == "\x1b":
            out.append("\\e")
        elif c in '"\\$~;#{}' or ord(c) > 0x7e or ord(c) < 0x20:
            out.append(f"\\u{ord(c):04x}" if ord(c) <= 0xFFFF else f"\\U{ord(c):08x}")
        else:
            out.append(c)
    return '"' + "".join(out) + '"'


class Terminal:
    def __init__(self, command, columns, lines, env=None):
        self.socket = f"vekselgrad-test-{os.getpid()}-{id(self)}"
        environment = {"LANG": "C.UTF-8"}
        environment.update(env or {})
        exports = " ".join(f"{k}={quoted(v)[1:-1] or chr(39) * 2}" for k, v in environment.items())
        subprocess.run(["tmux", "-L", self.socket, "-f", "/dev/null", "new-session", "-d",
                        "-x", str(columns), "-y", str(lines), "-s", "game",
                        f"env {exports} {command}; echo EXIT=$?; stty -a; sleep 600"],
                       check=True)
        self.control = subprocess.Popen(["tmux", "-L", self.socket, "-C", "attach-session",
                                         "-f", "no-output", "-t", "game"],
                                        stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE)
        self.unread = b""
        self.answer("attach-session")  # the answer to the client's own command
        self.command("set-option -t game status off")
        self.command(f"resize-window -t game -x {columns} -y {lines}")

    def command(self, line):
        """One tmux command; its output lines. A command that tmux refuses fails the test."""
        self.control.stdin.write((line + "\n").encode())
        self.control.stdin.flush()
        return self.answer(line)

    def answer(self, line):
        output = []
        inside = False
        while True:
            read = self.read_line(line)
            if not inside:
                inside = read.startswith("%begin")
                continue
            if read.startswith("%end") or read.startswith("%error"):
                if read.startswith("%error"):
                    raise AssertionError(f"tmux refused {line}: {output}")
                return output
            output.append(read)

    def read_line(self, command, timeout=20.0):
        """The next line tmux writes, waiting no longer than the timeout."""
        deadline = time.monotonic() + timeout
        while b"\n" not in self.unread:
            left = deadline - time.monotonic()
            ready, _, _ = select.select([self.control.stdout], [], [], max(0.0, left))
            if not ready:
                raise AssertionError(f"tmux did not answer: {command}")
            chunk = os.read(self.control.stdout.fileno(), 65536)
            if not chunk:
                raise AssertionError(f"tmux went away at: {command}")
            self.unread += chunk
        read, _, self.unread = self.unread.partition(b"\n")
        return read.decode("utf-8", "replace")

    def close(self):
        subprocess.run(["tmux", "-L", self.socket, "kill-server"], capture_output=True)
        self.control.wait()

    def keys(self, *keys):
        """Key names as tmux knows them: Enter, Escape, Tab, BTab, PageDown, F2..."""
        self.command("send-keys -t game " + " ".join(keys))

    def escape(self):
        """Escape alone: what follows waits until the terminal can no longer take the two for
        one key with Alt."""
        self.keys("Escape")
        time.sleep(0.1)

    def text(self, text):
        """Characters typed one after another, taken as they are."""
        if text:
            self.command("send-keys -t game -l -- " + quoted(text))

    def click(self, column, line):
        """A press and a release of the first mouse button a moment later, as the terminal
        reports them (X10 form, for columns and lines below 95)."""
        place = chr(33 + column) + chr(33 + line)
        self.text("\x1b[M " + place)
        time.sleep(0.02)
        self.text("\x1b[M#" + place)

    def resize(self, columns, lines):
        self.command(f"resize-window -t game -x {columns} -y {lines}")

    def screen(self):
        return self.command("capture-pane -p -t game")

    def screen_with_attributes(self):
        return "\n".join(self.command("capture-pane -p -e -t game"))

    def wait_for(self, check, what, timeout=30.0):
        """Reads the screen until check(lines) is true; returns its lines. The time allowed is a
        ceiling for a loaded machine (a durable click waits for the disk), not a measure."""
        deadline = time.monotonic() + timeout
        while True:
            lines = self.screen()
            if check(lines):
                return lines
            if time.monotonic() > deadline:
                said = what(lines) if callable(what) else what
                raise Timeout(f"waited for {said}; the screen shows:\n" + "\n".join(lines))
            time.sleep(0.005)

    def terminal_settings(self):
        """The terminal's settings after the program, as stty shows them."""
        lines = self.wait_for(lambda s: any("icanon" in l for l in s), "stty's answer")
        return " ".join(lines).split()

    def exit_status(self, timeout=30.0):
        lines = self.wait_for(lambda s: any(l.startswith("EXIT=") for l in s), "the program's end",
                              timeout)
        return int(next(l for l in lines if l.startswith("EXIT="))[5:].split()[0])
