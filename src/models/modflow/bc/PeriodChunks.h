#pragma once
// How many stress periods of an areal object's arrays one pass over all periods takes at a time, so
// that a chunk fits in half of the available physical memory.
#include <cstdint>

// The chunk length, in periods, for n periods of valuesPerPeriod doubles each: between 1 and n (1
// when n < 1). A trial allocation of one chunk confirms it; the budget halves until it succeeds.
int bcPeriodChunkLength(int64_t valuesPerPeriod, int n);
