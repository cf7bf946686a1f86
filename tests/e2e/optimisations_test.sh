#!/usr/bin/env bash
# The optimisations page end to end on the demo PC, with real clicks: one setting of each kind
# found through the search and switched on then off by a click on its card (toast, effect on
# the system, backup in the data file), the registry and the stand-ins' state then as they
# were; the cards a search shows; and undo-all from the tools page after several changes.
# Screenshots of each step in $HARNAIS_CAPTURES.
set -euo pipefail
HARNAIS_NOM="e2e optimisations"
# shellcheck source=tests/e2e/harnais.sh
source "$(dirname "$0")/harnais.sh"

fond_page=0B0911
# A card at rest (hovered, it lightens to 0x1E1929).
fond_carte=16121F
# The toast's box: 0x201B2C at alpha 250 over the page.
fond_toast=1F1A2B

page_optimisations=3
page_outils=8

# The pointer where it hovers nothing: below the zones of the scroll region (they end at
# 820), beside the toast. Hover follows the zone under the pointer at its last move: a grid
# that changes under a still pointer keeps the hover of what was there.
garer() { survoler 700 830; }

# --- Pictures (see `photographier` in the harness) ------------------------------------------

photo_et() {  # photo_et CHECK [ARGUMENTS...]
  photographier
  "$@"
}

# A logical rectangle of the last picture as a picture file.
extraire() {  # extraire X0 Y0 X1 Y1 FILE
  local x0 y0
  x0=$(dans_photo "$1")
  y0=$(dans_photo "$2")
  convert "$HARNAIS_PHOTO" -crop "$(($(dans_photo "$3") - x0))x$(($(dans_photo "$4") - y0))+$x0+$y0" \
    +repage "$5"
}

# The colours down a logical column, or along a row, of the last picture, one a pixel.
colonne() {  # colonne X Y0 Y1
  local y0
  y0=$(dans_photo "$2")
  convert "$HARNAIS_PHOTO" -crop "1x$(($(dans_photo "$3") - y0))+$(dans_photo "$1")+$y0" \
    -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | tr -d '#'
}
ligne() {  # ligne X0 X1 Y
  local x0
  x0=$(dans_photo "$1")
  convert "$HARNAIS_PHOTO" -crop "$(($(dans_photo "$2") - x0))x1+$x0+$(dans_photo "$3")" \
    -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | tr -d '#'
}

# The screenshot of a step: the picture the last check looked at (light compression: the
# program runs meanwhile on the same cores).
capturer() {
  convert "$HARNAIS_PHOTO" -define png:compression-level=1 "$HARNAIS_CAPTURES/$1.png"
}

# Pixels that differ beyond antialiasing between two pictures of the same size.
differences() { compare -metric AE -fuzz 8% "$1" "$2" null: 2>&1 || true; }

# Colour functions for awk over lists of hundreds of pixels: c(s, k) is channel k (0 red,
# 1 green, 2 blue) of an RRGGBB text.
awk_couleurs='
  function h(s, i) { return index("0123456789ABCDEF", substr(s, i, 1)) - 1 }
  function c(s, k) { return 16 * h(s, 2 * k + 1) + h(s, 2 * k + 2) }
  function proche(a, b, t,  k, d) {
    for (k = 0; k < 3; k++) { d = c(a, k) - c(b, k); if (d > t || -d > t) return 0 }
    return 1
  }'

# --- Cards ------------------------------------------------------------------------------------
# Cards are 377.33 wide, 20 apart, from x = 116; rows start at y = 136 with the page at its
# top. A point 14 inside a card's left edge, 14 below its top, lies on its fill.

colonnes_x=(130 527 924)

# Exactly one card: the first of the first row, nothing beside it.
une_seule_carte() {
  local c
  c=$(couleurs 130 150 527 150 | tr '\n' ' ')
  proche "${c%% *}" "$fond_carte" 3 && proche "$(echo "$c" | cut -d' ' -f2)" "$fond_page" 2
}

# The first row full: the grid of a tab, once the descriptions are loaded.
rangee_pleine() {
  local c
  for c in $(couleurs 130 150 527 150 924 150); do proche "$c" "$fond_carte" 3 || return 1; done
}

# Visible cards: each run of card fill down the first column is a row (the antialiased
# corners leave single pixels of fill: a row is taller than 20 pixels); its other columns
# are read 10 pixels below the row's top.
cartes_visibles() {
  paste <(colonne "${colonnes_x[0]}" 128 836) <(colonne "${colonnes_x[1]}" 128 836) \
    <(colonne "${colonnes_x[2]}" 128 836) \
    | awk -v f="$fond_carte" "$awk_couleurs"'
      function rangee(fin) {
        if (debut && fin - debut >= 20)
          n += 1 + proche(c1[debut + 10], f, 3) + proche(c2[debut + 10], f, 3)
        debut = 0
      }
      { c0[NR] = $1; c1[NR] = $2; c2[NR] = $3 }
      END {
        for (i = 1; i <= NR; i++) {
          if (!proche(c0[i], f, 3)) rangee(i)
          else if (!debut) debut = i
        }
        rangee(NR + 1)
        print n + 0
      }'
}
cartes_au_nombre() { [ "$(cartes_visibles)" -eq "$1" ]; }

# --- Search -----------------------------------------------------------------------------------

recherche_ouverte=false
titre_avant=""  # set once the work folder exists
titre_apres=""

# The first card's title: another word shows another first card.
titre_premiere_carte() { extraire 140 150 400 200 "$1"; }

# The grid of the word, and a check on it.
resultat() {  # resultat CHECK [ARGUMENTS...]
  titre_premiere_carte "$titre_apres"
  [ "$(differences "$titre_avant" "$titre_apres")" -ge 50 ] && "$@"
}

# The word replaces the field's text (the loupe opens the search with the focus in the
# field; later a click in the field and Ctrl+A), then the grid shows another first card: what
# lies on screen is then the result of the word, never the previous grid.
rechercher() {  # rechercher WORD CHECK [ARGUMENTS...]
  local mot=$1
  shift
  photographier
  titre_premiere_carte "$titre_avant"
  if $recherche_ouverte; then
    cliquer 1070 78
    xdotool key ctrl+a
  else
    cliquer 1214 78
    recherche_ouverte=true
    sleep 0.3
  fi
  xdotool type --delay 20 "$mot"
  garer
  # Every keystroke redraws the grid: the last one has been drawn when the picture stays.
  sleep 0.3
  attendre photo_et resultat "$@"
}

# --- Toasts -----------------------------------------------------------------------------------

toast_ref=""  # set once the work folder exists
toast_a=""
toast_b=""

# The bottom of the toast's box, straight from the screen: it always holds text or box,
# whatever the text's length.
photo_toast() {
  import -window root -crop "$(($(dans_photo 1290) - $(dans_photo 880)))x$(($(dans_photo 812) \
    - $(dans_photo 770)))+$((HARNAIS_X + $(dans_photo 880)))+$((HARNAIS_Y + $(dans_photo 770)))" \
    +repage "$1"
}

retenir_toast() { photo_toast "$toast_ref"; }

# A toast other than the one retained, fully shown: the box's own colour below the text
# (1250, 808), the same picture twice in a row (a sliding or fading toast changes from one
# picture to the next), and another text than before.
toast_nouveau() {
  photo_toast "$toast_a"
  proche "$(convert "$toast_a" -depth 8 -format "%[hex:p{$(dans_photo 370),$(dans_photo 38)}]" \
    info:)" "$fond_toast" 4 || return 1
  photo_toast "$toast_b"
  [ "$(differences "$toast_a" "$toast_b")" -le 20 ] \
    && [ "$(differences "$toast_ref" "$toast_b")" -ge 100 ]
}

# The outline of the box on its straight left edge, in the last picture: green 0x22D3A0 for
# success, red 0xFF5B73 for an error.
genre_toast() {
  ligne 872 884 790 | awk "$awk_couleurs"'
    { d = c($1, 1) - c($1, 0); if (d > vert) vert = d; if (-d > rouge) rouge = -d }
    END {
      if (vert >= 20 && rouge < 20) print "succes"
      else if (rouge >= 20 && vert < 20) print "erreur"
      else printf "indécis (vert %d, rouge %d)\n", vert, rouge
    }'
}
toast_succes() { [ "$(genre_toast)" = succes ]; }

# --- Dialogs ----------------------------------------------------------------------------------

# The danger button of a dialog whose first button is 150 wide: the row is centred in the
# card, so the second button's middle is at x = 741 whatever its width. Its height depends on
# the text above it: the red run down that column gives it.
y_bouton_rouge=""
trouver_bouton_rouge() {
  photographier
  local milieu
  milieu=$(colonne 741 300 800 | awk "$awk_couleurs"'
    c($1, 0) - c($1, 1) >= 80 { if (d == "") d = NR - 1; f = NR - 1 }
    END { if (d != "" && f - d >= 20) print (d + f) / 2 }')
  [ -n "$milieu" ] || return 1
  y_bouton_rouge=$(awk -v m="$milieu" -v d="$(dans_photo 300)" -v l="$HARNAIS_LARGEUR" \
    'BEGIN { printf "%d", (d + m) * 1320 / l }')
}

# --- The system -------------------------------------------------------------------------------

# Tools of the prefix, run from inside drive_c: Wine cannot map a Linux folder without Z:.
# Only their output counts: reg.exe fails on an absent value, which is an answer here.
dans_prefixe() {
  (cd "$WINEPREFIX/drive_c" && { wine "$@" </dev/null 2>/dev/null || true; }) | tr -d '\r'
}

# A registry value's data as reg.exe shows it; nothing when it is absent.
valeur_reg() { dans_prefixe reg query "$1" /v "$2" | awk -v n="$2" '$1 == n { print $3 }'; }

# A power parameter's mains index in the active plan, as powercfg shows it.
index_secteur() {
  dans_prefixe powercfg /qh scheme_current "$1" "$2" \
    | awk '/Current AC Power Setting Index/ { print $NF }'
}

plan_actif() { dans_prefixe powercfg /getactivescheme | awk '/GUID/ { print $4 }'; }

etat_simule=""  # set once the prefix exists
# A setting of the simulated card's driver profile; nothing when the profile lacks it.
profil_nv() { awk -v cle="\"$1\":" '$1 == cle { sub(/,$/, "", $2); print $2 }' "$etat_simule"; }

a_sauvegarde() { grep -q "\"$1\":" "$HARNAIS_DONNEES"; }
sans_sauvegarde() { grep -q '"sauvegardes": {}' "$HARNAIS_DONNEES"; }

# One setting of each kind, none in force on the demo PC: identifier | a word of its name or
# description that no other setting has | kind | what shows its effect | the value in force.
interfaces='HKLM\SYSTEM\CurrentControlSet\Services\Tcpip\Parameters\Interfaces'
reglages_testes=(
  "recall|recall|registre|valeur_reg 'HKCU\\Software\\Policies\\Microsoft\\Windows\\WindowsAI' DisableAIDataAnalysis|0x1"
  "boost-processeur|boost|groupe|index_secteur sub_processor PROCTHROTTLEMIN|0x00000064"
  "usb-veille|usb|paramètre d'alimentation|index_secteur 2a737441-1930-4402-8d77-b2bebba308a3 48e6b7a6-50f5-4782-a5d4-53bb8f07e226|0x00000000"
  "plan-alim|voire|plan d'alimentation|plan_actif|8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c"
  "svc-sysmain|sysmain|service|valeur_reg 'HKLM\\SYSTEM\\CurrentControlSet\\Services\\SysMain' Start|0x4"
  "nagle|nagle|générateur|valeur_reg '$interfaces\\{6f1c2a4e-8b3d-4f0a-9c21-3e5d7a9b1c42}' TcpAckFrequency|0x1"
  "widgets|widgets|widgets|valeur_reg 'HKLM\\SOFTWARE\\Policies\\Microsoft\\Dsh' AllowNewsAndInterests|0x0"
  "nv-multithread|multithread|pilote NVIDIA|profil_nv 0x20C1221E|1"
)

# --- Whole-state snapshots --------------------------------------------------------------------

# What the settings write, as reg.exe exports it (all at once): the whole of HKLM\SYSTEM and
# HKCU, and of HKLM\SOFTWARE (five megabytes, seconds to export) the policies, the only part
# these settings touch; and the stand-ins' state. What is genuinely volatile is normalised:
# the stand-ins' call journals (every powercfg, PowerShell and driver call of the program,
# readings included, is appended there) and the driver's next session number (each reading
# opens and closes a session).
cles_exportees=('HKLM\SYSTEM' 'HKCU' 'HKLM\SOFTWARE\Policies')
instantane() {  # instantane FOLDER
  local ruche nom exports=()
  mkdir -p "$1"
  for ruche in "${cles_exportees[@]}"; do
    nom=${ruche//\\/_}
    dans_prefixe reg export "$ruche" "C:\\e2e-$nom.reg" /y >/dev/null &
    exports+=($!)
  done
  # Only these: the display server and the program are children of this shell too.
  wait "${exports[@]}"
  for ruche in "${cles_exportees[@]}"; do
    nom=${ruche//\\/_}
    iconv -f UTF-16LE -t UTF-8 "$WINEPREFIX/drive_c/e2e-$nom.reg" | tr -d '\r' >"$1/$nom.reg"
    rm -f "$WINEPREFIX/drive_c/e2e-$nom.reg"
  done
  awk '
    fin != "" { if (index($0, fin) == 1) { print debut virgule($0); fin = "" } ; next }
    /^ *"journal": \[$/ {
      n = index($0, "\"") - 1
      debut = substr($0, 1, n) "\"journal\": \"…\""
      fin = substr($0, 1, n) "]"
      next
    }
    /"journal": \[\],?$/ { sub(/\[\]/, "\"…\"") }
    /"prochaineSession": / { sub(/: [0-9]+/, ": …") }
    { print }
    function virgule(l) { return l ~ /,$/ ? "," : "" }
  ' "$etat_simule" >"$1/etat.json"
}

meme_etat() {  # meme_etat FOLDER FOLDER
  if ! diff -r "$1" "$2" >"$2.diff"; then
    echo "$HARNAIS_NOM: différences avec le départ (début) :" >&2
    head -n 20 "$2.diff" >&2
    return 1
  fi
}

# --- One toggle -------------------------------------------------------------------------------

# The toast that ends a toggle, or the confirmation a guarded setting asks first: the guard
# depends on the processor's caches and core classes, which under Wine are the host's.
reglages_gardes=" plan-alim power-throttling parking "
toast_ou_confirmation() { toast_nouveau || trouver_bouton_rouge; }

# A click on the only card shown, then the new toast; a confirmation on the way is accepted.
basculer_carte() {  # basculer_carte IDENTIFIER CAPTURE-NAME
  retenir_toast
  y_bouton_rouge=""
  cliquer 300 250
  garer
  # Not a picture before the task can have ended: each one takes processor time from it.
  sleep 1
  case "$reglages_gardes" in
    *" $1 "*) attendre_pendant 30 toast_ou_confirmation || return 1 ;;
    *) attendre_pendant 30 toast_nouveau || return 1 ;;
  esac
  if [ -n "$y_bouton_rouge" ]; then
    echo "$HARNAIS_NOM: $1 demande une confirmation sur ce processeur"
    capturer "$2-confirmation"
    cliquer 741 "$y_bouton_rouge"
    garer
    attendre_pendant 30 toast_nouveau || return 1
  fi
  photographier
  capturer "$2"
}

# The system as a whole is compared with the start once every setting is back: here, each
# setting's own effect once in force, and its backup.
tester_reglage() {  # tester_reglage "identifier|word|kind|probe|value in force"
  local id mot genre sonde actif
  IFS='|' read -r id mot genre sonde actif <<<"$1"
  verifier "$id ($genre) : « $mot » ne montre qu'une carte" rechercher "$mot" une_seule_carte

  verifier "$id : activé par un clic, toast" basculer_carte "$id" "$id-1-active"
  verifier "$id : toast de réussite" toast_succes
  verifier "$id : en vigueur ($actif)" test "$(eval "$sonde")" = "$actif"
  verifier "$id : sauvegarde dans Vellumtide.json" a_sauvegarde "$id"

  verifier "$id : remis par un second clic, toast" basculer_carte "$id" "$id-2-remis"
  verifier "$id : toast de réussite au retour" toast_succes
  verifier "$id : plus aucune sauvegarde" sans_sauvegarde
}

# The settings whose French name or description holds a word, counted from the sources:
# the page searches the translated texts, French here.
textes_catalogue() {
  perl -0777 -ne '
    my $lit = qr/"(?:[^"\\]|\\.)*"/;
    while (/\b(?:info|pilote)\(\s*"([^"]+)",\s*((?:$lit\s*)+),\s*((?:$lit\s*)+),/g) {
      my ($n, $d) = ($2, $3);
      for ($n, $d) { s/"\s*"//g; s/^"|"\s*$//g; }
      print lc("$n\t$d"), "\n";
    }' "$HARNAIS_RACINE/src/settings/catalogue.cpp" "$HARNAIS_RACINE/src/gpu/nvreglages.cpp"
}

# --- The run ----------------------------------------------------------------------------------

debut_test=$SECONDS
harnais_preparer
HARNAIS_PHOTO="$HARNAIS_TRAVAIL/ecran.miff"
titre_avant="$HARNAIS_TRAVAIL/titre-avant.miff"
titre_apres="$HARNAIS_TRAVAIL/titre-apres.miff"
toast_ref="$HARNAIS_TRAVAIL/toast-avant.miff"
toast_a="$HARNAIS_TRAVAIL/toast-a.miff"
toast_b="$HARNAIS_TRAVAIL/toast-b.miff"
etat_simule="$WINEPREFIX/drive_c/vellumtide-simu/etat.json"
# In French from the start: the search reads the translated texts, and the words above are
# the catalogue's own.
printf '{\n  "langue": "fr",\n  "sauvegardes": {}\n}\n' >"$HARNAIS_DONNEES"

harnais_lancer
aller_page "$page_optimisations"
garer
verifier "premier chargement : les cartes du premier onglet" \
  attendre_pendant 30 photo_et rangee_pleine
capturer 01-optimisations
instantane "$HARNAIS_TRAVAIL/depart"

for r in "${reglages_testes[@]}"; do tester_reglage "$r"; done

instantane "$HARNAIS_TRAVAIL/apres-bascules"
verifier "registre et substituts comme au départ après chaque retour" \
  meme_etat "$HARNAIS_TRAVAIL/depart" "$HARNAIS_TRAVAIL/apres-bascules"

# A change of the sources' form would silently lose settings: all of them must be read.
verifier "71 réglages lus dans les sources (67 du catalogue, 4 NVIDIA)" \
  test "$(textes_catalogue | wc -l)" -eq 71
for mot in copilot disque; do
  attendus=$(textes_catalogue | grep -c -- "$mot" || true)
  rechercher "$mot" cartes_au_nombre "$attendus" || true
  vus=$(cartes_visibles)
  capturer "20-recherche-$mot"
  verifier "recherche « $mot » : $vus cartes, $attendus réglages le contiennent" \
    test "$vus" -eq "$attendus"
done

# Undo-all after changes of three kinds, straight on the grid of that last search: "Accès
# disque allégé" (registry) and "Disques jamais en veille" (power parameter) on the first row,
# "SysMain" (service) first on the second.
for carte in "ntfs 300 200" "disque-veille 700 200" "svc-sysmain 300 380"; do
  read -r id x y <<<"$carte"
  retenir_toast
  cliquer "$x" "$y"
  garer
  sleep 1
  verifier "tout annuler : $id activé, toast" attendre_pendant 30 toast_nouveau
  photographier
  capturer "30-$id-active"
  verifier "tout annuler : toast de réussite pour $id" toast_succes
  verifier "tout annuler : sauvegarde de $id" a_sauvegarde "$id"
done

aller_page "$page_outils"
garer
retenir_toast
# The second tool card, "Tout annuler", below the language and start-with-Windows cards
# (136 + 100 + 100): its button at (710 + 446, 336 + 31, 110, 38).
cliquer $((710 + 446 + 55)) $((336 + 31 + 19))
garer
verifier "tout annuler : la confirmation s'ouvre" attendre trouver_bouton_rouge
capturer 31-tout-remettre
cliquer 741 "$y_bouton_rouge"
garer
verifier "tout annuler : toast du résumé" attendre_pendant 30 toast_nouveau
photographier
capturer 32-tout-remis
verifier "tout annuler : toast de réussite" toast_succes
verifier "tout annuler : plus aucune sauvegarde" sans_sauvegarde

instantane "$HARNAIS_TRAVAIL/apres-tout-annuler"
verifier "registre et substituts comme au départ après « Tout remettre »" \
  meme_etat "$HARNAIS_TRAVAIL/depart" "$HARNAIS_TRAVAIL/apres-tout-annuler"

harnais_fermer
echo "$HARNAIS_NOM: $((SECONDS - debut_test)) s"
harnais_bilan
