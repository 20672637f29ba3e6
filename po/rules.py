#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""The rules of the game (src/text/rules.txt): one source for every place that shows them.

The source is Russian, one block after another, separated by empty lines:

    = Title              the title of the rules
    == Heading           a topic
    - An item            an item of a list (may run on over the following lines)
    A paragraph          any other lines, joined with blanks

Lines starting with # are comments. Each block is one text of the message catalogue.

    rules.py --cpp OUT.cpp RULES.txt                 the table the programs show
    rules.py --man OUT.6 TEMPLATE.6 RULES.txt [LANG.po]
        the man page: TEMPLATE with its line @RULES@ replaced by the rules, translated by
        LANG.po when given
"""
import sys
from dataclasses import dataclass


@dataclass
class Block:
    kind: str  # title, heading, item, paragraph
    text: str
    line: int


def read(path):
    blocks = []
    lines = []
    first = 0

    def finish():
        if not lines:
            return
        text = " ".join(line.strip() for line in lines)
        for marker, kind in (("== ", "heading"), ("= ", "title"), ("- ", "item")):
            if text.startswith(marker):
                blocks.append(Block(kind, text[len(marker):], first))
                break
        else:
            blocks.append(Block("paragraph", text, first))
        lines.clear()

    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if line.startswith("#"):
                continue
            if not line.strip():
                finish()
                continue
            if line.startswith(("- ", "= ", "== ")):
                finish()  # an item or a heading starts a block of its own
            if not lines:
                first = number
            lines.append(line)
    finish()
    return blocks


def cpp_string(text):
    out = []
    for byte in text.encode("utf-8"):
        c = chr(byte)
        if c in '\\"':
            out.append("\\" + c)
        elif 32 <= byte < 127:
            out.append(c)
        else:
            out.append(f"\\{byte:03o}")
    return '"' + "".join(out) + '"'


def write_cpp(out_path, blocks):
    kinds = {"title": "title", "heading": "heading", "item": "item", "paragraph": "paragraph"}
    # REUSE-IgnoreStart
    lines = ["// SPDX-License-Identifier: GPL-3.0-or-later",
             "// SPDX-FileCopyrightText: 2026 Vekselgrad developers",
             "// Made by po/rules.py from src/text/rules.txt at build time; do not edit.",
             '#include "text/rules.h"', "", "namespace vekselgrad {", "",
             "std::span<const RulesBlock> rulesSource() {",  # REUSE-IgnoreEnd
             "    static const RulesBlock blocks[] = {"]
    for block in blocks:
        lines.append(f"        {{RulesBlock::Kind::{kinds[block.kind]}, {cpp_string(block.text)}}},")
    lines += ["    };", "    return blocks;", "}", "", "}  // namespace vekselgrad", ""]
    with open(out_path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines))


def translations(po_path):
    if not po_path:
        return {}
    sys.path.insert(0, __file__.rsplit("/", 1)[0])
    import compile_catalogue
    found = {}
    for e in compile_catalogue.read_po(po_path):
        if e["ctx"] is None and e["forms"].get(0) and not e["fuzzy"]:
            found[e["id"]] = e["forms"][0]
    return found


def roff(text):
    text = text.replace("\\", "\\e").replace("-", "\\-")
    if text.startswith((".", "'")):
        text = "\\&" + text
    return text


def man_section(blocks, words):
    out = []
    for block in blocks:
        text = roff(words.get(block.text, block.text))
        if block.kind == "title":
            out.append(".SH " + text.upper())
        elif block.kind == "heading":
            out.append(".SS " + text)
        elif block.kind == "item":
            out += [".IP \\(bu 2", text]
        else:
            out += [".PP", text]
    return "\n".join(out)


def write_man(out_path, template_path, blocks, po_path):
    with open(template_path, encoding="utf-8") as f:
        template = f.read()
    if "\n@RULES@\n" not in template:
        sys.exit(f"{template_path}: no line @RULES@")
    page = template.replace("\n@RULES@\n", "\n" + man_section(blocks, translations(po_path)) + "\n")
    with open(out_path, "w", encoding="utf-8") as out:
        out.write(page)


def main(argv):
    if len(argv) == 4 and argv[1] == "--cpp":
        write_cpp(argv[2], read(argv[3]))
    elif len(argv) in (5, 6) and argv[1] == "--man":
        write_man(argv[2], argv[3], read(argv[4]), argv[5] if len(argv) == 6 else None)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
