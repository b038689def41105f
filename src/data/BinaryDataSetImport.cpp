#include <cctype>
#include <filesystem>

#include "base/Messages.h"
#include "base/text/GuidText.h"
#include "base/text/PathParts.h"
#include "data/BinaryDatasetReader.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSetImport.h"
#include "data/DatasetFileKriging.h"
#include "data/DataSetImportBuild.h"
#include "data/OpenFile.h"
#include "platform/MessageBoxes.h"

namespace {

// ACTTS and MAPTS name a step by its time in 4-byte floats: matched within 2^-23.
constexpr double STEP_TIME_TOLERANCE = 1.1920929e-7;

void reportError(const std::string& text) {
  ouBeep();
  utMessage(MSG_ERROR, text);
}

bool readText(std::FILE* file, std::size_t width, std::string& text) {
  text.assign(width, '\0');
  if (std::fread(text.data(), 1, width, file) != width) return false;
  text.resize(text.find('\0') == std::string::npos ? width : text.find('\0'));
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  return true;
}

// The card loop over one file of a known object.
class BinaryImport {
 public:
  BinaryImport(std::FILE* file, std::string fileName, const BinaryDatasetHeader& header,
               const DataSetImportTarget& target)
      : file_(file), fileName_(std::move(fileName)), header_(header), target_(target) {}

  // Acts on one card; false stops the read.
  bool card(std::int32_t code) {
    switch (code) {
      case CARD_BEGSCL: case CARD_BEGVEC:
        current_ = ImportedDataSet{};
        current_.timeTolerance = STEP_TIME_TOLERANCE;
        current_.vector = code == CARD_BEGVEC;
        current_.headerTag = vectorType_;
        current_.refTime = refTime_;
        inDataSet_ = foundDataSet_ = true;
        return true;
      case CARD_VECTYPE: return readInt(vectorType_, "vectype") && (current_.headerTag = vectorType_, true);
      case CARD_OBJID: { std::int32_t id = 0; return readInt(id, "object_id"); }
      case CARD_OBJGUID: { std::string text; return readGuidText(text); }
      case CARD_ND: return readSize(nd_, target_.nd, "numdataread");
      case CARD_NC: return readSize(nc_, target_.nc, "numcellsread");
      case CARD_NAME:
        if (readText(file_, BINARY_NAME_WIDTH, current_.name)) return true;
        reportError("Error reading from binary file (functionname)");
        return false;
      case CARD_REFTIME:
        if (daReadReal(file_, 8, header_.swapped, refTime_)) {
          current_.refTime = refTime_;
        } else {
          reportError("Error reading REFTIME card.");
        }
        return true;
      case CARD_DSGUID: {
        std::string text;
        if (!readGuidText(text)) return false;
        current_.guid = utParseGuid(text);
        current_.hasGuid = current_.guid != Guid{};  // a text that is no GUID leaves the dataset its own
        return true;
      }
      case CARD_TS: return step();
      case CARD_ENDDS: return endDataSet();
      case CARD_ACTTS: case CARD_MAPTS: {
        double time = 0;
        if (!daReadReal(file_, 4, header_.swapped, time)) {
          reportError("Error reading from binary file (current ts time)");
          return false;
        }
        (code == CARD_ACTTS ? current_.activeTime : current_.mappedTime) = time;
        return true;
      }
      case CARD_BEGVAR: return readVariogramSection();
      default: return true;
    }
  }

  // A dataset that the file did not close is kept with the steps it has.
  bool finish() {
    if (!foundDataSet_) {
      fniReportNoDataSet(fileName_);
      return false;
    }
    return !inDataSet_ || endDataSet();
  }
  void applyActiveSteps() const { chosen_.Apply(); }

 private:
  bool readInt(std::int32_t& value, const char* what) {
    if (daReadInt32(file_, header_.swapped, value)) return true;
    reportError(std::string("Error reading from binary file (") + what + ")");
    return false;
  }

  bool readGuidText(std::string& text) {
    if (readText(file_, BINARY_GUID_WIDTH, text)) return true;
    reportError("Error reading from binary file (GUID)");
    return false;
  }

  bool readSize(std::int32_t& value, int expected, const char* what) {
    if (!readInt(value, what)) return false;
    if (value == expected) return true;
    fniReportSizeMismatch(fileName_, value, expected);
    return false;
  }

  bool step() {
    double time = 0.0;
    std::vector<unsigned char> flags;
    bool read = false;
    if (current_.vector) {
      std::vector<EVector3f> values;
      read = daReadBinaryVectorTimestep(file_, header_, target_.nd, target_.nc, time, values, flags) != 0;
      if (read) current_.vectors.push_back(std::move(values));
    } else {
      std::vector<float> values;
      read = daReadBinaryScalarTimestepAsFloat(file_, header_, target_.nd, target_.nc, time, values, flags) != 0;
      if (read) current_.scalars.push_back(std::move(values));
    }
    if (!read) return false;
    current_.times.push_back(time);
    current_.flags.push_back(std::move(flags));
    current_.kriging.emplace_back();
    return true;
  }

  // The section goes to the last step read; one before any step is read through and dropped. Without the
  // kriging module the section cannot be told from cards, so the read stops.
  bool readVariogramSection() {
    const auto& readBinary = fnGetDatasetFileKrigingHooks().readBinary;
    if (!readBinary) {
      reportError("Error reading binary file: " + fileName_ + " holds kriging options that cannot be read here.");
      return false;
    }
    bool failed = false;
    std::shared_ptr<EKrigingData> record = current_.kriging.empty() ? nullptr : current_.kriging.back();
    record = readBinary(file_, header_.swapped, failed, std::move(record));
    if (!current_.kriging.empty()) current_.kriging.back() = std::move(record);
    return !failed;
  }

  bool endDataSet() {
    inDataSet_ = false;
    vectorType_ = 0;
    const bool hasSteps = !current_.times.empty();
    return !hasSteps || fniBuildImportedDataSet(current_, target_, chosen_);
  }

  std::FILE* file_;
  std::string fileName_;
  BinaryDatasetHeader header_;
  const DataSetImportTarget& target_;
  ImportedDataSet current_;
  ImportedActiveSteps chosen_;
  bool inDataSet_ = false;
  bool foundDataSet_ = false;
  std::int32_t vectorType_ = 0;
  std::int32_t nd_ = 0, nc_ = 0;
  double refTime_ = DATASET_NONE;
};

// Every card up to the end of the file; false when the read stopped.
bool readCards(std::FILE* file, const BinaryDatasetHeader& header, std::int64_t length, BinaryImport& import) {
  while (ftello(file) < length) {
    if (header.markers && !daSkipMarker(file)) return false;
    std::int32_t code = 0;
    if (!daReadInt32(file, header.swapped, code)) {
      reportError("Error reading from binary file (card)");
      return false;
    }
    if (!import.card(code)) return false;
    if (header.markers && !daSkipMarker(file)) return false;
  }
  return import.finish();
}

}  // namespace

bool fnReadBinaryDataSetFile(const std::string& path, const DataSetImportTarget& target) {
  const std::string fileName = ouGetFileName(path);
  FilePtr file = openFile(path, "rb");
  std::error_code error;
  const auto length = static_cast<std::int64_t>(std::filesystem::file_size(path, error));
  BinaryDatasetHeader header;
  if (!file || error || !daReadBinaryHeader(file.get(), header)) return false;
  if (header.version != BINARY_DATASET_VERSION) {
    // The older scalar (1000) and vector (2000) files carry no cards to import by.
    reportError("Cannot import " + fileName + ": binary data set files of version " +
                std::to_string(header.version) + " are not supported (only version " +
                std::to_string(BINARY_DATASET_VERSION) + ").");
    return false;
  }
  DataSetImportTarget named = target;
  if (!named.scalars && !fniFindImportTarget(header.objectType, named)) {
    reportError("The object of the data sets in " + fileName + " does not exist in KVX at this time.");
    return false;
  }
  BinaryImport import(file.get(), fileName, header, named);
  const bool read = readCards(file.get(), header, length, import);
  import.applyActiveSteps();
  return read;
}
