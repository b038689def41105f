/*
 * Builds the name of each MODPATH file from a source name by swapping the extension. The source is
 * normally the particle set's base name, but files that belong to the MODFLOW run take theirs from
 * the super file or a solution's head file. The base name, the written flag and the heads override
 * are kept for the whole program, so a change to one affects every later call that relies on it.
 */
#include "models/modpath/files/ModpathFileNames.h"

#include <cstdio>

#include "base/io/FileNames.h"
#include "base/text/PathParts.h"
#include "data/DataSetList.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/SolutionQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modpath/data/ModpathData.h"
#include "wingui/os/TempFolder.h"

std::string& mpBaseFileName() {
  static std::string name;
  return name;
}

bool& modpathFilesWritten() {
  static bool written = false;
  return written;
}

namespace {

const char* extensionOf(int kind) {
  switch (kind) {
    case kMpListing: return ".sum";
    case kMpResponse: return ".rsp";
    case kMpNameFile: return ".nam";
    case kMpMainData: return ".mdf";
    case kMpLocations: return ".loc";
    case kMpEndpoints: return ".ept";
    case kMpPathlines: return ".pth";
    case kMpTimeSeries: return ".ts";
    case kMpHeads: return ".hed";
    case kMpCellFlows: return ".ccf";
    case kMpTimeData: return ".tim";
    case kMpDiscretization: return ".dis";
    case kMpParticleFile: return ".ptk";
    case kMpCompositeBudget: return ".cbf";
    default: return "";
  }
}

std::string& solutionHeads() {
  static std::string path;
  return path;
}

// The current MODFLOW solution: the one whose dataset the 3D grid shows; its folder keeps the path of
// its head file. Empty when the grid shows no dataset of a MODFLOW solution.
std::string currentModflowSolution() {
  // The record is tested before its type is read, as the active dataset need not belong to a
  // solution.
  const solutionrec* record = fnGetDataSetSolution(ge3DGrid().scalarData.GetActive(false));
  return record && record->modelType == SOLUTION_MODFLOW ? record->filePath : std::string();
}

}  // namespace

// The override stays in force until it is set again; an empty path returns the choice to the
// current solution.
void mpSetSolutionHeadsFile(const std::string& path) { solutionHeads() = path; }

std::string& mpGetFileName(std::string& result, int kind, int withFolder, const std::string& base) {
  // A copy is taken because the source may be replaced below, and result is not written until the
  // name is complete.
  std::string source = base.empty() ? mpBaseFileName() : base;
  // The heads and flows are the MODFLOW run's; the discretization and particles sit by its super file.
  if (kind == kMpHeads || kind == kMpCellFlows || kind == kMpDiscretization || kind == kMpParticleFile)
    source = mfGetSuperFileName();
  // Three sources in falling order: the override, the solution shown by the grid, and the super
  // file set just above, which remains when both others are empty.
  if (kind == kMpHeads || kind == kMpCellFlows) {
    const std::string solution = solutionHeads().empty() ? currentModflowSolution() : solutionHeads();
    if (!solution.empty()) source = solution;
  }
  std::string name = ouGetFileName(source);
  ioRemoveExtension(name);
  // With the base "/tmp/modpath2.rsp" the endpoint kind gives "/tmp/modpath2.ept" when withFolder
  // is 1, and "modpath2.ept" otherwise.
  result = (withFolder == 1 ? ouGetFilePath(source) : std::string()) + name + extensionOf(kind);
  return result;
}

std::string& mpGetBaseFileName(std::string& result, int setIndex) {
  const mpParticleOptions* options = mpGetParticleOptions();
  // With a specified file the index plays no part; otherwise it keeps the sets apart, set 2
  // getting "modpath2.rsp".
  if (options && options->filesLocation == 1) {
    result = options->specifiedFileName;
    return result;
  }
  char name[64];
  std::snprintf(name, sizeof name, "modpath%d.rsp", setIndex);
  result = ouGetTempDirectory() + name;
  return result;
}
