#!/usr/bin/env bash
# The Debian package as CPack builds it: its documents (copyright file, changelog, a manual page for each
# command), a menu entry for each program, the icons once, no maintainer script, a sans-serif font among its
# dependencies, and no error or warning from lintian when it is installed.
# package_test.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB --config CPackConfig.cmake -B "$work" > "$work/cpack.log" 2>&1) \
    || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/brisalto_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || fail "no package built"

dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' > "$work/files"
for f in /usr/share/doc/brisalto/copyright /usr/share/doc/brisalto/changelog.gz \
         /usr/share/man/man1/brisalto.1.gz /usr/share/man/man1/brisforge.1.gz \
         /usr/share/man/man1/brisprobe.1.gz /usr/share/man/man1/brisalto-convert.1.gz \
         /usr/share/applications/brisalto.desktop /usr/share/applications/brisforge.desktop \
         /usr/share/applications/brisprobe.desktop /usr/bin/brisprobe; do
    grep -qxF "$f" "$work/files" || fail "$f is not in the package"
done
# Each icon once, under share/icons.
icons=$(grep -c '\.png$' "$work/files" | tr -d ' ' || true)
shared=$(grep -c '^/usr/share/icons/hicolor/.*\.png$' "$work/files" | tr -d ' ' || true)
aide=$(grep -c '^/usr/lib/brisalto/Aide/.*\.png$' "$work/files" | tr -d ' ' || true)
[ "$icons" -eq $((shared + aide)) ] || fail "icons outside share/icons: $(grep '\.png$' "$work/files" | grep -v -e /share/icons/ -e /Aide/)"
[ "$shared" -gt 0 ] || fail "no icons under share/icons"

dpkg-deb --control "$deb" "$work/control"
for script in preinst postinst prerm postrm; do
    [ ! -e "$work/control/$script" ] || fail "the package has a $script: $(cat "$work/control/$script")"
done
depends=$(dpkg-deb --field "$deb" Depends)
[[ ",$depends," == *", fonts-dejavu-core,"* ]] || fail "no sans-serif font in Depends: $depends"
# The bin/ entries of the menu entries exist.
for entry in brisalto brisforge brisprobe; do
    dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/applications/$entry.desktop" > "$work/$entry.desktop"
    grep -qx "Exec=$entry\( %f\)\?" "$work/$entry.desktop" || fail "$entry.desktop does not start $entry"
done
if dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/mime/packages/brisalto.xml | grep -q '\.md'; then
    fail "the MIME package names .md files"
fi

if command -v lintian > /dev/null; then
    lintian --tag-display-limit 0 "$deb" > "$work/lintian.txt" 2>&1 || true
    if grep -E '^(E|W): ' "$work/lintian.txt"; then
        fail "lintian reports errors or warnings"
    fi
fi
echo "1 passed, 0 failed"
