#!/usr/bin/env bash
# Writes the seed corpora of the fuzz targets into tests/fuzz/corpus/<target>/ (or below the
# folder given as the first argument). Each seed follows the input layout of CFuzzInput in
# FuzzSupport.h: a 5-byte prefix (mode, script length, file size), the script, the body;
# the scripts are the targets' own (CoreFuzzer.cpp, MemberFuzzer.cpp).
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")" && pwd)/corpus}
mkdir -p "$root/core" "$root/member" "$root/container"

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
# seed TARGET/NAME MODE FILESIZE SCRIPT-HEX: prefix and script; the body follows on stdin.
seed() {
  local script; script=$(mktemp)
  hex "$4" >"$script"
  { hex "$2"; le16 "$(stat -c %s "$script")"; le16 "$3"; cat "$script"; cat; } >"$root/$1"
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

: >"$root/core/empty"
seed core/short-14 00 0 "" < <(printf 'DRAGON QUEST I')
seed core/magic-at-0 48 0 "$all_steps" < <(magic; noise 200 1)
seed core/magic-at-154 10 0 "$all_steps" < <(noise 154 2; magic; noise 100 3)
seed core/magic-at-500-suspend-sweep F7 0 "05 27 09" < <(noise 500 4)
seed core/magic-past-end 00 0 "" < <(noise 154 5; printf 'DRAGON QUE')
# The file ends right behind the checksummed range of the save data.
seed core/checksum-range-end 19 28644 "09 08 00 04 00 04 01 04 01 04 FF FF FF FF" < <(noise 64 6)
# 20000 bytes made of 4000 repeated, so that the input stays below the fuzzer's longest.
seed core/short-save-20000 59 20000 "$all_steps" < <(noise 4000 7)

# The member target. A full save whose first member is stored as read (mode bit 7), then
# one of every step: the whole member read, a name, a status row, a body value, "最強",
# a weapon row and a job value picked, raw flags, the name stored, the member stored, the
# third member copied onto it, the member list.
member_steps="02 16  03 05 41 42 43 44 45 00  04 01 03 31 35 30  05 00 02 2D 35  06 01
              07 07 01 13 00  07 01 00 05 00  08 00 01 01 00  09 00  0A  00 01 02 00  0B  01 00"
seed member/full-save D1 0 "$member_steps" < <(noise 4000 8)
# The suspend data behind a 500-byte header ends 232 bytes in, inside the first record:
# a member stored across the end of the file, with raw values beyond the limits.
seed member/record-at-end 1F 33000 "00 00 C8 01 00 01  08 03 00 FF FF 00 00  08 02 05 FF FF FF FF  0A  02 16" \
  < <(noise 300 9)
# No member has a name: the list is empty, and a store goes to the first record anyway.
seed member/no-names 01 0 "01 00  0A  0B" < <(printf 'DRAGON QUEST IX'; head -c 600 /dev/zero)

# The container target: a prefix of form, field, value (4 bytes) and edit position (2 bytes),
# then the body. The bytes as they are (a raw save's start), then every container around a
# short body, unchanged and with its first field changed.
{ hex "00 00 00 00 00 00 10 00"; magic; noise 200 3; } >"$root/container/raw"
for form in 1 2 3 4 5 6 7 8; do
  { hex "0$form 00 00 00 00 00 20 00"; noise 120 $form; } >"$root/container/form-$form"
  { hex "0$form 01 FF 00 01 00 05 00"; noise 120 $form; } >"$root/container/form-$form-field"
done
