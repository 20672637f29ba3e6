# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""Hostile files picked for "Загрузить из файлов…": huge state files, archive bombs with honest and
with lying sizes, huge entries that are no state files, damaged archives and unknown compression.
None is read or inflated past the game's limit on a state file (the page's reads and inflation
are counted), each is named in Russian, and a load that fails leaves the stored game as it was.
How long each takes to answer is a figure of bench/web_bench.py."""

import io
import shutil
import struct
import tempfile
import unittest
import zipfile
from pathlib import Path

from browser import (GamePage, SiteServer, folder_files, load_files, node_driver, start_chromium,
                     stop_chromium)
from test_saved_game import play

LIMIT = 65536  # the game's largest state file (stateFileSizeLimit in src/state)
NOT_LOADED = "Игра не загружена, сохранённая игра не изменилась."
LOADED = "Игра загружена из файлов."
MB = 1 << 20

# The most the page may read of a picked file at once: an archive's end record with the longest
# comment, or a state file's packed bytes with deflate's slack.
READ_BOUND = LIMIT + 0x10000
# The most it may inflate of one entry: past the limit by the chunks already in flight.
INFLATE_BOUND = LIMIT + 4 * MB

# Counts what the page reads of picked files (the largest single read) and inflates (the most
# bytes out of one decompression), from the moment the picker hands over its files.
WATCH_READS = """
    window.reads = { largest: 0, inflated: 0 };
    document.getElementById('picker').addEventListener('change', () => {
      window.reads = { largest: 0, inflated: 0 };
    }, { capture: true });
    const read = Blob.prototype.arrayBuffer;
    Blob.prototype.arrayBuffer = function () {
      window.reads.largest = Math.max(window.reads.largest, this.size);
      return read.call(this);
    };
    const Inflate = DecompressionStream;
    window.DecompressionStream = class {
      constructor(format) {
        const inflate = new Inflate(format);
        let out = 0;
        this.writable = inflate.writable;
        this.readable = inflate.readable.pipeThrough(new TransformStream({
          transform(chunk, next) {
            out += chunk.length;
            window.reads.inflated = Math.max(window.reads.inflated, out);
            next.enqueue(chunk);
          },
        }));
      }
    };"""


def zipped(entries, level=1):
    """A ZIP archive (bytes) of (name, bytes or a count of zero bytes) deflated."""
    packed = io.BytesIO()
    with zipfile.ZipFile(packed, "w", zipfile.ZIP_DEFLATED, compresslevel=level) as archive:
        for name, data in entries:
            with archive.open(name, "w") as entry:
                if isinstance(data, int):
                    for _ in range(data // MB):
                        entry.write(bytes(MB))
                else:
                    entry.write(data)
    return packed.getvalue()


def patched(archive, name, method=None, size=None, crc=None):
    """The archive with the entry `name`'s method, uncompressed size or checksum replaced in its
    listing and in its local header, as a hostile archive would declare them."""
    data = bytearray(archive)
    end = data.rindex(b"PK\x05\x06")
    count, _, listing = struct.unpack_from("<HII", data, end + 10)
    at = listing
    for _ in range(count):
        name_length, extra, comment = struct.unpack_from("<HHH", data, at + 28)
        local = struct.unpack_from("<I", data, at + 42)[0]
        if data[at + 46:at + 46 + name_length].decode() == name:
            for value, listed, in_header, form in [(method, 10, 8, "<H"), (size, 24, 22, "<I"),
                                                   (crc, 16, 14, "<I")]:
                if value is not None:
                    struct.pack_into(form, data, at + listed, value)
                    struct.pack_into(form, data, local + in_header, value)
        at += 46 + name_length + extra + comment
    return bytes(data)


class HostileFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer()
        cls.folder = Path(tempfile.mkdtemp(prefix="vekselgrad-hostile-"))
        game = cls.folder / "game"
        game.mkdir()
        node_driver(game, "new\ntype 2\nskip\nbuy\ntype 10\n", "--seed", "3",
                    "--decimal-separator", ".")
        cls.game = folder_files(game)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def setUp(self):
        self.driver = start_chromium()
        self.page = GamePage(self.driver, self.server.url)
        self.page.open()

    def tearDown(self):
        stop_chromium(self.driver)

    def files(self, case, files):
        """Writes the case's files (name -> bytes, or a size for a sparse file of zeros) into a
        folder of its own; their paths."""
        folder = self.folder / case
        folder.mkdir()
        for name, data in files.items():
            with open(folder / name, "wb") as file:
                if isinstance(data, int):
                    file.truncate(data)
                else:
                    file.write(data)
        return sorted(folder.iterdir())

    def pick(self, paths):
        """Picks the files; the box that answers them. Nothing was read or inflated past the
        bounds."""
        load_files(self.page, paths)
        shown = self.page.top_dialog()["text"]
        self.page.press_ok()
        self.page.idle()
        reads = self.driver.execute_script("return window.reads")
        self.assertLessEqual(reads["largest"], READ_BOUND)
        self.assertLessEqual(reads["inflated"], INFLATE_BOUND)
        return shown, reads

    def test_each_hostile_file_is_refused_unread_and_the_game_is_kept(self):
        game = self.game
        good_archive = zipped(list(game.items()))
        without_data3 = [(name, data) for name, data in game.items() if name != "Data3.txt"]
        bomb = zipped([*without_data3, ("Data3.txt", 256 * MB)])
        # 32 MB of zeros pack into 32 KB: only inflating tells that the entry is too large.
        small_bomb = zipped([*without_data3, ("Data3.txt", 32 * MB)], level=9)
        middle = len(good_archive) // 2
        cases = [
            # case, picked files, what the box says
            ("a huge state file", {**game, "Data3.txt": 100 * MB},
             "Файл «Data3.txt» повреждён: в нём больше 65536 байт."),
            ("a state file one byte past the limit", {**game, "Data3.txt": LIMIT + 1},
             "Файл «Data3.txt» повреждён: в нём больше 65536 байт."),
            ("a bomb that declares its size",
             {"bomb.zip": bomb},
             "Файл «Data3.txt» в архиве «bomb.zip» повреждён: в нём больше 65536 байт."),
            ("a bomb that declares a small size",
             {"liar.zip": patched(small_bomb, "Data3.txt", size=100)},
             "Файл «Data3.txt» в архиве «liar.zip» повреждён: в нём больше 65536 байт."),
            ("not an archive", {"game.zip": bytes(range(256)) * 40},
             "Файл «game.zip» — не ZIP-архив или повреждён."),
            ("a cut archive", {"cut.zip": good_archive[:middle]},
             "Файл «cut.zip» — не ZIP-архив или повреждён."),
            ("an archive whose listing points past its end",
             {"listing.zip": good_archive[:middle] + good_archive[good_archive.rindex(b"PK\x05\x06"):]},
             "Архив «listing.zip» повреждён: его оглавление обрывается."),
            ("a damaged checksum", {"sum.zip": patched(good_archive, "Data3.txt", crc=1)},
             "Архив «sum.zip» повреждён: файл «Data3.txt» не совпадает со своей контрольной суммой."),
            ("an unknown compression", {"lzma.zip": patched(good_archive, "Data3.txt", method=14)},
             "Файл «Data3.txt» в архиве «lzma.zip» сжат способом, которого игра не знает"),
        ]
        self.driver.execute_script(WATCH_READS)
        self.page.use_seed(5)
        play(self.page, "new\ntype 3\n")
        stored = self.page.stored_files()
        self.assertEqual(len(stored), 9)
        for case, files, says in cases:
            with self.subTest(case):
                shown, reads = self.pick(self.files(case, files))
                self.assertTrue(shown.startswith(NOT_LOADED), shown)
                self.assertIn(says, shown)
                if case == "a bomb that declares a small size":
                    self.assertGreater(reads["inflated"], LIMIT)  # stopped while inflating
                self.assertEqual(self.page.stored_files(), stored)

    def test_huge_files_that_are_no_state_files_are_never_read(self):
        self.driver.execute_script(WATCH_READS)
        big_entry = zipped([*self.game.items(), ("photos/holiday.iso", 256 * MB)])
        for case, files in [
                ("beside the nine files", {**self.game, "holiday.iso": 1024 * MB}),
                ("in the archive", {"game.zip": big_entry})]:
            with self.subTest(case):
                shown, _ = self.pick(self.files(case, files))
                self.assertTrue(shown.startswith(LOADED), shown)
                self.assertEqual(self.page.stored_files(), self.game)


if __name__ == "__main__":
    unittest.main()
