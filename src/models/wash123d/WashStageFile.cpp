/*
 * Builds a 1D starting stage file from a 2D scatter set and writes the 1D initial conditions that
 * refer to it. EWs1DFlowInitConds::Write starts the work: it calls GenerateStageFile, which
 * gathers the mesh, scatter set and data set values, triangulates the points, interpolates and
 * streams the text to disk. The interpolation goes through a replaceable function held in one
 * static, by default InterpolateFromScatter. The caller sets outputPath, and bc1DLists if lakes
 * are wanted, before each Write, because Write clears both at its end.
 */
#include "models/wash123d/WashStageFile.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/text/FormatReal.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/TinTriangulation.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/TriangleListHelpers.h"
#include "geom/tin/VertexList.h"
#include "models/wash123d/WashOptions.h"

namespace {

// A point or node number outside its list ends the generation like a data set that cannot be read.
bool interpolateFromScatter(const EWs1DFlowInitConds& ic, const E1DMeshWASH& mesh, scatterrec& set,
                            trianglelistrec& triangles, const std::vector<float>& values, std::vector<double>& out) {
  // InterpolateFromScatter indexes with at(), so a bad number arrives here as out_of_range and
  // becomes a plain false; other exceptions pass through.
  try {
    ic.InterpolateFromScatter(mesh, set, triangles, values, out);
    return true;
  } catch (const std::out_of_range&) {
    return false;
  }
}

// The static is built on the first call, so a replacement set during program start-up already
// finds it constructed.
EWsStageInterpolation& stageInterpolation() {
  static EWsStageInterpolation interpolation = interpolateFromScatter;
  return interpolation;
}

// A threshold, not a maximum: the size is tested before a value is added, so a piece passes it by
// at most one value line.
constexpr std::size_t kPieceSize = 50000;

// The mesh and set are borrowed from the stores and must not be freed here; only the values belong
// to this struct.
struct StageSources {
  E1DMeshWASH* mesh = nullptr;
  scatterrec* set = nullptr;
  std::vector<float> values;
};

// The mesh, the scatter set and its data set's values; the message names what is missing.
std::string gatherScatterData(const EWs1DFlowInitConds& ic, StageSources& sources) {
  sources.mesh = ptGetWash1DMesh();
  if (!sources.mesh) return "1D mesh not found. Aborting.";
  if (sources.mesh->points.size() < 2 || sources.mesh->segments.empty())
    return "1D mesh must have nodes and elements. Aborting.";
  // There is no break, so if two sets shared the id the last one would be taken.
  for (scatterrec* set : scGetScatterSets(scGet2DScatterList()))
    if (set->guid == ic.scatterSetId) sources.set = set;
  if (!sources.set) return "Scatter set not found. Aborting.";
  functionrec* dataSet = fnFindDataSetByName(&sources.set->points.scalars, ic.scatterDatasetName);
  if (!dataSet) return "Data set for scatter set not found. Aborting.";
  std::vector<unsigned char> active;
  // A negative current time step means none is chosen, and the first is read: -1 gives step 0,
  // while 3 stays 3.
  const int step = dataSet->GetCurrentTimestep() < 0 ? 0 : dataSet->GetCurrentTimestep();
  if (!dataSet->GetScalarValues(step, sources.values, active) || sources.values.empty())
    return "Unable to get data from data set. Aborting.";
  // An empty text is the sign of success; the caller tests for it.
  return {};
}

// The result is always false, so a caller can warn and leave in one return statement.
bool fail(const std::string& reason) {
  utMessage(MSG_WARNING, "Unable to generate 1D initial condition. " + reason);
  return false;
}

}  // namespace

void wsSetStageInterpolation(EWsStageInterpolation interpolation) {
  stageInterpolation() = interpolation ? std::move(interpolation) : interpolateFromScatter;
}

// For 3 nodes and 2 elements the header holds "ND 3" and "NC 2", followed by one line per value
// and "ENDDS". With no values the sink still gets the header and the end card in a single call.
void wsiFormatStageFile(int nodes, int elements, const std::vector<double>& values,
                        const std::function<void(const std::string&)>& sink) {
  std::string text = "DATASET\nOBJTYPE \"mesh1d\"\nBEGSCL\n";
  text += "ND " + std::to_string(nodes) + "\nNC " + std::to_string(elements) + "\n";
  text += "Name \"starting stage-depth\"\nTS 0 0.0\n";
  for (double value : values) {
    if (text.size() > kPieceSize) {
      sink(text);
      text.clear();
    }
    text += ouFormatReal(value, -1, 15, 0) + "\n";
  }
  text += "ENDDS\n";
  sink(text);
}

// The sources are checked before the file is opened, since opening with "w" empties a file already
// at that path. Once the triangulation has started, failures are only noted in flags and reported
// at the end, so that the links, the triangles and the file are cleaned up on each of those paths.
bool EWs1DFlowInitConds::GenerateStageFile(const std::string& path) {
  StageSources sources;
  if (const std::string missing = gatherScatterData(*this, sources); !missing.empty()) return fail(missing);
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "w"), std::fclose);
  if (!file) return fail("Unable to open file for writing. Aborting.");
  trianglelistrec triangles;
  trTriangulateTinVertices(sources.set->points, triangles);
  std::vector<double> values;
  bool interpolated = false, unreadable = false;
  if (triangles.head) {
    // The values are in scatter point order, which the interpolation relies on when it looks them
    // up by point id.
    interpolated = stageInterpolation()(*this, *sources.mesh, *sources.set, triangles, sources.values, values);
    unreadable = !interpolated;
  }
  // The scatter set keeps no trace of the triangulation.
  vrClearTriangleLinks(sources.set->points);
  // Noted before the list is freed, because the choice of message below still depends on it.
  const bool triangulated = triangles.head != nullptr;
  trFreeTriangleList(triangles);
  bool written = false;
  if (interpolated) {
    written = true;
    wsiFormatStageFile(static_cast<int>(sources.mesh->points.size()), static_cast<int>(sources.mesh->segments.size()),
                       values, [&](const std::string& piece) {
                         // Once a piece fails, written stays false and the && skips the remaining
                         // pieces.
                         written = written && std::fwrite(piece.data(), 1, piece.size(), file.get()) == piece.size();
                       });
  }
  // Closed before the removal below, as Windows does not delete a file that is still open through
  // fopen.
  file.reset();
  // A file that holds no stage must not be taken for one.
  if (!written) std::remove(path.c_str());
  if (!triangulated) return fail("Unable to triangulate scatter points for interpolation. Aborting");
  if (unreadable) return fail("Unable to get data from data set. Aborting.");
  return written;
}

// A failed generation does not stop the writing: the warning has been shown, and the conditions go
// out with the user's own level setting.
bool EWs1DFlowInitConds::Write(std::FILE* file, int velocityComponents) {
  bool generated = false;
  if (generateFromScatter && !(scatterSetId == Guid{}) && !scatterDatasetName.empty()) {
    // The stage file lies beside the output file: "dam.1bc" leads to "dam.1stg".
    std::string path = outputPath;
    ioRemoveExtension(path);
    path += ".1stg";
    if (GenerateStageFile(path)) {
      generated = true;
      levelFile = path;
    }
  }
  const bool userSetting = levelFromFile;
  // The base class writes according to levelFromFile, so the flag is raised for this call only and
  // then restored. levelFile, in contrast, keeps the generated path, which the super file names
  // later.
  if (generated) levelFromFile = true;
  const bool result = EWsFlowInitConds::Write(file, velocityComponents);
  levelFromFile = userSetting;
  outputPath.clear();
  bc1DLists = nullptr;
  return result;
}
