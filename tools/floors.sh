#!/usr/bin/env bash
# Checks that includes point down the floors, lowest first, and that the floors from core to scenes include nothing
# but the standard library, the engine and their own code. Prints each include that breaks this; fails if any does.
# Checks the files given (paths from the top of the tree), or every one the tree tracks.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -eq 0 ]; then set -- $(git ls-files -- 'src/*.h' 'src/*.cpp' 'tools/*.h' 'tools/*.cpp'); fi
floors="engine service core home characters readings cardgame cardgames scenes app tools"
awk -v floors="$floors" '
BEGIN { n = split(floors, list, " "); for (i = 1; i <= n; ++i) rank[list[i]] = i }
FNR == 1 {
    split(FILENAME, part, "/")
    floor = part[1] == "tools" ? "tools" : part[2]
    dir = FILENAME; sub(/\/[^\/]*$/, "", dir)
}
/^[ \t]*#[ \t]*include[ \t]*[<"]/ {
    line = $0
    sub(/^[ \t]*#[ \t]*include[ \t]*/, "", line)
    quoted = substr(line, 1, 1) == "\""
    name = substr(line, 2); sub(/[>"].*$/, "", name)
    top = name; sub(/\/.*$/, "", top)
    if ((top in rank) && index(name, "/")) {
        if (rank[top] > rank[floor]) { print FILENAME ":" FNR ": " floor " includes " name " of the higher floor " top; bad = 1 }
    } else if (rank[floor] >= rank["core"] && rank[floor] <= rank["scenes"]) {
        local = quoted && system("test -e \"" dir "/" name "\"") == 0
        standard = !quoted && name ~ /^[a-z_0-9]+(\.h)?$/
        if (!local && !standard) { print FILENAME ":" FNR ": " floor " includes " name ", which is neither the standard library nor the engine"; bad = 1 }
    }
}
END { exit bad }
' "$@"
