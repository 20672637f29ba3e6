#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""Writes the tarball of the deployable site (make web-dist): the built site as a static host
serves it, with its licence texts and the precompressed copies, without the node driver; beside
its files the corresponding source that a host owes its visitors under the GPL and the AGPL
(the game's source tree as git holds it, and the original font files the site's fonts were cut
from) with SOURCE.txt saying so; and HOSTING.md at the top, for the host. The same build gives
the same bytes.

    make_dist.py SITE HOSTING VERSION SOURCE_TREE OUTPUT FONT...
"""

import gzip
import io
import subprocess
import sys
import tarfile
from pathlib import Path

NOT_SERVED = {"vekselgrad-script.js"}

SOURCE_OFFER = """Вексельград {version}: исходный текст / corresponding source

Игра (vekselgrad.wasm, vekselgrad.js и скрипты страницы) распространяется на условиях GNU GPL
версии 3 или более поздней, шрифты — на условиях их лицензий (fonts/LICENSES.txt). Полный
исходный текст этой сборки лежит здесь же, в папке source/:

  source/vekselgrad-{version}.tar.gz  исходный текст игры, из которого собран сайт
                                      (включая src/web/cut_font.py, урезающий шрифты)
  source/fonts/                       исходные файлы шрифтов (Debian: fonts-liberation,
                                      fonts-urw-base35), из которых урезаны fonts/*.woff2

The game is free software under the GNU GPL, version 3 or later; the fonts are under the
licences named in fonts/LICENSES.txt. The complete corresponding source of this build is offered
here, from the same place as the site, in source/ (see above).
"""


def add(archive, name, data):
    entry = tarfile.TarInfo(name)
    entry.size = len(data)
    entry.mtime = 0
    entry.mode = 0o644
    entry.uname = entry.gname = "root"
    archive.addfile(entry, io.BytesIO(data))


def source_archive(tree, version):
    return subprocess.run(["git", "-C", str(tree), "archive", "--format=tar.gz",
                           f"--prefix=vekselgrad-{version}/", "HEAD"],
                          check=True, capture_output=True).stdout


def main():
    site, hosting, version, tree, output, *fonts = sys.argv[1:]
    site = Path(site)
    top = f"vekselgrad-web-{version}"
    files = {f"{top}/HOSTING.md": Path(hosting).read_bytes(),
             f"{top}/site/SOURCE.txt": SOURCE_OFFER.format(version=version).encode(),
             f"{top}/site/source/vekselgrad-{version}.tar.gz": source_archive(tree, version)}
    for path in site.rglob("*"):
        if path.is_file() and path.name not in NOT_SERVED:
            files[f"{top}/site/{path.relative_to(site).as_posix()}"] = path.read_bytes()
    for font in fonts:
        files[f"{top}/site/source/fonts/{Path(font).name}"] = Path(font).read_bytes()
    with open(output, "wb") as raw:
        with gzip.GzipFile(filename="", fileobj=raw, mode="wb", mtime=0) as packed, \
                tarfile.open(fileobj=packed, mode="w", format=tarfile.PAX_FORMAT) as archive:
            for name in sorted(files):
                add(archive, name, files[name])


if __name__ == "__main__":
    main()
