# Sourced by the set-up scripts: installs the Debian packages that are missing.
robot_install_packages() {
  local wanted=(build-essential cmake ninja-build libgtest-dev googletest
    qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-translations-l10n libgl1-mesa-dev
    xvfb xauth poppler-utils fonts-liberation fonts-dejavu-core "$@")
  local missing=()
  for pkg in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
