/*
 * Connects the kriging records of dataset steps to the dataset file code through a set of hooks.
 * The write hooks look up a step's record and put its six search values ahead of its variogram
 * section. The read hooks pass the record built so far through the section readers and get it back
 * filled, or null. The attach hook finally stores a copy with the step.
 */
#include "io/datafiles/variogram/VariogramSectionInstall.h"

#include <cstdint>
#include <string>

#include "data/DatasetFileKriging.h"
#include "data/ShortestText.h"
#include "geom/scatter/kriging/KrigingData.h"
#include "geom/scatter/kriging/StepKrigingData.h"
#include "io/datafiles/variogram/VariogramFile.h"

namespace {

bool writeStepKriging(std::FILE* file, const functionrec& dataset, int step) {
  const EKrigingData* data = krGetKrigingData(&dataset, step);
  // A step without kriging options is no failure: nothing is written and the file goes on.
  if (!data) return true;
  std::string search = "SEARCH";
  for (double value : {data->searchRadius, data->searchAzimuth, data->searchDip, data->searchPlunge,
                       data->searchAnis1, data->searchAnis2})
    search += " " + fnShortestText(value);
  return std::fprintf(file, "%s\n", search.c_str()) >= 0 && daWriteVariogramFile(file, *data);
}

bool writeBinaryStepKriging(std::FILE* file, const functionrec& dataset, int step) {
  const EKrigingData* data = krGetKrigingData(&dataset, step);
  if (!data) return true;
  const std::int32_t code = 440;
  // The order matches the indexes in setSearch: radius, azimuth, dip, plunge, then the two
  // anisotropies. Changing one side alone would mix the values up.
  const double search[6] = {data->searchRadius, data->searchAzimuth, data->searchDip,
                            data->searchPlunge, data->searchAnis1,   data->searchAnis2};
  return std::fwrite(&code, sizeof code, 1, file) == 1 && std::fwrite(search, sizeof search, 1, file) == 1 &&
         daWriteBinaryVariograms(file, *data);
}

// A shared_ptr cannot give up its object, so the contents are moved into a new one for the
// readers, which take a unique_ptr. Any other holder of the record is left with a moved-from
// object.
std::unique_ptr<EKrigingData> unshared(std::shared_ptr<EKrigingData> record) {
  return record ? std::make_unique<EKrigingData>(std::move(*record)) : nullptr;
}

std::shared_ptr<EKrigingData> readBinarySection(std::FILE* file, bool swapped, bool& failed,
                                                std::shared_ptr<EKrigingData> record) {
  return daiReadBinaryVariogramFile(file, swapped, failed, unshared(std::move(record)));
}

std::shared_ptr<EKrigingData> readAsciiSection(std::FILE* file, const std::string& fileName, int& line,
                                               std::shared_ptr<EKrigingData> record) {
  return daiReadVariogramFile(file, fileName, line, unshared(std::move(record)));
}

std::shared_ptr<EKrigingData> setSearch(std::shared_ptr<EKrigingData> record, const std::array<double, 6>& search) {
  // The search values may arrive before any variogram section, so the record is made here if there
  // is none yet.
  if (!record) record = std::make_shared<EKrigingData>();
  record->searchRadius = search[0];
  record->searchAzimuth = search[1];
  record->searchDip = search[2];
  record->searchPlunge = search[3];
  record->searchAnis1 = search[4];
  record->searchAnis2 = search[5];
  return record;
}

}  // namespace

void daInstallVariogramSections() {
  DatasetFileKrigingHooks hooks;
  hooks.writeAscii = writeStepKriging;
  hooks.writeBinary = writeBinaryStepKriging;
  hooks.readBinary = readBinarySection;
  hooks.readAscii = readAsciiSection;
  hooks.setSearch = setSearch;
  hooks.attach = [](const functionrec& dataset, int step, const std::shared_ptr<EKrigingData>& record) {
    krSetKrigingData(&dataset, step, std::make_unique<EKrigingData>(*record));
  };
  fnSetDatasetFileKrigingHooks(std::move(hooks));
}
