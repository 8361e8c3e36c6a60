// The main loop's rules that need no window: the frame-time cap, the test
// mode's fixed frame step, the statistics cadence, Auto Quality, typing into the text entry and the
// trigger crossings.
#pragma once
#include <cstdint>

constexpr double FRAME_DT_MAX = 0.06;

// Seconds between two counter readings, capped at 0.06.
double frame_dt(uint64_t now, uint64_t before, uint64_t frequency);
// The test mode's fixed frame step from VK_DT's text: the seconds it gives,
// capped at 0.06 like a measured step; 0 (no fixed step: the measured time)
// when absent, unreadable, not finite or not above 0. A scripted run then
// moves the same way however fast the machine draws.
double frame_dt_fixed(const char *text);
// The statistics line is written every second with VK_LOG, otherwise in the
// 1st, 11th, 21st ... second (second_count 0, 10, 20 ...).
bool stats_line_due(int32_t second_count, bool every_second);
// The start-up warming's time credit (frame_warm_step): WARM_SHARE of the
// time since the first frame was shown, at most WARM_CREDIT_MAX seconds of it
// held. A step may run while the credit is above 0 and costs the time it
// takes; the frames keep the rest, so that a cold shader cache slows the
// first seconds to about 0.75 of the frame rate after, not to a stall.
constexpr double WARM_SHARE = 0.25;
constexpr double WARM_CREDIT_MAX = 0.1;
// The credit after seconds more of play.
double warm_credit_after(double credit, double seconds);
// One second's Auto Quality step of g_detail_scale.
float auto_quality_step(float detail_scale, float fps, float frame_ms, float gl_ms);
// Inserts the printable bytes 32..126 of a text event at g_text_cursor while
// the entry holds at most 26 characters.
void text_entry_insert(const char *text);
// A trigger axis value: returns true when it crosses above 16000 from at or
// below; remembers the state in *down.
bool trigger_crossed(uint8_t *down, int value);
