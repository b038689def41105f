/*
 * Finds the head file beside the super file and passes it to the head reader with the grid's tree
 * item and reference time.
 */
#include "models/modflow/simulation/ModflowSolution.h"

#include <cstdio>
#include <memory>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/HeadFileReader.h"
#include "models/modflow/simulation/Simulation.h"

bool mfReadSolution(const std::string& superFile) {
  std::string base = superFile;
  // "run.mfs" leads to "run.hed"; the match is case-sensitive, so "run.MFS" leads to
  // "run.MFS.hed".
  if (base.size() > 4 && base.compare(base.size() - 4, 4, ".mfs") == 0) base.resize(base.size() - 4);
  const std::string path = base + ".hed";
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) {
    utMessage(MSG_WARNING, "Could not open " + path + " for reading!");
    return false;
  }
  const reftimerec& reference = mfReferenceTime();
  const EDate date = fnDateFromRefTime(reference);
  // DATASET_NONE stands in when the reference time is unused or gives no valid date.
  const double refTime = reference.used && date.valid ? date.days : DATASET_NONE;
  return mfReadModflowScalarFile(file.get(), path, ge3DGrid().treeItem, refTime, -1, nullptr) != nullptr;
}
