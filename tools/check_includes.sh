#!/bin/sh
# Fails on an include that points the wrong way; docs/architecture.md has the layers.
set -eu
cd "$(dirname "$0")/../src"

find . -name '*.h' -o -name '*.cpp' | cut -c3- | sort | xargs awk '
BEGIN {
    count = split("engine core assets state ui gameplay,menus,cashout,prize devtools standin app", layers, " ")
    for (i = 1; i <= count; ++i) {
        split(layers[i], folders, ",")
        for (j in folders) rank[folders[j]] = i
    }
}

function refuse(why) {
    printf "src/%s:%d: %s %s\n", FILENAME, FNR, path, why
    failed = 1
}

function folderOf(file) { return substr(file, 1, index(file, "/") - 1) }

/^[ \t]*#[ \t]*include/ {
    match($0, /["<][^">]*/)
    path = substr($0, RSTART + 1, RLENGTH - 1)
    from = folderOf(FILENAME)
    to = folderOf(path)
    inHeader = FILENAME ~ /\.h$/

    if (!(from in rank)) refuse("is included from a folder that is no layer")
    else if (substr($0, RSTART, 1) == "<") {
        # The compiler'\''s own headers, fmt and glm are for all, and the tables have their file format.
        if (path !~ /\./ || path == "cxxabi.h" || to == "fmt" || to == "glm") next
        if (to == "google" && FILENAME ~ /^assets\/tables\/.*\.cpp$/) next
        if (from != "engine") refuse("is a library'\''s header: only engine/ may include it")
        else if (inHeader) private[FILENAME] = 1
    }
    else if (!(to in rank) || path ~ /\.\./) refuse("is not named from src/")
    else if (rank[to] > rank[from]) refuse("is of a later layer")
    else if (from == "standin" && to != "standin" && to != "engine") refuse("is not for the stand-ins")
    else if (rank[to] == rank[from] && to != from && inHeader) refuse("is of another game folder: include it from the .cpp file")
    else includes[FILENAME, path] = FNR
}

# A header that includes a library, itself or through another, is private to the engine.
END {
    do {
        grew = 0
        for (pair in includes) {
            split(pair, ends, SUBSEP)
            if (!(ends[2] in private) || ends[1] in private) continue
            private[ends[1]] = grew = 1
            if (folderOf(ends[1]) == "engine") continue
            printf "src/%s:%d: %s brings a library out of engine/\n", ends[1], includes[pair], ends[2]
            failed = 1
        }
    } while (grew)
    exit failed
}'
