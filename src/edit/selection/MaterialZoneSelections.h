#pragma once
// The material zones of the 3D mesh (tool 0x8702) and of the 3D grid (0x880a, and every other tool):
// a zone is picked and boxed by its label point, and its selected byte is the selection.
#include "base/geom/Point3d.h"

struct materialzone;

// The zone whose label point is nearest to the click within 8 pixels each way; found false for none.
// Zones whose labels fall on its pixel are offered by their material's name, as coincident markers
// are (MarkerPicking.h). Zones of id -1 (inactive cells) are never picked.
materialzone* seFindClosestMaterialzone(int x, int y, bool* found);
// Selects an unselected zone, or unselects a selected one only with mayUnselect, drawing its highlight.
bool seToggleMaterialZone(materialzone& zone, bool mayUnselect);
// Flips the zone under the click.
void sePickMaterialzone(int x, int y);
// Tracks a box; true when it was a click, else adds the zones whose label point lies in it.
bool seDragSelectMaterialZones(int x, int y);
// Adds the zones whose label point lies strictly inside the polygon.
void seSelectMaterialZonesInPoly(const Point3d* world, const IntPoint2d* screen, int count);
int seCountSelectedMaterialZones();
bool seAnyMaterialZoneSelected();
// Adds every zone of the current tool's list but those of id -1.
void seSelectAllMaterialZones();
// Unselects the zones of both lists, drawing them off unless noDraw.
void seClearSelectedMaterialZones(bool noDraw);

// A point marker at the zone's label point.
void dpHighlightMaterialZone(const materialzone& zone, bool xorFlag);
// Installs the drawing of the selected zones into the selection drawing; start-up calls it.
void seInstallMaterialZoneSelectionHighlights();
