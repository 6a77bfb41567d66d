# Shared by ./run and ./test, which source it from the project's root.

# Installs those packages of packages.txt that the machine lacks.
install_missing_packages() {
  local package missing=() as_root=()
  while read -r package; do
    dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
      missing+=("$package")
  done < <(grep -vE '^(#|$)' packages.txt)
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The number of jobs to run side by side; JOBS overrides it.
job_count() { echo "${JOBS:-$(nproc)}"; }

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  cmake --build --preset "$preset" --parallel "$(job_count)" ${1:+--target "$@"}
}

# Lists the C++ files in the given folders, or in the whole project, each ended by a NUL.
source_files() {
  find "${@:-.}" -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0
}
