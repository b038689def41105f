/*
 * Takes a text grid through its header, the size limits, the user's choice and the values before
 * it changes the project, and any of these stages can end the import. chooseNewGrid decides
 * between replacing the grid and adding to it, and buildGrid runs only for a replacement. Both
 * ways then meet in giReadGIS2DGrid, which moves the values and activity flags as read into a new
 * data set of the current 2D grid and refreshes the display.
 */
#include "geom/gisgrids/AsciiGridImport.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/view/DataExtents.h"
#include "data/FileBackedDataSets.h"
#include "data/materials/MaterialList.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/Questions.h"
#include "geom/gisgrids/AsciiGridExport.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "gis/export/AsciiGridFiles.h"
#include "wingui/dialogs/UserQuestions.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr double kMatchEpsilon = 1.1920928955078125e-07;

// The tolerance grows with the numbers: near 500000 it is about 0.12, so 500000.1 matches 500000
// and 500000.2 does not. Zero matches only zero.
bool nearlyEqual(double a, double b) { return std::fabs(a - b) <= std::fabs(a + b) * kMatchEpsilon; }

// The counts first, so that no coordinate beyond the grid's own is read.
bool matchesExistingGrid(const gridrec& g, const asciigridheader& h) {
  if (g.countX != h.ncols || g.countY != h.nrows || g.edgesX.size() < 2 || g.edgesY.size() < 2) return false;
  return nearlyEqual(g.originX, h.west) && nearlyEqual(g.originY, h.south) &&
         nearlyEqual(g.originX + g.edgesX.back(), h.east) && nearlyEqual(g.originY + g.edgesY.back(), h.north) &&
         nearlyEqual(g.edgesX[1] - g.edgesX[0], h.cellSize);
}

// The folder is cut off first, so that a dot in a folder name is not taken for the extension. Only
// the last extension goes: "dem.v2.asc" becomes "dem.v2".
std::string dataSetNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) name.resize(dot);
  return name;
}

// Whether the import makes a new grid; false when the user cancels.
bool chooseNewGrid(const asciigridheader& header, bool& newGrid) {
  const gridrec& g = ge2DGrid();
  // The answer comes back in two parts: the return value says whether to go on, newGrid which way.
  // It stays true when there is no grid and when the user agrees to delete one that does not
  // match.
  newGrid = true;
  if (!g.exists()) return true;
  if (matchesExistingGrid(g, header)) {
    int choice = 0;
    if (!utAskRadioGroup("New Grid Matches the Existing Grid", "Replace the existing grid.",
                         "Import as a data set of the existing grid.", &choice, nullptr))
      return false;
    // Choice 0 is the first button, replacing the grid, and is also the one preselected.
    newGrid = choice == 0;
    return true;
  }
  bool ok = false;
  utMessageOkCancel(MSG_WARNING,
                    "Grid being imported does not match the existing grid.  Only one 2D grid can be displayed.  "
                    "Delete existing grid?",
                    &ok);
  return ok;
}

bool buildGrid(const asciigridheader& h, const std::vector<unsigned char>& activity) {
  // The project holds one 2D grid, so the old one goes before the new one is built. A failed build
  // is followed by a second deletion, so that no partly built grid remains.
  daDelete2DGridData();
  gridrec& g = ge2DGrid();
  g.gridType = kCellCentred;
  gridcreaterec p;
  p.is2D = 1;
  p.originX = h.west;
  p.originY = h.south;
  p.lengthX = std::fabs(h.east - h.west);
  p.lengthY = std::fabs(h.north - h.south);
  p.numCellsX = h.ncols;
  p.numCellsY = h.nrows;
  // i runs along y from north to south and j along x from west to east, so i is the file's row and
  // j its column, both counted from 1.
  p.iAxis = -2;
  p.jAxis = 1;
  // An empty activity array is passed as null, because data() of an empty vector need not be null.
  if (fdiBuild2DGrid(p, mlGetDefaultMaterialId(), nullptr, activity.empty() ? nullptr : activity.data(), nullptr,
                     false))
    return true;
  daDelete2DGridData();
  return false;
}

}  // namespace

bool giReadGIS2DGrid(const std::string& path, int format) {
  const bool arc = format == GRID_FORMAT_ARC;
  // The pointer closes the file on every return below; a null pointer from a failed open is not
  // passed to fclose.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "Error opening input file.");
    return false;
  }
  asciigridheader header;
  if (!(arc ? giiReadArcHeader(file.get(), header) : giiReadGRASSHeader(file.get(), header))) return false;
  // The product is taken in long long because two counts that fit an int can overflow it when
  // multiplied. The test comes before the values are read, so a header with huge counts is refused
  // early.
  if (header.ncols > kMaxGridAxisCells || header.nrows > kMaxGridAxisCells ||
      static_cast<long long>(header.ncols) * header.nrows > kMaxGridCells) {
    utMessage(MSG_ERROR, arc ? ARC_GRID_READ_ERROR : GRASS_GRID_READ_ERROR);
    return false;
  }
  EWaitCursor busy;
  busy.Begin();
  bool newGrid = true;
  if (!chooseNewGrid(header, newGrid)) return false;
  // The ARC/INFO header supplies the inactive value; for GRASS the user is asked. It has to be
  // known before giiReadArray, which uses it while reading.
  double inactive = header.nodata;
  if (!arc) {
    inactive = -9999.0;
    if (!utAskDouble(inactive, -1e300, 1e300, "Enter inactive value for GRASS grid.", "GRASS grid inactivity"))
      return false;
  }
  std::vector<float> values;
  std::vector<unsigned char> activity;
  if (!giiReadArray(file.get(), header.nrows, header.ncols, inactive, values, activity)) {
    utMessage(MSG_ERROR, arc ? ARC_GRID_READ_ERROR : GRASS_GRID_READ_ERROR);
    return false;
  }
  // Only now, with every value read, does the old grid go.
  if (newGrid && !buildGrid(header, activity)) return false;

  // The starting values are reversed so that the first active value replaces both. Inactive cells
  // are left out, as their placeholder would otherwise stretch the range. This must run before
  // values and activity are moved into steps.
  float minimum = FLT_MAX, maximum = -FLT_MAX;
  for (std::size_t i = 0; i < values.size(); ++i)
    if (activity.empty() || activity[i] == 1) {
      minimum = std::min(minimum, values[i]);
      maximum = std::max(maximum, values[i]);
    }
  gridrec& g = ge2DGrid();
  EDataSetList::ScalarSteps steps;
  steps.name = dataSetNameOf(path);
  // The count is taken before the move on the next line, after which values can no longer be
  // relied on to hold its elements.
  steps.nc = static_cast<int>(values.size());
  steps.values.push_back(std::move(values));
  if (!activity.empty()) steps.flags.push_back(std::move(activity));
  steps.times = {0.0};
  steps.minima = {minimum};
  steps.maxima = {maximum};
  // The data set gets its node under the grid's, so that the explorer shows what was read.
  EDataSetNodePool pool;
  EDataSetNode* node = g.treeItem ? pool.Make(false) : nullptr;
  if (!fnNewFunctionToScalarList(&g.scalarData, kGridModule2D, steps, g.treeItem, node, nullptr)) return false;
  fnRefreshActiveFunction(false, kGridModule2D);
  FrameAllData(0, 0);
  drRequestRedraw(0);
  return true;
}
