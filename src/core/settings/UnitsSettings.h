#pragma once
// The units in the settings store, section "Units".

// Mode 0 reads the units from the settings (defaults first), 1 writes them, 2 only resets them to
// the defaults without touching the store.
void gnExchangeUnitsSettings(int mode);
