#!/usr/bin/env bash
# Makes the goal sound src/assets/dodo.mp3: a short rising two-tone chime (C6 then G6,
# each with a soft octave overtone and a bell-like decay), about 0.6 s.
# Needs sox and lame (only here, to regenerate the committed file).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$here/../../src/assets/dodo.mp3"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
tone() { # name frequency start-delay length
  sox -n -r 44100 -c 1 -b 16 "$tmp/$1a.wav" synth "$4" sine "$2" fade q 0.004 "$4" "$(echo "$4 - 0.01" | bc)"
  sox -n -r 44100 -c 1 -b 16 "$tmp/$1b.wav" synth "$4" sine "$(echo "$2 * 2" | bc)" fade q 0.002 "$4" "$(echo "$4 - 0.2" | bc)" gain -12
  sox -m "$tmp/$1a.wav" "$tmp/$1b.wav" "$tmp/$1.wav" pad "$3" 0
}
tone low 1046.5 0 0.42
tone high 1568.0 0.16 0.44
sox -m "$tmp/low.wav" "$tmp/high.wav" "$tmp/chime.wav" gain -n -3 trim 0 0.6 fade q 0 0.6 0.08
lame --quiet -m m -b 96 --resample 44.1 "$tmp/chime.wav" "$out"
echo "dodo.sh: wrote $out"
