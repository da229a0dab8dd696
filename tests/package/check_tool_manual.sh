#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page of runivo-tool describes every command and option the program's own
# usage lists, so that a new command cannot ship undocumented.
# Usage: check_tool_manual.sh RUNIVO_TOOL MANUAL_PAGE
set -euo pipefail
tool=$1
page=$2
status=0
usage=$("$tool" --help) || status=$?
[ "$status" -eq 0 ] || { echo "FAILED: $tool --help exited $status, not 0" >&2; exit 1; }
# What man prints, so that roff escapes (\-\-tags, \fB) do not hide a name.
manual=$(MANWIDTH=200 man -l "$page" 2>/dev/null | col -b)
commands=$(sed -n 's/^ *runivo-tool \([a-z][a-z-]*\).*/\1/p' <<<"$usage")
[ -n "$commands" ] || { echo "FAILED: no commands in the usage:" >&2; echo "$usage" >&2; exit 1; }
missing=()
for command in $commands; do
    # A command is described where its own entry starts: an indented line beginning with it.
    grep -qE "^ +$command( |$)" <<<"$manual" || missing+=("command $command")
done
for option in $(grep -oE -- '--[a-z0-9-]+' <<<"$usage" | sort -u); do
    grep -qF -- "$option" <<<"$manual" || missing+=("option $option")
done
if ((${#missing[@]})); then
    for item in "${missing[@]}"; do
        echo "FAILED: $page describes no $item" >&2
    done
    exit 1
fi
echo "every command and option of the usage is described: $(tr '\n' ' ' <<<"$commands")"
