#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/GuidText.h"
#include "data/DataSetImport.h"
#include "data/DataSetImportBuild.h"
#include "data/OpenFile.h"
#include "data/RefTime.h"
#include "base/text/PathParts.h"

namespace {

// ACTTS and MAPTS times are written with every digit: matched within 2^-52.
constexpr double STEP_TIME_TOLERANCE = 2.220446049250313e-16;

// The cards of one ASCII dataset file, read line by line.
class AsciiImport {
 public:
  AsciiImport(std::FILE* file, std::string fileName, const DataSetImportTarget& target)
      : file_(file), fileName_(std::move(fileName)), target_(target) {}

  bool run() {
    const bool read = readCards();
    chosen_.Apply();
    if (read && !foundDataSet_) fniReportNoDataSet(fileName_);
    return read && foundDataSet_;
  }

 private:
  bool readCards() {
    std::string line;
    while (ioReadLine(line, file_)) {
      std::string card;
      if (!ioReadToken(line, card) || card.empty()) continue;
      if (!act(card, line)) return false;
    }
    return !inDataSet_ || endDataSet();
  }

  bool fail(const std::string& line) {
    utMessage(MSG_ERROR, "Cannot read line containing \"" + line + "\" in " + fileName_ + ".");
    return false;
  }

  bool act(const std::string& card, std::string& rest) {
    const std::string line = card + " " + rest;
    if (card == "BEGSCL" || card == "BEGVEC") {
      current_ = ImportedDataSet{};
      current_.timeTolerance = STEP_TIME_TOLERANCE;
      current_.vector = card == "BEGVEC";
      current_.refTime = refTime_;
      inDataSet_ = foundDataSet_ = true;
    } else if (card == "REFTIME") {
      if (!fnReadDataSetRefTime(rest, refTime_)) return fail(line);
      current_.refTime = refTime_;
    } else if (card == "VECTYPE") {
      if (!ioReadInt(rest, current_.headerTag)) return fail(line);
    } else if (card == "ND" || card == "NC") {
      int value = 0;
      if (!ioReadInt(rest, value)) return fail(line);
      const int expected = card == "ND" ? target_.nd : target_.nc;
      if (value != expected) {
        fniReportSizeMismatch(fileName_, value, expected);
        return false;
      }
    } else if (card == "NAME") {
      if (!ioReadToken(rest, current_.name)) return fail(line);
    } else if (card == "ACTTS" || card == "MAPTS") {
      double time = 0.0;
      if (!ioReadDouble(rest, time)) return fail(line);
      (card == "ACTTS" ? current_.activeTime : current_.mappedTime) = time;
    } else if (card == "TS") {
      return step(rest, line);
    } else if (card == "ENDDS") {
      return endDataSet();
    }
    return true;  // DATASET, OBJTYPE, OBJID, OBJGUID and cards of other objects
  }

  bool step(std::string& rest, const std::string& line) {
    int hasFlags = 0;
    double time = 0.0;
    if (!ioReadInt(rest, hasFlags) || !ioReadDouble(rest, time)) return fail(line);
    std::vector<unsigned char> flags;
    std::string text;
    for (int i = 0; hasFlags && i < target_.nc; ++i) {
      unsigned char flag = 0;
      if (!ioReadLine(text, file_) || !ioReadFlag(text, flag)) return fail(text);
      flags.push_back(flag);
    }
    std::vector<float> scalars;
    std::vector<EVector3f> vectors;
    for (int i = 0; i < target_.nd; ++i) {
      EVector3f v;
      if (!ioReadLine(text, file_) || !ioReadFloat(text, v.x)) return fail(text);
      if (current_.vector && (!ioReadFloat(text, v.y) || !ioReadFloat(text, v.z))) return fail(text);
      if (current_.vector) {
        vectors.push_back(v);
      } else {
        scalars.push_back(v.x);
      }
    }
    current_.times.push_back(time);
    current_.flags.push_back(std::move(flags));
    if (current_.vector) {
      current_.vectors.push_back(std::move(vectors));
    } else {
      current_.scalars.push_back(std::move(scalars));
    }
    return true;
  }

  bool endDataSet() {
    inDataSet_ = false;
    return current_.times.empty() || fniBuildImportedDataSet(current_, target_, chosen_);
  }

  std::FILE* file_;
  std::string fileName_;
  const DataSetImportTarget& target_;
  ImportedDataSet current_;
  ImportedActiveSteps chosen_;
  bool inDataSet_ = false;
  bool foundDataSet_ = false;
  double refTime_ = DATASET_NONE;
};

}  // namespace

bool fnReadAsciiDataSetFile(const std::string& path, const DataSetImportTarget& target) {
  FilePtr file = openFile(path, "rb");
  if (!file) {
    utMessage(MSG_ERROR, "Could not open file " + ouGetFileName(path) + ".");
    return false;
  }
  ioSetLineNumber(file.get(), 0);
  return AsciiImport(file.get(), ouGetFileName(path), target).run();
}
