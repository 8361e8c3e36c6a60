// The page machine: every key press of every UI page.
#pragma once

void ui_key_action(int scancode);
