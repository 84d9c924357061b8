# The test command's stages (scripts/test.sh): running one, counting its
# tests, and the closing line over all of them. Expects repo (the project
# whose trees are built) and jobs; the caller runs without errexit, which
# each stage turns on for itself.
#
#   stages_begin                 before the first stage
#   stage NAME CMD...            one stage, with its closing line
#   stages_end                   the line over all stages; fails when any did

stages_begin() {
    reports=$(mktemp -d "${TMPDIR:-/tmp}/verlanor-test.XXXXXX") || exit
    trap 'rm -rf "$reports"' EXIT
    passed=0 failed=0 skipped=0 failed_stages=()
}

# build [--target NAME] DIR CMAKE-OPTIONS...: configures and builds $repo in
# DIR quietly; the compiler's output shows only when the build fails.
build() {
    local target=()
    if [ "$1" = --target ]; then
        target=(--target "$2")
        shift 2
    fi
    local dir=$1
    shift
    cmake -S "$repo" -B "$dir" -G Ninja "$@" >"$dir.log" 2>&1 \
        && cmake --build "$dir" -j "$jobs" "${target[@]}" >>"$dir.log" 2>&1 \
        || { cat "$dir.log"; return 1; }
}

# Runs a build's tests, keeping CTest's JUnit report for the stage's count.
run_ctest() {
    local dir=$1
    shift
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" --output-junit "$stage_reports/${dir##*/}.xml" "$@"
}

# once NAME CMD...: runs CMD the first time a stage asks for NAME in this
# run; a later stage that needs the same thing gets that outcome, without
# making it again. CMD's status must not rest on errexit (a script, or a
# function that checks each step), which is off here.
once() {
    local mark=$reports/once-$1 status=0
    shift
    if [ -f "$mark" ]; then
        read -r status <"$mark"
        ((status == 0)) || echo "failed earlier in this run (status $status): $*" >&2
        return "$status"
    fi
    "$@" || status=$?
    echo "$status" >"$mark"
    return "$status"
}

# Counts the tests of the JUnit reports in folder $1 into $1/count, as
# "passed failed skipped"; prints each skipped test with the first line it
# wrote, which says why, and each failed test with its lines that say
# "FAILED" (its last line when none does), so that the stage's end says what
# failed where a long output is cut. A test that could not start, or whose
# fixture failed, counts as failed.
count_reports() {
    cat "$1"/*.xml | awk -v count="$1/count" '
        function attr(name) { return match($0, name "=\"[^\"]*\"") ? substr($0, RSTART + length(name) + 2, RLENGTH - length(name) - 3) : "" }
        function text(line) { gsub(/&lt;/, "<", line); gsub(/&gt;/, ">", line); gsub(/&quot;/, "\"", line); gsub(/&apos;/, "\047", line); gsub(/&amp;/, "\\&", line); return line }
        function seen(line) {
            if (first == "") first = line
            if (line ~ /[^ \t]/) last = line
            if (line ~ /FAILED/ && nfailed < 5) said[++nfailed] = line
        }
        /<testcase / { name = attr("name"); status = attr("status"); why = ""; first = ""; last = ""; nfailed = 0; out = 0 }
        /<skipped / { why = attr("message") }
        { line = $0 }
        /<system-out>/ { sub(/.*<system-out>/, "", line); out = 1 }
        out {
            if (line ~ /<\/system-out>/) {
                sub(/<\/system-out>.*/, "", line)
                out = 0
            }
            seen(line)
        }
        /<\/testcase>/ {
            if (status == "run") p++
            else if (status == "disabled" || (status == "notrun" && why ~ /^SKIP_/)) {
                s++
                print "   skipped " name ": " text(first)
            } else {
                f++
                if (nfailed == 0 && last != "") said[++nfailed] = last
                for (i = 1; i <= nfailed; i++)
                    print "   failed " name ": " text(said[i])
            }
        }
        END { print p + 0, f + 0, s + 0 > count }'
}

# stage NAME CMD...: runs CMD (a command or a function, with errexit on, so
# that its first failing step ends it) as one stage of the run. When it runs
# CTest through run_ctest, its tests are counted; otherwise the stage counts
# as one test.
stage() {
    local name=$1 status=0 start=$SECONDS p=0 f=0 s=0
    shift
    echo "== $name"
    stage_reports=$reports/$name
    mkdir -p "$stage_reports"
    # Not "(set -e; CMD) || status=$?": bash ignores errexit in all that runs
    # on the left of || or &&, subshells included, and the stage would go on
    # past a failing build to test the tree an earlier build left.
    (set -e; "$@")
    status=$?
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

stages_end() {
    echo "== all stages"
    summary "$passed" "$failed" "$skipped"
    local name
    for name in "${failed_stages[@]}"; do
        echo "failed: $name"
    done
    ((${#failed_stages[@]} == 0))
}
