#pragma once
// The current view in the settings section "Viewing". Reading first puts every field but the
// matrix back to its initial value, so keys missing from the store leave the initial values; the
// caller recomputes matrix, scale and translate afterwards.

// writing 0 reads, 1 writes.
void maExchangeViewSettings(unsigned char writing);
