/*
 * Turns a grid's properties into labelled rows, shows them, and writes the edited ones back. The
 * labels tie the two halves together: the apply step finds origin and rotation rows by the same
 * text that the build step gave them. Both steps choose the world axes through one helper, so a 2D
 * grid shows and accepts only the two axes of its plane. Finishing the edit, redrawing and marking
 * the project happen only when a stored value really changed.
 */
#include "geom/grid/GridStatistics.h"

#include <cstdlib>
#include <string>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "core/properties/StatisticsRows.h"
#include "core/view/DataExtents.h"
#include "geom/grid/GridAdapters.h"
#include "geom/grid/GridEditFinish.h"
#include "geom/grid/GridRecord.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Pointers to members let one loop read and write the origin and length of whichever axis it is
// given.
struct Axis {
  const char* originLabel;
  const char* lengthLabel;
  double gridrec::*origin;
  double gridrec::*length;
};

constexpr Axis kAxes[] = {{"X origin:", "Length in X:", &gridrec::originX, &gridrec::lengthX},
                          {"Y origin:", "Length in Y:", &gridrec::originY, &gridrec::lengthY},
                          {"Z origin:", "Length in Z:", &gridrec::originZ, &gridrec::lengthZ}};

// The world axes the grid lies in: all three for the 3D grid, the plane of i and j for the 2D grid.
std::vector<const Axis*> axesOf(const gridrec& grid, bool is2D) {
  if (!is2D) return {&kAxes[0], &kAxes[1], &kAxes[2]};
  // The axis codes are 1, 2 and 3 for X, Y and Z with a sign for direction, so the sum of their
  // sizes names the plane: 1 + 3 = 4 is XZ, 2 + 3 = 5 is YZ, and 1 + 2 = 3 falls through to XY.
  const int sum = std::abs(grid.iAxis) + std::abs(grid.jAxis);
  if (sum == 4) return {&kAxes[0], &kAxes[2]};
  if (sum == 5) return {&kAxes[1], &kAxes[2]};
  return {&kAxes[0], &kAxes[1]};
}

// The text is also the lookup key for the edited row, so building and applying must both take it
// from here.
const char* rotationLabel(bool is2D) { return is2D ? "Rotation angle;" : "Rotation angle:"; }

const PropertyItem* findRow(const std::vector<PropertyItem>& rows, const std::string& label) {
  for (const PropertyItem& row : rows)
    if (row.label == label) return &row;
  return nullptr;
}

}  // namespace

std::optional<std::vector<PropertyItem>> geGetGridStatisticsRows(bool is2D) {
  gridrec& grid = geGrid(is2D);
  if (!grid.exists()) return std::nullopt;
  std::vector<PropertyItem> rows;
  rows.push_back(
      PropertyItem::Text("Grid type:", grid.gridType == kCellCentred ? "Cell Centered" : "Mesh Centered", "", true));
  for (const Axis* axis : axesOf(grid, is2D)) {
    PropertyItem origin = seLengthRow(axis->originLabel, grid.*(axis->origin));
    // The origin is opened for editing here, while the length row below is left as the helper
    // makes it.
    origin.readOnly = false;
    rows.push_back(origin);
    rows.push_back(seLengthRow(axis->lengthLabel, grid.*(axis->length)));
  }
  rows.push_back(PropertyItem::Real(rotationLabel(is2D), grid.rotation, "", false));
  // Both stay 0 when the grid has no active dataset.
  double low = 0.0, high = 0.0;
  if (functionrec* dataset = grid.scalarData.GetActive(true)) {
    const int step = dataset->GetCurrentTimestep();
    // The range is that of the current time step, not of the whole dataset.
    low = dataset->GetTimestepMin(step), high = dataset->GetTimestepMax(step);
  }
  rows.push_back(PropertyItem::Real("Minimum scalar:", low, "", true));
  rows.push_back(PropertyItem::Real("Maximum scalar:", high, "", true));
  int ni = 0, nj = 0, nk = 0;
  grid.GetDimensions(&ni, &nj, &nk);
  rows.push_back(seCountRow("Num cells i:", ni));
  rows.push_back(seCountRow("Num cells j:", nj));
  if (!is2D) rows.push_back(seCountRow("Num cells k:", nk));
  rows.push_back(seCountRow("Number of nodes:", grid.NumNodes()));
  rows.push_back(seCountRow("Number of cells:", grid.NumCells()));
  return rows;
}

bool geApplyGridStatisticsRows(bool is2D, const std::vector<PropertyItem>& rows) {
  gridrec& grid = geGrid(is2D);
  bool changed = false;
  for (const Axis* axis : axesOf(grid, is2D)) {
    const PropertyItem* row = findRow(rows, axis->originLabel);
    // A missing row, or one holding exactly the stored value, counts as no change.
    if (!row || row->realValue == grid.*(axis->origin)) continue;
    grid.*(axis->origin) = row->realValue;
    changed = true;
  }
  const PropertyItem* rotation = findRow(rows, rotationLabel(is2D));
  if (rotation && rotation->realValue != grid.rotation) {
    grid.rotation = rotation->realValue;
    // Both matrices must follow the new angle, or conversions to and from grid coordinates would
    // disagree.
    geSetGridRotationMatrix(grid);
    geSetGridInverseRotationMatrix(grid);
    changed = true;
  }
  return changed;
}

void dpShowGridStatistics(bool is2D) {
  // The 3D grid's elevations follow its geometry only once rebuilt; the summary shows them current.
  if (!is2D) geRefreshGridElevations(false);
  std::optional<std::vector<PropertyItem>> rows = geGetGridStatisticsRows(is2D);
  if (!rows) {
    utMessage(MSG_WARNING, is2D ? "No 2D Grid exists." : "No 3D Grid exists.");
    return;
  }
  // The order matters: the apply step runs only if the dialog was accepted, and a false from
  // either ends the command before any finishing work.
  if (!seShowProperties(*rows, "Properties") || !geApplyGridStatisticsRows(is2D, *rows)) return;
  geFinishGridGeometryEdit(is2D);
  FrameAllData(0, 0);
  drRequestRedraw(0);
  setProjectModifiedFlags(PM_DATA, 1);
}
