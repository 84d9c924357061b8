# What the packaging tests share; sourced, with $id and $src set.

failures=0
check() { # description command...
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAILED: $what"
        failures=$((failures + 1))
    fi
}

# The expected files, one a line, sorted, without the leading slash.
expected_files() {
    grep -v '^#' "$src/tests/packaging/files.txt" | sed "s/@ID@/$id/g" | LC_ALL=C sort
}

# Compares two sorted lists of files and names what is missing or extra.
same_files() { # expected actual
    local missing extra
    missing=$(LC_ALL=C comm -23 "$1" "$2")
    extra=$(LC_ALL=C comm -13 "$1" "$2")
    [ -n "$missing" ] && echo "  missing:" $missing
    [ -n "$extra" ] && echo "  not expected:" $extra
    [ -z "$missing$extra" ]
}

finish() {
    if [ "$failures" -eq 0 ]; then echo "all checks passed"; else echo "$failures checks FAILED"; fi
    [ "$failures" -eq 0 ]
}
