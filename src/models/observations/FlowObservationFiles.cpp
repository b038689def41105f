/*
 * Names each coverage's weight file by its GUID and deletes the files by walking the coverage
 * list, so files of coverages no longer listed are not reached.
 */
#include "models/observations/FlowObservationFiles.h"

#include <filesystem>
#include <system_error>

#include "base/text/GuidText.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "wingui/os/TempFolder.h"

namespace {

std::string weightFilePath(const std::string& folder, const coveragerec& coverage) {
  return (std::filesystem::path(folder) / (utGuidToText(coverage.guid) + ".fob")).string();
}

}  // namespace

std::string obWeightFilePath(const coveragerec& coverage) { return weightFilePath(ouGetTempDirectory(), coverage); }

void obDeleteFlowObsFiles() {
  const std::string folder = ouGetTempDirectory();
  // With an error code, remove reports a failure instead of throwing, so one file that cannot be
  // deleted does not stop the loop.
  std::error_code ignored;
  for (const coveragerec* c = feCoverageList.head; c; c = c->next)
    std::filesystem::remove(weightFilePath(folder, *c), ignored);
}
