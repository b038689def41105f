#include "io/datafiles/variogram/VariogramSectionInstall.h"

#include <string>

#include "data/DatasetFileKriging.h"
#include "data/ShortestText.h"
#include "geom/scatter/kriging/KrigingData.h"
#include "geom/scatter/kriging/StepKrigingData.h"
#include "io/datafiles/variogram/VariogramFile.h"

namespace {

bool writeStepKriging(std::FILE* file, const functionrec& dataset, int step) {
  const EKrigingData* data = krGetKrigingData(&dataset, step);
  if (!data) return true;
  std::string search = "SEARCH";
  for (double value : {data->searchRadius, data->searchAzimuth, data->searchDip, data->searchPlunge,
                       data->searchAnis1, data->searchAnis2})
    search += " " + fnShortestText(value);
  return std::fprintf(file, "%s\n", search.c_str()) >= 0 && daWriteVariogramFile(file, *data);
}

std::shared_ptr<EKrigingData> readBinarySection(std::FILE* file, bool swapped, bool& failed,
                                                std::shared_ptr<EKrigingData> record) {
  std::unique_ptr<EKrigingData> into = record ? std::make_unique<EKrigingData>(std::move(*record)) : nullptr;
  return daiReadBinaryVariogramFile(file, swapped, failed, std::move(into));
}

}  // namespace

void daInstallVariogramSections() {
  DatasetFileKrigingHooks hooks;
  hooks.writeAscii = writeStepKriging;
  hooks.readBinary = readBinarySection;
  hooks.attach = [](const functionrec& dataset, int step, const std::shared_ptr<EKrigingData>& record) {
    krSetKrigingData(&dataset, step, std::make_unique<EKrigingData>(*record));
  };
  fnSetDatasetFileKrigingHooks(std::move(hooks));
}
