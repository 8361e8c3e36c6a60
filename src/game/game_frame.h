// The game step and the UI of one frame.
#pragma once

void frame_update(float dt);
