#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test, in stages:
#   sanitizers  the whole suite under AddressSanitizer, LeakSanitizer and
#               UndefinedBehaviorSanitizer;
#   fuzzers     a short run of each fuzzer;
#   tests       the whole suite on an ordinary build;
#   windows     the Windows build, cross-built, its widget tests under Wine;
#   windows-e2e its installer and archive under Wine, against the Linux
#               program's pixels;
#   web         the browser build, worked in Chromium and Firefox ESR against
#               the Linux build's grabs and the Linux program's boxes.
# Every stage runs, whether or not one before it failed. The output ends with
# one line over all stages, "N passed, N failed" (", N skipped" where some
# were), counting each test CTest ran and each other stage as one, and then
# a line for each stage that failed. The exit status is 1 when any failed.
set -uo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${VERLANOR_JOBS:-$(nproc)}
"$repo/scripts/setup.sh" --for test || exit

reports=$(mktemp -d "${TMPDIR:-/tmp}/verlanor-test.XXXXXX") || exit
trap 'rm -rf "$reports"' EXIT
passed=0 failed=0 skipped=0 failed_stages=()

# Builds quietly; the compiler's output shows only when the build fails.
build() {
    local dir=$1
    shift
    cmake -S "$repo" -B "$dir" -G Ninja "$@" >"$dir.log" 2>&1 && cmake --build "$dir" -j "$jobs" >>"$dir.log" 2>&1 \
        || { cat "$dir.log"; return 1; }
}

# Runs a build's tests, keeping CTest's JUnit report for the stage's count.
run_ctest() {
    local dir=$1
    shift
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" --output-junit "$stage_reports/${dir##*/}.xml" "$@"
}

# Counts the tests of the JUnit reports in folder $1 into $1/count, as
# "passed failed skipped", and prints each skipped test with the first line it
# wrote, which says why. A test that could not start, or whose fixture
# failed, counts as failed.
count_reports() {
    cat "$1"/*.xml | awk -v count="$1/count" '
        function attr(name) { return match($0, name "=\"[^\"]*\"") ? substr($0, RSTART + length(name) + 2, RLENGTH - length(name) - 3) : "" }
        /<testcase / { name = attr("name"); status = attr("status"); why = ""; first = ""; out = 0 }
        /<skipped / { why = attr("message") }
        out && first == "" { first = $0 }
        /<system-out>/ { sub(/.*<system-out>/, ""); sub(/<\/system-out>.*/, ""); first = $0; out = first == "" }
        /<\/system-out>/ { out = 0 }
        /<\/testcase>/ {
            if (status == "run") p++
            else if (status == "disabled" || (status == "notrun" && why ~ /^SKIP_/)) {
                s++
                gsub(/&lt;/, "<", first); gsub(/&gt;/, ">", first); gsub(/&quot;/, "\"", first); gsub(/&apos;/, "\047", first); gsub(/&amp;/, "\\&", first)
                print "   skipped " name ": " first
            } else f++
        }
        END { print p + 0, f + 0, s + 0 > count }'
}

# stage NAME CMD...: runs CMD (a command or a function of this script, with
# errexit on) as one stage of the run. When it runs CTest through run_ctest,
# its tests are counted; otherwise the stage counts as one test.
stage() {
    local name=$1 status=0 start=$SECONDS p=0 f=0 s=0
    shift
    echo "== $name"
    stage_reports=$reports/$name
    mkdir -p "$stage_reports"
    (set -e; "$@") || status=$?
    if compgen -G "$stage_reports/*.xml" >/dev/null; then
        count_reports "$stage_reports"
        read -r p f s <"$stage_reports/count"
        # A stage that failed besides its tests counts once more.
        ((status == 0 || f > 0)) || f=$((f + 1))
    elif ((status == 0)); then
        p=1
    else
        f=1
    fi
    ((status == 0)) || failed_stages+=("$name")
    passed=$((passed + p)) failed=$((failed + f)) skipped=$((skipped + s))
    echo "-- $name: $(summary "$p" "$f" "$s")$( ((status == 0)) || echo ", stage failed (status $status)"), $((SECONDS - start)) s"
}

summary() {
    local line="$1 passed, $2 failed"
    (($3 == 0)) || line+=", $3 skipped"
    echo "$line"
}

sanitizers() {
    build "$repo/build-asan" -DCMAKE_BUILD_TYPE=Debug -DVERLANOR_SANITIZE=ON -DVERLANOR_WERROR=ON
    # LeakSanitizer is on: a leak fails the test that made it. The suppression
    # file names the few system libraries that never free what they allocate.
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$repo/tests/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
        run_ctest "$repo/build-asan"
}

fuzzers() {
    "$repo/scripts/fuzz.sh" "$repo/build-fuzz" "${VERLANOR_FUZZ_SECONDS:-20}" 2>&1 | tail -n 40
}

tests() {
    build "$repo/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERLANOR_BENCH=ON -DVERLANOR_WERROR=ON
    run_ctest "$repo/build"
}

windows() {
    "$repo/scripts/test-windows.sh" suite --output-junit "$stage_reports/build-windows.xml"
}

windows_e2e() {
    "$repo/scripts/test-windows.sh" e2e "$repo/build/verlanor"
}

web() {
    "$repo/scripts/package-web.sh" "$jobs" >"$repo/build-web.log" 2>&1 || { cat "$repo/build-web.log"; return 1; }
    # The Linux program, whose boxes the browser's must equal: the tests
    # stage's.
    [ -x "$repo/build/verlanor" ] || build "$repo/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERLANOR_BENCH=ON
    local dir=$repo/build-web/tests
    mkdir -p "$dir"
    cmake -S "$repo/tests/web" -B "$dir" -DVERLANOR_WEB_DIR="$repo/build-web/verlanor" \
        -DVERLANOR_LINUX_PROGRAM="$repo/build/verlanor" >"$dir.log" 2>&1 || { cat "$dir.log"; return 1; }
    run_ctest "$dir"
}

stage sanitizers sanitizers
stage fuzzers fuzzers
stage tests tests
stage windows windows
stage windows-e2e windows_e2e
stage web web

echo "== all stages"
summary "$passed" "$failed" "$skipped"
for name in "${failed_stages[@]}"; do
    echo "failed: $name"
done
((${#failed_stages[@]} == 0))
