// The start of every frame the main loop runs: what frame_update fills and
// the passes read, made empty again.
#pragma once

// Empties the draw lists, clears the overlay to its transparent key and
// lowers the one-frame flags (the sky image redrawn, the overlay dimmed, the
// lightning flash). The logo request is not one of them: the frame that
// shows the logo lowers it.
void frame_inputs_reset();
