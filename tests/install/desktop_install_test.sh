#!/usr/bin/env bash
# Installs the game into a temporary prefix, moves the prefix elsewhere, and runs the installed binary from
# an unrelated folder: it must start on the assets under the prefix alone, print the version set in the
# build, and ship a launcher entry that desktop-file-validate accepts and icons at the sizes it names.
#   desktop_install_test.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$1 source=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/first" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }
# A packager's staging prefix is not where it ends up: the install must not remember where it was put.
mv "$work/first" "$work/moved"
P=$work/moved

for f in bin/ghosttracks share/ghosttracks/settings.json share/ghosttracks/i18n/en.json \
         share/ghosttracks/levels/pack-01.json share/applications/ghosttracks.desktop \
         share/icons/hicolor/scalable/apps/ghosttracks.svg; do
  [ -f "$P/$f" ] || fail "missing $f"
done
[ -x "$P/bin/ghosttracks" ] || fail "bin/ghosttracks is not executable"
for size in 32 48 64 128 256 512; do
  png=$P/share/icons/hicolor/${size}x${size}/apps/ghosttracks.png
  [ -f "$png" ] || fail "missing the ${size}x${size} icon"
  # Width and height are the big-endian words at bytes 16 and 20 of the PNG header.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "the ${size}x${size} icon is ${w}x${h}"
done

desktop-file-validate "$P/share/applications/ghosttracks.desktop" || fail "desktop-file-validate"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$P/share/applications/ghosttracks.desktop")
[ -x "$P/bin/$exec_name" ] || fail "the launcher runs '$exec_name', which the install does not provide"

mkdir -p "$work/elsewhere" "$work/data"
cd "$work/elsewhere"
got=$("$P/bin/ghosttracks" --version)
[ "$got" = "ghosttracks $version" ] || fail "--version printed '$got', expected 'ghosttracks $version'"

run_game() {
  "$P/bin/ghosttracks" --headless --frames 20 --data-dir "$work/data" --screenshot "$work/shot.png"
}
# Where the machine allows a private mount namespace, the source folder is hidden for the run, so nothing
# can quietly come from it; elsewhere the log still tells which asset folder was used.
hidden=no
if [ "$(id -u)" -eq 0 ] && unshare --mount true 2>/dev/null; then
  export -f run_game; export P work
  unshare --mount bash -c "mount -t tmpfs none '$source' && run_game" >"$work/run.log" 2>&1 || { cat "$work/run.log"; fail "installed game did not run"; }
  hidden=yes
else
  env -u GHOSTTRACKS_ASSETS bash -c run_game >"$work/run.log" 2>&1 || { cat "$work/run.log"; fail "installed game did not run"; }
fi
[ -s "$work/shot.png" ] || fail "no screenshot from the installed game"
grep -qF "assets from '$P/share/ghosttracks'" "$work/data/ghosttracks.log" ||
  { cat "$work/data/ghosttracks.log"; fail "the installed game did not read its assets from the prefix"; }
echo "desktop install: ok (source folder hidden during the run: $hidden)"
