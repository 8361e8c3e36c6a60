// How big one variant of a kind is against the kind's average.
#pragma once

// (radius + height) of the variant (variant mod the variant count) over the
// mean of (radius + height) of all the kind's models. False when the kind
// has no models or that mean is not above 0.
bool kind_size_ratio(int kind, int variant, float *ratio);
