#!/usr/bin/env bash
# Builds the Debian package from the release build into build/package/, lists what it holds, and
# checks its control fields and that it holds exactly the files of tests/app/install-manifest.txt.
# Install it with: sudo apt install ./build/package/korvex_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
rm -rf build/package
cpack --config build/CPackConfig.cmake -B build/package
deb=$(echo build/package/korvex_*.deb)

echo "== $deb"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

fail() {
  echo "package.sh: $*" >&2
  exit 1
}
field() { dpkg-deb --field "$deb" "$1"; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
[ "$(field Package)" = korvex ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not '$version'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)', not games"
[ "$(field Description | wc -l)" -gt 3 ] || fail "the long description is missing"
depends=$(field Depends)
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libqt6multimedia6
do
  [[ ", $depends," == *", $lib "* ]] || fail "Depends lacks $lib: $depends"
done

expected=$(grep -v '^#' tests/app/install-manifest.txt | sed 's|^|./usr/|' | sort)
held=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort)
if [ "$held" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$held") >&2 || true
  fail "the package's files differ from the manifest (< manifest, > package)"
fi
echo "package.sh: $deb is complete"
