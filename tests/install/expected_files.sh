# shellcheck shell=bash
# The files an install puts under its prefix, one a line: the program, the module of its report
# window, its data, the menu entry, the metadata and the icons, all named by the desktop id.
# Sourced by the install tests.
# Usage: expected_files DESKTOP-ID LIBRARY-FOLDER PROGRAM-FOLDER (the build's
# CMAKE_INSTALL_LIBDIR and KUTYAPIK_INSTALL_PROGRAMDIR: install_libdir, install_programdir)
expected_files() {
    local id=$1 libdir=$2 programdir=$3 size
    printf '%s\n' "$programdir/kutyapik" \
        "$libdir/kutyapik/kutyapik-report.so" \
        "share/applications/$id.desktop" \
        "share/metainfo/$id.metainfo.xml" \
        "share/icons/hicolor/scalable/apps/$id.svg" \
        share/kutyapik/samoletLL.gif \
        share/kutyapik/sound/Lose.wav \
        share/kutyapik/sound/spas.mp3 \
        share/kutyapik/sound/win.wav
    for size in "${KUTYAPIK_ICON_SIZES[@]}"; do
        echo "share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
}

KUTYAPIK_ICON_SIZES=(16 32 48 64 128 256)

# The libraries' folder under the prefix that the build in BUILD-DIR installs to: lib, or
# lib/<architecture> for /usr on Debian.
# Usage: install_libdir BUILD-DIR
install_libdir() {
    sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$1/CMakeCache.txt"
}

# The folder under the prefix that the build in BUILD-DIR installs the program to: games for /usr
# and /usr/local, bin for any other prefix.
# Usage: install_programdir BUILD-DIR
install_programdir() {
    sed -n 's/^KUTYAPIK_INSTALL_PROGRAMDIR:STRING=//p' "$1/CMakeCache.txt"
}
