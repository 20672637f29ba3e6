#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""The player's texts that xgettext cannot find, as a template (.pot) on standard output:

    extract_words.py --html PAGE.html --rules RULES.txt

- in the page, the text of every element marked data-words, and the attribute named by
  data-words-attribute (title, aria-label) of the elements that carry it;
- every heading and paragraph of the rules of the game (see rules.py for their form).
"""
import html.parser
import sys

import rules


def po_string(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
    return f'"{escaped}"'


class MarkedTexts(html.parser.HTMLParser):
    """The marked texts of a page with their line numbers."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.found = []
        self.open = []  # [tag, line, text] of marked elements being read

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        line = self.getpos()[0]
        wanted = attrs.get("data-words-attribute")
        if wanted and attrs.get(wanted):
            self.found.append((attrs[wanted], line))
        if "data-words" in attrs:
            self.open.append([tag, line, ""])

    def handle_endtag(self, tag):
        if self.open and self.open[-1][0] == tag:
            _, line, text = self.open.pop()
            self.found.append((" ".join(text.split()), line))

    def handle_data(self, data):
        if self.open:
            self.open[-1][2] += data


def main(argv):
    if len(argv) != 5 or argv[1] != "--html" or argv[3] != "--rules":
        sys.exit(__doc__)
    page, rules_file = argv[2], argv[4]
    parser = MarkedTexts()
    with open(page, encoding="utf-8") as f:
        parser.feed(f.read())
    entries = [(text, f"{page}:{line}") for text, line in parser.found]
    entries += [(block.text, f"{rules_file}:{block.line}") for block in rules.read(rules_file)]
    out = ['msgid ""', 'msgstr ""', '"Content-Type: text/plain; charset=UTF-8\\n"', ""]
    seen = {}
    for text, where in entries:
        seen.setdefault(text, []).append(where)
    for text, places in seen.items():
        out.append("#: " + " ".join(places))
        out.append("msgid " + po_string(text))
        out.append('msgstr ""')
        out.append("")
    sys.stdout.write("\n".join(out))


if __name__ == "__main__":
    main(sys.argv)
