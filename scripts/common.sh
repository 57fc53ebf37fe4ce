# Shared by scripts/run and scripts/test: install what the build needs, then configure and build.
# Usage: source it, then call tiru_build BUILD_DIR [cmake options...]

TIRU_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Jobs for building and testing; set TIRU_JOBS to share the machine with others.
TIRU_JOBS=${TIRU_JOBS:-$(nproc)}
TIRU_PACKAGES="cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-translations-l10n libgl-dev libjpeg62-turbo-dev libicu-dev clang
  libclang-rt-14-dev xdg-utils shared-mime-info libglib2.0-bin libemf2svg-dev libwmf-dev fonts-liberation2
  fonts-dejavu-core poppler-utils
  clang-format
  cups printer-driver-cups-pdf
  gstreamer1.0-plugins-good gstreamer1.0-pulseaudio pulseaudio pulseaudio-utils"
# clang-format: scripts/test checks every C++ file against .clang-format.
# cups and cups-pdf: the tests' private print queue (scripts/print-queue).
# GStreamer and PulseAudio: Qt Multimedia plays WAV through GStreamer's
# wavparse and pulsesink (plugins-good, pulseaudio); the tests play through a
# PulseAudio null sink of their own, which pactl checks (tests/support/audio-device).

tiru_install_packages() {
  local missing=()
  for p in $TIRU_PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq "${missing[@]}" >/dev/null
  else
    echo "Tiru needs these Debian packages. Run:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
}

tiru_build() {
  local dir=$1; shift
  tiru_install_packages
  cmake -S "$TIRU_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" --parallel "$TIRU_JOBS"
}
