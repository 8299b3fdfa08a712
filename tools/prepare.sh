# What ./play and ./test share. It is read with the repository as the working folder.

announce() {
  printf '\n== %s\n' "$*"
}

fail() {
  printf 'error: %s\n' "$*" >&2
  exit 1
}

# install_packages play|test: playing needs only what stands above the last heading of packages.txt.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian, so nothing is installed: packages.txt lists what is needed."
    return
  fi

  local last_line='$' package missing=()
  [[ $1 == play ]] && last_line='/^# Only \.\/test/'
  for package in $(sed "${last_line}q" packages.txt | grep -v '^#'); do
    dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300)
  announce "Installing ${#missing[@]} missing packages: ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "there is no sudo; as root, run: apt-get install ${missing[*]}"
    echo "This goes through sudo, which may ask for your password."
    apt=(sudo "${apt[@]}")
  fi
  "${apt[@]}" update || echo "Not every package list could be fetched; trying with those there are."
  "${apt[@]}" install --yes --no-install-recommends "${missing[@]}" || fail "the packages could not be installed"
}

# One job for each core, as far as the memory goes: a compiler can take more than a gigabyte.
job_count() {
  local cores by_memory
  cores=$(nproc)
  by_memory=$(awk '/^MemTotal/ { print int($2 / 1400000) + 1 }' /proc/meminfo)
  echo $((cores < by_memory ? cores : by_memory))
}

# build PRESET [TARGET...]: everything when no target is named.
build() {
  local preset=$1
  shift
  announce "Building and baking ($preset). The first time takes some minutes."
  cmake --preset "$preset" --log-level=WARNING >/dev/null || fail "the build could not be set up"
  cmake --build --preset "$preset" --parallel "$(job_count)" --target "${@:-all}" || fail "the build failed"
}
