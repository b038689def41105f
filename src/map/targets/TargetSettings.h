#pragma once
// The "Observation Tools" settings: whether calibration targets are drawn, their statistic and their
// scale, kept with the settings and the project. The normaliser is no setting: a reset makes it 1.

// Mode 0 reads, 1 writes, 2 resets to the defaults.
void ExchangeObservationTools(int mode);
// Puts the exchange into the settings loader.
void obInstallTargetSettings();
