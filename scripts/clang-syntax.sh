#!/usr/bin/env bash
# clang-syntax.sh [<build dir>]: reads every C and C++ source of a built Ninja
# build (build/ unless given) with clang, with the build's own flags, for
# syntax and meaning only (-fsyntax-only: no code is made), several at a time.
# It reads what the build compiles: the sources in the build's unity batches
# (eight to one compile step; each in the reverse order, so that a source that
# only compiles after another fails), or one by one where the build compiles
# them so.
# The code must stay portable to both of Debian's compilers: this catches what
# g++ accepts and clang++ rejects (a lambda capturing a structured binding,
# say) in a fraction of a clang build's time.
#
#   bash scripts/clang-syntax.sh build   -> "clang++ reads all 868 sources of build (218 compile steps)"
#   (a source clang++ rejects)           -> clang's errors, then "FAIL: ...", status 1
#
# Most of a source's reading is the standard library's headers (and
# GoogleTest's, in a test). Sources with the same flags (include paths aside)
# share a precompiled header of the standard headers most of them include,
# as the build's own dependencies list them; a source that does not include
# every one of them is read without it, so no source is read with a header it
# does not include. A source read clean is read again only once it or a header
# it includes changes (Ninja keeps the stamps and the dependencies in
# <build dir>/clang-syntax/). Status 77 (skipped) when clang is not installed,
# or when the build compiles with clang already.
set -euo pipefail -o noglob
build=${1:-build}
[[ -f $build/build.ninja && -f $build/CMakeCache.txt ]] || { echo "FAIL: $build holds no configured Ninja build"; exit 1; }
if ! command -v clang++ >/dev/null 2>&1 || ! command -v clang >/dev/null 2>&1; then
    echo "SKIP: clang++ is not installed (Debian package clang): the sources were not read by the second compiler"
    exit 77
fi
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
cxx=$(cache CMAKE_CXX_COMPILER) cc=$(cache CMAKE_C_COMPILER)
if [[ $("$cxx" --version 2>/dev/null | head -n 1) == *clang* ]]; then
    echo "SKIP: $build compiles with clang++ already: its own build reads every source"
    exit 77
fi

out=$(cd "$build" && pwd)/clang-syntax
mkdir -p "$out/pch"
ninja_path() {  # the path as a Ninja build line writes it, in $path
    path=${1//\$/\$\$}
    path=${path// /\$ }
    path=${path//:/\$:}
}
replace_if_changed() { if cmp -s "$1" "$2"; then rm "$1"; else mv "$1" "$2"; fi; }  # Ninja redoes nothing unchanged

# The build's compile steps: [launcher] compiler flags -MD -MT obj -MF dep -o obj -c source.
step_form='^(.*) -MD -MT [^ ]+ -MF [^ ]+ -o ([^ ]+) -c ([^ ]+)$'
compilers=() flag_lists=() objects=() sources=()
while IFS= read -r step; do
    if [[ $step == "$cxx "* || $step == *" $cxx "* ]]; then
        compiler=clang++ step=${step#*"$cxx "}
    elif [[ $step == "$cc "* || $step == *" $cc "* ]]; then
        compiler=clang step=${step#*"$cc "}
    else
        continue
    fi
    [[ $step =~ $step_form ]] || continue
    compilers+=("$compiler") flag_lists+=("${BASH_REMATCH[1]}") objects+=("${BASH_REMATCH[2]}")
    sources+=("${BASH_REMATCH[3]}")
done < <(ninja -C "$build" -t commands)
# A batch shares one file scope, so a source that uses a helper it forgot to
# define compiles with the one an earlier source of its batch defines. Each
# batch is read here with its sources in the reverse order: such a source then
# comes first, and clang++ says the name is not declared.
mkdir -p "$out/reversed"
for i in "${!sources[@]}"; do
    batch=${sources[i]}
    [[ $batch == */Unity/unity_*_cxx.cxx ]] || continue
    [[ $batch == /* ]] || batch=$(cd "$build" && pwd)/$batch
    reversed=$out/reversed/$(md5sum <<<"$batch" | cut -c1-12)_${batch##*/}
    { echo "/* $batch, its sources in the reverse order */"; grep '^#include' "$batch" | tac; } >"$reversed.new"
    replace_if_changed "$reversed.new" "$reversed"
    sources[i]=$reversed
done
count=${#sources[@]}
((count > 0)) || { echo "FAIL: no compile step of $build was recognised"; exit 1; }
files=0  # the project's sources: a unity batch of the build includes several
for source in "${sources[@]}"; do
    if [[ $source == "$out"/reversed/* ]]; then
        files=$((files + $(grep -c '^#include' "$source")))
    else
        files=$((files + 1))
    fi
done

# The C++ sources grouped by the flags that bear on a precompiled header (all
# but the include paths); a group is named by a digest of its flags.
declare -A flags_of_group group_of_flags
group_of=()
for i in "${!sources[@]}"; do
    group_of[i]=''
    [[ ${compilers[i]} == clang++ ]] || continue
    read -ra words <<<"${flag_lists[i]}"
    kept=() after_isystem=0
    for word in "${words[@]}"; do
        if ((after_isystem)); then after_isystem=0; continue; fi
        case $word in
            -isystem) after_isystem=1 ;;
            -I*) ;;
            *) kept+=("$word") ;;
        esac
    done
    flags="${kept[*]}"
    if [[ -z ${group_of_flags[$flags]:-} ]]; then
        group_of_flags[$flags]=$(md5sum <<<"$flags" | cut -c1-12)
        flags_of_group[${group_of_flags[$flags]}]=$flags
    fi
    group_of[i]=${group_of_flags[$flags]}
done
for i in "${!sources[@]}"; do
    [[ -n ${group_of[i]} ]] && printf '%s\t%s\n' "${objects[i]}" "${group_of[i]}"
done >"$out/groups.tsv"

# From the build's dependencies: the standard and GoogleTest headers each
# object's source includes, directly or not. A group's precompiled header holds
# those that at least 80% of its sources include, when four or more sources
# include them all; its users are those sources. Writes <group>.hpp, and
# "object group" for each user.
ninja -C "$build" -t deps | awk -v dir="$out/pch" '
    FNR == NR { split($0, f, "\t"); group[f[1]] = f[2]; next }
    /^[^ ].*: #deps/ { object = substr($0, 1, index($0, ": #deps") - 1); next }
    object in group && NF == 1 {
        path = $1; header = ""
        if (path ~ /\/c\+\+\/[0-9]+\/[a-z_0-9]+$/) { sub(/.*\//, "", path); header = "<" path ">" }
        else if (path ~ /\/(gtest\/gtest|gmock\/gmock)\.h$/) { sub(/.*\/include\//, "", path); header = "<" path ">" }
        if (header != "" && !((object, header) in has)) { has[object, header] = 1; headers[object] = headers[object] " " header }
    }
    END {
        for (o in headers) {
            g = group[o]; sources[g]++
            n = split(headers[o], hs, " ")
            for (i = 1; i <= n; i++) { count[g, hs[i]]++; if (!((g, hs[i]) in seen)) { seen[g, hs[i]] = 1; names[g] = names[g] " " hs[i] } }
        }
        for (g in sources) {
            n = split(names[g], hs, " "); common = ""
            for (i = 1; i <= n; i++) if (count[g, hs[i]] >= 0.8 * sources[g]) common = common " " hs[i]
            if (common == "") continue
            m = split(common, cs, " "); users = 0
            for (o in headers) {
                if (group[o] != g) continue
                all = 1
                for (j = 1; j <= m; j++) if (!((o, cs[j]) in has)) { all = 0; break }
                if (all) { user[o] = 1; users++ }
            }
            if (users < 4) { for (o in user) if (group[o] == g) delete user[o]; continue }
            file = dir "/" g ".hpp.new"
            for (j = 1; j <= m; j++) print "#include " cs[j] | "sort > \"" file "\""
            close("sort > \"" file "\"")
        }
        for (o in user) print o, group[o]
    }' "$out/groups.tsv" - >"$out/users.txt"
declare -A pch_for
while read -r object group; do pch_for[$object]=$out/pch/$group.pch; done <"$out/users.txt"
while IFS= read -r new; do replace_if_changed "$new" "${new%.new}"; done < <(find "$out/pch" -name '*.hpp.new')

{
    echo "# Written by scripts/clang-syntax.sh from the build's compile steps."
    echo "builddir = $out"
    echo "rule pch"
    echo "  command = clang++ \$flags -x c++-header \$in -o \$out -MD -MF \$out.d"
    echo "  depfile = \$out.d"
    echo "  deps = gcc"
    echo "  description = clang precompiles \$in"
    echo "rule syntax"
    echo "  command = \$compiler \$flags \$start -fsyntax-only -MD -MT \$out -MF \$out.d -c \$in -o /dev/null && touch \$out"
    echo "  depfile = \$out.d"
    echo "  deps = gcc"
    echo "  description = clang reads \$in"
    for group in $(cut -d' ' -f2 "$out/users.txt" | sort -u); do
        ninja_path "$out/pch/$group.hpp"
        echo "build ${path%.hpp}.pch: pch $path"
        echo "  flags = ${flags_of_group[$group]//\$/\$\$}"
    done
    for i in "${!sources[@]}"; do
        pch=${pch_for[${objects[i]}]:-} pch_dependency=''
        if [[ -n $pch ]]; then
            ninja_path "$pch"
            pch_dependency=" | $path"
        fi
        ninja_path "$out/${objects[i]}.ok"
        stamp=$path
        ninja_path "${sources[i]}"
        echo "build $stamp: syntax $path$pch_dependency"
        echo "  compiler = ${compilers[i]}"
        echo "  flags = ${flag_lists[i]//\$/\$\$}"
        echo "  start = ${pch:+-include-pch ${pch//\$/\$\$}}"
    done
} >"$out/build.ninja.new"
replace_if_changed "$out/build.ninja.new" "$out/build.ninja"

if ! ninja -C "$build" -f "$out/build.ninja" -k 0 -j "${WY_JOBS:-$(nproc)}" >"$out/log" 2>&1; then
    grep -v '^\[[0-9]*/[0-9]*\] clang \|^ninja: Entering directory' "$out/log" || true
    echo "FAIL: clang++ rejects $(grep -c '^FAILED: ' "$out/log") of the $count compile steps of $build (errors above)"
    exit 1
fi
echo "clang++ reads all $files sources of $build ($count compile steps)"
