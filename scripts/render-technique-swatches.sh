#!/usr/bin/env bash
# Renders the swatches of the manual: one small pattern knitted in each
# technique of the carriage, the right side and the purl side, as PNG
# pictures drawn by lorvan-cli preview.
#
#   bash scripts/render-technique-swatches.sh LORVAN-CLI [OUT-DIR]
#
# OUT-DIR (default build/swatches) gets swatch.bmp, the pattern, and
# swatch-TECHNIQUE-right.png and swatch-TECHNIQUE-purl.png for fairisle,
# tuck, slip, threadlace, lace and weaving; the warnings of each are printed.
set -euo pipefail
cli="${1:?usage: render-technique-swatches.sh LORVAN-CLI [OUT-DIR]}"
out="${2:-build/swatches}"
mkdir -p "$out"

# The pattern, top row first: a yellow main yarn (F), dark blue set stitches (0).
# Pairs of set stitches in a column with blank rows between, offset by half
# a repeat: a tuck or slip of two rows, eyelets for transfer lace, dots for
# Fair Isle.
python3 - "$out/swatch.bmp" <<'PY'
import struct, sys
rows = ["FFFFFFFF", "F0FFF0FF", "F0FFF0FF", "FFFFFFFF",
        "FFFFFFFF", "FFF0FFF0", "FFF0FFF0", "FFFFFFFF"]
colour = {"F": (255, 255, 0), "0": (0, 0, 128)}
w, h = len(rows[0]), len(rows)
stride = (w * 3 + 3) & ~3
pixels = b""
for row in reversed(rows):  # a bitmap stores its bottom row first
    line = b"".join(bytes(reversed(colour[c])) for c in row)
    pixels += line + b"\0" * (stride - len(line))
header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
open(sys.argv[1], "wb").write(header + info + pixels)
PY

for technique in fairisle tuck slip threadlace lace weaving; do
    for side in right purl; do
        extra=()
        [ "$side" = purl ] && extra=(--machine-side)
        "$cli" preview "$out/swatch.bmp" "$out/swatch-$technique-$side.png" --technique "$technique" \
            --needles L9-R8 --repeats 3 --row-height 16 --gauge 30/40 --background 14 "${extra[@]}" |
            sed -n "s/^technique: /$technique $side: /p"
    done
done
