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
  NOCTAVIS_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 2160x2160x24" "$0" "$@"
fi

app=build/release/noctavis
out=docs/screens
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# shot NAME LOCALE THEME [x y | key:NAME | text:WORDS | move:X,Y | wheel:N]... : starts the
# app, taps each point, presses each key (xdotool's key names: Next is Page Down), types each
# text, moves the pointer to X,Y without a tap or turns the wheel N steps down, then
# captures the window.
# Options for the app go in $extra; $prepare runs on the fresh data folder first; $seed
# fixes the dice (NOCTAVIS_DICE_SEED); $settle waits that long after the last tap; $size
# is the window's size in logical units; $scale asks for that many pixels per unit
# (NOCTAVIS_SCALE, a whole number), and points are given in logical units all the same.
only=("$@")
size=540x960
scale=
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
  env ${seed:+NOCTAVIS_DICE_SEED=$seed} ${downloads:+XDG_DOWNLOAD_DIR=$downloads} ${scale:+NOCTAVIS_SCALE=$scale} \
    LC_ALL=$locale \
    NOCTAVIS_CONFIG_DIR="$work/config" \
    "$app" --size "$size" --data-dir "$work/data" --theme "$theme" "${extra[@]}" >"$work/log" 2>&1 &
  local pid=$!
  sleep 1.5
  # The app's window, wherever the virtual screen put it: points are in its coordinates.
  local window
  window=$(xdotool search --onlyvisible --pid "$pid" | tail -1)
  while (($# >= 1)); do
    if [[ $1 == key:* ]]; then
      xdotool key "${1#key:}"
      shift 1
    elif [[ $1 == text:* ]]; then
      xdotool type "${1#text:}"
      shift 1
    elif [[ $1 == move:* ]]; then
      local at=${1#move:}
      xdotool mousemove --window "$window" "${at%,*}" "${at#*,}"
      shift 1
    elif [[ $1 == wheel:* ]]; then
      xdotool click --repeat "${1#wheel:}" --delay 60 5
      shift 1
    else
      xdotool mousemove --window "$window" $(($1 * ${scale:-1})) $(($2 * ${scale:-1})) click 1
      shift 2
    fi
    sleep 0.6
  done
  sleep "$settle"
  import -window "$window" "$out/$name.png"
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
hunger_two=(124 240)
roll=(270 925)
seed=1
settle=1.5
shot roll_messy_critical en_GB.UTF-8 RedAndBlack.json "${hunger_two[@]}" "${roll[@]}"
for theme in RedAndBlack RedAndBlackLight WhiteAndBlack BlueAndYellow; do
  shot "roll_theme_${theme,,}" en_GB.UTF-8 "$theme.json" "${hunger_two[@]}" "${roll[@]}"
done
# The same roll at one and two pixels per unit: the second window is twice as large, its
# text and dice drawn at that resolution.
shot roll_scale1 en_GB.UTF-8 RedAndBlack.json "${hunger_two[@]}" "${roll[@]}"
scale=2
shot roll_scale2 en_GB.UTF-8 RedAndBlack.json "${hunger_two[@]}" "${roll[@]}"
scale=

# A character tab: one stored Toreador whose dice wear the clan's symbols; "Yes" to the
# dice-count slider question, Strength and Brawl from the fields' popups (a pool of 6),
# then Roll. Seed 4 gives H10 N10 N6 N2 N10 N9: clan symbols on a messy critical.
anna() {
  mkdir -p "$1/Characters"
  cat >"$1/Characters/Anna.json" <<'JSON'
{"saveVersion":1,"dataType":"Character","characterType":"Kindred","name":"Anna","title":"Neonate","kClan":"TOREADOR","sect":"Camarilla","kAttributes":{"STRENGHT":3,"DEXTERITY":2},"kSkills":{"BRAWL":{"Main":3}},"kDisciplines":{"CELERITY":2},"backgrounds":{},"humanity":7,"hunger":2,"characterDiceColor":{"useClanDice":"TRUE"}}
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

# The difficulty and the advice: 8 dice, 2 of them hunger, difficulty 7; the odds line
# before the roll, then Return. Seed 1 gives a failure by one with every strategy offered
# and a best reroll of three dice; the last shot taps the best reroll's button.
eight=(157 172)
difficulty_seven=(444 240)
advice=(270 802)
for pair in en_GB.UTF-8:en fr_FR.UTF-8:fr; do
  shot "roll_odds_difficulty_${pair##*:}" "${pair%%:*}" RedAndBlack.json "${eight[@]}" "${hunger_two[@]}" \
    "${difficulty_seven[@]}"
  seed=1
  settle=1.5
  shot "roll_advisor_${pair##*:}" "${pair%%:*}" RedAndBlack.json "${eight[@]}" "${hunger_two[@]}" \
    "${difficulty_seven[@]}" key:Return
  seed=
  settle=0
done
seed=1
settle=1.5
shot roll_advisor_picked_en en_GB.UTF-8 WhiteAndBlack.json "${eight[@]}" "${hunger_two[@]}" \
  "${difficulty_seven[@]}" key:Return "${advice[@]}"
size=360x640
shot roll_advisor_360_fr fr_FR.UTF-8 RedAndBlack.json 109 171 82 240 291 240 key:Return
size=1920x1080
shot roll_advisor_1920_en en_GB.UTF-8 RedAndBlackLight.json 489 171 426 240 713 240 key:Return
size=540x960
seed=
settle=0

# The character list: six stored characters of several clans, sects and colours (one in
# the six pride bands, one in the settings' default colour, one whose name runs long).
cast() {
  mkdir -p "$1/Characters"
  local n=0 name clan sect colour
  while IFS='|' read -r name clan sect colour; do
    n=$((n + 1))
    printf '{"saveVersion":1,"dataType":"Character","characterType":"Kindred","name":"%s","kClan":"%s","sect":"%s","kAttributes":{},"kSkills":{},"kDisciplines":{},"backgrounds":{},"characterColor":%s}' \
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
# The character editor. A new sheet: its top, its skills (a page down), its dice section
# unfolded at the foot of the form, and the error popup of saving it untouched.
new_character=(160 218)
save=(270 922)
unfold=(270 826)
page_down=(key:Next)
to_end=(key:Next key:Next key:Next key:Next key:Next key:Next key:Next key:Next)
shot editor_top_en en_GB.UTF-8 RedAndBlack.json "${menu[@]}" "${new_character[@]}"
shot editor_top_fr fr_FR.UTF-8 BlueAndYellow.json "${menu[@]}" "${new_character[@]}"
shot editor_skills_en en_GB.UTF-8 RedAndBlack.json "${menu[@]}" "${new_character[@]}" "${page_down[@]}"
shot editor_skills_fr fr_FR.UTF-8 RedAndBlack.json "${menu[@]}" "${new_character[@]}" "${page_down[@]}"
settle=1
shot editor_dice_en en_GB.UTF-8 RedAndBlack.json "${menu[@]}" "${new_character[@]}" "${to_end[@]}" "${unfold[@]}"
shot editor_dice_fr fr_FR.UTF-8 WhiteAndBlack.json "${menu[@]}" "${new_character[@]}" "${to_end[@]}" "${unfold[@]}"
settle=0
shot editor_error_popup en_GB.UTF-8 RedAndBlack.json "${menu[@]}" "${new_character[@]}" "${save[@]}"
shot editor_error_popup_fr fr_FR.UTF-8 BlueAndYellow.json "${menu[@]}" "${new_character[@]}" "${save[@]}"

# A stored sheet opened from the list, scrolled to its tracks: health 7 with two superficial
# and one aggravated, willpower 5 with one superficial.
wounded() {
  mkdir -p "$1/Characters"
  cat >"$1/Characters/Marek.json" <<'JSON'
{"saveVersion":1,"dataType":"Character","characterType":"Kindred","name":"Marek","kClan":"GANGREL","sect":"Anarch","kAttributes":{"STRENGHT":3,"STAMINA":3},"kSkills":{"BRAWL":{"Main":3}},"kDisciplines":{"PROTEAN":2},"backgrounds":{"Allies":2,"Haven":1},"health":{"max":7,"csd":2,"cad":1},"willpower":{"max":5,"csd":1,"cad":0},"humanity":6,"hunger":2}
JSON
}
prepare=wounded
first_tile=(270 388)
shot editor_track_damage en_GB.UTF-8 RedAndBlack.json "${menu[@]}" "${characters[@]}" "${first_tile[@]}" "${to_end[@]}"
prepare=:
# The settings screen: its top, the theme form unfolded, the error popup of a bad colour
# code in a new theme, and a saved theme of the player's with its preview card.
settings=(160 272)
unfold_theme=(270 566)
theme_field=(270 516)
new_theme=(270 559)
select_theme=(168 617)
primary_code=(414 326)
confirm_settings=(270 923)
shot settings_top_en en_GB.UTF-8 RedAndBlack.json "${menu[@]}" "${settings[@]}"
shot settings_top_fr fr_FR.UTF-8 BlueAndYellow.json "${menu[@]}" "${settings[@]}"
settle=1
shot settings_theme_form_en en_GB.UTF-8 RedAndBlack.json "${menu[@]}" "${settings[@]}" "${unfold_theme[@]}"
shot settings_theme_form_fr fr_FR.UTF-8 WhiteAndBlack.json "${menu[@]}" "${settings[@]}" "${unfold_theme[@]}"
shot settings_error_popup en_GB.UTF-8 RedAndBlack.json "${menu[@]}" "${settings[@]}" "${theme_field[@]}" \
  "${new_theme[@]}" "${select_theme[@]}" "${primary_code[@]}" text:x key:Return "${confirm_settings[@]}"
nocturne() {
  mkdir -p "$1/Theme" "$1/Application"
  cat >"$1/Theme/Nocturne.json" <<'JSON'
{"dataType":"Theme","applicationThemeType":"AppTheme","name":"Nocturne","mainFont":"V5Text","titleFont":"V5Title","primaryColor":[0.42,0.18,0.62,1],"primaryColorDark":[0.26,0.1,0.4,1],"primaryColorLight":[0.62,0.42,0.8,1],"primaryColorUltraLight":[0.85,0.76,0.93,1],"primaryOnColorText":[1,1,1,1],"secondaryColor":[0.09,0.08,0.13,1],"secondaryColorDark":[0.05,0.04,0.08,1],"secondaryColorLight":[0.2,0.18,0.27,1],"secondaryColorUltraLight":[0.32,0.3,0.4,1],"secondaryOnColorText":[0.93,0.91,0.97,1],"success":[0.3,0.8,0.45,1],"neutral":[0.3,0.28,0.38,1],"warning":[0.95,0.75,0.2,1],"errors":[0.95,0.35,0.4,1],"typeSecondaryColor":[0.6,0.58,0.68,1],"typeSecondaryOnColor":[0,0,0,1]}
JSON
  printf '{"saveVersion":1,"dataType":"Application","applicationType":"NoctavisTools","activeTheme":"Nocturne.json"}' \
    >"$1/Application/applicationData.json"
}
prepare=nocturne
shot settings_user_theme_preview en_GB.UTF-8 Nocturne.json "${menu[@]}" "${settings[@]}" "${unfold_theme[@]}" wheel:25
prepare=:
settle=0
# The roll screen at a phone's and a desktop's size: 30 dice at 360×640, the attribute
# popup of a character tab there, 10 dice at 1920×1080, two dice picked for a reroll, a
# character tab's pool as a sum; and the sample popup in the two other built-in themes.
size=360x640
seed=1
settle=1.5
shot roll_360_30_dice en_GB.UTF-8 RedAndBlack.json 331 171 180 604
shot roll_360_reroll_caption en_GB.UTF-8 RedAndBlack.json 180 604 138 360 222 360
prepare=anna
seed=4
shot roll_360_popup en_GB.UTF-8 RedAndBlack.json 154 90 78 356 95 170
# The card scrolls down to the sum under the fields.
shot roll_360_pool_sum en_GB.UTF-8 RedAndBlack.json 154 90 78 356 95 170 180 168 103 555 263 170 180 212 103 555 \
  move:180,180 wheel:2
prepare=:
size=1920x1080
seed=2
shot roll_1920_10_dice en_GB.UTF-8 RedAndBlack.json 492 179 1200 1045
size=540x960
seed=
settle=0
extra=(--popup)
shot popup_redandblacklight en_GB.UTF-8 RedAndBlackLight.json
shot popup_whiteandblack fr_FR.UTF-8 WhiteAndBlack.json
extra=()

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
# The roll history and the rouse check. History: two hunger dice, a roll (seed 1: H5 H10
# N8 N10 N1), the N1 picked and rerolled, a second roll, a rouse check (its popup closed
# by Escape), then the history button; at each size, in both languages and every theme.
seed=1
settle=1
shot history_en en_GB.UTF-8 RedAndBlack.json 226 276 298 925 474 558 298 925 298 925 84 925 key:Escape 484 925
shot history_fr fr_FR.UTF-8 BlueAndYellow.json 226 276 298 925 474 558 298 925 298 925 84 925 key:Escape 484 925
size=360x640
shot history_360_en en_GB.UTF-8 WhiteAndBlack.json 152 276 198 605 75 422 198 605 198 605 52 605 key:Escape 326 605
shot history_360_fr fr_FR.UTF-8 RedAndBlackLight.json 152 276 198 605 75 422 198 605 198 605 52 605 key:Escape 326 605
size=1920x1080
shot history_1920_en en_GB.UTF-8 RedAndBlackLight.json 519 276 1227 1045 1404 496 1227 1045 1227 1045 1013 1045 key:Escape 1414 1045
shot history_1920_fr fr_FR.UTF-8 WhiteAndBlack.json 519 276 1227 1045 1404 496 1227 1045 1227 1045 1013 1045 key:Escape 1414 1045
size=540x960
# A failed rouse check on Anna's tab (hunger 2 on her sheet; seed 5 draws a 3): the popup
# that offers to raise her hunger, in English and French.
prepare=anna
seed=5
shot rouse_failed_popup_en en_GB.UTF-8 RedAndBlack.json "${add_tab[@]}" "${answer_yes[@]}" 84 925
shot rouse_failed_popup_fr fr_FR.UTF-8 BlueAndYellow.json "${add_tab[@]}" "${answer_yes[@]}" 84 925
prepare=:
seed=
settle=0
# The keyboard: the focus ring on the roll screen's Roll button (ten Tabs: the menu, the
# sound, the tab, the add-tab button, three sliders, the odds line, Rouse, Roll) in two themes, and the language
# screen's reduced-motion switch, reached by Tab and switched on by Space, in both languages.
tab_to_roll=(key:Tab key:Tab key:Tab key:Tab key:Tab key:Tab key:Tab key:Tab key:Tab key:Tab)
shot focus_roll_redandblack en_GB.UTF-8 RedAndBlack.json "${tab_to_roll[@]}"
shot focus_roll_blueandyellow en_GB.UTF-8 BlueAndYellow.json "${tab_to_roll[@]}"
motion_switch=(key:Tab key:Tab key:Tab key:Tab key:space)
shot focus_language_motion_en en_GB.UTF-8 RedAndBlack.json "${menu[@]}" "${language[@]}" "${motion_switch[@]}"
shot focus_language_motion_fr fr_FR.UTF-8 WhiteAndBlack.json "${menu[@]}" "${language[@]}" "${motion_switch[@]}"

echo "screens written to $out"
