#include <array>
#include <cctype>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "base/text/GuidText.h"
#include "base/text/PathParts.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSetImport.h"
#include "data/DataSetImportBuild.h"
#include "data/DataSetOwner.h"
#include "data/DatasetFileKriging.h"
#include "data/OpenFile.h"
#include "data/RefTime.h"
#include "platform/MessageBoxes.h"

namespace {

SeepSectionReader& seepReader() {
  static SeepSectionReader registered;
  return registered;
}

// Files this long show how far the reading has got.
constexpr long PROGRESS_FILE_SIZE = 30001;

// The objects that a file names among several: the active one of each is kept across the read.
constexpr int kNamedObjectTypes[] = {OBJECT_TIN, OBJECT_SCAT2D, OBJECT_SCAT3D};

// ACTTS and MAPTS times are written with every digit: matched within 2^-52.
constexpr double STEP_TIME_TOLERANCE = 2.220446049250313e-16;

// The object kinds of OBJTYPE, compared as written: lower case, "MESH1D" besides. objects names the object
// in the refusal "<kind> datasets in file may not be imported because <objects> ..."; TINs and scatter
// sets are many and named by the dataset's object card, the others one each.
struct ObjectKind {
  const char* word;
  int objectType;
  const char* kind;
  const char* objects;
  bool named;
};
constexpr ObjectKind kObjectKinds[] = {
    {"tin", OBJECT_TIN, "TIN", "tins do not exist", true},
    {"mesh1d", OBJECT_MESH1D, "", "", false},
    {"MESH1D", OBJECT_MESH1D, "", "", false},
    {"mesh2d", OBJECT_MESH2D, "2D mesh", "a 2D mesh does not exist", false},
    {"mesh3d", OBJECT_MESH3D, "3D mesh", "a 3D mesh does not exist", false},
    {"grid2d", OBJECT_GRID2D, "2D grid", "a 2D grid does not exist", false},
    {"grid3d", OBJECT_GRID3D, "3D grid", "a 3D grid does not exist", false},
    {"scat2d", OBJECT_SCAT2D, "2D scatterdata", "2D scatterdata does not exist", true},
    {"scat3d", OBJECT_SCAT3D, "3D scatterdata", "3D scatterdata does not exist", true},
};

const ObjectKind* findObjectKind(const std::string& word) {
  for (const ObjectKind& kind : kObjectKinds)
    if (word == kind.word) return &kind;
  return nullptr;
}

// What the refusal of a dataset whose object card names another object calls the objects.
std::string namedObjects(int objectType) {
  return objectType == OBJECT_TIN ? "tins" : objectType == OBJECT_SCAT2D ? "2D scatterdata" : "3D scatterdata";
}

std::string upperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

void beep(int type, const std::string& text) {
  ouBeep();
  utMessage(type, text);
}

// The cards of one ASCII dataset file, read line by line. A stop keeps the datasets read: the one being
// read keeps the steps read before the line that stopped it.
class AsciiImport {
 public:
  AsciiImport(std::FILE* file, std::string fileName, const DataSetImportTarget& target)
      : file_(file), fileName_(std::move(fileName)), target_(target), givenParent_(target.parent),
        findTarget_(!target.scalars), known_(target.scalars != nullptr) {}

  bool run(long fileSize) {
    EWaitCursor wait;
    wait.Begin();
    fileSize_ = fileSize;
    if (fileSize >= PROGRESS_FILE_SIZE) progress_.Begin(("Reading Ascii dataset file (" + fileName_ + ")").c_str());
    std::vector<std::pair<EDataSetOwner*, Guid>> active;
    for (int type : kNamedObjectTypes)
      if (EDataSetOwner* owner = fnGetDataSetOwner(type)) active.emplace_back(owner, owner->GetGuid());
    const bool read = readCards();
    const bool built = !inDataSet_ || endDataSet();
    chosen_.Apply();
    for (auto& [owner, guid] : active)
      if (guid != Guid{}) owner->SelectByGuid(guid);
    progress_.End();
    if (read && !foundDataSet_) fniReportNoDataSet(fileName_);
    return read && built && foundDataSet_;
  }

 private:
  bool readCards() {
    std::string line;
    while (readLine(line)) {
      std::string token;
      if (!ioReadToken(line, token) || token.empty()) continue;
      // Lines of values begin with no letter.
      if (!std::isalpha(static_cast<unsigned char>(token[0]))) continue;
      const std::string card = upperCase(token);
      // While the object is not known its datasets' cards are passed over.
      if (!known_ && !actsWithoutTarget(card)) continue;
      if (!act(card, line)) return false;
    }
    return true;
  }

  // Counts what was read for the progress display.
  bool readLine(std::string& line) {
    if (!ioReadLine(line, file_)) return false;
    bytesRead_ += static_cast<long>(line.size()) + 1;
    return true;
  }

  void showProgress() { progress_.Update(static_cast<double>(bytesRead_) / static_cast<double>(fileSize_)); }

  static bool actsWithoutTarget(const std::string& card) {
    for (const char* any : {"DATASET", "OBJTYPE", "BEGSCL", "BEGVEC", "VECTYPE", "OBJGUID", "OBJID", "REFTIME",
                            "BEGVAR", "ACTTS", "MAPTS", "ENDDS", "BEGSEEP"})
      if (card == any) return true;
    return false;
  }

  int lineNumber() const { return ioGetLineNumber(file_); }
  std::string onLine() const { return " on line " + std::to_string(lineNumber()) + " of " + fileName_ + "."; }

  bool act(const std::string& card, std::string& rest) {
    if (card == "DATASET" || card == "OBJTYPE") return card == "DATASET" || objectType(rest);
    if (card == "BEGSCL" || card == "BEGVEC") return beginDataSet(card == "BEGVEC");
    if (card == "VECTYPE") {
      if (!ioReadInt(rest, current_.headerTag)) utMessage(MSG_ERROR, "No vectype found" + onLine());
      current_.headerTag = current_.headerTag != 0 ? 1 : 0;
      return true;
    }
    if (card == "OBJID") {
      if (!ioReadInt(rest, objectId_)) {
        utMessage(MSG_ERROR, "No ID found" + onLine());
      } else if (namedTarget()) {
        // Older files name the object by the id its card file gave it.
        const EDataSetOwner* owner = fnGetDataSetOwner(kind_->objectType);
        findNamedObject(owner ? owner->GuidOfId(objectId_) : Guid{});
      }
      return true;
    }
    if (card == "OBJGUID") {
      std::string guid;
      if (!ioReadToken(rest, guid)) {
        utMessage(MSG_ERROR, "No GUID found" + onLine());
      } else if (namedTarget()) {
        findNamedObject(utParseGuid(guid));
      }
      return true;
    }
    if (card == "REFTIME") {
      if (!fnReadDataSetRefTime(rest, refTime_)) return fail("syntax error");
      current_.refTime = refTime_;
      return true;
    }
    if (card == "ACTTS" || card == "MAPTS") {
      double time = 0.0;
      if (!ioReadDouble(rest, time)) return fail("syntax error");
      (card == "ACTTS" ? current_.activeTime : current_.mappedTime) = time;
      return true;
    }
    if (card == "ND" || card == "NC") return size(card == "ND", rest);
    if (card == "NAME") {
      if (ioReadToken(rest, current_.name)) return true;
      utMessage(MSG_ERROR, "No name given after NAME card" + onLine());
      return false;
    }
    if (card == "TS") return step(rest);
    if (card == "SEARCH" || card == "ZONE") return search(rest);
    if (card == "BEGVAR") return variograms();
    if (card == "ENDDS") return endDataSet();
    if (card == "BEGSEEP") return seepSection();
    utMessage(MSG_ERROR, "Unknown card " + card + onLine());
    return false;
  }

  bool objectType(std::string& rest) {
    std::string word;
    if (!ioReadToken(rest, word)) {
      utMessage(MSG_WARNING, "No Object type defined" + onLine());
      return false;
    }
    kind_ = findObjectKind(word);
    if (!kind_) {
      utMessage(MSG_ERROR, "Unknown object type (" + word + ") given in " + fileName_ + ".");
      return false;
    }
    if (!findTarget_) return true;
    if (!fniFindImportTarget(kind_->objectType, target_)) {
      // Without a 1D mesh the file's datasets are passed over.
      if (kind_->objectType == OBJECT_MESH1D) return true;
      utMessage(MSG_ERROR, std::string(kind_->kind) + " datasets in file may not be imported because " + kind_->objects +
                               " in KVX at this time.");
      return false;
    }
    known_ = !kind_->named;
    return true;
  }

  // The dataset names its TIN or scatter set by id or GUID.
  bool namedTarget() const { return findTarget_ && kind_ && kind_->named && !known_; }

  // The first TIN or scatter set of the kind with the GUID becomes the active one and the target.
  void findNamedObject(const Guid& guid) {
    EDataSetOwner* owner = fnGetDataSetOwner(kind_->objectType);
    if (guid != Guid{} && owner && owner->SelectByGuid(guid)) {
      target_.parent = givenParent_;
      known_ = fniFindImportTarget(kind_->objectType, target_);
      if (known_) return;
    }
    utMessage(MSG_ERROR, "ID of dataset does not correspond with current " + namedObjects(kind_->objectType) + ".");
  }

  bool beginDataSet(bool vector) {
    bool built = true;
    if (inDataSet_) {
      utMessage(MSG_WARNING, "No end to dataset" + onLine());
      built = endDataSet();
    }
    // VECTYPE, ACTTS and MAPTS given between datasets belong to the dataset that follows.
    ImportedDataSet next;
    next.headerTag = current_.headerTag;
    next.activeTime = current_.activeTime;
    next.mappedTime = current_.mappedTime;
    current_ = std::move(next);
    current_.timeTolerance = STEP_TIME_TOLERANCE;
    current_.vector = vector;
    // As for scalars, a vector step's range leaves out its inactive values.
    current_.vectorRangeOverActive = true;
    current_.refTime = refTime_;
    inDataSet_ = foundDataSet_ = true;
    return built;
  }

  bool size(bool values, std::string& rest) {
    int value = 0;
    if (!ioReadInt(rest, value) || value < 1) {
      beep(MSG_WARNING, std::string(values ? "Number of Data points (ND)" : "Number of cells (NC)") +
                            " not defined" + onLine());
      return false;
    }
    if (value == (values ? target_.nd : target_.nc)) return true;
    beep(MSG_WARNING, fileName_ + " is not compatible with corresponding object. (" + std::to_string(objectId_) +
                          ")  Number of data values is not correct on line " + std::to_string(lineNumber()) + ".");
    return false;
  }

  // A missing or unreadable line of a step's activity or values.
  bool stepLineError(bool endOfFile) {
    const bool vector = current_.vector;
    const char* what = endOfFile ? (vector ? "premature en d of file" : "premature end of file")
                                 : (vector ? "syntax err or" : "syntax error");
    // A missing line is the one after the last line read.
    const int line = endOfFile ? lineNumber() + 1 : lineNumber();
    beep(MSG_ERROR, "Error reading dataset file on line " + std::to_string(line) + " (" + what + ")");
    return false;
  }

  bool fail(const char* what) {
    beep(MSG_ERROR, "Error reading dataset file on line " + std::to_string(lineNumber()) + " (" + what + ")");
    return false;
  }

  bool step(std::string& rest) {
    int hasFlags = 0;
    ioReadInt(rest, hasFlags);
    double time = 0.0;
    if (!ioReadDouble(rest, time)) {
      beep(MSG_WARNING, "Warning: No time defined for time step on line " + std::to_string(lineNumber()));
      time = 0.0;
    }
    std::vector<unsigned char> flags;
    std::string text;
    for (int i = 0; hasFlags && i < target_.nc; ++i) {
      unsigned char flag = 0;
      if (!readLine(text)) return stepLineError(true);
      if (!ioReadFlag(text, flag)) return stepLineError(false);
      flags.push_back(flag);
    }
    std::vector<float> scalars;
    std::vector<EVector3f> vectors;
    for (int i = 0; i < target_.nd; ++i) {
      if (!readLine(text)) return stepLineError(true);
      double x = 0.0, y = 0.0, z = 0.0;
      if (!ioReadDouble(text, x)) return stepLineError(false);
      if (current_.vector && (!ioReadDouble(text, y) || !ioReadDouble(text, z))) return stepLineError(false);
      if (current_.vector) {
        vectors.push_back({fniLimitedValue(x), fniLimitedValue(y), fniLimitedValue(z)});
      } else {
        scalars.push_back(fniLimitedValue(x));
      }
      showProgress();
    }
    current_.times.push_back(time);
    current_.flags.push_back(std::move(flags));
    current_.kriging.emplace_back();
    if (current_.vector) {
      current_.vectors.push_back(std::move(vectors));
    } else {
      current_.scalars.push_back(std::move(scalars));
    }
    return true;
  }

  bool hasStep() const { return inDataSet_ && !current_.kriging.empty(); }

  void warnNoStep(const char* card) const {
    utMessage(MSG_WARNING, std::string("No time step for the kriging options of the ") + card + " card" + onLine() +
                               "  They were skipped.");
  }

  bool search(std::string& rest) {
    if (!hasStep()) {
      warnNoStep("SEARCH");
      return true;
    }
    std::array<double, 6> values{};
    for (double& value : values)
      if (!ioReadDouble(rest, value)) return fail("syntax error");
    const auto& setSearch = fnGetDatasetFileKrigingHooks().setSearch;
    if (setSearch) current_.kriging.back() = setSearch(current_.kriging.back(), values);
    return true;
  }

  // The section is read through even where no step or no kriging module can keep it. A dataset whose
  // object is not known is passed over whole, its sections without a word.
  bool variograms() {
    if (!known_) return skipVariogramSection();
    const auto& readAscii = fnGetDatasetFileKrigingHooks().readAscii;
    const bool keep = hasStep();
    if (!keep) warnNoStep("BEGVAR");
    if (!readAscii) return skipVariogramSection();
    int line = lineNumber();
    std::shared_ptr<EKrigingData> record = readAscii(file_, fileName_, line, keep ? current_.kriging.back() : nullptr);
    if (keep) current_.kriging.back() = std::move(record);
    return true;
  }

  bool skipVariogramSection() {
    std::string text, token;
    while (readLine(text))
      if (ioReadToken(text, token) && upperCase(token) == "ENDVAR") break;
    return true;
  }

  // The section belongs to the SEEP2D interface; without it the rest of the file is passed over.
  bool seepSection() {
    int line = lineNumber();
    if (seepReader()) {
      const bool read = seepReader()(file_, fileName_, line, target_);
      ioSetLineNumber(file_, line);
      // The section's dataset counts as one found, so a file of SEEP2D sections alone is no empty file.
      foundDataSet_ = foundDataSet_ || read;
      return read;
    }
    utMessage(MSG_WARNING, "No SEEP2D reader for the section" + onLine() + "  It was passed over.");
    std::string text;
    while (readLine(text)) {
    }
    return true;
  }

  bool endDataSet() {
    inDataSet_ = false;
    const bool made = known_ && !current_.times.empty();
    // A dataset read joins the object's datasets without taking the place of the one shown.
    if (made) {
      chosen_.KeepActiveOf(target_.scalars);
      chosen_.KeepActiveOf(target_.vectors);
    }
    const bool built = !made || fniBuildImportedDataSet(current_, target_, chosen_);
    if (made && built)
      fniFollowBuiltDataSet(chosen_, kind_ ? kind_->objectType : fnGetBinaryObjectType(target_.moduleKind),
                            target_.scalars);
    // The next dataset's object card names its own TIN or scatter set.
    if (findTarget_ && kind_ && kind_->named) known_ = false;
    current_.headerTag = 0;
    current_.activeTime.reset();
    current_.mappedTime.reset();
    return built;
  }

  std::FILE* file_;
  std::string fileName_;
  DataSetImportTarget target_;
  ETreeItem* givenParent_;
  bool findTarget_;  // the object is the one the file names
  bool known_;       // the object whose datasets are being read is known
  const ObjectKind* kind_ = nullptr;
  ImportedDataSet current_;
  ImportedActiveSteps chosen_;
  bool inDataSet_ = false;
  bool foundDataSet_ = false;
  double refTime_ = DATASET_NONE;
  int objectId_ = 0;  // OBJID's, named when the sizes do not fit
  EProgress progress_;
  long fileSize_ = 0;
  long bytesRead_ = 0;
};

}  // namespace

void fnSetSeepSectionReader(SeepSectionReader reader) {
  seepReader() = std::move(reader);
}

bool daReadAsciiDatasetFile(const std::string& path, const DataSetImportTarget& target) {
  FilePtr file = openFile(path, "rb");
  if (!file) {
    utMessage(MSG_ERROR, "Could not open file " + ouGetFileName(path) + ".");
    return false;
  }
  std::fseek(file.get(), 0, SEEK_END);
  const long size = std::ftell(file.get());
  std::rewind(file.get());
  ioSetLineNumber(file.get(), 0);
  return AsciiImport(file.get(), ouGetFileName(path), target).run(size);
}
