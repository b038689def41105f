#pragma once
// Moving one object from one coordinate system to another in place: every point goes through the
// coordinate conversion, the object's display is marked stale and, where the vertical system
// changes, an object with elevation data gets a new elevation dataset from the converted z values
// (the old datasets stay). A point that cannot be converted has been reported by the conversion;
// each converter says whether it stops there or goes on. progress asks for the converter's own
// progress display.
class ECoordinateSystem;
class ETreeItem;
class coveragerec;
struct boreholerec;
struct scatterrec;
struct solidrec;
struct tinrec;

// The vertices (stopping at the first failure) and the centroid, whose result is the result. With a
// vertical change, false when the TIN has no active dataset.
bool gnConvertTinCoordinates(tinrec& tin, const ECoordinateSystem& from, const ECoordinateSystem& to, bool progress);
// The top and bottom points, every contact, every sample point; no failure stops it and the last
// point's result is the result. The display lists are rebuilt and the cached index forgotten.
bool gnConvertBoreholeCoordinates(boreholerec& borehole, const ECoordinateSystem& from, const ECoordinateSystem& to);
// Every point of the triangle list (no failure stops it) and the centroid, whose result is the
// result; the measures are recomputed and the list is stored anew with the next save.
bool gnConvertSolidCoordinates(solidrec& solid, const ECoordinateSystem& from, const ECoordinateSystem& to,
                               bool progress);
// Every point and the centre. A 2D set's points take their new z as stored value and, with a
// vertical change, the set gets a new elevation dataset.
bool gnConvert2DScatterCoordinates(scatterrec& set, const ECoordinateSystem& from, const ECoordinateSystem& to,
                                   bool progress);
bool gnConvert3DScatterCoordinates(scatterrec& set, const ECoordinateSystem& from, const ECoordinateSystem& to,
                                   bool progress);
// Every node of the 2D mesh, stopping at the first failure; with a vertical change a new active
// elevation dataset named after the active one. True for a mesh without nodes.
bool gnConvert2DMeshCoordinates(const ECoordinateSystem& from, const ECoordinateSystem& to, bool progress);
// Every node of the 3D mesh, stopping at the first failure; the elevation dataset is rebuilt, the
// flow-observation results deleted.
bool gnConvert3DMeshCoordinates(const ECoordinateSystem& from, const ECoordinateSystem& to, bool progress);
// The grid's origin and axis ends: the origin moves, the cell sizes scale with the axis lengths and
// the rotation follows the converted i axis. True when there is no such grid.
bool gnConvert2DGridCoordinates(const ECoordinateSystem& from, const ECoordinateSystem& to);
bool gnConvert3DGridCoordinates(const ECoordinateSystem& from, const ECoordinateSystem& to);
// Every feature point, node and vertex while none fails; a well's screen elevations follow where
// its model says so. False, the coverage unchanged, when it has no attribute set.
bool gnConvertCoverageCoordinates(coveragerec& coverage, const ECoordinateSystem& from, const ECoordinateSystem& to,
                                  bool progress);
// Every point of every shape of the layer's shapefile (no failure stops it; the last point's result
// is the result) and the layer's extents from the converted points. False for an item without one.
bool gnConvertShapefileCoordinates(ETreeItem& layerItem, const ECoordinateSystem& from, const ECoordinateSystem& to);
// The registration points of every image (single: only the image of the id), registered again when
// all of an image's points converted. False when there are no images.
bool gnConvertImageCoordinates(bool single, const ECoordinateSystem& from, const ECoordinateSystem& to, int imageId);
// Sections cut through the 3D grid are deleted with a warning each; the others have their points
// and centre converted. The last point's result is the result; true without sections.
bool gnConvertXSectionCoordinates(const ECoordinateSystem& from, const ECoordinateSystem& to);
// Every vertex of the lines, the corners of the rectangles and ovals and the anchors of the texts.
// The last point's result is the result; true without drawing objects.
bool gnConvertDrawingObjectCoordinates(const ECoordinateSystem& from, const ECoordinateSystem& to);
