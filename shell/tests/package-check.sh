#!/usr/bin/env bash
# Installs the shell into a scratch folder and builds its Debian package, then checks
# what lands where, what the package says about itself, that lintian, the desktop-file
# and AppStream validators accept it, and that its program is hardened.
#   package-check.sh <build dir>
set -euo pipefail
build=$(cd "$1" && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "package-check: $*" >&2; exit 1; }

app_id=com.rookvale.tech
files=(bin/rookvale-tech
  "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  "share/icons/hicolor/32x32/apps/$app_id.png"
  "share/icons/hicolor/128x128/apps/$app_id.png"
  "share/icons/hicolor/256x256/apps/$app_id.png"
  share/man/man1/rookvale-tech.1.gz
  share/doc/rookvale-tech/changelog.gz
  share/doc/rookvale-tech/copyright)

cmake --install "$build" --prefix "$stage/root/usr" >/dev/null
for f in "${files[@]}"; do
  [ -f "$stage/root/usr/$f" ] || fail "cmake --install did not place $f"
done
[ -x "$stage/root/usr/bin/rookvale-tech" ] || fail "the installed program is not executable"
desktop-file-validate "$stage/root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net --pedantic "$stage/root/usr/share/metainfo/$app_id.metainfo.xml" >"$stage/appstream" ||
  { cat "$stage/appstream"; fail "appstreamcli rejects the metainfo"; }

(cd "$build" && cpack -G DEB -B "$stage/package" >/dev/null)
deb=$(ls "$stage"/package/rookvale-tech_0.1.0_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "cpack made no rookvale-tech_0.1.0_*.deb"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = rookvale-tech ] || fail "Package is $(field Package)"
[ "$(field Version)" = 0.1.0 ] || fail "Version is $(field Version)"
[ "$(field Maintainer)" = "RookVale <packages@rookvale.example>" ] || fail "Maintainer is $(field Maintainer)"
[ "$(field Description | head -1)" = "RookVale Technician Console (native desktop shell)" ] ||
  fail "Description is $(field Description)"
[ "$(field Description | wc -l)" -gt 1 ] || fail "the Description has no extended part"
field Depends | grep -q libwebkit2gtk-4.1 || fail "Depends lacks WebKitGTK: $(field Depends)"
contents=$(dpkg-deb -c "$deb")
for f in "${files[@]}"; do
  grep -q " ./usr/$f\$" <<<"$contents" || fail "the package lacks /usr/$f"
done

# Lintian's errors and warnings fail; its notes are shown. Lintian only grumbles about root.
lintian --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges' >&2) ||
  fail "lintian finds errors or warnings"

# Every hardening feature. Control-flow protection is the one left to a second look:
# Debian 12's C start-up files carry no CET marking, so the linker can mark no program
# (Debian's own included) and hardening-check always says "no"; the program's own
# functions must still start with the landing pad that -fcf-protection puts there.
dpkg-deb -x "$deb" "$stage/installed"
hardening-check --nocfprotection "$stage/installed/usr/bin/rookvale-tech" ||
  fail "the packaged program lacks hardening (above)"
objdump -d --disassemble=main "$build/rookvale-tech" | grep -A1 '<main>:' | grep -q endbr64 ||
  fail "the program was built without -fcf-protection"
echo "package-check: $(basename "$deb") ok"
