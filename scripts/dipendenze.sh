#!/usr/bin/env bash
# Installs the Debian packages the build needs (and with --prove those the tests need), only
# when some are missing.
set -euo pipefail
PACCHETTI=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
           libgtest-dev libgmock-dev libbenchmark-dev poppler-utils
           # the display modes of an X display ("Risoluzione Video")
           libxcb-randr0-dev
           # text fonts for the families the windows ask for, and Qt's own texts in Italian
           fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra qt6-translations-l10n)
# The tests (--prove) walk the windows once more on the fonts a desktop usually carries besides,
# and on an X display of their own with a window manager.
if [[ ${1:-} == --prove ]]; then
  PACCHETTI+=(fonts-urw-base35 fonts-noto-mono fonts-droid-fallback xfonts-base xvfb openbox)
fi
mancanti=()
for p in "${PACCHETTI[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || mancanti+=("$p")
done
if ((${#mancanti[@]})); then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${mancanti[@]}"
fi
