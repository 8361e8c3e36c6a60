// The chunk records and the per-kind table, for readers outside the world.
#pragma once

#include "world/chunks.h"
#include "world/kind_properties.h"
