#!/usr/bin/env bash
# Writes the seed corpus of the core fuzzer into tests/fuzz/corpus/core/ (or into the folder
# given as the first argument). Each seed follows the input layout described at the top of
# CoreFuzzer.cpp: a 5-byte prefix (mode, script length, file size), the script, the body.
set -euo pipefail
out=${1:-$(cd "$(dirname "$0")" && pwd)/corpus/core}
mkdir -p "$out"

# Hex pairs ("00 01 B8 2C") to bytes.
hex() { local h; for h in $*; do printf "\\x$h"; done; }
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8)))"; }
# n repeatable pseudo-random bytes.
noise() {
  local n=$1 x=${2:-12345} i esc='' oct
  for ((i = 0; i < n; i++)); do
    x=$(((x * 1103515245 + 12345) & 0xFFFFFFFF))
    printf -v oct '\\%03o' $(((x >> 16) & 255))
    esc+=$oct
  done
  printf '%b' "$esc"
}
magic() { printf 'DRAGON QUEST IX'; }
# seed NAME MODE FILESIZE SCRIPT-HEX: prefix and script; the body follows on stdin.
seed() {
  local script; script=$(mktemp)
  hex "$4" >"$script"
  { hex "$2"; le16 "$(stat -c %s "$script")"; le16 "$3"; cat "$script"; cat; } >"$out/$1"
  rm -f "$script"
}

# One of every step: read and write money, a byte near the end of the file, a name, a bag
# fill, all forty commands ticked, a copy to the suspend data, checksum computed and
# stored, a negative typed number, a status row and the inn level typed, the file opened
# again as suspend data, a read at an offset that wraps, the document emptied, a read.
all_steps="00 01 B8 2C 04  01 01 B8 2C 04 7F 96 98 00  02 04 00  03 04 01 AA  04 00
           05 0D  06 FF FF FF FF FF  07 05  08  09
           0A 03 2D 31 32 00 00 00 00 7F 96 98 00 00  0B 02 00 02 39 39  0C 05 01 37
           0D 80  00 02 03 04  0E  00 01 00 00 04"

: >"$out/empty"
seed short-14 00 0 "" < <(printf 'DRAGON QUEST I')
seed magic-at-0 48 0 "$all_steps" < <(magic; noise 200 1)
seed magic-at-154 10 0 "$all_steps" < <(noise 154 2; magic; noise 100 3)
seed magic-at-500-suspend-sweep F7 0 "05 27 09" < <(noise 500 4)
seed magic-past-end 00 0 "" < <(noise 154 5; printf 'DRAGON QUE')
# The file ends right behind the checksummed range of the save data.
seed checksum-range-end 19 28644 "09 08 00 04 00 04 01 04 01 04 FF FF FF FF" < <(noise 64 6)
# 20000 bytes made of 4000 repeated, so that the input stays below the fuzzer's longest.
seed short-save-20000 59 20000 "$all_steps" < <(noise 4000 7)
