// Turning a ZOPA-backed dataset into a file-backed one.
#include <filesystem>

#include "base/Messages.h"
#include "base/io/FinishWriting.h"
#include "base/io/UniqueFileName.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSet.h"
#include "data/DataSetNode.h"
#include "data/DataSetSteps.h"

namespace {

// Writes one step read from the dataset's ZOPA group; its offset, 0 when it could not be read or written.
template <typename Value>
std::int64_t copyStep(functionrec& dataset, int step, std::FILE* file) {
  std::vector<Value> values;
  std::vector<unsigned char> flags;
  if (!fniReadStep(dataset, step, values, flags)) return 0;
  return fniWriteStep(dataset.GetNumValues(), dataset.GetNumActive(), flags, values, dataset.GetTime(step), file);
}

std::int64_t copyStep(functionrec& dataset, int step, std::FILE* file) {
  return dataset.valueKind == VALUE_KIND_VECTOR ? copyStep<EVector3f>(dataset, step, file)
                                                : copyStep<float>(dataset, step, file);
}

bool writeHeader(const functionrec& dataset, std::FILE* file) {
  return fniWriteDataSetHeader(dataset.valueKind == VALUE_KIND_VECTOR,
                               {dataset.GetNumValues(), dataset.GetNumActive(), dataset.GetName(),
                                dataset.GetRefTime(), dataset.guid, dataset.headerTag, Guid{}},
                               file);
}

// Every step's offset in the new file; false when the header or a step could not be written.
bool copyDataSet(functionrec& dataset, std::FILE* file, std::vector<std::int64_t>& offsets) {
  if (!writeHeader(dataset, file)) return false;
  if (dataset.NumTimestepRecords() == 0 && !dataset.LoadZopaHeader()) return false;
  for (int step = 0; step < dataset.NumTimestepRecords(); ++step) {
    offsets.push_back(copyStep(dataset, step, file));
    if (offsets.back() == 0) return false;
  }
  return true;
}

}  // namespace

bool functionrec::ConvertToFileBacked() {
  if (loadMode != LOAD_ZOPA_BACKED) return false;
  const std::string path = ioUniqueFileName();
  const int objectType = treeItem_ ? fnGetBinaryObjectType(treeItem_->GetModuleKind()) : 1;
  FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, objectType, path, 4);
  if (!file) {
    utMessage(MSG_WARNING, "Could not create temporary file " + path);
    return false;
  }
  std::vector<std::int64_t> offsets;
  const bool copied = copyDataSet(*this, file.get(), offsets);
  // A copy the disk did not take whole must not replace the dataset's values.
  if (!ioCloseWrittenFile(file.release()) || !copied) {
    // The dataset stays as it was, reading from its ZOPA group.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return false;
  }
  const bool ownsZopaFile = !floatValues;  // an integer dataset's ZOPA file is its own temporary file
  const std::string zopaFile = filePath_;
  for (int step = 0; step < NumTimestepRecords(); ++step) SetTimestepFilePos(step, offsets[step]);
  filePath_ = path;
  floatValues = false;
  loadMode = LOAD_FILE_BACKED;
  if (ownsZopaFile) {
    std::error_code ignored;
    std::filesystem::remove(zopaFile, ignored);
  }
  return true;
}
