#pragma once
// The settings section "MODAEM": the MODAEM display items of the map's display record, then the
// global options. Mode 0 resets and reads, 1 writes, 2 only resets; other modes do nothing.
void aemExchangeSettings(int mode);
