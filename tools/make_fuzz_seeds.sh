#!/usr/bin/env bash
# Writes the seed corpora of the fuzz targets under fuzz/corpus/: small valid files of every
# kind and format the game reads, and a few near misses. Needs ImageMagick, sox and python3.
# Crashers found by fuzzing are kept beside the seeds under names of their own (crash-*,
# oom-*, slow-*) and are never rewritten by this script.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
c="$top/fuzz/corpus"
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT

# Reel strips.
d="$c/strips"; mkdir -p "$d"
cp "$top/data/Rullat.txt" "$d/seed-game"
tr ',' '\n' <"$top/data/Rullat.txt" >"$d/seed-one-per-line"
printf '0,1,2,3,4,5,6,7,0,1,2,3,4,5,6\r\n7,6,5,4,3,2,1,0,1,2,3,4\r\n 5 , 6 ,7,0,1,2,3,4,5,6\r\n' >"$d/seed-crlf"
printf '\xef\xbb\xbf0,1,2,3,4,5,6,7,0,1,2,3,4,5,6\r7,6,5,4,3,2,1,0,1,2,3,4\r5,6,7,0,1,2,3,4,5,6,\r' >"$d/seed-bom-cr"
printf '0,1,2\n\n3,4\n' >"$d/seed-too-few"
printf '0,1,8,3\n' >"$d/seed-out-of-range"
printf '0,-1,+2,,3\n' >"$d/seed-signs-empty"
printf '12345678901234567890,1\n' >"$d/seed-twenty-digits"
printf '0,x\xe4y,2\n' >"$d/seed-cp1252"

# Text decoding.
d="$c/text"; mkdir -p "$d"
printf 'Y\xc3\xb6 \xe2\x82\xac\r\nsecond\n' >"$d/seed-utf8"
printf 'Y\xf6 \x80 \x9f\r\n' >"$d/seed-cp1252"
printf '\xef\xbb\xbfBOM first\r' >"$d/seed-bom"
printf 'half \xe2\x82\n' >"$d/seed-cut-sequence"
printf '\xf0\x9f\x8d\x92 cherry\n\xed\xa0\x80 surrogate\n' >"$d/seed-astral-surrogate"

# Stored numbers.
d="$c/stored_number"; mkdir -p "$d"
n=0
for v in 10 -1 8.25 10.5 ' 16711680' 1e5 99999999999999999999 abc 0x10 -32768 32768 '' ' 1234 tail' \
         -9223372036854775808 9223372036854775807 nan inf 1e308; do
    n=$((n + 1)); printf '%s' "$v" >"$d/seed-$n"
done

# Skin descriptions.
d="$c/skin_description"; mkdir -p "$d"
printf 'Night, "quoted" and  blanks\r\nignored\r\n' >"$d/seed-title"
printf 'no line end' >"$d/seed-no-end"
printf '\r\nsecond' >"$d/seed-empty-first"
printf 'Y\xf6 \x80\n' >"$d/seed-cp1252"
printf '' >"$d/seed-empty"

# Scramble.
d="$c/scramble"; mkdir -p "$d"
printf 'Lady Luck' >"$d/seed-name"
printf ' 10' >"$d/seed-score"
printf 'P\xc3\xa4ivi \xe2\x82\xac' >"$d/seed-utf8"
python3 -c "import sys; sys.stdout.buffer.write(bytes(255 - b for b in reversed('Lady Luck'.encode())))" >"$d/seed-stored"
printf '\x00\xff\x80' >"$d/seed-edges"

# Pictures: every format the loader reads, a few encodings each.
d="$c/picture"; mkdir -p "$d"
src="$tmp/src.png"
convert -size 12x9 gradient:red-blue -fill yellow -draw 'circle 6,4 8,6' "$src"
convert "$src" "$d/seed-24.bmp"
convert "$src" -type palette BMP3:"$d/seed-8.bmp"
convert "$src" -alpha on -define bmp:format=bmp4 "$d/seed-32.bmp"
convert "$src" -compress RLE -type palette BMP3:"$d/seed-rle8.bmp"
convert "$src" -monochrome BMP3:"$d/seed-1.bmp"
convert "$src" "$d/seed-rgb.png"
convert "$src" -type palette PNG8:"$d/seed-palette.png"
convert "$src" -interlace PNG "$d/seed-interlaced.png"
convert "$src" -alpha on -channel A -evaluate set 50% PNG32:"$d/seed-alpha.png"
convert "$src" -depth 16 PNG48:"$d/seed-16.png"
convert "$src" -set comment 'a comment' -define png:compression-level=9 "$d/seed-text.png"
convert "$src" "$d/seed.gif"
convert "$src" -interlace GIF "$d/seed-interlaced.gif"
convert "$src" -quality 80 "$d/seed-baseline.jpg"
convert "$src" -interlace JPEG "$d/seed-progressive.jpg"
convert "$src" -colorspace Gray "$d/seed-gray.jpg"
convert "$src" -resize 16x16! "$d/seed.ico"
# A cursor is an icon file of type 2 whose planes and bit count give the hot spot.
python3 - "$d/seed.ico" "$d/seed.cur" <<'PY'
import sys
b = bytearray(open(sys.argv[1], 'rb').read())
b[2] = 2
b[6 + 4:6 + 8] = (4).to_bytes(2, 'little') + (1).to_bytes(2, 'little')
open(sys.argv[2], 'wb').write(b)
PY
convert "$src" -compress none "$d/seed-ascii.ppm"
convert "$src" "$d/seed-raw.ppm"
convert "$src" -colorspace Gray -compress none "$d/seed-ascii.pgm"
convert "$src" -monochrome "$d/seed-raw.pbm"
convert "$src" "$d/seed.xpm"
convert "$src" -monochrome "$d/seed.xbm"

# Wave files: the game's own, and the encodings SDL reads.
d="$c/wave"; mkdir -p "$d"
cp "$top/data/KeyDown.wav" "$d/seed-keydown.wav"
cp "$top/data/ClickUp.wav" "$d/seed-clickup.wav"
sox -n -r 8000 -c 1 -b 8 "$d/seed-u8.wav" synth 0.05 square 440
sox -n -r 22050 -c 2 -b 16 "$d/seed-s16-stereo.wav" synth 0.03 sine 660
sox -n -r 11025 -c 1 -b 24 "$d/seed-s24.wav" synth 0.03 sine 660
sox -n -r 11025 -c 1 -e floating-point -b 32 "$d/seed-f32.wav" synth 0.03 sine 660
sox -n -r 8000 -c 1 -e ima-adpcm "$d/seed-ima.wav" synth 0.05 sine 300
sox -n -r 8000 -c 2 -e ms-adpcm "$d/seed-ms.wav" synth 0.05 sine 300
sox -n -r 8000 -c 1 -e a-law "$d/seed-alaw.wav" synth 0.05 sine 300
sox -n -r 8000 -c 1 -e u-law "$d/seed-ulaw.wav" synth 0.05 sine 300
python3 "$top/tools/make_hostile_pictures.py" "$c/picture"
