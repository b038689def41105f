#pragma once
// The GIS menu's "Shapes -> Feature Objects" (40446) and "ArcObjects -> Feature Objects" (40407):
// with an active coverage each runs its wizard, then marks the map display changed and asks for a
// redraw whatever the wizard answered; without one it warns and changes nothing.
class coveragerec;

enum : int { CMD_GIS_ARCOBJECTS_TO_FEATURES = 40407, CMD_GIS_SHAPES_TO_FEATURES = 40446 };

void RunShapesToFeatureObjects(coveragerec* coverage);
void RunArcObjectsToFeatureObjects(coveragerec* coverage);
void giShapesToFeatureObjects();
void giArcObjectsToFeatureObjects();
// The handlers and enable rules: shapefile layers exist, or the GIS map is ready.
void giInstallGisToFeatureCommands();
