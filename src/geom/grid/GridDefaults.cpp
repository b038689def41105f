/*
 * Sets built-in defaults for three groups of grid settings and passes them through the settings
 * store, each group in its own section. The exchange routines share one shape: defaults for types
 * 0 and 2, a return for type 2, then one pass over the keys in the direction the mode decides.
 * With type 0 the two grid routines finish by emptying their record through fdiResetGrid.
 */
#include "geom/grid/GridDefaults.h"

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "geom/grid/GridCellRelease.h"
#include "geom/grid/GridEditObservers.h"
#include "geom/grid/GridRecord.h"

namespace {

const char* const kCreateSection = "Create Finite Difference Grid";
const char* const k2DSection = "Create Finite Difference 2D Grid";
const char* const k3DSection = "Create Finite Difference 3D Grid";

// The base flags are off, so sizes come from the counts: 100 over 10 cells is 10 in plan, and the
// one layer is 10 high. The base and limit sizes matter once a flag is set.
void setCreateDefaults(gridcreaterec& p) {
  p.originX = p.originY = p.originZ = 0.0;
  p.lengthX = 100.0, p.lengthY = 100.0, p.lengthZ = 10.0;
  p.rotation = 0.0;
  p.biasX = p.biasY = p.biasZ = 1.0;
  p.numCellsX = 10, p.numCellsY = 10, p.numCellsZ = 1;
  p.baseX = 10.0, p.baseY = 10.0, p.baseZ = 4.0;
  p.limitX = 50.0, p.limitY = 50.0, p.limitZ = 20.0;
  p.useBaseX = p.useBaseY = p.useBaseZ = 0;
}

}  // namespace

// One instance, made at the first call and shared by the callers; the reference stays valid while
// the program runs.
gridcreaterec& fdiRememberedCreateParams() {
  static gridcreaterec params;
  return params;
}

void fdiExchangeCreateGridDefaults(int type) {
  gridcreaterec& p = fdiRememberedCreateParams();
  // Defaults go in before the store is read, so that stored values override them and not the
  // reverse.
  if (type == 0 || type == 2) {
    setCreateDefaults(p);
    p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
    p.numbering = 0;
  }
  if (type == 2) return;
  const auto mode = static_cast<unsigned char>(type);
  const char* s = kCreateSection;
  // The section is begun just for writing; reading goes straight to the keys.
  if (mode == 1) stBeginSection(s);
  stExchangeDouble(s, "X Origin", &p.originX, mode, 0);
  stExchangeDouble(s, "Y Origin", &p.originY, mode, 0);
  stExchangeDouble(s, "Z Origin", &p.originZ, mode, 0);
  stExchangeDouble(s, "X Dimension", &p.lengthX, mode, 0);
  stExchangeDouble(s, "Y Dimension", &p.lengthY, mode, 0);
  stExchangeDouble(s, "Z Dimension", &p.lengthZ, mode, 0);
  stExchangeDouble(s, "Angle of Rotation", &p.rotation, mode, 0);
  stExchangeDouble(s, "Bias X", &p.biasX, mode, 0);
  stExchangeDouble(s, "Bias Y", &p.biasY, mode, 0);
  stExchangeDouble(s, "Bias Z", &p.biasZ, mode, 0);
  stExchangeInt(s, "Number Cells X", &p.numCellsX, mode, 0);
  stExchangeInt(s, "Number Cells Y", &p.numCellsY, mode, 0);
  stExchangeInt(s, "Number Cells Z", &p.numCellsZ, mode, 0);
  stExchangeDouble(s, "Base X", &p.baseX, mode, 0);
  stExchangeDouble(s, "Base Y", &p.baseY, mode, 0);
  stExchangeDouble(s, "Base Z", &p.baseZ, mode, 0);
  stExchangeDouble(s, "Limit X", &p.limitX, mode, 0);
  stExchangeDouble(s, "Limit Y", &p.limitY, mode, 0);
  stExchangeDouble(s, "Limit Z", &p.limitZ, mode, 0);
  stExchangeChar(s, "Use X Base", &p.useBaseX, mode, 0);
  stExchangeChar(s, "Use Y Base", &p.useBaseY, mode, 0);
  stExchangeChar(s, "Use Z Base", &p.useBaseZ, mode, 0);
  stExchangeInt(s, "Orientation / type", &p.orientationType, mode, 0);
  stExchangeInt(s, "Viewing mode", &p.viewingMode, mode, 0);
}

void fdiResetGrid(bool is2D) {
  gridrec& g = geGrid(is2D);
  // The notice goes out while the cells and nodes still exist, and for the 3D grid alone.
  if (!is2D) fdiGridDeleted();
  elFreeGridCells(g);
  noFreeGridNodes(g.nodes);
  // Reset comes last, since the record is still needed to reach the cells and nodes being freed.
  g.Reset();
}

void fdiExchange2DGridDefaults(int type) {
  gridrec& g = ge2DGrid();
  // The module kind is set for every type, even when the routine returns early.
  g.moduleKind = kGridModule2D;
  if (type == 0 || type == 2) g.gridType = kMeshCentred, g.iAxis = -2, g.jAxis = 1;
  if (type == 2) return;
  const auto mode = static_cast<unsigned char>(type);
  if (mode == 1) stBeginSection(k2DSection);
  stExchangeInt(k2DSection, "2D Grid Type", &g.gridType, mode, 0);
  stExchangeInt(k2DSection, "2D I-Direction", &g.iAxis, mode, 0);
  stExchangeInt(k2DSection, "2D J-Direction", &g.jAxis, mode, 0);
  if (type == 0) fdiResetGrid(true);
}

void fdiExchange3DGridDefaults(int type) {
  gridrec& g = ge3DGrid();
  g.moduleKind = kGridModule3D;
  // The 3D grid starts cell-centred, where the 2D grid starts mesh-centred.
  if (type == 0 || type == 2) g.gridType = kCellCentred, g.iAxis = -2, g.jAxis = 1, g.kAxis = -3;
  if (type == 2) return;
  const auto mode = static_cast<unsigned char>(type);
  if (mode == 1) stBeginSection(k3DSection);
  stExchangeInt(k3DSection, "3D Grid Type", &g.gridType, mode, 0);
  stExchangeInt(k3DSection, "3D I-Direction", &g.iAxis, mode, 0);
  stExchangeInt(k3DSection, "3D J-Direction", &g.jAxis, mode, 0);
  stExchangeInt(k3DSection, "3D K-Direction", &g.kAxis, mode, 0);
  if (type == 0) fdiResetGrid(false);
}
