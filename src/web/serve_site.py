#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""Serves the built site as a static host with precompressed files does: a file asked for with
"Accept-Encoding: br" (or gzip) goes out as its .br (or .gz) copy beside it, when there is one,
with the original's type; the page, its scripts and its style are asked after again each visit
(the service worker keeps them for offline play), the fonts and icons are kept for a day.

    serve_site.py [--bind ADDRESS] [--port PORT] SITE
"""

import argparse
import functools
import http.server
import os
from pathlib import Path

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
         ".css": "text/css; charset=utf-8", ".wasm": "application/wasm",
         ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml",
         ".png": "image/png", ".woff2": "font/woff2", ".txt": "text/plain; charset=utf-8",
         ".zip": "application/zip"}
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]
KEPT_FOR_A_DAY = {".woff2", ".png", ".svg"}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def log_message(self, *args):
        pass

    def send_head(self):
        path = Path(self.translate_path(self.path))
        if path.is_dir():
            path = path / "index.html"
        if not path.is_file():
            return super().send_head()
        accepted = self.headers.get("Accept-Encoding", "")
        sent, encoding = path, None
        for name, suffix in ENCODINGS:
            copy = path.with_name(path.name + suffix)
            if name in accepted and copy.is_file():
                sent, encoding = copy, name
                break
        file = open(sent, "rb")
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(path.suffix, "application/octet-stream"))
        self.send_header("Content-Length", str(os.fstat(file.fileno()).st_size))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "public, max-age=86400" if path.suffix in KEPT_FOR_A_DAY
                         else "no-cache")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.end_headers()
        return file


class QuietServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # a browser that closes a connection early is no fault of the site


def site_server(site, address="127.0.0.1", port=0):
    return QuietServer((address, port), functools.partial(SiteHandler, directory=str(site)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("site")
    arguments = parser.parse_args()
    server = site_server(arguments.site, arguments.bind, arguments.port)
    print(f"Serving {arguments.site} on http://{arguments.bind}:{server.server_port}/")
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
