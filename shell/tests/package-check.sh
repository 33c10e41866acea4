#!/usr/bin/env bash
# Installs the shell into a scratch folder and builds its Debian package, then checks
# what lands where and what the package says about itself.
#   package-check.sh <build dir>
set -euo pipefail
build=$(cd "$1" && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "package-check: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$stage/root/usr" >/dev/null
for f in bin/rookvale-tech share/applications/rookvale-tech.desktop \
         share/icons/hicolor/32x32/apps/rookvale-tech.png \
         share/icons/hicolor/128x128/apps/rookvale-tech.png \
         share/icons/hicolor/256x256/apps/rookvale-tech.png; do
  [ -f "$stage/root/usr/$f" ] || fail "cmake --install did not place $f"
done
[ -x "$stage/root/usr/bin/rookvale-tech" ] || fail "the installed program is not executable"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$stage/root/usr/share/applications/rookvale-tech.desktop"
fi

(cd "$build" && cpack -G DEB -B "$stage/package" >/dev/null)
deb=$(ls "$stage"/package/rookvale-tech_0.1.0_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "cpack made no rookvale-tech_0.1.0_*.deb"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = rookvale-tech ] || fail "Package is $(field Package)"
[ "$(field Version)" = 0.1.0 ] || fail "Version is $(field Version)"
[ "$(field Maintainer)" = RookVale ] || fail "Maintainer is $(field Maintainer)"
[ "$(field Description | head -1)" = "RookVale Technician Console (native desktop shell)" ] ||
  fail "Description is $(field Description)"
field Depends | grep -q libwebkit2gtk-4.1 || fail "Depends lacks WebKitGTK: $(field Depends)"
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/rookvale-tech ./usr/share/applications/rookvale-tech.desktop \
         ./usr/share/icons/hicolor/256x256/apps/rookvale-tech.png; do
  grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
done
echo "package-check: $(basename "$deb") ok"
