#pragma once
// The shapefile layers of the GIS module: the generic point, arc and polygon items under the GIS
// root, each holding its EShapefile, in tree order. Adding a layer from the file dialog or from a
// project, deleting them all, the paths the project stores, drawing, extents, selection and the
// lookups other code uses.
#include <string>
#include <vector>

#include "base/geom/Point3d.h"

class ArcShape;
class EShapefile;

// The layers in tree order (first child of the GIS root first).
std::vector<EShapefile*> giGetShapefileLayers();

// Project reading: opens the path and, for a point, arc or polygon file, adds its item with the
// stored shown flag. False when nothing was added.
bool giAddShapefileLayer(const std::string& path, bool shown);
// "Add Shapefile Data...": asks for the file, reads it, adds its item and fits the view.
bool giAddShapefileWithDialog();
// Each layer's path, and (when given) its shown flag as one byte.
void giGetShapefileLayerPaths(std::vector<std::string>& paths, std::vector<unsigned char>* shown);
void giDeleteAllShapefileLayers();
bool giHaveShapefileLayers();
// Every shape of every shown layer, the last layer first, so the first lies on top.
void giDrawShapefileLayers();
// The union of the header boxes of the shown layers; false when no layer is shown.
bool giGetShapefileExtents(Point3d& min, Point3d& max);
bool giAnyShapeSelected();
int giCountShapes();
void giSelectAllShapes();
void giClearShapeSelection();
// The first layer whose list holds the shape; null when none.
EShapefile* FindShapeLayer(const ArcShape* shape);

// The select tool's pass over the layers: a shown layer toggles at the point with the tolerances
// (or selects in the rectangle); a hidden layer drops its selection.
void giToggleShapesAt(const Point3d& point, const Point3d& tolerances, bool additive);
void giSelectShapesInRectangle(const Point3d& min, const Point3d& max, bool additive);
