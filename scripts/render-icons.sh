#!/usr/bin/env bash
# Renders the program's icon (packaging/icons/nl.kelmordata.LorvanSE.svg) into
# the PNG sizes of the hicolor icon theme. The PNGs are kept in git, so the
# build needs no SVG renderer; run this after changing the SVG (needs
# ImageMagick).
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
svg=nl.kelmordata.LorvanSE.svg
for size in 16 24 32 48 64 128 256; do
    # Drawn at four times the size, then scaled down, for smooth edges.
    convert -background none -density $((72 * size / 64)) "$svg" -resize "${size}x${size}" \
        -define png:exclude-chunks=date,time "png32:nl.kelmordata.LorvanSE-$size.png"
done
