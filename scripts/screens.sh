#!/usr/bin/env bash
# Captures the app's screens in its real window under a virtual display (Xvfb), driven
# by xdotool, into docs/screens/. Uses a throw-away data and preferences folder.
# With arguments, only the shots whose names start with one of them are taken
# (scripts/screens.sh list_ retakes the character list's).
set -euo pipefail
cd "$(dirname "$0")/.."
# A developer's tool, not needed to build or test: it brings its own two packages.
for tool in xdotool:xdotool import:imagemagick; do
  command -v "${tool%%:*}" >/dev/null || { scripts/setup.sh; SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo; $SUDO apt-get install -y -qq "${tool##*:}"; }
done
if [[ -z "${NOCTAVIS_IN_XVFB:-}" ]]; then
  NOCTAVIS_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 540x960x24" "$0" "$@"
fi

app=build/release/noctavis
out=docs/screens
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# shot NAME LOCALE THEME [x y]... : starts the app, taps each point, captures the window.
# Options for the app go in $extra; $prepare runs on the fresh data folder first; $seed
# fixes the dice (NOCTAVIS_DICE_SEED); $settle waits that long after the last tap.
only=("$@")
extra=()
prepare=:
seed=
settle=0
downloads=
shot() {
  local name=$1 locale=$2 theme=$3
  shift 3
  if ((${#only[@]})); then
    local wanted=
    for prefix in "${only[@]}"; do [[ $name == "$prefix"* ]] && wanted=1; done
    [[ -n $wanted ]] || return 0
  fi
  rm -rf "$work/config" "$work/data"
  mkdir -p "$work/data"
  $prepare "$work/data"
  env ${seed:+NOCTAVIS_DICE_SEED=$seed} ${downloads:+XDG_DOWNLOAD_DIR=$downloads} LC_ALL=$locale NOCTAVIS_CONFIG_DIR="$work/config" \
    "$app" --size 540x960 --data-dir "$work/data" --theme "$theme" "${extra[@]}" >"$work/log" 2>&1 &
  local pid=$!
  sleep 1.5
  while (($# >= 2)); do
    xdotool mousemove "$1" "$2" click 1
    sleep 0.6
    shift 2
  done
  sleep "$settle"
  import -window root "$out/$name.png"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# The menu button, then the panel's rows (52 units tall from y = 80, 4 apart).
menu=(34 32)
language=(160 330)
about=(160 386)
shot start_redandblack en_GB.UTF-8 RedAndBlack.json
shot start_blueandyellow en_GB.UTF-8 BlueAndYellow.json
shot side_panel en_GB.UTF-8 RedAndBlack.json "${menu[@]}"
shot side_panel_blueandyellow en_GB.UTF-8 BlueAndYellow.json "${menu[@]}"
shot side_panel_marked_fr fr_FR.UTF-8 WhiteAndBlack.json "${menu[@]}" "${language[@]}" "${menu[@]}"
shot language_fr fr_FR.UTF-8 RedAndBlack.json "${menu[@]}" "${language[@]}"
shot about_en en_GB.UTF-8 RedAndBlack.json "${menu[@]}" "${about[@]}"
shot theme_redandblacklight en_GB.UTF-8 RedAndBlackLight.json "${menu[@]}"
shot theme_whiteandblack en_GB.UTF-8 WhiteAndBlack.json "${menu[@]}" "${language[@]}"
shot theme_blueandyellow en_GB.UTF-8 BlueAndYellow.json "${menu[@]}" "${about[@]}"
extra=(--popup)
shot popup_redandblack en_GB.UTF-8 RedAndBlack.json
shot popup_blueandyellow fr_FR.UTF-8 BlueAndYellow.json
extra=()

# The roll screen (the start view): two hunger dice, then Roll. Seed 1 gives H5 H10 N8 N10
# N1, a messy critical with every strategy offered.
hunger_two=(226 276)
roll=(270 925)
seed=1
settle=1.5
shot roll_messy_critical en_GB.UTF-8 RedAndBlack.json "${hunger_two[@]}" "${roll[@]}"
for theme in RedAndBlack RedAndBlackLight WhiteAndBlack BlueAndYellow; do
  shot "roll_theme_${theme,,}" en_GB.UTF-8 "$theme.json" "${hunger_two[@]}" "${roll[@]}"
done

# A character tab: one stored Toreador whose dice wear the clan's symbols; "Yes" to the
# dice-count slider question, Strength and Brawl from the fields' popups (a pool of 6),
# then Roll. Seed 4 gives H10 N10 N6 N2 N10 N9: clan symbols on a messy critical.
anna() {
  mkdir -p "$1/Characters"
  cat >"$1/Characters/Anna.json" <<'JSON'
{"saveVersion":1,"dataType":"Character","characterType":"Kindred","name":"Anna","title":"Neonate","kClan":"TOREADOR","sect":"Camarilla","kAttributes":{"STRENGHT":3,"DEXTERITY":2},"kSkills":{"BRAWL":{"Main":3}},"kDisciplines":{"CELERITY":2},"humanity":7,"hunger":2,"characterDiceColor":{"useClanDice":"TRUE"}}
JSON
}
prepare=anna
seed=4
add_tab=(154 90)
answer_yes=(134 517)
attribute=(140 170)
skill=(398 170)
second_line=(270 329)
third_line=(270 373)
confirm=(168 716)
shot roll_character_clan_dice en_GB.UTF-8 RedAndBlack.json "${add_tab[@]}" "${answer_yes[@]}" \
  "${attribute[@]}" "${second_line[@]}" "${confirm[@]}" "${skill[@]}" "${third_line[@]}" "${confirm[@]}" "${roll[@]}"
prepare=:
seed=
settle=0

# The character list: six stored characters of several clans, sects and colours (one in
# the six pride bands, one in the settings' default colour, one whose name runs long).
cast() {
  mkdir -p "$1/Characters"
  local n=0 name clan sect colour
  while IFS='|' read -r name clan sect colour; do
    n=$((n + 1))
    printf '{"saveVersion":1,"dataType":"Character","characterType":"Kindred","name":"%s","kClan":"%s","sect":"%s","characterColor":%s}' \
      "$name" "$clan" "$sect" "$colour" >"$1/Characters/character$n.json"
  done <<'CAST'
Anna|TOREADOR|Camarilla|{"colorName":"Red","colors":[[1,0,0,1]]}
Boris Volkov|BRUJAH|Anarch|{"colorName":"APP_DEFAULT","colors":[]}
Céleste|VENTRUE|Camarilla|{"colorName":"Pride","colors":[]}
Dmitri|NOSFERATU|Autarkis|{"colorName":"CUSTOM","colors":[[0.2,0.8,0.4,1]]}
Éloïse de Montfort-Lavalle, dite la Dame aux Corbeaux|MALKAVIAN|Camarilla of the Docklands|{"colorName":"Yellow","colors":[]}
Farid|BANU_HAQIM|Independent|{"colorName":"Blue","colors":[]}
CAST
}
prepare=cast
characters=(160 162)
shot list_redandblack en_GB.UTF-8 RedAndBlack.json "${menu[@]}" "${characters[@]}"
shot list_blueandyellow_fr fr_FR.UTF-8 BlueAndYellow.json "${menu[@]}" "${characters[@]}"
echo "screens written to $out"

# Sheet exchange: the file chooser on a downloads folder holding the format notes' sheets,
# the import report of the older web-creator file (lines: parent, old/, then the files),
# in English and in French, and the list with sheets imported by the command line.
downloads="$work/downloads"
mkdir -p "$downloads/old"
cp tests/app/data/exchange/{foundry_current,progeny_v3,progeny_v8}.json "$downloads/"
importtile=(270 288)
settle=0.5
shot exchange_chooser en_GB.UTF-8 RedAndBlack.json "${menu[@]}" "${characters[@]}" "${importtile[@]}"
shot exchange_report_en en_GB.UTF-8 RedAndBlack.json "${menu[@]}" "${characters[@]}" "${importtile[@]}" 270 530 371 632
shot exchange_report_fr fr_FR.UTF-8 RedAndBlack.json "${menu[@]}" "${characters[@]}" "${importtile[@]}" 270 530 371 632
imported() { "$app" --data-dir "$1" --import "$downloads"/*.json >/dev/null 2>&1; }
prepare=imported
shot exchange_list en_GB.UTF-8 RedAndBlack.json "${menu[@]}" "${characters[@]}"
prepare=:
downloads=
settle=0
