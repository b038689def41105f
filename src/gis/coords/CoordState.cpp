/*
 * Defines the process-wide coordinate objects and thin accessors to them. The project system,
 * local transform and matrix are open globals, while the abort flag and the data folder are
 * reached only through functions. Nothing here derives the matrix from the transform, so code that
 * changes one has to keep the other in step.
 */
#include "gis/coords/CoordState.h"

#include "base/geom/Transforms.h"

ECoordinateSystem csProjectCoordSys;
csLocalTransformRec csLocalTransform;
double csLocalMatrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

namespace {

bool conversionAborted = false;
// Where the data files were last found; empty: the bare file name, in the current folder.
std::string csDataFolder;

}  // namespace

bool csLocalTransformRec::isIdentity() const {
  // Compares exactly, so even a rounding residue of 1e-17 in the angle counts as a transform.
  return tx == 0.0 && ty == 0.0 && tz == 0.0 && angle == 0.0 && sx == 1.0 && sy == 1.0 && sz == 1.0;
}

ECoordinateSystem& csGetProjectCoordSys() { return csProjectCoordSys; }

bool csProjectIsGeographic() { return csProjectCoordSys.isGeographic(); }

int csGetProjectCoordInfo(bool* isGeographic, int* geoLat, int* geoLon) {
  if (isGeographic) *isGeographic = csProjectCoordSys.isGeographic();
  if (geoLat) *geoLat = csProjectCoordSys.geoLat;
  if (geoLon) *geoLon = csProjectCoordSys.geoLon;
  return csProjectCoordSys.horizDatum;
}

void csSetConversionAborted(bool flag) { conversionAborted = flag; }

// Reading does not clear the flag.
bool csConversionAborted() { return conversionAborted; }

void csGetDataFolder(std::string& folder) { folder = csDataFolder; }

void csSetDataFolder(const std::string& folder) { csDataFolder = folder; }

void csResetCoordState() {
  csProjectCoordSys.copy(ECoordinateSystem());
  csLocalTransform = csLocalTransformRec();
  mxIdentity4x4(csLocalMatrix);
  conversionAborted = false;
}
