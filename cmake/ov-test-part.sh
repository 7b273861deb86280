#!/bin/bash
# Runs one part of a QtTest suite that CTest runs as several parts side by side.
#   ov-test-part.sh <part> <parts> <own folder: 0|1> <suite executable>
# The suite's rows (what `-datatags` lists: "Class function" or "Class function tag") are
# dealt out in turn, row i to part i mod <parts> (counted from 1), so every row runs in
# exactly one part and a function's rows spread over the parts. A function with a tag that
# cannot be named on the command line (one that holds a line break, starts with a colon or
# with a blank, or ends with one) is dealt as a whole. With an own folder, the part runs a
# hard link of the suite in <suite folder>/part<part>/: a suite that puts its stand-ins
# beside itself (tools/ffmpeg, tools/deep-filter) then shares them with no other part.
set -uo pipefail
part=$1
parts=$2
ownFolder=$3
program=$4

if [ "$ownFolder" = 1 ]; then
    folder="$(dirname "$program")/part$part"
    mkdir -p "$folder" || exit 1
    # A fresh link at each run: a rebuilt suite is a new file.
    ln -f "$program" "$folder/" 2>/dev/null || cp -f "$program" "$folder/" || exit 1
    program="$folder/$(basename "$program")"
fi

listing=$("$program" -datatags) || { echo "$program -datatags failed" >&2; exit 1; }
suite=${listing%% *}

functions=() # one entry per listed row: its function
tags=()      # its tag, or "" for a function without rows
hasTag=()
declare -A whole=()
while IFS= read -r line; do
    if [[ "$line" != "$suite "* ]]; then
        # The rest of a tag that holds a line break.
        [ ${#functions[@]} -gt 0 ] && whole[${functions[-1]}]=1
        continue
    fi
    rest=${line#"$suite "}
    function=${rest%% *}
    functions+=("$function")
    if [ "$rest" = "$function" ]; then
        tags+=("")
        hasTag+=(0)
    else
        tag=${rest#"$function "}
        tags+=("$tag")
        hasTag+=(1)
        if [[ "$tag" == :* || "$tag" == [[:space:]]* || "$tag" == *[[:space:]] || -z "$tag" ]]; then
            whole[$function]=1
        fi
    fi
done <<< "$listing"

if [ ${#functions[@]} -eq 0 ]; then
    echo "$program lists no test rows" >&2
    exit 1
fi

arguments=()
declare -A dealt=()
entry=0
for i in "${!functions[@]}"; do
    function=${functions[$i]}
    if [ -n "${whole[$function]:-}" ]; then
        [ -n "${dealt[$function]:-}" ] && continue
        dealt[$function]=1
        argument=$function
    elif [ "${hasTag[$i]}" = 1 ]; then
        argument="$function:${tags[$i]}"
    else
        argument=$function
    fi
    if [ $(( entry % parts + 1 )) -eq "$part" ]; then
        arguments+=("$argument")
    fi
    entry=$(( entry + 1 ))
done

if [ ${#arguments[@]} -eq 0 ]; then
    echo "part $part of $parts: no rows (the suite has $entry)"
    exit 0
fi
exec "$program" "${arguments[@]}"
