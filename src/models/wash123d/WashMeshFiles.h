#pragma once
// The geometry of the WASH123D domains: text mesh files (".3dm", ".2dm", ".1dm") or, with ZOPA
// geometry, groups of one ".geo" file written by the project file's mesh-group writers, which the
// project-file layer installs here.
#include <hdf5.h>

#include <functional>
#include <string>

class EWsSimulation;
struct meshrec;

// The 2D or 3D mesh at prefix + extension (".3dm" or ".2dm"): header, title cards, GE3 to GE8 element
// cards and GN node cards, "END". False, with the error shown, when the file does not open; false when
// a write failed.
bool wsiWriteMeshFile(const std::string& prefix, meshrec& mesh, const std::string& extension);
// The 1D mesh at prefix + ".1dm", numbered from 1 in list order; false without a 1D mesh.
bool wsiWrite1DMeshFile(const std::string& prefix);

struct EWsGeometryGroupWriters {
  std::function<bool(hid_t group, int meshKind)> mesh;  // 3 the 2D mesh, 6 the 3D mesh
  std::function<bool(hid_t group)> mesh1D;
};
void wsSetGeometryGroupWriters(EWsGeometryGroupWriters writers);
const EWsGeometryGroupWriters& wsGeometryGroupWriters();
