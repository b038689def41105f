#pragma once
// The "Coords" section of the settings store: the project coordinate system between runs and in the
// project file's settings.

// Writes (write true) or reads the section. Reading starts from the defaults, so a missing key keeps
// its default; either way zone is then derived from the zone index that belongs to the kind.
void csExchangeCoordSettings(bool write);
