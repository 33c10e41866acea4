#!/usr/bin/env bash
# The Debian package as a user gets it: builds it, installs it with apt (which also
# resolves its Depends), checks the installed program's hardening, starts
# /usr/bin/rookvale-tech on the X display and expects the window "RookVale Technician
# Console" with the console mounted and a clean exit once it is closed, then removes
# the package again. Needs root (or sudo) and an X display (scripts/test-shell.sh).
#   package-install.sh <build dir>
set -euo pipefail
build=$(cd "$1" && pwd)
fail() { echo "package-install: $*" >&2; exit 1; }
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
apt_get() {
  as_root env DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o DPkg::Lock::Timeout=300 "$@" \
    > >(grep -v -E '^(\(Reading database|Selecting previously|Preparing to unpack|Unpacking|Setting up|Processing triggers|Removing)' || true)
}
[ -n "${DISPLAY:-}" ] || fail "needs an X display: run under xvfb-run"

scratch=$(mktemp -d)
chmod 755 "$scratch"  # apt's download user reads the package from here
installed=false
finish() {
  if $installed; then apt_get purge rookvale-tech || echo "package-install: could not remove the package" >&2; fi
  rm -rf "$scratch"
}
trap finish EXIT

(cd "$build" && cpack -G DEB -B "$scratch" >/dev/null)
deb=$(ls "$scratch"/rookvale-tech_0.1.0_*.deb)
chmod 644 "$deb"
installed=true
apt_get install --no-install-recommends "$deb"
[ -x /usr/bin/rookvale-tech ] || fail "apt installed no /usr/bin/rookvale-tech"
hardening-check --nocfprotection /usr/bin/rookvale-tech || fail "the installed program lacks hardening (above)"
[ "$(dpkg-query -W -f='${Status}' rookvale-tech)" = "install ok installed" ] || fail "dpkg does not list the package"
command -v rookvale-tech >/dev/null || fail "rookvale-tech is not on PATH"

ROOKVALE_PROGRAM_UNDER_TEST=/usr/bin/rookvale-tech \
  "$build/tests/shell-display-tests" --gtest_filter=ShellWindow.OpensTheConsoleWindowAsConfigured \
  --gtest_brief=1 2> >(grep -v -E 'pw\.conf|PipeWire|RealtimeKit|xdg-desktop-portal|dbus-daemon' >&2) ||
  fail "the installed program did not open, show the console and end cleanly"

apt_get purge rookvale-tech
installed=false
[ ! -e /usr/bin/rookvale-tech ] || fail "removing the package left /usr/bin/rookvale-tech"
echo "package-install: installed, started, closed with status 0 and removed $(basename "$deb")"
