#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
# Renders the game's icons with rsvg-convert (librsvg2-bin). The PNGs are kept in the tree, so
# that building needs no image tools; run this after changing an SVG.
#   vekselgrad.svg          -> vekselgrad-SIZE.png: the icon theme's sizes (the package and the
#                              desktop program), and 192 and 512 for the browser edition's manifest
#   vekselgrad-maskable.svg -> vekselgrad-maskable-SIZE.png: the manifest's maskable icons (the
#                              artwork inside the central 80 % circle) and the 180 px
#                              apple-touch-icon
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256 192 512; do
    rsvg-convert --width "$size" --height "$size" --output "vekselgrad-$size.png" vekselgrad.svg
done
for size in 180 192 512; do
    rsvg-convert --width "$size" --height "$size" --output "vekselgrad-maskable-$size.png" \
        vekselgrad-maskable.svg
done
