#pragma once
// The editing operations of the Cross Section Editor on its working copy, without the window: the
// view box and the fitting z magnification, building and checking the polygons, deleting the
// selection or everything, and turning selected vertices into nodes and back.
#include "base/geom/Point3d.h"

struct bhxsectrec;

// The view box of the panel: y from the lowest to the highest point widened by a tenth of the range
// each way, x from -0.1 L to 1.1 L (L = hScale).
struct bxViewBox {
  double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
};
bxViewBox bxPanelExtents(const bhxsectrec& record);
// The z magnification at which the extents fill a canvas of the size in both directions.
double bxFrameZMagnification(double z, const bxViewBox& extents, int width, int height);
// The panel's y multiplied by new / old; false (nothing changed) below 0.0001.
bool bxSetZMagnification(bhxsectrec& record, double z);

// Builds the polygons from the arcs after a clean, and gives each its material from its borehole arcs.
// With ask, existing polygons are deleted only after OK, and an invalid polygon (no borehole arc, or
// HGU IDs that disagree) selects its arcs, warns and removes every polygon built. False when Cancel
// was pressed or, with ask, a polygon was invalid.
bool bxBuildXSectPolygons(bhxsectrec& record, bool ask);
// A new empty panel with the blank boundary arcs in the current coordinates, scaled to the plan length.
void bxRebuildBlankPanel(bhxsectrec& record);
// Deletes the selected points, the selected interior arcs and the selected polygons.
void bxDeletePanelSelection(bhxsectrec& record);
// Every selected vertex becomes a node; every selected node off the borehole columns a vertex.
void bxToggleSelectedNodesVertices(bhxsectrec& record);
// True when the panel point lies on a borehole column (x = 0 or x = hScale, relative 2^-23).
bool bxOnBoreholeColumn(const bhxsectrec& record, double x);
