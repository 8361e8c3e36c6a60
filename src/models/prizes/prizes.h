// The hand-made prize models 32..255: constant data, no random draws.
#pragma once

// Builds the model of prize 32 + index into the model under construction;
// an index outside 0..223 writes nothing.
void prize_model_dispatch(int index);

// One builder per range; each writes nothing for a prize outside its range.
void prizes_032_063_build(int prize);
void prizes_064_095_build(int prize);
void prizes_096_127_build(int prize);
void prizes_128_159_build(int prize);
void prizes_160_191_build(int prize);
void prizes_192_223_build(int prize);
void prizes_224_255_build(int prize);
