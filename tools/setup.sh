# Shared by ./play and ./check, which source it from the top of the repository.

# Installs whatever packages.txt lists and this machine lacks. Where it cannot, it names them and stops.
install_packages() {
  local wanted missing=() package
  mapfile -t wanted < <(grep -vE '^\s*(#|$)' packages.txt)
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. Going on in the hope that the equivalents of these are installed: ${wanted[*]}" >&2
    return
  fi

  local installed
  installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  for package in "${wanted[@]}"; do
    grep -qxF "$package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing: ${missing[*]}" >&2
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get --yes)
  ((EUID == 0)) || apt=(sudo "${apt[@]}")
  "${apt[@]}" update >&2 || true
  if ! "${apt[@]}" install --no-install-recommends "${missing[@]}" >&2; then
    printf '\nThe missing packages could not be installed. As root, run:\n  apt-get install %s\n' "${missing[*]}" >&2
    exit 1
  fi
}

# build PRESET FOLDER [TARGET...]. SCARVALE_JOBS, when set, caps the parallel jobs.
build() {
  local preset=$1 folder=$2
  shift 2
  [[ -f $folder/build.ninja ]] || cmake --preset "$preset" >&2 || return
  ninja -C "$folder" ${SCARVALE_JOBS:+-j "$SCARVALE_JOBS"} "$@" >&2
}
