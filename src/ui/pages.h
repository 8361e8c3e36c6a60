// Drawing the current page (or the HUD) into the overlay.
#pragma once

#include "ui/font_data.h"

extern const char *const MENU_NAMES[10];
extern const char *const VIEW_NAMES[7];
// The main menu's notice that the run saves nothing: the reason on the
// first line, this on the second.
extern const char SAVES_NOTICE[];
constexpr int SAVES_NOTICE_Y = 200;

void page_draw();
// Shared page conventions.
void page_dim();
void page_title(const char *text, int y);
void page_footer(const char *text);
int text_centre_x(const FontRecord *font, const char *text);
int found_count();
