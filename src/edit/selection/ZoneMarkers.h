#pragma once
// The material-zone markers of the two "Select Material Zones" tools: a circle of radius 8 + marker
// size at each zone's label point, in its material's colour, so that unselected zones are there to be
// picked. The inactive zone (-1) and zones whose label point is unset get none.
struct materialzone;

// The drawing's marker size in pixels; the program keeps its default.
constexpr int kZoneMarkerSize = 2;

// The zones of the list from its head.
void dpDrawZoneMarkers(const materialzone* zones);
// The circle of every zone but the inactive one in the background colour: what leaving the tool draws.
void dpEraseZoneMarkers(const materialzone* zones);
// True for a label point never set (-82769 in x, y and z).
bool dpIsZoneLabelUnset(const materialzone& zone);
// The markers become the overlays of the zone tools of the 3D mesh and the 3D grid; start-up calls it.
void seInstallZoneMarkers();
