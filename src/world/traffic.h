// The traffic cars.
#pragma once

// Allocates the 14 zeroed traffic slots once (start-up).
void traffic_slots_alloc();
