// The frame meter in the bottom-left corner of the driving page.
#pragma once

// Draws it when the Frame Meter row is on and the page is the driving page.
void frame_meter_draw();
