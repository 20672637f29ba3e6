#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""Writes beside each file of the site that compresses its brotli (.br) and gzip (.gz) copy, at
their strongest and the same at every build, for a host that sends such files to a browser that
asks for them (make serve-web, many static hosts). Fonts and pictures are compressed already
and stay as they are; so does the node driver, which is no part of the site.

    precompress.py SITE
"""

import gzip
import sys
from pathlib import Path

import brotli

COMPRESSED_ALREADY = {".woff2", ".png", ".br", ".gz"}
NOT_SERVED = {"vekselgrad-script.js"}


def precompress(site):
    for path in sorted(site.rglob("*")):
        if not path.is_file() or path.suffix in COMPRESSED_ALREADY or path.name in NOT_SERVED:
            continue
        data = path.read_bytes()
        for suffix, packed in ((".br", brotli.compress(data, quality=11)),
                               (".gz", gzip.compress(data, compresslevel=9, mtime=0))):
            copy = path.with_name(path.name + suffix)
            if len(packed) < len(data):
                copy.write_bytes(packed)
            else:
                copy.unlink(missing_ok=True)


if __name__ == "__main__":
    precompress(Path(sys.argv[1]))
