# Shared by the scripts that package a cross build (scripts/package-web.sh,
# scripts/package-windows.sh). Expects repo (the project's root) and jobs.

# package_start FOLDER BUILD-QT: makes the output folder $repo/FOLDER and
# sets out to it, qt to the cross Qt's prefix (BUILD-QT is the script that
# builds it, relative to repo) and tree to the program's build tree in it.
# CMake keeps the Qt a tree was first configured with, so a tree made for
# another Qt build (one that a new cache key has replaced and removed)
# starts afresh.
package_start() {
    out=$repo/$1
    mkdir -p "$out"
    qt=$("$repo/$2" "$jobs" | tail -n 1)
    tree=$out/tree
    if [ -f "$tree/CMakeCache.txt" ] && ! grep -qxF "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" "$tree/CMakeCache.txt"; then
        rm -rf "$tree"
    fi
}

# project_version TREE: the program's version (PROJECT_VERSION) as the build
# configured in TREE has it, which names the installers and archives.
project_version() {
    sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"
}

# picture_files: the ten pictures the program reads beside itself, one name
# a line, as the build's install rules list them too.
picture_files() {
    cat "$repo/pictures/picture-files.txt"
}

# copy_pictures FOLDER: those pictures, copied into FOLDER.
copy_pictures() {
    local name
    for name in $(picture_files); do
        cp "$repo/pictures/$name" "$1/"
    done
}

# copy_licences FOLDER: the program's licence, Qt's (LGPL-3, which builds on
# the GPL-3, with whatever the Qt build put beside them) and the face's (OFL).
copy_licences() {
    cp "$repo/packaging/copyright" "$1/Verlanor.txt"
    cp "$qt/licenses/"*.txt "$1/"
    cp "$repo/fonts/LICENSE" "$1/LiberationSans-OFL.txt"
}
