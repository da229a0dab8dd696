#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a translation is missing or unfinished: lupdate brings a copy of each .ts file up
# to the sources (a text new in the sources, or one gone from them, changes the copy), and
# lrelease counts what is left unfinished or untranslated in it.
# usage: check_translations.sh LUPDATE LRELEASE SOURCE_DIR FOLDER...
set -euo pipefail
lupdate=$1
lrelease=$2
source_dir=$3
shift 3
folders=()
for folder in "$@"; do
  folders+=("$source_dir/$folder")
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
for ts in "$source_dir"/translations/*.ts; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  "$lupdate" -silent -locations none -no-obsolete -extensions cpp,h,ui "${folders[@]}" \
    -ts "$work/$name"
  if ! cmp -s "$ts" "$work/$name"; then
    echo "$name does not hold the sources' texts as they are now (build update_translations):"
    diff "$ts" "$work/$name" | head -40 || true
    failed=1
  fi
  report=$("$lrelease" "$work/$name" -qm "$work/${name%.ts}.qm" 2>&1)
  echo "$report"
  unfinished=$(grep -oP 'and \K[0-9]+(?= unfinished)' <<<"$report" || echo 0)
  if [[ "$unfinished" != 0 ]] || grep -q 'untranslated' <<<"$report"; then
    echo "$name: unfinished or untranslated texts:"
    grep -B2 'type="unfinished"' "$work/$name" | grep '<source>' | head -40 || true
    failed=1
  fi
done
exit "$failed"
