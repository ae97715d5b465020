#!/usr/bin/env bash
# Set-up of a Debian 12 machine for the Tavelinx programs.
#
#   tools/setup.sh run    install what is missing, build the three programs
#                         and the sample tool, set up the sample classroom
#                         (program folder, course, text database, settings),
#                         start the designer on it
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
    libxcb1-dev fonts-dejavu-core fonts-liberation x11-xserver-utils x11-utils xvfb xdotool poppler-utils
    qt6-translations-l10n xdg-utils tigervnc-standalone-server openbox feh rsync fuse3 libfuse3-dev
)
CONSTRUCTION=${TAVELINX_BUILD_DIR:-build}
# Parallel compile jobs: every core unless TAVELINX_JOBS names fewer.
TACHES=${TAVELINX_JOBS:-$(nproc)}
case "$TACHES" in
    '' | *[!0-9]* | 0) echo "TAVELINX_JOBS doit être un nombre de tâches (1 ou plus) : « $TACHES »" >&2; exit 2 ;;
esac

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

configurer() {
    echo "Configuration de la construction dans $CONSTRUCTION"
    cmake -S . -B "$CONSTRUCTION" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

construire() {
    configurer "$@"
    echo "Construction de tout (programmes, tests, mesures) sur $TACHES tâches"
    cmake --build "$CONSTRUCTION" -j"$TACHES"
}

# The three programs and the sample tool only, for a quick start.
construireProgrammes() {
    configurer
    echo "Construction de Duzovodoridu, Vuzaz, Instructeur et de l'outil d'exemple sur $TACHES tâches"
    cmake --build "$CONSTRUCTION" -j"$TACHES" --target Duzovodoridu Vuzaz Instructeur tavelinx-echantillon
}

tester() {
    (cd "$CONSTRUCTION" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$TACHES")
}

# Without a screen the programs show on a VNC server of their own that
# listens on this machine only (127.0.0.1).
ecranVnc() {
    local numero=57
    while [ -e "/tmp/.X11-unix/X$numero" ] || [ -e "/tmp/.X$numero-lock" ]; do numero=$((numero + 1)); done
    echo "Pas d'écran : les programmes s'affichent sur un serveur VNC qui n'écoute que cette machine,"
    echo "  127.0.0.1 port $((5900 + numero - 57)) : vncviewer localhost::$((5900 + numero - 57))"
    echo "  (depuis une autre machine : ssh -L 5900:localhost:$((5900 + numero - 57)) cette-machine, puis vncviewer localhost::5900)"
    Xvnc ":$numero" -geometry 1280x1024 -depth 24 -localhost -interface 127.0.0.1 -nolisten tcp \
        -rfbport $((5900 + numero - 57)) -SecurityTypes None >/dev/null 2>&1 &
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$numero" ] && break; sleep 0.1; done
    export DISPLAY=":$numero"
    export QT_QPA_PLATFORM=xcb
}

lancer() {
    echo "Mise en place de la classe d'exemple"
    "$CONSTRUCTION/bin/tavelinx-echantillon" "$CONSTRUCTION/bin"
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
        ecranVnc
    fi
    local programmes
    programmes="${TAVELINX_DRIVE_C:-${XDG_DATA_HOME:-$HOME/.local/share}/tavelinx/C}/Tavelinx/Vuzaz/Programmes"
    echo "Lancement du concepteur sur C:\\Tavelinx\\21 Moteur.SQD ; il garde ce terminal jusqu'à sa fermeture."
    echo "La console et le lecteur, depuis un second terminal${DISPLAY:+ (DISPLAY=$DISPLAY)} :"
    echo "  \"$programmes/Instructeur.exe\" &"
    echo "  \"$programmes/Tavelinx.exe\" 'C:\\Tavelinx\\21 Moteur.SQD'"
    exec "$CONSTRUCTION/bin/Duzovodoridu" 'C:\Tavelinx\21 Moteur.SQD'
}

case "${1:-}" in
    deps) dependances ;;
    build) dependances; construire ;;
    test) dependances; construire -DTAVELINX_WERROR=ON; tester ;;
    run) dependances; construireProgrammes; lancer ;;
    *) echo "usage: $0 run|test|deps|build" >&2; exit 2 ;;
esac
