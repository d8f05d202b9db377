#!/usr/bin/env bash
# veltra-cli session end to end: a fresh register, one person, a simulated
# test of each kind, each stored with its main values.
set -euo pipefail
cli="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
run() { "$cli" --register "$dir/qel.s3db" --settings "$dir/settings.ini" "$@"; }

run generate --groups 1 --persons 1 --tests 0 > /dev/null
person=$(run persons | awk -F'\t' 'NR == 2 { print $1 }')
sim="sex=F,age=35,weight=62,vo2max=38,speed=100"

out=$(run session --person "$person" --ergometer "simulated:protocol=astrand,$sim" --supervisor "Dr. A" --notes "n1")
grep -qx $'status\tReading data' <<< "$out"
grep -q $'^row\t06:00\t' <<< "$out"
grep -qx $'kind\tastrand' <<< "$out"
grep -qx $'supervisor\tDr. A' <<< "$out"
grep -q $'^additionalInfo\tCalories consumed during test: .* KCal\\\\nn1$' <<< "$out"

json=$(run --json session --person "$person" --ergometer "simulated:protocol=ymca,$sim")
grep -q '"kind": "ymca"' <<< "$json"
grep -q '"passed3": true' <<< "$json"

out=$(run session --person "$person" --ergometer "simulated:protocol=manual,$sim,duration=90")
grep -qx $'status\tWaiting data' <<< "$out"
grep -qx $'kind\tmanual' <<< "$out"

[ "$(run tests --person "$person" | tail -n +2 | wc -l)" -eq 3 ]
# Each stored test took its journal with it.
[ -z "$(find "$dir" -name '*.journal*')" ]

# A simulation that runs out before a test was started ends the session
# with a failure instead of waiting for ever.
rc=0
timeout 60 "$cli" --register "$dir/qel.s3db" --settings "$dir/settings.ini" session --person "$person" \
    --ergometer "simulated:protocol=astrand,$sim,start=5,duration=20" > /dev/null 2>&1 || rc=$?
[ "$rc" -eq 1 ]

# A device that cannot be used is a usage error; nothing is stored.
if run session --person "$person" --ergometer "simulated:protocol=rowing" 2> /dev/null; then exit 1; fi
if run session --person 999 --ergometer "simulated:protocol=astrand" 2> /dev/null; then exit 1; fi
echo ok
