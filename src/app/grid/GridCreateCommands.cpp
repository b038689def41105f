/*
 * Takes a request for a 2D or 3D finite difference grid from the first question to the built grid.
 * After the questions, fdiCreateGrid copies the remembered parameters, looks up a box for a
 * scatter source, and lets fdiRunCreateGridDialog propose a box and show the dialog. Once that is
 * accepted the old grid is deleted and the new one built, so a cancel keeps the old grid while a
 * failed build leaves none. The dialog and the box lookup are shared callbacks set from outside;
 * with no dialog set, a request ends as a cancel.
 */
#include "app/grid/GridCreateCommands.h"

#include <cmath>
#include <string>
#include <utility>

#include "geom/grid/OrthoCommands.h"
#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewRecord.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "geom/grid/CoverageRefineSource.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridDefaults.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridFrame.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "platform/MessageBoxes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kMainGraphicsWindow = 0;
constexpr unsigned kGridModified = 0x1;
CreateGridDialog dialog;
ScatterBoxLookup scatterBoxLookup;

bool anyGridModelData() {
  return mfSimulationExists() || mtSimulationExists() || fdiGridModelExists(GridModel::Utchem);
}

int defaultMaterialId() {
  const materialrec* m = mlGetDefaultMaterial();
  return m ? m->id : 1;
}

bool askOkCancel(const std::string& text) {
  bool ok = false;
  utMessageOkCancel(MSG_WARNING, text, &ok);
  return ok;
}

// The counts that equal the longest length within 2^-23 get 20 cells, the others their share.
int cellsAlong(double length, double longest) {
  if (std::fabs(length - longest) <= std::fabs(length + longest) * 1.1920929e-7) return 20;
  // With a longest length of 100, a length of 30 gets 6 cells; a length of 1 rounds to 0 and is
  // raised to 1.
  const int n = static_cast<int>(std::lround(20.0 * length / longest));
  return n < 1 ? 1 : n;
}

}  // namespace

void fdiSetCreateGridDialog(CreateGridDialog d) { dialog = std::move(d); }
void fdiSetScatterBoxLookup(ScatterBoxLookup lookup) { scatterBoxLookup = std::move(lookup); }

const char* fdiModelDataText() {
  const bool modflow = mfSimulationExists();
  const bool mt3dms = fdiTransportIsMt3dms();
  if (fdiGridModelExists(GridModel::Modpath)) {
    if (!modflow) return "MT3D";
    return mt3dms ? "MODFLOW, MODPATH, and MT3D" : "MODFLOW and MODPATH";
  }
  if (fdiGridModelExists(GridModel::Utchem)) return "UTCHEM";
  if (modflow) return mt3dms ? "MODFLOW and MT3D" : "MODFLOW";
  // Reached with no MODPATH, UTCHEM or MODFLOW; once anyGridModelData has returned true, only the
  // transport simulation is left.
  return "MT3D";
}

// Either refusal stops the command. The second question depends on model data alone, so it can
// come up with no grid present.
bool fdiOkToReplace3DGrid() {
  if (ge3DGrid().exists() && !askOkCancel("Only one 3D grid can be displayed; delete existing grid?")) return false;
  if (!anyGridModelData()) return true;
  ouBeep();
  return askOkCancel(std::string("Defining a new grid will delete all current ") + fdiModelDataText() +
                     " data. Delete data?");
}

void fdiCellCountsFromExtents(gridcreaterec& p) {
  double longest = std::fmax(p.lengthX, p.lengthY);
  if (!p.is2D) longest = std::fmax(longest, p.lengthZ);
  // For finite lengths this holds only at 0. Without it, zero lengths would count as equal to the
  // longest in cellsAlong and get 20 cells each.
  if (std::fabs(longest) <= std::fabs(longest) * 1.1920929e-7) {
    p.numCellsX = p.numCellsY = 1;
    p.numCellsZ = p.is2D ? 0 : 1;
    return;
  }
  p.numCellsX = cellsAlong(p.lengthX, longest);
  p.numCellsY = cellsAlong(p.lengthY, longest);
  p.numCellsZ = p.is2D ? 0 : cellsAlong(p.lengthZ, longest);
}

void fdiPadScatterExtents(Point3d& min, Point3d& max, bool plan) {
  double largest = std::fmax(max.x - min.x, max.y - min.y);
  if (!plan) largest = std::fmax(largest, max.z - min.z);
  // A box of 100 by 40 gets 10 on every side and becomes 120 by 60, which keeps points on its edge
  // inside the grid.
  const double m = 0.1 * largest;
  min = {min.x - m, min.y - m, min.z - m};
  max = {max.x + m, max.y + m, max.z + m};
  if (largest == 0.0) {
    min.x -= 1.0, min.y -= 1.0, max.x += 1.0, max.y += 1.0;
    if (!plan) min.z -= 1.0, max.z += 1.0;
  }
  const double spacing = maGetSnapSpacing2();
  if (!(spacing > 0.0)) return;  // no spacing to round to
  // A spacing of 25 has a log10 of about 1.4, cut to 1, so step is 100; an x range of 137 to 262
  // then becomes 100 to 300.
  const double step = std::pow(10.0, static_cast<int>(std::log10(spacing)) + 1);
  min = {std::floor(min.x / step) * step, std::floor(min.y / step) * step, std::floor(min.z / step) * step};
  max = {std::ceil(max.x / step) * step, std::ceil(max.y / step) * step, std::ceil(max.z / step) * step};
}

namespace {

// The proposed grid around a scatter set's box: no rotation, custom orientation, mesh-centred.
void fitToScatterBox(gridcreaterec& p, int source, Point3d min, Point3d max) {
  p.rotation = 0.0;
  p.orientationType = kOrientationCustom;
  p.numbering = 0;
  p.gridType = kMeshCentred;
  fdiPadScatterExtents(min, max, source == kCreateFrom2DScatter);
  p.originX = min.x, p.originY = min.y, p.originZ = min.z;
  p.lengthX = max.x - min.x, p.lengthY = max.y - min.y, p.lengthZ = max.z - min.z;
  fdiCellCountsFromExtents(p);
  // A 2D grid has no thickness and lies halfway up the box: z from 0 to 40 puts it at 20.
  if (p.is2D) {
    p.numCellsZ = 0;
    p.lengthZ = 0.0;
    p.originZ = (min.z + max.z) / 2.0;
  } else if (source == kCreateFrom2DScatter) {
    p.numCellsZ = 1;
  }
}

// The proposed grid over the active coverage: the box a grid frame fitted to it takes.
void fitToActiveCoverage(gridcreaterec& p) {
  Point3d min, max;
  feGetActiveCoverageExtents(min, max);
  p.rotation = 0.0;
  p.originX = min.x, p.originY = min.y, p.originZ = min.z;
  p.lengthX = max.x - min.x, p.lengthY = max.y - min.y;
  if (!p.is2D) p.lengthZ = max.z - min.z;
}

}  // namespace

bool fdiRunCreateGridDialog(gridcreaterec& params, int source, const Point3d* scatterMin, const Point3d* scatterMax) {
  gridcreaterec working = params;
  // These two lines must come before the scatter fit, which replaces both values with its own
  // orientation and grid type.
  working.orientationType = fdiRememberedCreateParams().orientationType;
  working.gridType = geGrid(working.is2D).gridType;
  const bool fromScatter = source == kCreateFrom2DScatter || source == kCreateFrom3DScatter;
  // A shown grid frame is the user's own choice of box: it wins over any proposal.
  if (const gridframerec* frame = gdGetShownGridFrame()) {
    working.originX = frame->origin.x, working.originY = frame->origin.y, working.originZ = frame->origin.z;
    working.lengthX = frame->dimensions.x, working.lengthY = frame->dimensions.y;
    working.lengthZ = frame->dimensions.z;
    working.rotation = frame->angle;
  } else if (!working.fromMap && fromScatter && scatterMin && scatterMax) {
    fitToScatterBox(working, source, *scatterMin, *scatterMax);
  } else if (!working.fromMap && source == kCreateFromMap) {
    fitToActiveCoverage(working);
  }
  if (!dialog || !dialog(working)) return false;
  // Only an accepted plain 3D request becomes the next proposal; boxes fitted to scatter or map
  // data are not remembered.
  if (source == kCreateFrom3DGrid && !working.fromMap) fdiRememberedCreateParams() = working;
  params = working;
  geGrid(params.is2D).displayDirty |= 0x20;
  setProjectModifiedFlags(kGridModified, 1);
  drRequestRedraw(kMainGraphicsWindow);
  return true;
}

bool fdiCreateGrid(bool is2D, int source, bool enterOrtho, int scatterChoice) {
  gridcreaterec params = fdiRememberedCreateParams();
  params.fromMap = 0;
  params.is2D = is2D ? 1 : 0;
  Point3d boxMin, boxMax;
  const bool fromScatter = source == kCreateFrom2DScatter || source == kCreateFrom3DScatter;
  // Without a box both corners are passed as null, and the dialog opens on the remembered values
  // or a shown grid frame.
  const bool haveBox = fromScatter && scatterBoxLookup &&
                       scatterBoxLookup(source == kCreateFrom2DScatter, scatterChoice, boxMin, boxMax);
  if (!fdiRunCreateGridDialog(params, source, haveBox ? &boxMin : nullptr, haveBox ? &boxMax : nullptr)) return false;
  // Only now, with the new grid accepted, does the old one go (with the model data on a 3D grid);
  // a build that fails leaves no partial grid.
  if (is2D) {
    daDelete2DGridData();
    gridrec& g = ge2DGrid();
    // The plane of the grid being made, not of the one it replaces (whose codes the record keeps).
    const int s = std::abs(params.iAxis) + std::abs(params.jAxis);
    // The sum of the unsigned axis codes tells the plane: 1 and -2 give 3, an xy plane placed by
    // its z origin; 1 and 3 give 4, placed by y; 2 and 3 give 5, placed by x.
    g.elevation = s == 3 ? params.originZ : s == 4 ? params.originY : params.originX;
    if (fdiBuild2DGrid(params, defaultMaterialId(), nullptr, nullptr, nullptr, false)) return true;
    daDelete2DGridData();
    return false;
  }
  daDelete3DGridData(0);
  // A build can fail by returning false or by throwing, as when memory runs out. Both ways clear
  // the partial grid, but only the exception shows a message here.
  try {
    if (fdiBuild3DGrid(params, defaultMaterialId(), nullptr, nullptr, nullptr, false)) {
      if (enterOrtho) orCmdOrthoMode();
      return true;
    }
    daDelete3DGridData(0);
  } catch (const std::exception&) {
    daDelete3DGridData(0);
    utMessage(MSG_ERROR, std::string("There isn't enough memory available to create a grid ") +
                             "this big.\nCreate a grid with fewer cells.");
  }
  return false;
}

namespace {

// Passes the build's result through and reframes the view only on success, so a cancel leaves the
// view alone.
bool finishCreate(bool built) {
  if (built) {
    FrameAllData(0, 0);
    drRequestRedraw(kMainGraphicsWindow);
  }
  return built;
}

}  // namespace

bool fdiCmdCreate2DGrid() {
  if (ge2DGrid().exists() && !askOkCancel("Only one 2D grid can be displayed; delete existing grid?")) return false;
  const bool built = finishCreate(fdiCreateGrid(true, kCreateFrom2DGrid, true, 0));
  setProjectModifiedFlags(kGridModified, 1);
  return built;
}

bool fdiCmdCreate3DGrid() {
  if (!fdiOkToReplace3DGrid()) return false;
  return finishCreate(fdiCreateGrid(false, kCreateFrom3DGrid, true, 0));
}
