#pragma once
// The OGR spatial reference that matches a coordinate system, for the feature classes written into a
// geodatabase: a code chosen from fixed tables by the system's kind, ellipsoid and zone, resolved in
// PROJ's database ("EPSG:<code>", else the code under its other authority there).
#include <ogr_srs_api.h>

#include <string>

#include "gis/map/ComResult.h"

class ECoordinateSystem;

// Local, UTM (no datum) and CPP systems: S_OK and out null. A zone or ellipsoid without a code, or a
// code PROJ does not know: E_FAIL and out null. Else S_OK and out a reference the caller releases
// with OSRRelease. Kind 8 (UTM HPGN) takes the State Plane HPGN code of the State Plane zone index.
HRESULT aoBuildSpatialReference(const ECoordinateSystem& system, OGRSpatialReferenceH& out);

// The text of a shapefile's projection file (.prj, ESRI's form of WKT) for the system; empty for a system
// without a spatial reference (local, UTM without datum, CPP) or one PROJ does not know.
std::string aoProjectionFileText(const ECoordinateSystem& system);

// The code tables, from an index to a code; 0 when the index has none.
int aoGeographicCSCode(unsigned ellipsoid);
int aoStatePlaneNAD27Code(unsigned zoneIndex);
int aoStatePlaneNAD83MetersCode(unsigned zoneIndex);
int aoStatePlaneNAD83FeetCode(unsigned zoneIndex);
int aoStatePlaneHPGNCode(unsigned zoneIndex);
int aoUTMNAD27Code(unsigned zoneIndex);
int aoUTMNAD83Code(unsigned zoneIndex);
