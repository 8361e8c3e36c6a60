// The road network.
#pragma once

// x of north-south road line i at z.
float road_ns_x(int i, float z);
