/*
 * Writes meshes as text card files and keeps the installed writers for geometry groups. Both text
 * writers open the file, put the header line and title cards first, then elements before nodes,
 * and finish through closeMeshFile, whose result they return. The group writers are only stored
 * and handed out here.
 */
#include "models/wash123d/WashMeshFiles.h"

#include <cstdio>

#include "base/Messages.h"
#include "base/io/FinishWriting.h"
#include "core/files/CardFiles.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/MeshCards.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "models/wash123d/WashCardFile.h"

namespace {

// By node count; hexahedra are "GE8".
const MeshCardNames& washCardNames() {
  // Filled by position, so the order must follow the members of MeshCardNames.
  static const MeshCardNames names{"GE3", "GE4", "GE6", "GE8", "GE5", "GN"};
  return names;
}

std::FILE* openMeshFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) utMessage(MSG_ERROR, "Error: Could not open the file, " + path + ", for writing.  Check permission.");
  return file;
}

bool closeMeshFile(std::FILE* file) {
  // END goes in before the close, so the returned result covers it too.
  std::fputs("END\n", file);
  return ioCloseWrittenFile(file);
}

// A function-local static is built on first use, so installing works even during static
// initialization. Until then both functions are empty, and calling an empty std::function throws.
EWsGeometryGroupWriters& writers() {
  static EWsGeometryGroupWriters installed;
  return installed;
}

}  // namespace

bool wsiWriteMeshFile(const std::string& prefix, meshrec& mesh, const std::string& extension) {
  std::FILE* file = openMeshFile(prefix + extension);
  if (!file) return false;
  // Any extension other than ".3dm" gets the 2D header.
  std::fputs(extension == ".3dm" ? "PLV3DM\n" : "PLV2DM\n", file);
  wsiWriteTitleCards(file);
  meWriteMeshCards(file, mesh, washCardNames(), false);
  return closeMeshFile(file);
}

bool wsiWrite1DMeshFile(const std::string& prefix) {
  const E1DMesh* mesh = ptGet1DMesh();
  if (!mesh) return false;
  std::FILE* file = openMeshFile(prefix + ".1dm");
  if (!file) return false;
  std::fputs("PLV1DM\n", file);
  wsiWriteTitleCards(file);
  for (std::size_t i = 0; i < mesh->segments.size(); ++i) {
    // The material list may be shorter than the segment list; elements past its end get material
    // 1.
    const int material = i < mesh->elementMaterials.size() ? mesh->elementMaterials[i] : 1;
    // Segments hold indexes from 0 and the cards count from 1: a first segment {0, 1} of material
    // 3 gives element 1 with nodes 1 and 2, material 3.
    std::fprintf(file, "GE2 %5d %5d %5d %5d\n", static_cast<int>(i + 1), mesh->segments[i].first + 1,
                 mesh->segments[i].second + 1, material);
  }
  for (std::size_t j = 0; j < mesh->points.size(); ++j) {
    const Point3d& p = mesh->points[j];
    std::fprintf(file, "GN %5d %s %s %s\n", static_cast<int>(j + 1), daFormatCardReal(p.x).c_str(),
                 daFormatCardReal(p.y).c_str(), daFormatCardReal(p.z).c_str());
  }
  return closeMeshFile(file);
}

void wsSetGeometryGroupWriters(EWsGeometryGroupWriters installed) { writers() = std::move(installed); }

const EWsGeometryGroupWriters& wsGeometryGroupWriters() { return writers(); }
