#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Random-input run: starts the sanitizer build of the program on a virtual
# display and, for a bounded time, sends it random clicks, double clicks,
# drags, wheel turns, key presses and typed words inside its windows; follows
# page links, switches tabs, languages and display modes, opens and closes
# the about box and the menus. Memory (RSS) is sampled every few seconds.
# At the end the program must still run, its memory must not have kept
# growing, and AddressSanitizer/UndefinedBehaviorSanitizer must have reported
# nothing. Installs what it needs (xdotool, Xvfb) and builds the program
# itself (clang, ASan + UBSan, in build/sanitize).
#
#   bash scripts/monkey.sh [-m MINUTES] [-s SEED]
#
#   -m MINUTES  how long to send input (default 10, 1 to 120)
#   -s SEED     random seed, to repeat a run's choices (default: the time)
#
# Settings and history go to a throw-away home; desktop hand-offs (help
# pages, web links) are only logged. Everything, the list of events sent
# included, and a last screenshot (when ImageMagick is there) is kept in build/monkey/
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=10
seed=$(date +%s)
while getopts "m:s:h" opt; do
  case "$opt" in
  m) minutes=$OPTARG ;;
  s) seed=$OPTARG ;;
  *) sed -n '3,21p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
  esac
done
if ! [[ "$minutes" =~ ^[0-9]+$ && "$minutes" -ge 1 && "$minutes" -le 120 ]]; then
  echo "monkey: -m takes whole minutes from 1 to 120" >&2; exit 2
fi
[[ "$seed" =~ ^[0-9]+$ ]] || { echo "monkey: -s takes a number" >&2; exit 2; }

bash scripts/deps.sh xdotool
echo "== program (clang, ASan + UBSan) =="
CC=clang CXX=clang++ cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DPT_SANITIZE=ON -DPT_FUZZ=ON -DPT_WERROR=ON \
  -DPT_BENCH=OFF >/dev/null
cmake --build build/sanitize -j"$(nproc 2>/dev/null || echo 2)" --target periodictable
program=$PWD/build/sanitize/bin/periodictable

out=$PWD/build/monkey
rm -rf "$out"
mkdir -p "$out/home/.config" "$out/bin" "$out/sanitizer"
mkdir -m 700 "$out/runtime"
cat >"$out/bin/xdg-open" <<EOF
#!/bin/sh
echo "\$*" >>"$out/desktop-open.log"
EOF
chmod +x "$out/bin/xdg-open"

# A display of our own: the first number from 100 with no X server on it.
display=100
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; wait "$pid" 2>/dev/null || true; fi
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=:$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.2; done

HOME=$out/home XDG_CONFIG_HOME=$out/home/.config XDG_RUNTIME_DIR=$out/runtime PATH="$out/bin:$PATH" \
  ASAN_OPTIONS="log_path=$out/sanitizer/asan:detect_leaks=0:quarantine_size_mb=64" \
  UBSAN_OPTIONS="log_path=$out/sanitizer/ubsan:print_stacktrace=1:halt_on_error=1" \
  "$program" >"$out/program.log" 2>&1 &
pid=$!
RANDOM=$seed

# Waits for the main window (the splash comes first); sets main/mx/my.
main=
for _ in $(seq 600); do
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    WIDTH=0
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)"
    if [ "$WIDTH" -ge 1000 ]; then main=$w; mx=$X; my=$Y; fi
  done
  [ -n "$main" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.5
done
if [ -z "$main" ]; then
  echo "monkey: the main window never appeared (see $out/program.log)" >&2
  exit 1
fi
echo "== $minutes min of random input on display :$display, seed $seed =="

rnd() { echo $(($1 + RANDOM % ($2 - $1 + 1))); } # whole number in [a, b]
events=0
log() { events=$((events + 1)); echo "$SECONDS $*" >>"$out/events.log"; }
x() { xdotool "$@" >/dev/null 2>&1 || true; }

# The program's visible windows other than the main window (dialogs, menus,
# pop-ups), as "id x y w h" lines.
others() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    [ "$w" = "$main" ] && continue
    WIDTH=0 HEIGHT=0
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)"
    [ "$WIDTH" -ge 8 ] && [ "$HEIGHT" -ge 8 ] && echo "$w $X $Y $WIDTH $HEIGHT"
  done
}

# Clicks at a random point of the main window's rectangle (x, y, w, h).
click_in() { local cx cy; cx=$((mx + $(rnd "$1" $(($1 + $3 - 1))))); cy=$((my + $(rnd "$2" $(($2 + $4 - 1))))); x mousemove "$cx" "$cy" click 1; log click "$cx" "$cy"; }
# A random point inside window geometry "id x y w h" into px/py.
point_in() { px=$(($2 + RANDOM % $4)); py=$(($3 + RANDOM % $5)); }

# Fixed places of the main window (its layout does not move): the tab bar,
# the page view's button strip, the page view, the display-mode box and the
# temperature slider of the table tab.
strip=639
keys=(Tab shift+Tab Return space Escape Left Right Up Down Page_Up Page_Down Home End BackSpace Delete
  ctrl+Tab ctrl+shift+Tab alt+Left alt+Right F1 a z 2 6 minus plus period)
words=(iron oxide 26 "iron oxide" hydrogen acid Curie noble zz "ab cd" "*" "?" 1e308 -5 "&amp;")

act() {
  local r=$((RANDOM % 100)) win px py n
  win=$(others | shuf -n1 --random-source=<(yes "$RANDOM"))
  if [ -n "$win" ] && [ $((RANDOM % 3)) -ne 0 ]; then
    # A dialog or menu is open: act inside it, or close it.
    case $((RANDOM % 5)) in
    0) x key Escape; log key Escape ;;
    1) x key Return; log key Return ;;
    *) point_in $win; x mousemove "$px" "$py" click 1; log click-dialog "$px" "$py" ;;
    esac
    return
  fi
  if [ $r -lt 14 ]; then click_in 0 0 $strip 719                                      # anywhere on the tabs
  elif [ $r -lt 20 ]; then click_in 2 4 600 34                                        # the tab bar
  elif [ $r -lt 32 ]; then click_in $((strip + 2)) 53 378 660                         # a page link, maybe
  elif [ $r -lt 36 ]; then click_in $((strip + 4)) 2 368 23                           # lists, biography, glossary
  elif [ $r -lt 40 ]; then click_in $((strip + 4)) 27 62 23                           # back and forward
  elif [ $r -lt 43 ]; then                                                            # language menu, then a pick
    click_in $((strip + 252)) 27 120 23; sleep 0.3
    n=$(rnd 1 9); x key --repeat "$n" Down; x key Return; log key "Down*$n" Return
  elif [ $r -lt 47 ]; then                                                            # display mode, then a pick
    click_in 20 548 170 16; sleep 0.3
    n=$(rnd 1 11); x key --repeat "$n" Down; x key Return; log key "Down*$n" Return
  elif [ $r -lt 49 ]; then click_in $((strip + 156)) 27 80 23                         # about box
  elif [ $r -lt 55 ]; then                                                            # a drag
    local x1 y1 x2 y2
    x1=$((mx + RANDOM % 1022)); y1=$((my + RANDOM % 719)); x2=$((mx + RANDOM % 1022)); y2=$((my + RANDOM % 719))
    if [ $((RANDOM % 2)) -eq 0 ]; then                                                # along the temperature slider
      x1=$((mx + $(rnd 60 600))); x2=$((mx + $(rnd 60 600))); y1=$((my + 609)); y2=$y1
    fi
    x mousemove "$x1" "$y1" mousedown 1 sleep 0.05 mousemove $(((x1 + x2) / 2)) $(((y1 + y2) / 2)) sleep 0.05 \
      mousemove "$x2" "$y2" mouseup 1
    log drag "$x1" "$y1" "$x2" "$y2"
  elif [ $r -lt 62 ]; then                                                            # wheel turns
    px=$((mx + RANDOM % 1022)); py=$((my + RANDOM % 719)); n=$(rnd 1 6)
    x mousemove "$px" "$py" click --repeat "$n" $((4 + RANDOM % 2)); log wheel "$px" "$py" "$n"
  elif [ $r -lt 66 ]; then                                                            # double click
    px=$((mx + RANDOM % 1022)); py=$((my + RANDOM % 719))
    x mousemove "$px" "$py" click --repeat 2 --delay 60 1; log double-click "$px" "$py"
  elif [ $r -lt 69 ]; then                                                            # right click
    px=$((mx + RANDOM % 1022)); py=$((my + RANDOM % 719))
    x mousemove "$px" "$py" click 3; log right-click "$px" "$py"
  elif [ $r -lt 74 ]; then                                                            # a link by keyboard
    click_in $((strip + 2)) 53 378 660; n=$(rnd 1 12)
    x key --repeat "$n" Tab; x key Return; log key "Tab*$n" Return
  elif [ $r -lt 80 ]; then                                                            # typed words
    local word=${words[RANDOM % ${#words[@]}]}
    x type --delay 15 "$word"; log type "$word"
    if [ $((RANDOM % 2)) -eq 0 ]; then x key Return; log key Return; fi
  else                                                                                # a key
    local key=${keys[RANDOM % ${#keys[@]}]}
    x key "$key"; log key "$key"
  fi
}

rss() { awk '/^VmRSS:/ {print int($2 / 1024)}' "/proc/$pid/status" 2>/dev/null || echo 0; }
samples=()
start=$SECONDS
end=$((start + minutes * 60))
next_sample=$start
while [ $SECONDS -lt $end ] && kill -0 "$pid" 2>/dev/null; do
  if [ $SECONDS -ge $next_sample ]; then
    samples+=("$((SECONDS - start)) $(rss)")
    next_sample=$((SECONDS + 5))
  fi
  act
  sleep "$(printf '0.%02d' $((2 + RANDOM % 14)))"
done
ran=$((SECONDS - start))
if [ -x /usr/bin/import ]; then /usr/bin/import -window root "$out/last-screen.png" 2>/dev/null || true; fi

alive=yes
kill -0 "$pid" 2>/dev/null || alive=no
samples+=("$ran $(rss)")
printf '%s\n' "${samples[@]}" >"$out/rss.txt"
# Memory verdict: after the first quarter (start-up, caches, sanitizer
# quarantine), the last tenth of the samples may not lie far above the peak
# of the first quarter.
read -r peak final warm late < <(awk -v t="$ran" '
  $2 > peak { peak = $2 }
  { last = $2 }
  $1 <= t / 4 && $2 > warm { warm = $2 }
  $1 >= t * 0.9 { s += $2; k++ }
  END { printf "%d %d %d %d\n", peak, last, warm, k ? s / k : last }' "$out/rss.txt")
growth=ok
if [ "$alive" = yes ] && [ "$late" -gt $((warm * 3 / 2 + 100)) ]; then growth=grew; fi
reports=$(find "$out/sanitizer" -type f -size +0 | wc -l)

echo
echo "minutes        $(awk -v s="$ran" 'BEGIN {printf "%.1f", s / 60}')"
echo "events sent    $events"
echo "program alive  $alive"
echo "RSS (MiB)      after start-up $warm, peak $peak, final $final, last-tenth mean $late ($growth)"
echo "sanitizer      $reports report(s)"
echo "desktop opens  $(cat "$out/desktop-open.log" 2>/dev/null | wc -l)"
echo "logs           $out/"
if [ "$alive" != yes ] || [ "$growth" != ok ] || [ "$reports" -ne 0 ]; then
  find "$out/sanitizer" -type f -size +0 -exec head -40 {} \;
  echo "monkey: FAILED"
  exit 1
fi
echo "monkey: passed"
