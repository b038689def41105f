#pragma once
// The kriging options of scalar dataset steps in dataset files (the search values and the variogram section
// that follow a step) belong to the kriging module, which installs how they are written and read. Without
// it an ASCII file gets none and a binary section is not read. The record type is the kriging module's; it
// is only passed through here.
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

class EKrigingData;
class functionrec;

struct DatasetFileKrigingHooks {
  // After the step's values in an ASCII dataset file: the step's options, when it has any. False when a
  // write failed.
  std::function<bool(std::FILE* file, const functionrec& dataset, int step)> writeAscii;
  // The same after a step of a binary dataset file: code 440 with the six search values, then the
  // variogram section when the record has one.
  std::function<bool(std::FILE* file, const functionrec& dataset, int step)> writeBinary;
  // A binary variogram section after its code 300, read into the record (made when null); null when the
  // section was discarded. failed is set after the error of a read that failed.
  std::function<std::shared_ptr<EKrigingData>(std::FILE* file, bool swapped, bool& failed,
                                              std::shared_ptr<EKrigingData> record)>
      readBinary;
  // An ASCII variogram section after its "BEGVAR" line, read into the record (made when null); line counts
  // the lines read. Null when the section was discarded.
  std::function<std::shared_ptr<EKrigingData>(std::FILE* file, const std::string& fileName, int& line,
                                              std::shared_ptr<EKrigingData> record)>
      readAscii;
  // The search radius, azimuth, dip, plunge and the two anisotropies of a "SEARCH" line into the record
  // (made when null).
  std::function<std::shared_ptr<EKrigingData>(std::shared_ptr<EKrigingData> record,
                                              const std::array<double, 6>& search)>
      setSearch;
  // Gives the step of a dataset built from a file the record read for it.
  std::function<void(const functionrec& dataset, int step, const std::shared_ptr<EKrigingData>& record)> attach;
};
void fnSetDatasetFileKrigingHooks(DatasetFileKrigingHooks hooks);
const DatasetFileKrigingHooks& fnGetDatasetFileKrigingHooks();
