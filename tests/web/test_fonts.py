# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""The site's cut-down fonts keep their licences: each WOFF2 file keeps the copyright, trademark
and licence fields of the font it was cut from (or, where that font has none, names its licence),
says that it was cut down, and carries no Red Hat trademark in its names; fonts/LICENSES.txt
names every font of the site with its original, and every licence text it names is in the site."""

import os
import re
import unittest
from pathlib import Path

from fontTools.ttLib import TTFont

SITE = Path(os.environ.get("VEKSELGRAD_SITE", Path(__file__).resolve().parents[2] / "build/web"))
SOURCE = Path(__file__).resolve().parents[2]
COPYRIGHT, FAMILY, UNIQUE, FULL, POSTSCRIPT, TRADEMARK = 0, 1, 3, 4, 6, 7
DESCRIPTION, LICENCE, LICENCE_URL, TYPOGRAPHIC_FAMILY = 10, 13, 14, 16


def names(path):
    return {record.nameID: record.toUnicode() for record in TTFont(path)["name"].names
            if record.platformID == 3 and record.langID == 0x409}


def original_of(name):
    found = list(Path("/usr/share/fonts").rglob(name))
    assert found, f"{name} is not installed"
    return found[0]


class Fonts(unittest.TestCase):
    def setUp(self):
        self.overview = (SITE / "fonts/LICENSES.txt").read_text(encoding="utf-8")
        # "fonts/VekselgradSerif-Regular.woff2   from LiberationSerif-Regular.ttf"
        self.cut_from = dict(re.findall(r"fonts/(\S+\.woff2)\s+from (\S+)", self.overview))

    def test_every_font_of_the_site_is_named_with_its_original(self):
        served = sorted(path.name for path in (SITE / "fonts").glob("*.woff2"))
        self.assertEqual(len(served), 5)
        self.assertEqual(sorted(self.cut_from), served)

    def test_each_font_keeps_its_copyright_trademark_and_licence_fields(self):
        for font, original in self.cut_from.items():
            with self.subTest(font=font):
                cut, whole = names(SITE / "fonts" / font), names(original_of(original))
                self.assertEqual(cut[COPYRIGHT], whole[COPYRIGHT])
                self.assertEqual(cut.get(TRADEMARK), whole.get(TRADEMARK))
                for field in (LICENCE, LICENCE_URL):
                    self.assertTrue(cut.get(field), f"name ID {field} is empty")
                    if field in whole:
                        self.assertEqual(cut[field], whole[field])
                self.assertIn("Cut down to the letters of the game Vekselgrad", cut[DESCRIPTION])

    def test_a_font_without_licence_fields_names_its_licence(self):
        cut = names(SITE / "fonts/Z003-MediumItalic.woff2")
        self.assertIn("GNU Affero General Public License version 3", cut[LICENCE])
        self.assertEqual(cut[LICENCE_URL], "https://www.gnu.org/licenses/agpl-3.0.html")

    def test_the_cut_down_liberation_faces_drop_red_hat_s_trademark_from_their_names(self):
        for font, original in self.cut_from.items():
            if not original.startswith("Liberation"):
                continue
            with self.subTest(font=font):
                self.assertNotIn("Liberation", font)
                cut = names(SITE / "fonts" / font)
                for field in (FAMILY, UNIQUE, FULL, POSTSCRIPT, TYPOGRAPHIC_FAMILY):
                    self.assertNotIn("Liberation", cut.get(field, ""), f"name ID {field}")
                self.assertTrue(cut[FAMILY].startswith("Vekselgrad "))

    def test_the_licence_texts_are_in_the_site(self):
        for named in sorted(set(re.findall(r"\b((?:fonts/)?[\w.-]+\.txt)\b", self.overview))):
            with self.subTest(text=named):
                self.assertGreater((SITE / named).stat().st_size, 1000)
        self.assertIn("GNU GENERAL PUBLIC LICENSE",
                      (SITE / "fonts/GPL-2.txt").read_text(encoding="utf-8"))
        self.assertIn("Version 2", (SITE / "fonts/GPL-2.txt").read_text(encoding="utf-8"))
        self.assertIn("LIBERATION font software",
                      (SITE / "fonts/Liberation-LICENSE.txt").read_text(encoding="utf-8"))
        urw = (SITE / "fonts/URW-base35-LICENSE.txt").read_text(encoding="utf-8")
        self.assertIn("AGPL-3 with Font exception", urw)
        self.assertIn("GNU AFFERO GENERAL PUBLIC LICENSE", urw)
        self.assertEqual((SITE / "LICENSE.txt").read_bytes(), (SOURCE / "LICENSE").read_bytes())


if __name__ == "__main__":
    unittest.main()
