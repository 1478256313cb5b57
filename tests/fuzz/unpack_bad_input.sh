#!/bin/sh
# Lays the damaged inputs kept beside the clone into DEST as the readers meet
# them: an ".xz" file unpacked under its name without ".xz", the rest copied.
#   tests/fuzz/unpack_bad_input.sh SRC DEST
src="${1:?usage: unpack_bad_input.sh SRC DEST}"
dest="${2:?usage: unpack_bad_input.sh SRC DEST}"
set -e
rm -rf "$dest"
mkdir -p "$dest"
[ -d "$src" ] || exit 0
cd "$src"
find . -type f | while IFS= read -r f; do
  mkdir -p "$dest/$(dirname "$f")"
  case "$f" in
    *.xz) xz -dc "$f" > "$dest/${f%.xz}" ;;
    *) cat "$f" > "$dest/$f" ;;
  esac
done
