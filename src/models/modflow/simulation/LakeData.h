#pragma once
// Creating and deleting the lake package record, and its use-previous flags after the map's lake
// attributes were transferred into it.

// The package table's LAK3 entry while the simulation has the lake package.
inline constexpr int kLakePackageOn = 26;

// Deletes any lake data first, then an empty record over the stress-period table's periods; true
// when the record exists afterwards.
bool mfNewLakeData();
// Every 3D grid cell's lake number becomes 0, then the record goes.
void mfDeleteLakeData();
// The flags from the fluxes, when the record exists.
void mfRecomputeLakeUsePrevious();
