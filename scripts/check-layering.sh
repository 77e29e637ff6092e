#!/usr/bin/env bash
# Fails when a file includes a header of a library above its own.
# Usage: check-layering.sh LAYERS_FILE
# LAYERS_FILE (written by CMake) holds a line per library: "folder: below...",
# the folders of the libraries it links directly. A file may include headers
# of its own folder and of every folder below it, directly or not.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
layers="$1"

declare -A direct=()
folders=()
while IFS=: read -r folder below; do
  [ -n "$folder" ] || continue
  direct[$folder]="$below"
  folders+=("$folder")
done <"$layers"

# Everything below a folder, following the direct links down.
declare -A closure=()
below_of() {
  local seen=" " todo=(${direct[$1]}) f
  while [ ${#todo[@]} -gt 0 ]; do
    f="${todo[0]}"
    todo=("${todo[@]:1}")
    case "$seen" in *" $f "*) continue ;; esac
    seen+="$f "
    todo+=(${direct[$f]:-})
  done
  echo "$seen"
}
for f in "${folders[@]}"; do closure[$f]="$(below_of "$f")"; done

# The library folder a path (below src/, or a top folder) belongs to: the
# longest known folder it lies in.
owner_of() {
  local path="$1" best="" f
  for f in "${folders[@]}"; do
    case "$path" in
      "$f"/*) [ ${#f} -gt ${#best} ] && best="$f" ;;
    esac
  done
  echo "$best"
}

status=0
cd "$top"
while IFS= read -r file; do
  case "$file" in
    src/*) own="$(owner_of "${file#src/}")" ;;
    *) own="$(owner_of "$file")" ;;
  esac
  [ -n "$own" ] || continue
  while IFS= read -r line; do
    number="${line%%:*}"
    header="$(sed -E 's/^[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]+"([^"]+)".*/\1/' <<<"$line")"
    target="$(owner_of "$header")"
    [ -n "$target" ] || continue
    [ "$target" = "$own" ] && continue
    case "${closure[$own]}" in *" $target "*) continue ;; esac
    echo "$file:$number: includes $header, but $own does not link $target (it lies above or beside)"
    status=1
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' "$file" || true)
done < <(find src labelprog tools -type f \( -name "*.h" -o -name "*.cpp" \) | sort)

if [ $status -eq 0 ]; then
  echo "layering: every include points to its own library or one below"
fi
exit $status
