#include "io/datafiles/grid/GridCardFile.h"

#include <cmath>
#include <cstdlib>
#include <new>
#include <set>

#include "base/Messages.h"
#include "data/materials/MaterialList.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDefaults.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridZoneLists.h"
#include "geom/grid/OrthoEdgeList.h"
#include "geom/grid/OrthoView.h"
#include "io/datafiles/grid/GridCardDefinition.h"

namespace {

// The grid-creation record of the definition: the origin moved by the first lines read (turned
// with the grid), lengths and counts from the lines.
gridcreaterec creationRecordOf(const GridCardDefinition& d) {
  gridcreaterec p;
  p.is2D = d.is2D;
  p.iAxis = d.iAxis, p.jAxis = d.jAxis, p.kAxis = d.kAxis;
  p.numbering = d.numbering;
  p.rotation = d.rotation;
  const double theta = d.rotation * 3.141592653589793 / 180.0;
  p.originX = d.origin[0] + d.offset[0] * std::cos(theta) - d.offset[1] * std::sin(theta);
  p.originY = d.origin[1] + d.offset[0] * std::sin(theta) + d.offset[1] * std::cos(theta);
  p.originZ = d.origin[2] + d.offset[2];
  // A 2D grid in plan stands at its elevation; an upright one keeps the origin's coordinate across
  // its plane, which places it.
  if (d.is2D && std::abs(d.iAxis) + std::abs(d.jAxis) == 3) p.originZ = 0.0;
  double* lengths[3] = {&p.lengthX, &p.lengthY, &p.lengthZ};
  int* counts[3] = {&p.numCellsX, &p.numCellsY, &p.numCellsZ};
  for (int a = 0; a < 3; ++a) {
    if (d.lines[a].empty()) {
      *lengths[a] = d.elevation;  // the axis across a 2D grid's plane
      continue;
    }
    *lengths[a] = d.lines[a].back();
    *counts[a] = static_cast<int>(d.lines[a].size()) - 1;
  }
  return p;
}

void ensureMaterials(const GridCardDefinition& d) {
  mlEnsureMaterial(d.defaultMaterial);
  for (int id : std::set<int>(d.materials.begin(), d.materials.end())) mlEnsureMaterial(id);
}

void setLayerElevations(const GridCardDefinition& d) {
  const int nx = static_cast<int>(d.lines[0].size()), ny = static_cast<int>(d.lines[1].size());
  for (const auto& [k, values] : d.layerElevations)
    for (int px = 0; px < nx; ++px)
      for (int py = 0; py < ny; ++py)
        if (gridnoderec* node = geGet3DNodeAtPositions(px, py, k)) node->setZ(values[px * ny + py]);
}

}  // namespace

bool daBuildGridFromCards(const GridCardDefinition& d) {
  gridrec& g = geGrid(d.is2D);
  if (g.exists()) {
    if (d.is2D)
      daDelete2DGridData();
    else
      daDelete3DGridData(0);
  }
  ensureMaterials(d);
  gridcreaterec p = creationRecordOf(d);
  g.gridType = d.type;
  g.edgesX = d.lines[0], g.edgesY = d.lines[1], g.edgesZ = d.lines[2];
  if (d.is2D) g.elevation = d.elevation;
  if (!d.is2D) orSetOrthoMode(d.type != 0);
  const int* materials = d.materials.empty() ? nullptr : d.materials.data();
  const unsigned char* visibility = d.visibility.empty() ? nullptr : d.visibility.data();
  if (!fdiBuildGridFromEdges(p, d.defaultMaterial, materials, visibility, nullptr, d.is2D)) return false;
  if (!d.active.empty()) g.BuildActiveCells(&d.active);
  if (d.is2D) return true;
  setLayerElevations(d);
  if (d.type != 0) {
    orBuildEdgeList();
  } else {
    gdBuildAllGridBoundaryTrilists();
  }
  return true;
}

namespace {

// Parses the file whole, then builds its grid; false when either failed (reported). Memory running
// out is reported under the reader's name and ends the read, so nothing is thrown at the file-open
// and project readers that call it; the old grid is gone once the build began, and so then is what
// was built of the new one.
bool readGridCards(std::FILE* file, const std::string& path, bool is2D, const char* routine) {
  GridCardDefinition definition;
  try {
    if (!daParseGridCardFile(file, path, is2D, definition)) return false;
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    return false;
  }
  try {
    return daBuildGridFromCards(definition);
  } catch (const std::bad_alloc&) {
  } catch (const GridMemoryError&) {
  }
  fdiResetGrid(is2D);
  utOutOfMemory(routine);
  return false;
}

}  // namespace

bool daiRead2DGridData(std::FILE* file, const std::string& path) {
  return !readGridCards(file, path, true, "daiRead2DGridData");
}

int daRead3DGridData(std::FILE* file, const std::string& path) {
  return readGridCards(file, path, false, "daRead3DGridData") ? 0 : 1;
}
