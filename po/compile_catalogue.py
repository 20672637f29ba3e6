#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""Compiles the message catalogues (po/*.po) into the tables the programs carry.

    compile_catalogue.py --cpp OUT.cpp LANG.po...   the core's table (text/catalogue_table.h)
    compile_catalogue.py --js OUT.js LANG.po...     the same for the page's own texts

The Russian texts are the msgids and the default; a table keeps only what differs from them
(for Russian, its plural forms). Each catalogue's header gives its language code (Language),
its name in its own language (X-Language-Name) and its plural rule (Plural-Forms), which is C
and is written into the table as a function. Standard library only, so that any build machine
with Python runs it; gettext's own tools check the catalogues in the tests.
"""
import json
import re
import sys


def unquote(text):
    out = []
    i = 0
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "r": "\r"}
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            out.append(escapes.get(text[i + 1], text[i + 1]))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def read_po(path):
    """The entries of a catalogue: dicts with ctx, id, plural, forms, fuzzy, obsolete."""
    entries = []
    entry = None
    field = None

    def finish():
        if entry is not None and "id" in entry:
            entries.append(entry)

    with open(path, encoding="utf-8") as po:
        for raw in po:
            line = raw.rstrip("\n")
            if not line.strip():
                finish()
                entry, field = None, None
                continue
            if entry is None:
                entry = {"ctx": None, "plural": None, "forms": {}, "fuzzy": False}
            if line.startswith("#~"):
                entry["obsolete"] = True
                continue
            if line.startswith("#,"):
                entry["fuzzy"] = entry["fuzzy"] or "fuzzy" in line
                continue
            if line.startswith("#"):
                continue
            m = re.match(r'(msgctxt|msgid_plural|msgid|msgstr(?:\[(\d+)\])?)\s+"(.*)"$', line)
            if m:
                keyword, index, value = m.group(1), m.group(2), unquote(m.group(3))
                if keyword == "msgctxt":
                    field = ("ctx", None)
                elif keyword == "msgid":
                    field = ("id", None)
                elif keyword == "msgid_plural":
                    field = ("plural", None)
                else:
                    field = ("forms", int(index or 0))
                store(entry, field, value, append=False)
                continue
            m = re.match(r'"(.*)"$', line)
            if m and field:
                store(entry, field, unquote(m.group(1)), append=True)
                continue
            sys.exit(f"{path}: cannot read the line {line!r}")
    finish()
    return [e for e in entries if not e.get("obsolete")]


def store(entry, field, value, append):
    name, index = field
    if name == "forms":
        entry["forms"][index] = (entry["forms"].get(index, "") if append else "") + value
    else:
        entry[name] = ((entry.get(name) or "") if append else "") + value


def header_of(entries, path):
    for e in entries:
        if e["id"] == "" and e["ctx"] is None:
            fields = {}
            for line in e["forms"].get(0, "").split("\n"):
                if ":" in line:
                    key, value = line.split(":", 1)
                    fields[key.strip()] = value.strip()
            return fields
    sys.exit(f"{path}: no header")


def language_of(path):
    entries = read_po(path)
    header = header_of(entries, path)
    code = header.get("Language")
    name = header.get("X-Language-Name")
    plural = re.match(r"nplurals\s*=\s*(\d+)\s*;\s*plural\s*=\s*(.+?);?\s*$",
                      header.get("Plural-Forms", ""))
    if not code or not name or not plural:
        sys.exit(f"{path}: the header needs Language, X-Language-Name and Plural-Forms")
    messages = []
    for e in entries:
        if e["id"] == "" or e["fuzzy"]:
            continue
        forms = [e["forms"].get(i, "") for i in range(len(e["forms"]))]
        if any(not form for form in forms):
            continue  # untranslated: the Russian text stands
        if e["plural"] is None and forms == [e["id"]]:
            continue  # the same as the Russian text
        messages.append({"ctx": e["ctx"] or "", "id": e["id"], "forms": forms})
    messages.sort(key=lambda m: (m["ctx"].encode(), m["id"].encode()))
    return {"code": code, "name": name, "nplurals": int(plural.group(1)),
            "plural": plural.group(2), "messages": messages}


def cpp_string(text):
    out = []
    for byte in text.encode("utf-8"):
        c = chr(byte)
        if c == "\\" or c == '"':
            out.append("\\" + c)
        elif 32 <= byte < 127:
            out.append(c)
        else:
            out.append(f"\\{byte:03o}")
    return '"' + "".join(out) + '"'


def write_cpp(out, languages):
    # REUSE-IgnoreStart
    lines = [
        "// SPDX-License-Identifier: GPL-3.0-or-later",
        "// SPDX-FileCopyrightText: 2026 Vekselgrad developers",
        "// Made by po/compile_catalogue.py from po/*.po at build time; do not edit.",
        '#include "text/catalogue_table.h"',
        "",
        "#pragma GCC diagnostic ignored \"-Wparentheses\"",
        "",
        "namespace vekselgrad::catalogue {",  # REUSE-IgnoreEnd
        "namespace {",
        "",
    ]
    for lang in languages:
        ident = re.sub(r"\W", "_", lang["code"])
        lines.append(f"constexpr unsigned long plural_{ident}(unsigned long n) {{")
        lines.append(f"    return static_cast<unsigned long>({lang['plural']});")
        lines.append("}")
        lines.append("")
        lines.append(f"constexpr Message messages_{ident}[] = {{")
        for m in lang["messages"]:
            forms = ", ".join(cpp_string(f) for f in m["forms"])
            if len(m["forms"]) > 6:
                sys.exit(f"{m['id']!r}: more than six plural forms")
            lines.append(f"    {{{cpp_string(m['ctx'])}, {cpp_string(m['id'])}, {{{forms}}}, "
                         f"{len(m['forms'])}}},")
        if not lang["messages"]:
            lines.append('    {"", "", {}, 0},')
        lines.append("};")
        lines.append("")
    lines.append("constexpr Language table[] = {")
    for lang in languages:
        ident = re.sub(r"\W", "_", lang["code"])
        count = len(lang["messages"])
        lines.append(f"    {{{cpp_string(lang['code'])}, {cpp_string(lang['name'])}, "
                     f"{lang['nplurals']}, plural_{ident}, "
                     f"{{messages_{ident}, {count}}}}},")
    lines += ["};", "", "}  // namespace", "",
              "std::span<const Language> languages() {", "    return table;", "}", "",
              "}  // namespace vekselgrad::catalogue", ""]
    out.write("\n".join(lines))


def write_js(out, languages):
    table = {}
    for lang in languages:
        page = {}
        # Every message: the page's own, and the game's that the page names (a button's caption
        # in its messages), whichever file asked for them.
        for m in lang["messages"]:
            key = (m["ctx"] + "\u0004" if m["ctx"] else "") + m["id"]
            page[key] = m["forms"] if len(m["forms"]) > 1 else m["forms"][0]
        table[lang["code"]] = {"name": lang["name"], "plural": lang["plural"], "messages": page}
    # REUSE-IgnoreStart
    out.write("// SPDX-License-Identifier: GPL-3.0-or-later\n"
              "// SPDX-FileCopyrightText: 2026 Vekselgrad developers\n"
              "// Made by po/compile_catalogue.py from po/*.po at build time; do not edit.\n"
              "self.vekselgradCatalogue = " + json.dumps(table, ensure_ascii=False, indent=1) +
              ";\n")
    # REUSE-IgnoreEnd


def main(argv):
    if len(argv) < 4 or argv[1] not in ("--cpp", "--js"):
        sys.exit(__doc__)
    languages = [language_of(path) for path in argv[3:]]
    with open(argv[2], "w", encoding="utf-8") as out:
        (write_cpp if argv[1] == "--cpp" else write_js)(out, languages)


if __name__ == "__main__":
    main(sys.argv)
