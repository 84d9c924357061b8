#!/usr/bin/env bash
# The test command's stages (scripts/lib/stages.sh) on a tiny project of
# their own, and scripts/test.sh's reading of the stages named:
# - a stage ends at its first failing step: a build that fails after a good
#   one fails its stage, and no test runs on the tree the good one left;
# - a stage that passes passes, and each stage's line and the closing line
#   count the tests CTest ran, a failing stage once more where no test failed;
# - a stage that needs what an earlier one failed to make fails too, without
#   making it again;
# - the stage's end names each failed test with its lines that say FAILED,
#   or its last line;
# - an unknown stage stops scripts/test.sh at once, before it installs
#   anything, with the list of stages and exit status 2.
#   stages_test.sh <source-dir> <work-dir>
set -uo pipefail
src=${1:?} work=${2:?}
rm -rf "$work" && mkdir -p "$work" && cp -r "$src/tests/testcommand/project" "$work/project" || exit 1
repo=$work/project jobs=2
. "$src/scripts/lib/stages.sh"

failures=0
# expect DESCRIPTION FILE PATTERN [! PATTERN]: FILE has a line matching the
# extended regular expression PATTERN (with "!": has none).
expect() {
    local what=$1 file=$2 found=0
    if [ "$3" = ! ]; then
        grep -qE -- "$4" "$file" || found=1
    else
        grep -qE -- "$3" "$file" && found=1
    fi
    if ((found)); then
        echo "ok: $what"
    else
        echo "FAILED: $what; it said:"
        sed 's/^/  | /' "$file"
        failures=$((failures + 1))
    fi
}

kTiny=(-E 'failing|crashing')
tiny() { build "$work/build"; run_ctest "$work/build" "${kTiny[@]}"; }
broken() {
    echo 'int broken = ;' >>"$work/project/answer.cpp"
    once tiny-build build "$work/build"
    run_ctest "$work/build" "${kTiny[@]}"
}
needs_build() {
    once tiny-build build "$work/build"
    echo "the stage went on"
}
step_after_tests() {
    run_ctest "$work/build" "${kTiny[@]}"
    false
}
failed_tests() { run_ctest "$work/build" -R 'failing|crashing'; }
first_of_two() {
    false
    echo "the stage went on"
}

# One run that passes, then one whose build fails after that good build.
( stages_begin; stage good tiny; stages_end ) >"$work/passing" 2>&1
echo "status $?" >>"$work/passing"
(
    stages_begin
    stage broken broken
    stage needs-build needs_build
    stage after-tests step_after_tests
    stage first-of-two first_of_two
    stage failed-tests failed_tests
    stages_end
) >"$work/failing" 2>&1
echo "status $?" >>"$work/failing"
sed -n '/^== broken/,/^-- broken/p' "$work/failing" >"$work/broken"

expect "a passing stage counts its tests" "$work/passing" '^-- good: 1 passed, 0 failed, 1 skipped, [0-9]+ s$'
expect "the skipped test is listed with its reason" "$work/passing" '^   skipped skipped: nothing to do here$'
expect "a passing run closes on its count" "$work/passing" '^1 passed, 0 failed, 1 skipped$'
expect "a passing run ends with status 0" "$work/passing" '^status 0$'
expect "a failing build shows the compiler's error" "$work/broken" 'answer\.cpp.*error'
expect "no test runs after a failing build" "$work/broken" ! 'Test project|tests passed'
expect "a failing build fails its stage" "$work/broken" '^-- broken: 0 passed, 1 failed, stage failed \(status 1\), [0-9]+ s$'
expect "a step failing after the tests fails the stage, counted once more" "$work/failing" \
    '^-- after-tests: 1 passed, 1 failed, 1 skipped, stage failed \(status 1\), [0-9]+ s$'
expect "a stage's first failing step ends it" "$work/failing" ! 'the stage went on'
expect "a stage whose first step fails fails" "$work/failing" '^-- first-of-two: 0 passed, 1 failed, stage failed \(status 1\), [0-9]+ s$'
sed -n '/^== needs-build/,/^-- needs-build/p' "$work/failing" >"$work/needs-build"
expect "what failed to build is not built again" "$work/needs-build" ! 'answer\.cpp'
expect "a stage that needs what failed to build fails, saying so" "$work/needs-build" '^failed earlier in this run \(status 1\): build '
expect "a stage that needs what failed to build fails" "$work/needs-build" \
    '^-- needs-build: 0 passed, 1 failed, stage failed \(status 1\), [0-9]+ s$'
sed -n '/^== failed-tests/,/^-- failed-tests/p' "$work/failing" >"$work/failed-tests"
expect "a failed test is named with its line that says FAILED" "$work/failed-tests" \
    '^   failed failing: tiny: FAILED: the answer is wrong$'
expect "a failed test's other lines are not repeated" "$work/failed-tests" ! '^   failed failing: tiny: (step|1 passed)'
expect "a failed test that says no FAILED is named with its last line" "$work/failed-tests" \
    '^   failed crashing: last words$'
expect "the closing line counts every stage" "$work/failing" '^1 passed, 6 failed, 1 skipped$'
for name in broken needs-build after-tests first-of-two failed-tests; do
    expect "the closing lines name $name" "$work/failing" "^failed: $name$"
done
expect "a failing run ends with status 1" "$work/failing" '^status 1$'

# An unknown stage, beside a known one.
"$src/scripts/test.sh" tests nosuch >"$work/unknown" 2>&1
echo "status $?" >>"$work/unknown"
expect "an unknown stage gives exit status 2" "$work/unknown" '^status 2$'
expect "an unknown stage is named, with the list of stages" "$work/unknown" \
    '"nosuch".*: sanitizers fuzzers tests windows windows-e2e web$'
expect "an unknown stage stops before anything is installed or run" "$work/unknown" ! '^(Installing|== )'

((failures == 0)) && echo "all checks passed" || echo "$failures checks FAILED"
((failures == 0))
