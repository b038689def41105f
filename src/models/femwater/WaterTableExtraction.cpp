/*
 * Turns the active scalar data set of the 3D mesh, read as pressure heads, into a file-backed
 * water table data set on the 2D mesh. fwExtractWaterTable checks that both meshes have nodes and
 * matching subdomains, collects the node columns once, then evaluates them for each chosen time
 * step and appends the step to a binary file. The columns depend on geometry alone, which is why
 * one search serves all steps. 2D nodes without a water table carry kFwNoWaterTable.
 */
#include "models/femwater/WaterTableExtraction.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/io/UniqueFileName.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetOwner.h"
#include "data/DataSetRange.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/Questions.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/WaterTableColumns.h"
#include "platform/BusyState.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

int subdomainCount(const meshrec& mesh) {
  std::vector<std::string> names;
  mesh.GetSubdomainNames(names);
  return static_cast<int>(names.size());
}

// The names are compared in order, because collectColumns pairs the subdomains of the two meshes
// by index.
bool subdomainsMatch(const meshrec& a, const meshrec& b) {
  std::vector<std::string> first, second;
  a.GetSubdomainNames(first);
  b.GetSubdomainNames(second);
  return first == second;
}

// Columns of every subdomain in turn (each shown alone in both meshes), or of the whole pair.
void collectColumns(meshrec& m2, meshrec& m3, std::vector<fwwatercolumn>& columns) {
  const int k = subdomainCount(m2);
  // Read before anything is hidden, so that the last loop can bring back the visibility the user
  // had.
  std::vector<bool> shown2, shown3;
  m2.GetSubdomainVisibility(shown2);
  m3.GetSubdomainVisibility(shown3);
  EProgress progress;
  // Each pass of the search shows its own message, from the start of the bar.
  std::optional<FwColumnPass> shown;
  auto update = [&progress, &shown](FwColumnPass pass, double f) {
    // An empty shown differs from either pass, so the first call begins a display; the reset
    // before each subdomain makes its search start the bar again.
    if (pass != shown) {
      progress.End();  // a display begun twice would stay open after the command
      progress.Begin(pass == FwColumnPass::TopNodes ? "Finding the top 3D nodes at the 2D node locations..."
                                                    : "Finding all the 3D nodes beneath the 2D nodes...");
      shown = pass;
    }
    progress.Update(f);
  };
  auto stop = [] { return ouEscapePressed() != 0; };
  if (k == 0) {
    fwFindWaterTableColumns(m2, m3, columns, stop, update);
    return;
  }
  // Everything is hidden first, so that in the next loop subdomain i is the one visible in both
  // meshes while its columns are searched.
  for (int i = 0; i < k; ++i) {
    m2.HideSubdomain(i);
    m3.HideSubdomain(i);
  }
  for (int i = 0; i < k; ++i) {
    m2.ShowSubdomain(i);
    m3.ShowSubdomain(i);
    shown.reset();
    // The search clears the vector it is given, so each subdomain fills its own, which is then
    // appended.
    std::vector<fwwatercolumn> part;
    fwFindWaterTableColumns(m2, m3, part, stop, update);
    columns.insert(columns.end(), part.begin(), part.end());
    m2.HideSubdomain(i);
    m3.HideSubdomain(i);
  }
  for (int i = 0; i < k; ++i) {
    if (i < static_cast<int>(shown2.size()) && shown2[i]) m2.ShowSubdomain(i);
    if (i < static_cast<int>(shown3.size()) && shown3[i]) m3.ShowSubdomain(i);
  }
}

// The smallest and largest entries, leaving the markers out unless every entry is one.
void stepRange(const std::vector<float>& table, float& low, float& high) {
  // Low starts above high, so the last test can tell that no entry counted. Entries 12, -999 and
  // 15 give the range 12 to 15; with nothing but -999, low is still above high and both become
  // -999.
  low = std::numeric_limits<float>::max();
  high = -low;
  for (float v : table) {
    if (v == kFwNoWaterTable) continue;
    low = std::min(low, v);
    high = std::max(high, v);
  }
  if (low > high) low = high = kFwNoWaterTable;
}

functionrec* newWaterTableDataset(meshrec& m2, int numValues, int numActive) {
  EDataSetNodePool pool;
  functionrec* result = fnNewFunction(m2.nodes.scalarDataSets, pool.Make(false), m2.treeItem);
  if (!result) return nullptr;
  result->valueKind = VALUE_KIND_SCALAR;
  result->SetFilePath(ioUniqueFileName());
  result->SetNumValues(numValues);
  result->SetNumActive(numActive);
  result->loadMode = LOAD_FILE_BACKED;
  result->SetName("Water table");
  result->SetRefTime(DATASET_NONE);
  return result;
}

}  // namespace

void fwExtractWaterTable() {
  meshrec& m2 = me2DMesh();
  meshrec& m3 = me3DMesh();
  if (m2.nodes.numNodes == 0 || m3.nodes.numNodes == 0) {
    utMessage(MSG_WARNING, "You must have a 3D mesh and a matching 2D mesh to perform this command.");
    return;
  }
  if (subdomainCount(m2) != subdomainCount(m3) || !subdomainsMatch(m2, m3)) {
    utMessage(MSG_WARNING, "The 2D mesh subdomains and the 3D mesh subdomains must match to perform this command.");
    return;
  }
  int choice = 1;
  if (!utAskRadioGroup("Extract Water Table", "Include all time steps", "Include only the active time step", &choice,
                       nullptr))
    return;
  // The column search takes its top nodes from the boundary faces of the 3D mesh, so they are
  // built here if they are not there yet.
  if (!m3.boundaryFaces && m3.elements.count > 0)
    bdBuildBoundarySelectionLists(m3.boundaryNodes, m3.boundaryFaces, false, false);
  std::vector<fwwatercolumn> columns;
  collectColumns(m2, m3, columns);

  functionrec* source = m3.nodes.scalarDataSets.GetActive(true);
  if (!source) return;
  // The largest ids, not the number of nodes, set the sizes: the table is indexed by node id - 1,
  // and ids without a column keep the marker.
  const int nd = m2.nodes.maxNodeId, nc = m2.elements.lastId;
  functionrec* result = newWaterTableDataset(m2, nd, nc);
  if (!result) return;
  FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, OBJECT_MESH2D, result->GetFilePath(), 4);
  if (!file) return;
  if (fnWriteBinaryScalarHeader(nd, nc, 0, "Water table", DATASET_NONE, result->guid, file.get(), m2.guid) == 0) return;

  // For the active step alone, a negative current time step is raised to 0.
  std::vector<int> steps;
  if (choice == 1)
    steps.push_back(std::max(0, source->GetCurrentTimestep()));
  else
    for (int s = 0; s < source->GetNumTimesteps(); ++s) steps.push_back(s);
  std::vector<float> table(static_cast<std::size_t>(std::max(nd, 0)), kFwNoWaterTable), heads, column;
  std::vector<unsigned char> active;
  EProgress progress;
  progress.Begin("Extracting water table as a 2D data set...");
  const double m = std::max<std::size_t>(columns.size(), 1), n = std::max<std::size_t>(steps.size(), 1);
  for (std::size_t s = 0; s < steps.size(); ++s) {
    if (!source->GetScalarValues(steps[s], heads, active)) break;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      // Fraction over all columns of all steps: with 4 columns and 2 steps, column 1 of step 1
      // gives (1 + 4) / 8 = 0.625.
      progress.Update((c + m * s) / (m * n));
      const fwwatercolumn& col = columns[c];
      column.clear();
      // Each id adds one head, even an id beyond the heads read, so that the list stays parallel
      // to the elevations in col.z.
      for (int id : col.ids) column.push_back(id >= 1 && id <= static_cast<int>(heads.size()) ? heads[id - 1] : 0.0f);
      if (col.node2d >= 1 && col.node2d <= nd)
        table[col.node2d - 1] = static_cast<float>(fwWaterTableInColumn(col.z, column));
      if (ouEscapePressed()) break;
    }
    float stepLow = 0.0f, stepHigh = 0.0f;
    stepRange(table, stepLow, stepHigh);
    const double time = source->GetTime(steps[s]);
    // The position returned goes into the step's record, which ties the record to its values in
    // the file; 0 means that nothing was written and ends the loop.
    const std::int64_t position = fnWriteBinaryScalarTimestep(nd, nc, nullptr, table.data(), time, file.get());
    timesteprec* record = position != 0 ? fnAddTimestep(result) : nullptr;
    if (!record) break;
    record->time = time;
    record->minimum = stepLow;
    record->maximum = stepHigh;
    record->filePosition = position;
    result->SetCurrentTimestep(static_cast<int>(s));
    // Back to the marker, so that no value of this step can carry over into the next.
    std::fill(table.begin(), table.end(), kFwNoWaterTable);
  }
  progress.End();
  fnWriteBinaryDatasetEnd(file.get());
  // The data set is file-backed, so the file is ended and closed before the data set becomes
  // active and is refreshed.
  file.reset();
  fnSetRangeFromSteps(*result);
  m2.nodes.scalarDataSets.SetActive(result);
  fnSortTimesteps(result);
  fnRefreshActiveFunction(false, 3);
  // The new dataset belongs to the project and is saved with it.
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(1);
}
