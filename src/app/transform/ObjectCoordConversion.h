#pragma once
// Moving one object from one coordinate system to another in place: every point goes through the
// coordinate conversion, the object's display is marked stale and, where the vertical system
// changes, an object with elevation data gets a new elevation dataset from the converted z values
// (the old datasets stay). Each converter stops at the first point that cannot be converted (the
// conversion has told the user why); that point and the later ones keep their coordinates and the
// converter returns false. progress asks for the converter's own progress display.
class ECoordinateSystem;
class coveragerec;
struct boreholerec;
struct scatterrec;
struct solidrec;
struct tinrec;

// The vertices and the centroid. With a vertical change, false when the TIN has no active dataset.
bool gnConvertTinCoordinates(tinrec& tin, const ECoordinateSystem& from, const ECoordinateSystem& to, bool progress);
// The top and bottom points, every contact, every sample point; the display lists are rebuilt.
bool gnConvertBoreholeCoordinates(boreholerec& borehole, const ECoordinateSystem& from, const ECoordinateSystem& to);
// Every point of the triangle list and the centroid; the measures are recomputed and the list is
// stored anew with the next save.
bool gnConvertSolidCoordinates(solidrec& solid, const ECoordinateSystem& from, const ECoordinateSystem& to,
                               bool progress);
// Every point and the centre. A 2D set's points take their new z as stored value and, with a
// vertical change, the set gets a new elevation dataset.
bool gnConvert2DScatterCoordinates(scatterrec& set, const ECoordinateSystem& from, const ECoordinateSystem& to,
                                   bool progress);
bool gnConvert3DScatterCoordinates(scatterrec& set, const ECoordinateSystem& from, const ECoordinateSystem& to,
                                   bool progress);
// Every feature point, node and vertex; the map's display is rebuilt.
bool utConvertCoverageCoordinates(coveragerec& coverage, const ECoordinateSystem& from, const ECoordinateSystem& to,
                                  bool progress);
