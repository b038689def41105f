#include <array>
#include <cctype>
#include <filesystem>
#include <optional>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "base/text/GuidText.h"
#include "base/text/PathParts.h"
#include "data/BinaryDatasetReader.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSetChecks.h"
#include "data/DataSetImport.h"
#include "data/DatasetFileKriging.h"
#include "data/DataSetImportBuild.h"
#include "data/DataSetOwner.h"
#include "data/ObjectSizes.h"
#include "data/OpenFile.h"
#include "data/WrittenSolutionFiles.h"
#include "platform/MessageBoxes.h"

namespace {

// Card 145 begins a SEEP2D section, which the SEEP2D interface reads.
constexpr std::int32_t CARD_SEEP2D = 145;

SeepBinarySectionReader& seepBinaryReader() {
  static SeepBinarySectionReader registered;
  return registered;
}

// ACTTS and MAPTS name a step by its time in 4-byte floats: matched within 2^-23.
constexpr double BINARY_DATA_SET_IMPORT_STEP_TIME_TOLERANCE = 1.1920929e-7;

void reportError(const std::string& text) {
  ouBeep();
  utMessage(MSG_ERROR, text);
}

// Files this long show how far the reading has got.
constexpr std::int64_t BINARY_DATA_SET_IMPORT_PROGRESS_FILE_SIZE = 30000;

// What the refusals of a file call the objects of its object type; the TINs and scatter sets are many,
// and the object cards of the file choose among them.
struct BinaryObjectKind {
  int objectType;
  const char* kind;     // "<kind> datasets in file may not be imported because <missing> in KVX at this time."
  const char* missing;
  const char* current;  // "... does not correspond with current <current>.  Other <kind> datasets ..."
};
constexpr BinaryObjectKind kBinaryObjectKinds[] = {
    {OBJECT_TIN, "TIN", "tins do not exist", "TINs"},
    {OBJECT_MESH2D, "2D mesh", "a 2D mesh does not exist", nullptr},
    {OBJECT_GRID2D, "2D grid", "a 2D grid does not exist", nullptr},
    {OBJECT_SCAT2D, "2D scatter point", "2D scatter point data does not exist", "2D scatter point data"},
    {OBJECT_MESH3D, "3D mesh", "a 3D mesh does not exist", nullptr},
    {OBJECT_GRID3D, "3D grid", "a 3D grid does not exist", nullptr},
    {OBJECT_SCAT3D, "3D scatter point", "3D scatter point data does not exist", "3D scatter point data"},
    {OBJECT_GRID3D_LAYER, "HUF", "a 3D grid does not exist", nullptr},
};

const BinaryObjectKind* findBinaryObjectKind(int objectType) {
  for (const BinaryObjectKind& kind : kBinaryObjectKinds)
    if (kind.objectType == objectType) return &kind;
  return nullptr;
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
  // named: the object cards of the file choose the target among the objects of its kind.
  BinaryImport(std::FILE* file, std::string fileName, const BinaryDatasetHeader& header, std::int64_t length,
               DataSetImportTarget& target, const BinaryObjectKind* named)
      : file_(file), fileName_(std::move(fileName)), header_(header), length_(length), target_(target),
        givenParent_(target.parent), named_(named), fillGuid_(target.fill ? target.fill->guid : Guid{}) {}

  // Acts on one card; false stops the read.
  bool card(std::int32_t code) {
    switch (code) {
      case CARD_BEGSCL: case CARD_BEGVEC:
        // A dataset the file did not close keeps the steps read so far, as at its end card.
        if (inDataSet_ && !endDataSet()) return false;
        current_ = ImportedDataSet{};
        current_.timeTolerance = BINARY_DATA_SET_IMPORT_STEP_TIME_TOLERANCE;
        current_.vector = code == CARD_BEGVEC;
        current_.headerTag = vectorType_;
        current_.refTime = refTime_;
        inDataSet_ = foundDataSet_ = true;
        return true;
      case CARD_VECTYPE: return readInt(vectorType_, "vectype") && (current_.headerTag = vectorType_, true);
      case CARD_OBJID: {
        std::int32_t id = 0;
        if (!readInt(id, "object_id")) return false;
        objectId_ = id;
        const EDataSetOwner* owner = named_ ? fnGetDataSetOwner(named_->objectType) : nullptr;
        if (named_) chooseObject(owner ? owner->GuidOfId(id) : Guid{}, id);
        return true;
      }
      case CARD_OBJGUID: {
        std::string text;
        if (!readGuidText(text)) return false;
        if (named_) chooseObject(utParseGuid(text), std::nullopt);
        return true;
      }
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
        // Elevations come from scalar datasets only: a vector dataset takes no mapped step.
        if (code == CARD_MAPTS && current_.vector) return true;
        (code == CARD_ACTTS ? current_.activeTime : current_.mappedTime) = time;
        return true;
      }
      case CARD_BEGVAR: return readVariogramSection();
      case CARD_KRIGOPTS: return readSearchValues();
      case CARD_SEEP2D: return seepSection();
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
  // A read that stopped keeps the dataset it was in with the steps read so far.
  void keepStoppedDataSet() {
    if (inDataSet_) endDataSet();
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

  // The TIN or scatter set with the GUID becomes the current object and the target; a GUID none has
  // leaves the target unknown, and the datasets up to the next object card are read and dropped. An id
  // card names its object by the id: two ids that no object has are two objects, each reported.
  void chooseObject(const Guid& guid, std::optional<std::int32_t> id) {
    if (chosenObject_ && guid == objectGuid_ && id == objectCardId_) return;
    chosenObject_ = true;
    objectGuid_ = guid;
    objectCardId_ = id;
    EDataSetOwner* owner = fnGetDataSetOwner(named_->objectType);
    target_.parent = givenParent_;
    known_ = guid != Guid{} && owner && owner->SelectByGuid(guid) && fniFindImportTarget(named_->objectType, target_);
    if (known_) return;
    ouBeep();
    utMessage(MSG_ERROR, "The ID (" + std::to_string(objectId_) +
                             ") of a dataset in file does not correspond with current " + named_->current +
                             ".  Other " + named_->kind + " datasets existing in file will continue to be imported.");
  }

  bool readSize(std::int32_t& value, int expected, const char* what) {
    if (!readInt(value, what)) return false;
    if (value == expected || !known_) return true;
    fniReportSizeMismatch(fileName_, value, expected);
    return false;
  }

  // A scalar dataset read again into a dataset of its own goes step by step to that dataset's file: each
  // step's values are read into one array, ranged and written, so the file is never held whole.
  bool writesStepsToFill() const { return target_.fill && !current_.vector && known_; }

  bool writeStepToFill() {
    if (!filling_) {
      filling_ = true;
      written_ = WrittenScalarSteps{current_.name, current_.refTime, target_.nd, target_.nc, {}};
      allFinite_ = !target_.written || target_.written->allFinite;
    }
    double time = 0.0;
    const WrittenScalarStep step = target_.written ? takeWrittenStep(time) : writeReadStep(time);
    if (step.filePosition == 0) return false;
    written_.steps.push_back(step);
    current_.times.push_back(time);
    current_.kriging.emplace_back();
    return true;
  }

  // The fill's file is the file read, by a second name: the step stays where it is, with its noted range.
  WrittenScalarStep takeWrittenStep(double& time) {
    const std::int64_t position =
        daSkipBinaryScalarTimestep(file_, header_, target_.nd, target_.nc, time, stepFlags_);
    const WrittenStepRange* range = position ? target_.written->StepAt(position) : nullptr;
    if (position && !range) reportError("Error reading binary file: " + fileName_ + " has changed while read.");
    return range ? WrittenScalarStep{position, time, range->minimum, range->maximum} : WrittenScalarStep{};
  }

  WrittenScalarStep writeReadStep(double& time) {
    if (daReadBinaryScalarTimestepAsFloat(file_, header_, target_.nd, target_.nc, time, stepValues_, stepFlags_) == 0)
      return {};
    if (!fillFile_) {
      fillFile_ = fnInitializeBinaryFile(BINARY_DATASET_VERSION, fnGetBinaryObjectType(target_.moduleKind),
                                         target_.fill->GetFilePath(), 4);
      if (!fillFile_ || fnWriteBinaryScalarHeader(target_.nd, target_.nc, 0, current_.name, current_.refTime,
                                                  target_.fill->guid, fillFile_.get(),
                                                  fnGetOwnerGuid(target_.moduleKind)) == 0)
        return {};
    }
    const GnFloatRange range = fniStepRange(stepValues_, stepFlags_, fnGetBinaryObjectType(target_.moduleKind));
    allFinite_ = allFinite_ && fniAllFinite(stepValues_.data(), stepValues_.size());
    const std::int64_t position =
        fnWriteBinaryScalarTimestep(target_.nd, target_.nc, stepFlags_, stepValues_, time, fillFile_.get());
    return {position, time, range.low, range.high};
  }

  bool step() {
    if (writesStepsToFill()) return writeStepToFill();
    double time = 0.0;
    std::vector<unsigned char> flags;
    bool read = false;
    // A dataset of no object is read by its own sizes, to be dropped.
    const int nd = known_ ? target_.nd : nd_, nc = known_ ? target_.nc : nc_;
    if (current_.vector) {
      std::vector<EVector3f> values;
      read = daReadBinaryVectorTimestep(file_, header_, nd, nc, time, values, flags) != 0;
      if (read) current_.vectors.push_back(std::move(values));
    } else {
      std::vector<float> values;
      read = daReadBinaryScalarTimestepAsFloat(file_, header_, nd, nc, time, values, flags) != 0;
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

  // Search radius, azimuth, dip, plunge and the two anisotropies of the last step's kriging options.
  bool readSearchValues() {
    std::array<double, 6> search{};
    for (double& value : search)
      if (!daReadReal(file_, 8, header_.swapped, value)) {
        reportError("Error reading from binary file");
        return false;
      }
    const auto& setSearch = fnGetDatasetFileKrigingHooks().setSearch;
    if (setSearch && !current_.kriging.empty()) current_.kriging.back() = setSearch(current_.kriging.back(), search);
    return true;
  }

  // Without the SEEP2D reader the section's records cannot be told from cards, so the read stops.
  bool seepSection() {
    if (!seepBinaryReader()) {
      reportError("Error reading binary file: " + fileName_ + " holds a SEEP2D section that cannot be read here.");
      return false;
    }
    const bool read = seepBinaryReader()(file_, fileName_, header_, length_, target_);
    foundDataSet_ = foundDataSet_ || read;
    return read;
  }

  bool endDataSet() {
    inDataSet_ = false;
    vectorType_ = 0;
    const bool hasSteps = !current_.times.empty();
    if (!hasSteps || !known_) return true;
    // A dataset read joins the object's datasets without taking the place of the one shown.
    chosen_.KeepActiveOf(target_.scalars);
    chosen_.KeepActiveOf(target_.vectors);
    // Each dataset of the file is read into the fill in turn; one that names no GUID leaves the fill
    // its own, not the GUID of a dataset before it.
    if (target_.fill && !current_.vector && !current_.hasGuid) current_.guid = fillGuid_, current_.hasGuid = true;
    bool built = false;
    if (!filling_) {
      built = fniBuildImportedDataSet(current_, target_, chosen_);
    } else {
      filling_ = false;
      // The name, reference time and GUID cards may follow the first step.
      written_.name = current_.name, written_.refTime = current_.refTime;
      const bool closed = !fillFile_ || std::fclose(fillFile_.release()) == 0;
      built = closed && fniBuildWrittenDataSet(current_, written_, allFinite_, target_, chosen_);
    }
    if (!built) return false;
    // The object's dataset flags, and the elevations its mapped dataset gives, follow each dataset.
    fniFollowBuiltDataSet(chosen_, fnGetBinaryObjectType(target_.moduleKind), target_.scalars);
    return true;
  }

  std::FILE* file_;
  std::string fileName_;
  BinaryDatasetHeader header_;
  std::int64_t length_;
  DataSetImportTarget& target_;
  ETreeItem* givenParent_;
  const BinaryObjectKind* named_;
  Guid fillGuid_;
  bool known_ = true;
  bool chosenObject_ = false;
  Guid objectGuid_{};
  std::optional<std::int32_t> objectCardId_;
  std::int32_t objectId_ = 0;
  ImportedDataSet current_;
  ImportedActiveSteps chosen_;
  bool inDataSet_ = false;
  bool foundDataSet_ = false;
  std::int32_t vectorType_ = 0;
  std::int32_t nd_ = 0, nc_ = 0;
  double refTime_ = DATASET_NONE;
  // The dataset being written step by step into the fill's file (or taken where it is).
  bool filling_ = false;
  FilePtr fillFile_;
  WrittenScalarSteps written_;
  bool allFinite_ = true;
  std::vector<float> stepValues_;
  std::vector<unsigned char> stepFlags_;
};

// Every card up to the end of the file; false when the read stopped, keeping the dataset being read
// with its steps. A card record cut short names the file.
bool readCards(std::FILE* file, const std::string& fileName, const BinaryDatasetHeader& header, std::int64_t length,
               BinaryImport& import, EProgress* progress) {
  const std::string endOfFile = "Premature end of file " + fileName;
  while (ftello(file) < length) {
    if (progress) progress->Update(static_cast<double>(ftello(file)) / static_cast<double>(length));
    if (header.markers && !daSkipMarker(file, endOfFile)) {
      import.keepStoppedDataSet();
      return false;
    }
    std::int32_t code = 0;
    if (!daReadInt32(file, header.swapped, code)) {
      reportError("Error reading from binary file (card)");
      import.keepStoppedDataSet();
      return false;
    }
    if (!import.card(code) || (header.markers && !daSkipMarker(file, endOfFile))) {
      import.keepStoppedDataSet();
      return false;
    }
  }
  return import.finish();
}

// A folder of the 3D grid keeps the grid's datasets in its own list and shows them itself: no nodes and
// no vector list. A HUF dataset holds one value per row and column of the grid.
void intoFolder(int objectType, DataSetImportTarget& target) {
  target.scalars = target.folderList;
  target.vectors = nullptr;
  target.makeNode = {};
  if (objectType == OBJECT_GRID3D_LAYER) fnGetObjectSizes(objectType, target.nd, target.nc);
}

}  // namespace

void fnSetSeepBinarySectionReader(SeepBinarySectionReader reader) { seepBinaryReader() = std::move(reader); }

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
  const BinaryObjectKind* kind = findBinaryObjectKind(header.objectType);
  if (!named.scalars) {
    if (!kind) {
      reportError("Unknown object type given in " + fileName + ".");
      return false;
    }
    const bool huf = header.objectType == OBJECT_GRID3D_LAYER;
    if (!fniFindImportTarget(huf ? OBJECT_GRID3D : header.objectType, named)) {
      reportError(std::string(kind->kind) + " datasets in file may not be imported because " + kind->missing +
                  " in KVX at this time.");
      return false;
    }
    if (huf && !named.folderList) {
      reportError("HUF datasets in file may only be imported into the HUF data folder.");
      return false;
    }
    if (named.folderList && (huf || header.objectType == OBJECT_GRID3D)) intoFolder(header.objectType, named);
  }
  // The file's object cards choose among the TINs or scatter sets only when the caller named no object;
  // the one current before the read is current again after it.
  const bool routed = !target.scalars && kind->current;
  EDataSetOwner* owner = routed ? fnGetDataSetOwner(header.objectType) : nullptr;
  const Guid active = owner ? owner->GetGuid() : Guid{};
  EProgress progress;
  const bool shown = length > BINARY_DATA_SET_IMPORT_PROGRESS_FILE_SIZE;
  if (shown) progress.Begin(("Reading binary data set file (" + fileName + ")").c_str());
  BinaryImport import(file.get(), fileName, header, length, named, routed ? kind : nullptr);
  const bool read = readCards(file.get(), fileName, header, length, import, shown ? &progress : nullptr);
  import.applyActiveSteps();
  progress.End();
  if (owner && active != Guid{}) owner->SelectByGuid(active);
  return read;
}
