#pragma once
// A coverage's feature objects as OGR geometries and as the features of a geodatabase class: points at
// their x and y, an arc's polyline from start node through its vertices to end node, a polygon's
// rings (outer loop first, then its holes).
#include <ogr_api.h>

#include "gis/map/ComResult.h"

struct farcrec;
struct fpointrec;
struct fpolyrec;

// The makers give a new geometry the caller owns (null and a failure when there is none).
HRESULT aoMakePoint(const fpointrec* point, OGRGeometryH& out);
HRESULT aoMakePolyline(const farcrec* arc, OGRGeometryH& out);
HRESULT aoMakePolygon(const fpolyrec* polygon, OGRGeometryH& out);

// One feature per record from first along its next links: only points and nodes (records with a
// feature part; vertices are passed over), every arc, every polygon given. The first failure ends the
// loop, leaving the features stored before it.
HRESULT aoWriteFeaturePoints(OGRLayerH featureClass, const fpointrec* first);
HRESULT aoWriteFeatureArcs(OGRLayerH featureClass, const farcrec* first);
HRESULT aoWriteFeaturePolygons(OGRLayerH featureClass, const fpolyrec* first);
