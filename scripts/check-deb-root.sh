#!/usr/bin/env bash
# Checks the package of scripts/package.sh on a clean Debian 12: in a throw-away copy of a
# clean root it installs the .deb with apt (which fetches the Depends), runs the installed
# noctavis headless from a working folder of its own and brings the capture out, then
# purges the package and lists any of its files left behind. The clean root stays as it
# was. Run as root (chroot, mount); make the clean root once with
#   debootstrap --variant=minbase bookworm ROOT http://deb.debian.org/debian
# Usage: scripts/check-deb-root.sh ROOT [DEB] [CAPTURE]   (exit 1 when a step fails)
set -euo pipefail
cd "$(dirname "$0")/.."
clean="${1:?usage: scripts/check-deb-root.sh ROOT [DEB] [CAPTURE]}"
deb="${2:-$(ls build/package/noctavis_*.deb | head -n 1)}"
capture="${3:-build/package/root-capture.png}"
[ -x "$clean/usr/bin/apt-get" ] || { echo "$clean is not a Debian root" >&2; exit 1; }

root="$(mktemp -d /tmp/noctavis-root-XXXXXX)"
here="$(mktemp -d /tmp/noctavis-here-XXXXXX)"
cleanup() {
  umount "$root/dev/pts" "$root/proc" 2>/dev/null || true
  rm -rf --one-file-system "$root" "$here"
}
trap cleanup EXIT
cp -a "$clean"/. "$root"/
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount -t devpts devpts "$root/dev/pts"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

echo "== apt install ./$(basename "$deb")"
in_root apt-get update -qq
in_root sh -c "cd /tmp && DEBIAN_FRONTEND=noninteractive apt install -y -q ./$(basename "$deb")" | tail -n 3
files="$(in_root dpkg -L noctavis)"
echo "== the package holds $(echo "$files" | wc -l) paths"

echo "== noctavis, from /tmp/run"
in_root sh -c 'mkdir -p /tmp/run && cd /tmp/run && noctavis --version &&
  noctavis --headless --size 540x960 --data-dir data --png capture.png'
cp "$root/tmp/run/capture.png" "$capture"
file "$capture"
# The same program on this machine, from the build folder, paints the same frame.
"$(dirname "$deb")/noctavis" --headless --size 540x960 --data-dir "$here/data" --png "$here/capture.png" 2>/dev/null
if cmp -s "$capture" "$here/capture.png"; then echo "== the capture matches the build folder's pixel for pixel"
else cp "$here/capture.png" "${capture%.png}-here.png"
  echo "== the capture differs from the build folder's (${capture%.png}-here.png): look at both"; fi

echo "== apt purge noctavis"
in_root sh -c 'DEBIAN_FRONTEND=noninteractive apt-get purge -y -q noctavis' | tail -n 1
left=0
while IFS= read -r path; do
  [ -e "$root$path" ] || continue
  # A folder another package owns (/usr/share/applications...) rightly stays.
  [ -d "$root$path" ] && in_root dpkg-query -S "$path" >/dev/null 2>&1 && continue
  echo "left behind: $path"
  left=1
done <<< "$files"
[ "$left" -eq 0 ] && echo "== nothing of the package is left"
exit "$left"
