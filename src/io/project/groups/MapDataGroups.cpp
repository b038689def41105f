/*
 * Connects the map's curves, coverages and conceptual models to the project writer and reader.
 * Both ways of reading end in readMapData: one with the project file already open, the other with
 * a separate file opened from the path on a card.
 */
#include "io/project/groups/MapDataGroups.h"

#include <string>
#include <vector>

#include "base/Messages.h"
#include "io/project/ProjectReader.h"
#include "io/project/ProjectWriter.h"
#include "io/project/groups/ConceptModelGroups.h"
#include "io/project/groups/CoverageGroupReader.h"
#include "io/project/groups/CoverageGroupWriter.h"
#include "io/project/groups/MapCurveGroups.h"
#include "map/features/CoverageList.h"
#include "zopa/ZQFileRegistry.h"
#include "zopa/ZQexception.h"

namespace {

// Whatever was read stays; one warning names every coverage group that could not be read.
void readMapData(hid_t file) {
  feReadMapCurvesHdf5(file);
  std::vector<std::string> failed;
  // A nonzero result with no name in the list counts as complete, since the warning would have
  // nothing to name.
  const bool complete = feReadMapDataHdf5(file, &feCoverageList, &failed) == 0 || failed.empty();
  fcReadConceptModelsHdf5(file);
  if (complete) return;
  std::string names;
  for (const std::string& name : failed) names += (names.empty() ? "" : ", ") + name;
  utMessage(MSG_WARNING, "Error reading the map data in " + names + ".");
}

void readMapDataFile(const std::string& path) {
  hid_t file = -1;
  if (zqOpenFile(path, &file, true) < 0) {
    utMessage(MSG_WARNING, "Could not open hdf5 file containing map data.");
    return;
  }
  readMapData(file);
  // By now the data is in the program's lists, so an exception from closing is dropped.
  try {
    zqCloseFile(file);
  } catch (const ZQexception&) {
  }
}

}  // namespace

void daInstallMapDataGroups() {
  daSetProjectGroupWriter(ProjectWriteStep::MapData, [](ProjectWriteContext& context) {
    const bool coverages =
        feWriteMapDataHdf5(context.file, feCoverageList.head, feCoverageList.count, context.compression) == 0;
    // The coverages were written in the statement above, so their failure does not keep the curves
    // from being written. The order matters too: the curve writer makes "Map Data" itself when it
    // finds none.
    return feWriteMapCurvesHdf5(context.file, context.compression) && coverages;
  });
  // A failure is warned of by the project writer.
  daSetProjectGroupWriter(ProjectWriteStep::ConceptualModels, [](ProjectWriteContext& context) {
    return fcWriteConceptModelsHdf5(context.file, context.compression);
  });
  daSetProjectGroupReader(ProjectReadStep::MapData, [](ProjectReadContext& context) {
    readMapData(context.file);
    // Reports success in every case, because readMapData gives its own warnings.
    return true;
  });
  daSetProjectCardReader("maph5", [](const std::string& path, std::string&) { readMapDataFile(path); });
}
