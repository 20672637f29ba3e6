# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""The built site as a host gets it: every file that compresses has its brotli and gzip copies,
each the original's bytes; the site's server sends the copy a browser asks for, with the
original's type; the tarball of make web-dist holds the site without the node driver, its licence
texts, the offer of its source and that source (the tree and the original fonts), and is the same
at each build. No browser is needed."""

import gzip
import io
import os
import sys
import tarfile
import tempfile
import threading
import unittest
import urllib.request
from pathlib import Path

import brotli

SOURCE = Path(__file__).resolve().parents[2]
SITE = Path(os.environ.get("VEKSELGRAD_SITE", SOURCE / "build/web"))
sys.path.insert(0, str(SOURCE / "src/web"))
from make_dist import main as make_dist  # noqa: E402
from serve_site import site_server  # noqa: E402

FONTS = ["/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf",
         "/usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf"]


class SiteFiles(unittest.TestCase):
    def test_each_file_that_compresses_has_its_copies_with_the_same_bytes(self):
        for name in ["index.html", "main.js", "vekselgrad.js", "vekselgrad.wasm", "sw.js",
                     "manifest.webmanifest", "LICENSE.txt"]:
            with self.subTest(name):
                original = (SITE / name).read_bytes()
                self.assertEqual(brotli.decompress((SITE / (name + ".br")).read_bytes()), original)
                self.assertEqual(gzip.decompress((SITE / (name + ".gz")).read_bytes()), original)
        self.assertFalse((SITE / "vekselgrad-script.js.br").exists())
        self.assertFalse(list(SITE.rglob("*.woff2.*")))

    def test_the_server_sends_the_copy_a_browser_asks_for(self):
        server = site_server(SITE)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        url = f"http://127.0.0.1:{server.server_port}/"
        try:
            for asked, encoding, unpack in [("br, gzip", "br", brotli.decompress),
                                            ("gzip", "gzip", gzip.decompress),
                                            ("identity", None, lambda data: data)]:
                with self.subTest(asked):
                    request = urllib.request.Request(url + "vekselgrad.wasm",
                                                     headers={"Accept-Encoding": asked})
                    with urllib.request.urlopen(request) as answer:
                        self.assertEqual(answer.headers["Content-Type"], "application/wasm")
                        self.assertEqual(answer.headers["Content-Encoding"], encoding)
                        self.assertEqual(answer.headers["Vary"], "Accept-Encoding")
                        self.assertEqual(unpack(answer.read()),
                                         (SITE / "vekselgrad.wasm").read_bytes())
            with urllib.request.urlopen(url) as page:
                self.assertEqual(page.headers["Content-Type"], "text/html; charset=utf-8")
        finally:
            server.shutdown()
            server.server_close()

    def test_the_tarball_holds_the_site_its_licences_and_its_source(self):
        with tempfile.TemporaryDirectory() as folder:
            tarballs = [Path(folder) / name for name in ("one.tar.gz", "two.tar.gz")]
            for tarball in tarballs:
                sys.argv = ["make_dist.py", str(SITE), str(SOURCE / "src/web/HOSTING.md"), "9.9",
                            str(SOURCE), str(tarball), *FONTS]
                make_dist()
            self.assertEqual(tarballs[0].read_bytes(), tarballs[1].read_bytes())
            with tarfile.open(tarballs[0]) as archive:
                names = archive.getnames()
                top = "vekselgrad-web-9.9/"
                for needed in ["HOSTING.md", "site/index.html", "site/vekselgrad.wasm",
                               "site/vekselgrad.wasm.br", "site/LICENSE.txt",
                               "site/fonts/LICENSES.txt", "site/SOURCE.txt",
                               "site/source/fonts/Z003-MediumItalic.otf"]:
                    self.assertIn(top + needed, names)
                self.assertNotIn(top + "site/vekselgrad-script.js", names)
                offer = archive.extractfile(top + "site/SOURCE.txt").read().decode()
                self.assertIn("source/vekselgrad-9.9.tar.gz", offer)
                tree = archive.extractfile(top + "site/source/vekselgrad-9.9.tar.gz").read()
            with tarfile.open(fileobj=io.BytesIO(tree)) as source:
                self.assertIn("vekselgrad-9.9/src/web/cut_font.py", source.getnames())


if __name__ == "__main__":
    unittest.main()
