# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""Cuts one of the desktop program's stand-in faces down to the game's letters as a WOFF2 web
font, keeping its copyright, trademark and licence fields, and marking it as modified.

    cut_font.py FONT OUTPUT.woff2 LETTERS [FAMILY]

FAMILY renames the face (name IDs 1, 3, 4, 6, 16 and 21 follow it): Red Hat's terms for the
Liberation fonts ask a modified version to drop the "Liberation" name. A face without licence
fields of its own (URW's Z003) gets them from LICENCE_OF below, so that every cut-down file names
its licence.
"""

import sys

from fontTools import subset

# name IDs: 1 family, 3 unique ID, 4 full name, 6 PostScript name, 10 description, 13 licence,
# 14 licence address, 16 typographic family, 21 WWS family. Every other field (0 copyright,
# 7 trademark...) is kept as it is.
FAMILY, UNIQUE, FULL, POSTSCRIPT = 1, 3, 4, 6
DESCRIPTION, LICENCE, LICENCE_URL, TYPOGRAPHIC_FAMILY, WWS_FAMILY = 10, 13, 14, 16, 21
WINDOWS, UNICODE_BMP, ENGLISH = 3, 1, 0x409

# The licence fields for faces whose files carry none (Debian's fonts-urw-base35 declares them
# in its copyright file only).
LICENCE_OF = {
    "Z003": ("Licensed under the GNU Affero General Public License version 3 with a font "
             "exception: embedding the font in a PostScript or PDF document is permitted "
             "regardless of the document's licence. See fonts/LICENSES.txt.",
             "https://www.gnu.org/licenses/agpl-3.0.html"),
}

MODIFIED = ("Cut down to the letters of the game Vekselgrad with fontTools (pyftsubset) in "
            "2026 by the Vekselgrad developers; see fonts/LICENSES.txt for the original and "
            "its licence.")


def names_of(font):
    return {record.nameID: record.toUnicode() for record in font["name"].names
            if record.platformID == WINDOWS and record.langID == ENGLISH}


def cut(source, output, letters, family=None):
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern", "liga"]
    options.name_IDs = ["*"]  # every field: copyright, trademark, licence, designer...
    options.name_languages = [ENGLISH]
    options.notdef_outline = True
    font = subset.load_font(source, options)
    original = names_of(font)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(letters))
    subsetter.subset(font)

    table = font["name"]

    def set_name(name_id, text):
        table.setName(text, name_id, WINDOWS, UNICODE_BMP, ENGLISH)

    if family:
        old_family = original.get(TYPOGRAPHIC_FAMILY, original[FAMILY])
        # Only the Windows English names are kept above; drop any other platform's copy.
        table.names = [record for record in table.names if record.platformID == WINDOWS]
        for name_id in (FAMILY, UNIQUE, FULL, POSTSCRIPT, TYPOGRAPHIC_FAMILY, WWS_FAMILY):
            if name_id in original:
                text = original[name_id].replace(old_family, family).replace(
                    old_family.replace(" ", ""), family.replace(" ", ""))
                set_name(name_id, text)
        if "CFF " in font:
            font["CFF "].cff.fontNames = [names_of(font)[POSTSCRIPT]]
    if LICENCE not in original:
        licence = LICENCE_OF.get(original[FAMILY])
        if licence is None:
            sys.exit(f"{source}: the font names no licence and none is known for it")
        set_name(LICENCE, licence[0])
        set_name(LICENCE_URL, licence[1])
    set_name(DESCRIPTION, MODIFIED)
    subset.save_font(font, output, options)


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    cut(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4] if len(sys.argv) == 5 else None)


if __name__ == "__main__":
    main()
