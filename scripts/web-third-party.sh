#!/usr/bin/env bash
# Fetches the sources of the browser build's third-party libraries (cmake/web/third-party.txt)
# from Debian's source packages into DIR (default build-web/third_party) and makes SQLite's
# one-file amalgamation. Does nothing for a library already there at its pinned version.
# Needs deb-src entries for the archive (scripts/setup.sh adds them), dpkg-dev and tcl.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
dir=${1:-build-web/third_party}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)

while read -r package version folder; do
  [[ -z "$package" || "$package" == \#* ]] && continue
  stamp="$dir/$folder/.fetched-$version"
  [ -f "$stamp" ] && continue
  rm -rf "${dir:?}/$folder"
  echo "Fetching the source of $package $version"
  if ! (cd "$dir" && apt-get source -q --only-source "$package=$version" >/dev/null); then
    # The archive keeps only the latest revision of a release's package; a newer security
    # revision of the same upstream version builds the same way.
    echo "warning: $package $version is not in the archive; fetching its current revision" >&2
    (cd "$dir" && apt-get source -q --only-source "$package" >/dev/null)
  fi
  [ -d "$dir/$folder" ] || { echo "error: $package did not unpack to $folder" >&2; exit 1; }
  touch "$stamp"
done < "$root/cmake/web/third-party.txt"

# SQLite's amalgamation (sqlite3.c and sqlite3.h), made by its own build from the full source.
sqlite=$(awk '$1 == "sqlite3" {print $3}' "$root/cmake/web/third-party.txt")
if [ ! -f "$dir/sqlite-amalgamation/sqlite3.c" ] || [ "$dir/$sqlite/.fetched-"* -nt "$dir/sqlite-amalgamation/sqlite3.c" ]; then
  echo "Making the SQLite amalgamation"
  rm -rf "$dir/sqlite-build" "$dir/sqlite-amalgamation"
  mkdir -p "$dir/sqlite-build" "$dir/sqlite-amalgamation"
  (cd "$dir/sqlite-build" && "$dir/$sqlite/configure" --disable-tcl --disable-readline >configure.log 2>&1 &&
     make -j"$(nproc)" sqlite3.c >make.log 2>&1) ||
    { echo "error: the SQLite amalgamation failed; see $dir/sqlite-build/*.log" >&2; exit 1; }
  cp "$dir/sqlite-build/sqlite3.c" "$dir/sqlite-build/sqlite3.h" "$dir/sqlite-amalgamation/"
fi
