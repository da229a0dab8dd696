#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page of runivo-editor describes every option its --help lists, so that a new
# option cannot ship undocumented. --help needs no display.
# Usage: check_editor_manual.sh RUNIVO_EDITOR MANUAL_PAGE
set -euo pipefail
editor=$1
page=$2
usage=$(env -u DISPLAY -u WAYLAND_DISPLAY "$editor" --help)
# What man prints, so that roff escapes (\-\-help) do not hide a name.
manual=$(MANWIDTH=200 man -l "$page" 2>/dev/null | col -b)
options=$(grep -oE -- '--[a-z0-9-]*' <<<"$usage" | sort -u)
[ -n "$options" ] || { echo "FAILED: no options in the usage:" >&2; echo "$usage" >&2; exit 1; }
status=0
for option in $options; do
    grep -qF -- "$option" <<<"$manual" || { echo "FAILED: $page describes no $option" >&2; status=1; }
done
[ "$status" -eq 0 ] && echo "every option of the usage is described: $(tr '\n' ' ' <<<"$options")"
exit "$status"
