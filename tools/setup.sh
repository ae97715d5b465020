#!/usr/bin/env bash
# Set-up of a Debian 12 machine for the Tavelinx programs.
#
#   tools/setup.sh run    install what is missing, build, fill the program
#                         folder and a sample product root, start the designer
#   tools/setup.sh test   install what is missing, build, run every test
#   tools/setup.sh deps | build
set -euo pipefail
cd "$(dirname "$0")/.."

PAQUETS=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-multimedia-dev qtkeychain-qt6-dev
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-libav
    gstreamer1.0-gl gstreamer1.0-pulseaudio gstreamer1.0-alsa gstreamer1.0-tools
    libcurl4-openssl-dev libjpeg62-turbo-dev
    python3 python3-pyftpdlib python3-dbus dbus-daemon
    fonts-dejavu-core x11-xserver-utils xvfb xdotool poppler-utils
)
CONSTRUCTION=${TAVELINX_BUILD_DIR:-build}

dependances() {
    local manquants=()
    for p in "${PAQUETS[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
    done
    [ ${#manquants[@]} -eq 0 ] && return 0
    echo "Installation de : ${manquants[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${manquants[@]}"
}

construire() {
    cmake -S . -B "$CONSTRUCTION" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$CONSTRUCTION" -j"$(nproc)"
}

tester() {
    (cd "$CONSTRUCTION" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
}

lancer() {
    "$CONSTRUCTION/bin/tavelinx-echantillon" "$CONSTRUCTION/bin"
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
        echo "Pas d'écran : le concepteur s'affiche sur un serveur VNC, port 5900 (vncviewer localhost:5900)."
        export QT_QPA_PLATFORM="vnc:size=1280x1024:port=5900"
    fi
    exec "$CONSTRUCTION/bin/Duzovodoridu" 'C:\Tavelinx\21 Moteur.SQD'
}

case "${1:-}" in
    deps) dependances ;;
    build) dependances; construire ;;
    test) dependances; construire; tester ;;
    run) dependances; construire; lancer ;;
    *) echo "usage: $0 run|test|deps|build" >&2; exit 2 ;;
esac
