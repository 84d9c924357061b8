# What the end-to-end tests of the Windows program under Wine share
# (e2e_wine.sh, uia_wine.sh), sourced once they have set test_name (which
# starts each line they print), tmp (their folder) and fail_log (the log in
# it that a failure shows), and defined stop (which ends what they started).
# At exit, after stop, the folder is removed, or kept and named when a check
# failed.
failed=0
note() { echo "$test_name: $*"; }
finish() {
    stop
    if [ "$failed" -eq 0 ]; then rm -rf "$tmp"; else note "kept in $tmp"; fi
}
trap finish EXIT
fail() {
    failed=1
    note "FAILED: $*"
    [ -s "$tmp/$fail_log" ] && sed 's/^/    /' "$tmp/$fail_log"
    exit 1
}
