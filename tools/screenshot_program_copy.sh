# Sourced by the screenshot scripts with BUILD_DIR as $1: `root` the source tree, `work` a temporary copy
# of the build's program folder (removed on exit), made the current folder, so that a run writes nothing
# into the build.
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$build/bin/." "$work/"
cd "$work"
