/*
 * Formats the frame rate, the frame time or both as one line and draws it on the driving page,
 * over a layered panel when the glass setting is on. The panel's width comes from the text, so the
 * string is built first.
 */
#include "render/frame_meter.h"

#include <cstdio>
#include <cstring>

#include "game/game_state.h"
#include "persist/settings.h"
#include "render/platform_state.h"
#include "ui/draw2d.h"
#include "ui/text.h"

enum FrameMeterMode { METER_OFF = 0, METER_FPS = 1, METER_MS = 2, METER_BOTH = 3 };

void frame_meter_draw() {
    int mode = g_settings[SETTING_FRAME_METER];
    if (mode == METER_OFF || g_page != PAGE_DRIVING) return;
    char text[48];
    if (mode == METER_FPS)
        snprintf(text, sizeof text, "%.0f fps", g_fps);
    else if (mode == METER_MS)
        snprintf(text, sizeof text, "%.1f ms", g_frame_ms);
    else
        snprintf(text, sizeof text, "%.0f fps %.1f ms", g_fps, g_frame_ms);
    if (g_settings[SETTING_GLASS_HUD]) {
        // Without the small font the panel shrinks to its 6 units of padding; with cells 8 wide,
        // "60 fps" gives 6 × 8 + 6 = 54.
        int cell = g_font_small ? g_font_small->cell_w : 0;
        float w = (float)(cell * (int)strlen(text) + 6);
        panel_octagon_add({0, 0, 0, 200}, {0, 0, 0, 200}, 1.0f, 215.0f, w, 228.0f, 2.2f);
        panel_octagon_add({58, 62, 74, 190}, {4, 4, 8, 205}, 1.6f, 215.6f, w - 0.6f, 227.4f, 1.8f);
        panel_quad_add({255, 255, 255, 105}, {255, 255, 255, 18}, 2.4f, 216.0f, w - 1.4f, 221.24f);
        panel_quad_add({255, 255, 255, 150}, {255, 255, 255, 150}, 3.2f, 215.7f, w - 2.2f, 216.2f);
        panel_quad_add({255, 255, 255, 0}, {150, 200, 255, 60}, 3.0f, 223.45f, w - 2.0f, 227.2f);
    }
    text_draw(g_font_small, text, 4, 218, 0xCF39);
}
