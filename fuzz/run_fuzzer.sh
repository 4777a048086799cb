#!/usr/bin/env bash
# Runs one fuzzer with the given arguments and shows only its closing figures
# (runs, coverage, corpus), or the end of its log when it finds something.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
"$@" >"$log" 2>&1 || status=$?
if [ "$status" -eq 0 ]; then
    grep -E '^(INFO: seed corpus|#[0-9]+[[:space:]]+DONE|Done [0-9]+ runs|stat::number_of_executed_units|stat::peak_rss_mb)' "$log"
else
    tail -n 60 "$log"
fi
exit "$status"
