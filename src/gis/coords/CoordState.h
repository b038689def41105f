#pragma once
// The process-wide coordinate state beside the project coordinate system: the local translate /
// rotate / scale transform and its matrix, the flag that marks an aborted conversion, and the folder
// in which the state-plane parameter files and the datum-shift grids were last found. One instance of
// each; UI thread only. A new project calls csResetCoordState.
#include <string>

#include "gis/coords/CoordinateSystem.h"

// The local translate / rotate / scale transform; the identity when all translations and the angle
// are 0 and all scales 1.
struct csLocalTransformRec {
  double tx = 0.0, ty = 0.0, tz = 0.0;
  double angle = 0.0;  // degrees
  double sx = 1.0, sy = 1.0, sz = 1.0;
  bool isIdentity() const;
};

// The project coordinate system.
extern ECoordinateSystem csProjectCoordSys;
extern csLocalTransformRec csLocalTransform;
// Row-major 4 x 4 matrix applied by the conversion to points in a local system; initially the identity.
extern double csLocalMatrix[16];

ECoordinateSystem& csGetProjectCoordSys();
bool csProjectIsGeographic();
// The project's horizDatum; each out argument is filled when given.
int csGetProjectCoordInfo(bool* isGeographic, int* geoLat, int* geoLon);

// Set by the openers of the state-plane, datum-shift and vertical-shift files when a needed file was
// not found; the conversion of the current point then gives up and clears it.
void csSetConversionAborted(bool flag);
bool csConversionAborted();

// Empty until a data file was found; then that file's folder, with a trailing separator.
void csGetDataFolder(std::string& folder);
void csSetDataFolder(const std::string& folder);

// The defaults of a new project: the project system, the local transform and matrix, the abort flag.
// The data folder is a property of the installation and stays.
void csResetCoordState();
