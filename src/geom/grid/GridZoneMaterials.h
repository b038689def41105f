#pragma once
// Giving the selected material zones of the 3D grid a new material.
struct gridrec;

// Every cell whose material is that of a selected zone, and the zone, take the material; the zones
// stay as they are, even when two now share a material. The grid display is marked for rebuilding.
// False when no selected zone had another material.
bool geSetGridZonesMaterial(gridrec& grid, int material);
