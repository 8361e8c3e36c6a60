// How each kind of driver drives: cruise factor, following gap and speed
// response, by TrafficPersonality.
#pragma once

struct TrafficPersonalityRow {
    float cruise_factor;
    float gap;
    float response;
};

extern const TrafficPersonalityRow TRAFFIC_PERSONALITIES[6];
