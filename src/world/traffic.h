// The traffic cars.
#pragma once

// Allocates the 14 zeroed traffic slots once (start-up).
void traffic_slots_alloc();
// Switches every traffic slot off, zeroed (a world restart).
void traffic_slots_clear();
