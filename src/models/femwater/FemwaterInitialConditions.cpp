/*
 * Checks that the files a run starts from can be opened, and generates an initial pressure-head
 * file from a water table on scatter points. Generation passes through the program's shared state:
 * the chosen scatter data is made current, the installed interpolation runs, and its result is
 * picked up as the mesh's active data set. That data set is then turned into floored heads and
 * written under a name the user chooses.
 */
#include "models/femwater/FemwaterInitialConditions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/io/FileNames.h"
#include "base/text/PathParts.h"
#include "core/files/FileDialogs.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSet.h"
#include "data/DataSetExport.h"
#include "data/DataSetList.h"
#include "data/tools/ElevationDataSetFile.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "models/femwater/FemwaterRecord.h"

namespace {

constexpr int kMesh3DKind = 6;
constexpr int kPressureHeadFileKind = 21;
constexpr const char* kInitialHeadsName = "Fem-Init-Heads";

bool readable(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  std::fclose(file);
  return true;
}

// The function-local static holds the one installed interpolation and stays empty until
// fwSetScatterToMeshInterpolation is called.
std::function<void()>& interpolation() {
  static std::function<void()> interpolate;
  return interpolate;
}

// Interpolates with the chosen set, data set and step made current, then puts back what was current.
void interpolateChosenStep(scatterrec* set, functionrec* dataSet, int step) {
  scatterlisttype& list = scGet2DScatterList();
  scatterrec* activeSet = list.active;
  // This is the active data set of the chosen scatter set, which need not be the set that is
  // active now.
  functionrec* activeData = set->points.scalars.GetActive(false);
  const int activeStep = activeData ? activeData->GetCurrentTimestep() : -1;
  scSetActiveScatterSet(list, set);
  set->points.scalars.SetActive(dataSet);
  dataSet->SetCurrentTimestep(step);
  if (interpolation()) interpolation()();
  if (activeData) {
    set->points.scalars.SetActive(activeData);
    // Needed even when the chosen data set was already the active one, since its step was changed
    // above.
    activeData->SetCurrentTimestep(activeStep);
  }
  if (activeSet) scSetActiveScatterSet(list, activeSet);
}

// The mesh data set's current step becomes the floored heads, in a binary file of its own.
bool storeFlooredHeads(functionrec& heads, double minimum) {
  meshrec& mesh = me3DMesh();
  // The node elevations come from the mesh's second active data set. Without one the function
  // fails before the heads are altered.
  functionrec* elevation = mesh.nodes.scalarDataSets.secondActive();
  const int step = heads.GetCurrentTimestep();
  if (step < 0 || step >= heads.GetNumTimesteps() || !elevation) return false;
  std::vector<float> table, nodes;
  std::vector<unsigned char> flags, elevationFlags;
  if (!heads.GetScalarValues(step, table, flags) || table.empty()) return false;
  if (!elevation->GetScalarValues(elevation->GetCurrentTimestep(), nodes, elevationFlags) || nodes.empty())
    return false;
  // The time and values are taken before the data set's file is reset below, and no old step is
  // read after that.
  const double time = heads.GetTime(step);
  std::vector<float> values = fwFloorPressureHeads(table, nodes, minimum);
  heads.SetName(kInitialHeadsName);
  fnResetFunctionFile(heads);
  FilePtr file = fnOpenElevationFile(heads, fnGetBinaryObjectType(kMesh3DKind), "fwGenerateInitialHeads");
  if (!file) return false;
  double low = 0.0, high = 0.0;
  bool first = true;
  for (float v : values) {
    // NaN values stay in the data but are kept out of the range; if all are NaN, the range is 0 to
    // 0.
    if (std::isnan(v)) continue;
    low = first ? v : std::min<double>(low, v);
    high = first ? v : std::max<double>(high, v);
    first = false;
  }
  if (!fnWriteElevationStep(heads, file.get(), values, flags, low, high, mesh.guid)) return false;
  // The heads now form step 0, whatever step they came from, so that step gets the original time.
  heads.SetTime(0, time);
  return true;
}

}  // namespace

std::optional<std::string> fwFirstMissingIcFile(const FwIcChoices& c) {
  // Type 2 is neither 0 nor 1, so a coupled run needs both kinds of file.
  const bool flow = c.simulationType != 1, transport = c.simulationType != 0;
  if (flow && (c.headFromFile || c.hotStart) && !readable(c.icPressureHeadFile)) return c.icPressureHeadFile;
  if (transport && (c.concFromFile || c.hotStart) && !readable(c.icConcentrationFile)) return c.icConcentrationFile;
  if (c.simulationType == 1 && !readable(c.flowPressureHeadFile)) return c.flowPressureHeadFile;
  return std::nullopt;
}

std::vector<float> fwFloorPressureHeads(const std::vector<float>& waterTable, const std::vector<float>& elevations,
                                        double minimum) {
  const std::size_t n = std::min(waterTable.size(), elevations.size());
  std::vector<float> heads(n);
  const auto floor = static_cast<float>(minimum);
  for (std::size_t i = 0; i < n; ++i) {
    const float h = waterTable[i] - elevations[i];
    // A NaN compares false and so passes through. With a minimum of -5, a table at 12 over a node
    // at 20 gives -8, stored as -5; over a node at 10 it gives 2, which is kept.
    heads[i] = h < floor ? floor : h;
  }
  return heads;
}

void fwSetScatterToMeshInterpolation(std::function<void()> interpolate) { interpolation() = std::move(interpolate); }

FwGenerateResult fwWriteInitialHeads(scatterrec* set, functionrec* dataSet, int step, double minimum,
                                     std::string& fileName) {
  if (!set || !dataSet || step < 0) return FwGenerateResult::StayOpen;
  interpolateChosenStep(set, dataSet, step);
  // The interpolation hands over its result only by making it the mesh's active data set.
  functionrec* heads = me3DMesh().nodes.scalarDataSets.GetActive(false);
  if (!heads || !storeFlooredHeads(*heads, minimum)) return FwGenerateResult::StayOpen;

  std::string folder = fwRecord().modelFolder, name = fileName;
  ouStripFilePath(name);
  // The heads are already in the mesh at this point, so cancelling skips only the file and leaves
  // fileName as it was.
  if (!fiGetSaveFileName("Select name and path of pressure head file:", folder, name, kPressureHeadFileKind, nullptr))
    return FwGenerateResult::Cancelled;
  std::string path = folder + name;
  // Whatever extension was chosen is replaced, so "run.dat" becomes "run.phd".
  ioRemoveExtension(path);
  path += ".phd";
  const bool binary = fwRecord().icFileBinary == 1;
  if (binary)
    fnWriteBinaryDataset(path, heads, kMesh3DKind, VALUE_KIND_SCALAR);
  else
    fnWriteAsciiDataset(path, heads, kMesh3DKind, VALUE_KIND_SCALAR);
  fileName = path;
  return FwGenerateResult::Written;
}
