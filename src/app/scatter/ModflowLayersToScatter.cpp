/*
 * Samples the 3D grid's layer structure column by column into a new 2D scatter set with one
 * elevation dataset per surface. The command asks for a name and a subdivision count, then
 * makeLayersSet collects the columns, fills every surface in memory, and writes each as a one-step
 * binary dataset. The list of columns ties it together: entry n is scatter point n + 1 and value n
 * of each surface. Surface 0 holds the starting heads, surface 1 the top of layer 1, and the rest
 * go down through the layers.
 */
#include "app/scatter/ModflowLayersToScatter.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <new>
#include <utility>

#include "base/Messages.h"
#include "base/geom/Point3d.h"
#include "base/progress/Progress.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/tools/ElevationDataSetFile.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/scatter/ScatterConversions.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexList.h"
#include "models/modflow/ModflowArrays.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kModflowLayersTo2DScatter = 37212;
constexpr float kAbsentValue = -999.0f;
constexpr const char* kRoutine = "scConvertLayersToData";

// Empty until a dialog is installed; the command then returns without doing anything.
ModflowLayersToScatterDialog& layersDialog() {
  static ModflowLayersToScatterDialog dialog;
  return dialog;
}

// Proposed again each time the command runs, until the program ends.
int& rememberedSubdivisions() {
  static int subdivisions = 1;
  return subdivisions;
}

// The IBOUND entry of cell (i, j, k); null when there is no such cell or the list does not reach it.
const int* iboundEntry(int i, int j, int k, const std::vector<int>& ibound) {
  const gridcellrec* cell = geGet3DCell(i, j, k);
  // Cell ids start at 1 and the list at 0, so id 1 reads entry 0 and an id equal to the list size
  // is still valid.
  if (!cell || cell->id() < 1 || cell->id() > ibound.size()) return nullptr;
  return &ibound[cell->id() - 1];
}

bool isActive(int i, int j, int k, const std::vector<int>& ibound) {
  const int* entry = iboundEntry(i, j, k, ibound);
  return entry && *entry != 0;
}

struct Column {
  int i, j;
};

// One dataset's values and activity flags, one per taken column, and the range of its active values.
struct SurfaceValues {
  std::vector<float> values;
  std::vector<unsigned char> active;
  // The range starts inverted so that the first active value sets both ends; a surface without
  // active values keeps minimum above maximum.
  float minimum = FLT_MAX, maximum = -FLT_MAX;

  void set(std::size_t n, float value) {
    values[n] = value;
    active[n] = 1;
    minimum = std::min(minimum, value);
    maximum = std::max(maximum, value);
  }
  // The range is left alone, so the -999 placeholder never shows up as a minimum.
  void setAbsent(std::size_t n) {
    values[n] = kAbsentValue;
    active[n] = 0;
  }
};

// The starting heads of the top cells, by (i - 1) x columns + j - 1; empty without a readable dataset.
std::vector<float> topStartingHeads(int ni, int nj) {
  functionrec* heads = mfGetStartingHeadsDataSet();
  std::vector<float> values;
  std::vector<unsigned char> unused;
  // Only the first rows x columns values are used, so a dataset covering more layers passes and a
  // shorter one counts as unreadable.
  if (!heads || !heads->GetScalarValues(heads->GetCurrentTimestep(), values, unused) ||
      values.size() < static_cast<std::size_t>(ni) * static_cast<std::size_t>(nj))
    values.clear();
  return values;
}

// Surface m of s in layer k: its bottom when s is 1, else m parts of s down from its top. A cell
// counts when it is active, or when the cell below is and the surface is that layer's bottom.
void fillSurface(SurfaceValues& surface, const std::vector<Column>& columns, const std::vector<int>& ibound, int k,
                 int m, int s, int layers) {
  for (std::size_t n = 0; n < columns.size(); ++n) {
    const auto [i, j] = columns[n];
    // The cell below matters because this layer's bottom is also its top. With s = 3, an inactive
    // cell above an active one contributes only at m = 3, not at the surfaces inside the layer.
    const bool present =
        isActive(i, j, k, ibound) || (k < layers && isActive(i, j, k + 1, ibound) && (s == 1 || m == s));
    double top = 0.0, bottom = 0.0;
    if (!present || !geGetCellTopBottom(geGet3DCell(i, j, k), &top, &bottom)) {
      surface.setAbsent(n);
      continue;
    }
    // The top is rounded to float first, so the subdivisions start from the same value a float
    // dataset holds. Top 10, bottom 4 and s = 3 give 8, 6 and 4. With s = 1 the bottom is taken
    // directly, without the arithmetic.
    const double topAsStored = static_cast<float>(top);
    surface.set(n, static_cast<float>(s == 1 ? bottom : topAsStored - (topAsStored - bottom) / s * m));
  }
}

// The number counts surfaces below the top, not grid layers: with two subdivisions, the bottom of
// grid layer 2 is d = 5 and is named layer 4.
std::string surfaceName(std::int64_t d) {
  if (d == 0) return "Starting Head";
  if (d == 1) return "Top Elevation Layer 1";
  return "Bottom Elevation Layer " + std::to_string(d - 1);
}

// The dataset's file with its one step at time 0; false after a report.
bool writeSurface(functionrec& dataset, const SurfaceValues& surface, const scatterrec& set) {
  FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, fnGetBinaryObjectType(SCATTER_KIND_2D),
                                        dataset.GetFilePath(), 4);
  if (!file) {
    utMessage(MSG_WARNING, "Error in scConvertLayersToData.");
    return false;
  }
  return fnWriteElevationStep(dataset, file.get(), surface.values, surface.active, surface.minimum, surface.maximum,
                              set.guid);
}

// Columns are gathered before any values, because every surface is sized and indexed by them. A
// failure to allocate ends the work with the set as far as it got.
void makeLayersSet(const std::string& name, int s) {
  scatterrec* set = scStartConvertedSet(SCATTER_KIND_2D, name);
  if (!set) return;
  int ni = 0, nj = 0, layers = 0;
  geGet3DGridDimensions(&ni, &nj, &layers);
  std::vector<int> ibound;
  mfGetIboundList(ibound);

  std::vector<Column> columns;
  for (int i = 1; i <= ni; ++i)
    for (int j = 1; j <= nj; ++j) {
      if (!scColumnHasActiveCell(i, j, ibound)) continue;
      Point3d centre;
      // The result of geGet3DCell can be dereferenced here: scColumnHasActiveCell returns false at
      // once when the layer 1 cell is missing.
      geGet3DCellCentroid(&centre, static_cast<int>(geGet3DCell(i, j, 1)->id()));
      if (!scPushConvertedPoint(*set, centre.x, centre.y, 0.0, static_cast<int>(columns.size()) + 1)) {
        utOutOfMemory(kRoutine);
        return;
      }
      columns.push_back({i, j});
    }
  // Each push went to the head of the list; reversing restores column order, which the surface
  // values follow.
  vrReverseVertexList(set->points);

  // Two surfaces, heads and top, come on top of s per layer: 3 layers cut in 2 give 8. The product
  // is formed in 64 bits so that a large subdivision count does not overflow int.
  const std::int64_t count = static_cast<std::int64_t>(layers) * s + 2;
  std::vector<SurfaceValues> surfaces;
  // All surfaces are allocated up front, so running out of memory is reported before any dataset
  // has been created.
  try {
    surfaces.resize(static_cast<std::size_t>(count));
    for (SurfaceValues& surface : surfaces) {
      surface.values.resize(columns.size());
      surface.active.resize(columns.size());
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory(kRoutine);
    return;
  }

  const std::vector<float> heads = topStartingHeads(ni, nj);
  // Heads are indexed by grid position, not by point: with 10 columns, cell (2, 3) reads entry 12.
  // Without heads, surface 0 stays unfilled and the dataset loop below starts at 1.
  if (!heads.empty())
    for (std::size_t n = 0; n < columns.size(); ++n)
      surfaces[0].set(n, heads[static_cast<std::size_t>((columns[n].i - 1) * nj + columns[n].j - 1)]);
  // The top surface depends on the layer 1 cell alone; an active cell further down gives the
  // column a point but no top value.
  for (std::size_t n = 0; n < columns.size(); ++n) {
    const auto [i, j] = columns[n];
    double top = 0.0, bottom = 0.0;
    if (isActive(i, j, 1, ibound) && geGetCellTopBottom(geGet3DCell(i, j, 1), &top, &bottom))
      surfaces[1].set(n, static_cast<float>(top));
    else
      surfaces[1].setAbsent(n);
  }
  // Surfaces follow the two fixed ones: k = 1, m = 1 lands at index 2, and the last layer's m = s
  // at layers * s + 1, which is count - 1.
  for (int k = 1; k <= layers; ++k)
    for (int m = 1; m <= s; ++m)
      fillSurface(surfaces[static_cast<std::size_t>((k - 1) * s + m + 1)], columns, ibound, k, m, s, layers);

  EDataSetNodePool nodes;
  functionrec* last = nullptr;
  for (std::int64_t d = heads.empty() ? 1 : 0; d < count; ++d) {
    functionrec* dataset = fnNewFunction(set->points.scalars, nodes.Make(false), set->treeItem);
    if (!dataset) continue;
    last = dataset;
    dataset->valueKind = VALUE_KIND_SCALAR;
    dataset->SetNumValues(static_cast<int>(columns.size()));
    dataset->SetNumActive(static_cast<int>(columns.size()));
    dataset->SetName(surfaceName(d));
    // Without points there are no values to write; the dataset stays without steps.
    if (!columns.empty() && !writeSurface(*dataset, surfaces[static_cast<std::size_t>(d)], *set)) continue;
    // Each dataset written becomes the active one in turn, so the deepest surface written ends up
    // active; a failed write skips this step.
    set->points.scalars.SetActive(dataset);
  }
  scFinishConvertedSet(*set, last);
  fnRefreshActiveFunction(false, MK_SCAT2D);
  drRequestRedraw(0);
}

}  // namespace

void scSetModflowLayersToScatterDialog(ModflowLayersToScatterDialog dialog) { layersDialog() = std::move(dialog); }

bool scColumnHasActiveCell(int i, int j, const std::vector<int>& ibound) {
  int ni = 0, nj = 0, layers = 0;
  geGet3DGridDimensions(&ni, &nj, &layers);
  for (int k = 1; k <= layers; ++k) {
    const int* entry = iboundEntry(i, j, k, ibound);
    if (!entry) return false;
    if (*entry != 0) return true;
  }
  return false;
}

void scConvertLayersToData() {
  std::string name = "Layers";
  // The dialog gets a reference to the remembered count itself, so whatever it writes there is
  // proposed next time.
  if (!layersDialog() || !layersDialog()(name, rememberedSubdivisions())) return;
  // The project is marked only after the dialog is accepted, so a Cancel leaves it unmodified.
  setProjectModifiedFlags(0x1, 1);
  EWaitCursor busy;
  busy.Begin();
  makeLayersSet(name, rememberedSubdivisions());
}

void scInstallModflowLayersToScatterCommand() {
  cmSetCommandHandler(kModflowLayersTo2DScatter, scConvertLayersToData);
  cmSetEnableRule(kModflowLayersTo2DScatter, [] { return ge3DGrid().exists() && mfSimulationExists(); });
}
