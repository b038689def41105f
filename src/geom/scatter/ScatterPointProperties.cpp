/*
 * Copies point labels and fixed flags into a table, lets the installed dialog edit it and copies
 * them back on OK. Row i stands for points[i] both ways, so the same vector in the same order must
 * be used for building and applying.
 */
#include "geom/scatter/ScatterPointProperties.h"

#include "data/attributes/AttTable.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexList.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr const char* kNumber = "Number";
constexpr const char* kLabel = "Label";
constexpr const char* kFixed = "Fixed Pilot Point";

ScatterPointPropertiesDialog dialog;

}  // namespace

EAttTable scBuildPointPropertiesTable(const std::vector<vertexrec*>& points) {
  EAttTable table;
  table.AddColumn(EAttColumn({"", ATT_INT, ATT_EDIT_INT, 0}));
  table.AddColumn(EAttColumn({kNumber, ATT_INT, ATT_EDIT_INT, 0}));
  table.AddColumn(EAttColumn({kLabel, ATT_STRING, ATT_EDIT_NONE, 0}));
  table.AddColumn(EAttColumn({kFixed, ATT_INT, ATT_EDIT_TOGGLE, 0}));
  table.AppendRows(static_cast<int>(points.size()));
  for (int row = 0; row < static_cast<int>(points.size()); ++row) {
    const vertexrec& p = *points[static_cast<size_t>(row)];
    table.SetIntValue(row, 0, row + 1);
    table.SetIntValueByName(row, kNumber, p.id);
    table.SetStringValueByName(row, kLabel, p.name);
    table.SetIntValueByName(row, kFixed, (p.flags & VERTEX_FIXED) ? 1 : 0);
  }
  return table;
}

void scApplyPointPropertiesTable(const EAttTable& table, const std::vector<vertexrec*>& points) {
  // Stops at the shorter of the two, so surplus points keep their values. Number is not read back,
  // so ids cannot change here.
  for (int row = 0; row < static_cast<int>(points.size()) && row < table.GetNumRows(); ++row) {
    vertexrec& p = *points[static_cast<size_t>(row)];
    table.GetStringValueByName(row, kLabel, p.name);
    // Starts at 0 in each row, so no value carries over from the row before.
    int fixed = 0;
    table.GetIntValueByName(row, kFixed, fixed);
    if (fixed)
      p.flags |= VERTEX_FIXED;
    else
      p.flags &= static_cast<unsigned char>(~VERTEX_FIXED);
  }
}

void scSetPointPropertiesDialog(ScatterPointPropertiesDialog shown) { dialog = std::move(shown); }

bool scEditScatterPointProperties(const std::vector<vertexrec*>& points, int kind) {
  if (points.empty() || !dialog) return false;
  EAttTable table = scBuildPointPropertiesTable(points);
  if (!dialog(table)) return false;
  scApplyPointPropertiesTable(table, points);
  // Only the active set of the kind is marked, so the points should belong to it.
  if (scatterrec* set = scGetActiveScatterSet(scGetScatterList(kind))) set->rebuildLists = SCATTER_REBUILD_ALL;
  drRequestRedraw(0);
  return true;
}
