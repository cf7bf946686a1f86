# Lays out the demo PC's games in a Wine prefix, from pc-simule/fixtures/jeux-demo (the same
# files the host tests use): sourced by prefixe.sh, after the demo registry.
#   jeux_demo_installer <prefix> <fixtures folder>
# A path starts with its drive letter or the environment variable it lies under. D: is the
# prefix's test tree: its entries are left out when none is mapped.
jeux_demo_installer() {
  local -
  set -euo pipefail
  local prefixe=$1 fixtures=$2
  local utilisateur
  utilisateur=$(ls "$prefixe/drive_c/users" | grep -v -x Public | head -n 1)
  local profil="$prefixe/drive_c/users/$utilisateur"

  jeux_demo_cible() {
    local tete=${1%%/*} reste=${1#*/}
    case "$tete" in
      %LOCALAPPDATA%) echo "$profil/AppData/Local/$reste" ;;
      %USERPROFILE%) echo "$profil/$reste" ;;
      %ProgramData%) echo "$prefixe/drive_c/ProgramData/$reste" ;;
      ?) local lecteur="$prefixe/dosdevices/${tete,,}:"
         if [ -e "$lecteur" ]; then echo "$lecteur/$reste"; fi ;;
    esac
  }

  local source relatif cible taille chemin
  while IFS= read -r -d '' source; do
    relatif=${source#"$fixtures/jeux-demo/fichiers/"}
    cible=$(jeux_demo_cible "$relatif")
    [ -n "$cible" ] || continue
    mkdir -p "$(dirname "$cible")"
    cp "$source" "$cible"
  done < <(find "$fixtures/jeux-demo/fichiers" -type f -print0)
  while read -r taille chemin; do
    case "$taille" in ''|'#'*) continue ;; esac
    cible=$(jeux_demo_cible "$chemin")
    [ -n "$cible" ] || continue
    mkdir -p "$(dirname "$cible")"
    truncate -s "$taille" "$cible"
  done < "$fixtures/jeux-demo/arbre.txt"
  unset -f jeux_demo_cible
}
