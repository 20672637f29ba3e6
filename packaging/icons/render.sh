#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
# Renders the game's icon (vekselgrad.svg) at the PNG sizes of the icon theme with rsvg-convert
# (librsvg2-bin). The PNGs are kept in the tree, so that building needs no image tools; run this
# after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --output "vekselgrad-$size.png" vekselgrad.svg
done
