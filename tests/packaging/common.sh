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
    local line name
    grep -v '^#' "$src/tests/packaging/files.txt" | sed "s/@ID@/$id/g" | while read -r line; do
        case $line in
        *@PICTURE@*) for name in $(picture_files); do echo "${line/@PICTURE@/$name}"; done ;;
        *) echo "$line" ;;
        esac
    done | LC_ALL=C sort
}

# The picture files the program reads, one name a line, as the build's
# install rules list them.
picture_files() {
    cat "$src/pictures/picture-files.txt"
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
