/*
 * Hands giShowAttributeTableWindow and giRunJoinSetup, in that order, to the shapefile code's
 * giSetShapefileWindows.
 */
#include "gis/shapefile/ui/ShapefileWindows.h"

#include "gis/shapefile/Shapefile.h"
#include "gis/shapefile/ui/CDlgGenericAttributeTable.h"
#include "gis/shapefile/ui/CDlgGenericJoinSetup.h"

void giInstallShapefileWindows() { giSetShapefileWindows(giShowAttributeTableWindow, giRunJoinSetup); }
