#pragma once
// Polygons from stored lists of arcs (file readers, copies, imports): each list is threaded into the
// polygon's outside loop or a new hole, the direction of every arc worked out from the list; and
// the deletion of polygons.
class coveragerec;
struct farcrec;
struct fpolyrec;

void feBuildPolygonFromArcs(coveragerec* coverage, fpolyrec* polygon, farcrec* const* arcs, int count);
void feBuildInsidePolygonFromArcs(coveragerec* coverage, fpolyrec* polygon, farcrec* const* arcs, int count);
// Frees the polygon's sides and loops; a real polygon that touched the universal polygon takes those
// arcs off it and has it rebuilt (see feUniversalRebuildNow). Nulls the reference.
void feDeleteFeaturePoly(coveragerec* coverage, fpolyrec*& polygon);
void feDeleteAllFeaturePolys(coveragerec* coverage);
// Every polygon goes; a new universal polygon (id 0) is made.
void feResetFeaturePolys(coveragerec* coverage);
