#!/bin/sh
# Starts the game with a data folder outside the source tree. Without a
# display it renders the opening scene headless into a screenshot instead.
bin="$1"
if [ -z "$VK_HOME" ]; then
  VK_HOME="${XDG_DATA_HOME:-$HOME/.local/share}/plenmorvik"
fi
mkdir -p "$VK_HOME" || exit 1
export VK_HOME
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
  shot="$VK_HOME/opening.ppm"
  SDL_VIDEODRIVER=offscreen VK_WINDOW=1 VK_SIZE="${VK_SIZE:-1280x720}" VK_VSYNC=0 \
    VK_SHOT="$shot" "$bin" || exit $?
  echo "no display: the opening scene was rendered to $shot"
  exit 0
fi
exec "$bin"
