# shellcheck shell=bash
# The files an install puts under its prefix, one a line: the program, the module of its report
# window, its data, the menu entry, the metadata, the icons, all named by the desktop id, the
# manual pages and the copyright. Sourced by the install tests.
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
        share/kutyapik/sound/win.wav \
        share/man/man6/kutyapik.6.gz \
        share/man/ru/man6/kutyapik.6.gz \
        share/doc/kutyapik/copyright
    for size in "${KUTYAPIK_ICON_SIZES[@]}"; do
        echo "share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
}

# What the Debian package holds beside an install's files: its changelog and its lintian
# overrides.
package_only_files() {
    printf '%s\n' share/doc/kutyapik/changelog.Debian.gz share/lintian/overrides/kutyapik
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

# Whether FILE was compressed as Debian's policy asks, with gzip -9 and -n: no file name and no
# time in its header, so that a build made again gives the same bytes, and the best compression.
# Usage: compressed_for_debian FILE
compressed_for_debian() {
    local header
    header=$(od -An -tx1 -N10 "$1" | tr -d ' \n')
    # Bytes: magic (1f8b), method (08), flags (no name: 00), time (00000000), extra flags (02:
    # best compression), system.
    [[ $header == 1f8b08000000000002* ]]
}
