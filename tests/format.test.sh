#!/usr/bin/env bash
# Every C++ file of the project follows its .clang-format; the ones that do not are named with
# the lines that differ. Usage: format.test.sh CLANG_FORMAT PROJECT_ROOT
set -euo pipefail
clang_format=$1
cd "$2"
mapfile -d '' files < <(find src tests tools -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
((${#files[@]} > 0)) || { echo "no C++ files found under $2"; exit 1; }
"$clang_format" --dry-run --Werror "${files[@]}"
