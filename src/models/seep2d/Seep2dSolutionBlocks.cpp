/*
 * Parses the SEEP2D sections of ASCII and binary dataset files into datasets. Each format has a
 * class that lives for one call: run() loops over the cards, the card methods check the counts and
 * collect the steps in an ImportedDataSet, and buildDataSet turns the collection into a dataset of
 * the target. The build also follows a failed read, so the steps before the error survive. At the
 * end both classes store the sum of positive flow rates in spAnalysis(). The node count and, in
 * binary files, the name must come before the time steps.
 */
#include "models/seep2d/Seep2dSolutionBlocks.h"

#include <cctype>
#include <new>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "data/BinaryDatasetReader.h"
#include "data/DataSet.h"
#include "data/DataSetImport.h"
#include "data/DataSetImportBuild.h"
#include "data/DataSetList.h"
#include "models/seep2d/Seep2dSimulation.h"
#include "models/seep2d/Seep2dSolutionKinds.h"
#include "platform/MessageBoxes.h"

namespace {

enum : std::int32_t { kCardValues = 170, kCardCells = 180, kCardName = 190, kCardStep = 200, kCardEnd = 210 };
constexpr std::size_t kNameWidth = 40;

std::string upperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

void beep(int type, const std::string& text) {
  ouBeep();
  utMessage(type, text);
}

// A substring test, so "flowrate" is found in a padded or longer name as well; the case has to
// match.
bool isFlowrate(const std::string& name) { return name.find("flowrate") != std::string::npos; }

// Zero and negative values add nothing: 2.0, -1.5 and 3.0 add 5.0 to the total, which grows over
// the steps of the section.
void addPositive(const std::vector<float>& values, double& total) {
  for (float value : values)
    if (value > 0.0f) total += value;
}

// The dataset gathered so far into the target's lists, tagged with its kind; the list makes it active.
bool buildDataSet(ImportedDataSet& read, const DataSetImportTarget& target, int kind) {
  // A section without steps is no error; it just leaves no dataset.
  if (read.times.empty()) return true;
  ImportedActiveSteps chosen;
  if (!fniBuildImportedDataSet(read, target, chosen)) return false;
  if (functionrec* built = target.scalars->GetActive(false)) built->dataCode = kind;
  return true;
}

// Holds references to the path and the target, so both must outlive it; it is used as a temporary
// within one call.
class AsciiSection {
 public:
  AsciiSection(std::FILE* file, const std::string& path, const DataSetImportTarget& target)
      : file_(file), path_(path), target_(target) {}

  // True when the section failed.
  bool run(bool showProgress) {
    if (showProgress) {
      progress_.Begin(("Reading Ascii Dataset File (" + path_ + ")").c_str());
      // The section starts somewhere inside the file, so the position is put back after measuring
      // the size.
      const long position = std::ftell(file_);
      std::fseek(file_, 0, SEEK_END);
      size_ = std::ftell(file_);
      std::fseek(file_, position, SEEK_SET);
    }
    bool failed = false;
    try {
      failed = readCards();
      if (!buildDataSet(read_, target_, spSectionKindOfName(read_.name))) failed = true;
    } catch (const std::bad_alloc&) {
      // Running out of memory, unlike a bad card, leaves the try block: if it happens while
      // reading, the steps gathered so far are not built.
      utOutOfMemory("spReadSeep2DAsciiScalarFile");
      failed = true;
    }
    // The total is stored even after a failed read and then covers the completed steps; a dataset
    // of another name leaves the old total alone.
    if (isFlowrate(read_.name)) spAnalysis().totalFlowRate = total_;
    progress_.End();
    return failed;
  }

 private:
  int lineNumber() const { return ioGetLineNumber(file_); }
  std::string where() const { return " on line " + std::to_string(lineNumber()) + " of " + path_ + "."; }

  bool readLine(std::string& line) {
    if (!ioReadLine(line, file_)) return false;
    if (size_ > 0) progress_.Update(static_cast<double>(std::ftell(file_)) / static_cast<double>(size_));
    return true;
  }

  // True when the section failed; false once ENDDS or the end of the file is reached.
  bool readCards() {
    std::string line;
    while (readLine(line)) {
      std::string token;
      if (!ioReadToken(line, token) || token.empty()) continue;
      const std::string card = upperCase(token);
      if (card == "ND") {
        if (!values(line)) return true;
      } else if (card == "NAME") {
        if (!ioReadToken(line, read_.name) || read_.name.empty()) {
          utMessage(MSG_ERROR, "No name given after NAME card" + where());
          return true;
        }
      } else if (card == "TS") {
        if (!step(line)) return true;
      } else if (card == "ENDDS") {
        return false;
      }
    }
    return false;
  }

  // False stops the section. The count must equal the target's, so step() reserves no more room
  // than the mesh needs, whatever number the file holds.
  bool values(std::string& rest) {
    if (!ioReadInt(rest, nd_) || nd_ < 1) {
      beep(MSG_WARNING, "Number of Data points (ND) not defined" + where());
      return false;
    }
    if (nd_ == target_.nd) return true;
    beep(MSG_WARNING, path_ + " is not compatible with corresponding object.  Number of data values is not correct on line " +
                          std::to_string(lineNumber()) + ".");
    return false;
  }

  bool error(int line, const char* what) {
    beep(MSG_ERROR, "Error reading dataset file on line " + std::to_string(line) + " (" + what + ")");
    return false;
  }

  // Reads one step: the flag and the time on the TS line, then nd_ lines with one value each. The
  // step is stored once it is complete, so an error halfway adds nothing to read_ or total_.
  bool step(std::string& rest) {
    // Values without a count cannot be told from the cards after them.
    if (nd_ < 1) return error(lineNumber(), "syntax error");
    int flag = 0;
    ioReadInt(rest, flag);
    double time = 0.0;
    if (!ioReadDouble(rest, time)) {
      // A missing time is just a warning, and the step is kept at time 0.
      beep(MSG_WARNING, "Warning: No time defined for time step on line " + std::to_string(lineNumber()));
      time = 0.0;
    }
    std::vector<float> values;
    values.reserve(static_cast<std::size_t>(nd_));
    std::string text;
    for (int i = 0; i < nd_; ++i) {
      if (!readLine(text)) return error(lineNumber() + 1, "premature end of file");
      double value = 0.0;
      if (!ioReadDouble(text, value)) return error(lineNumber(), "syntax error");
      values.push_back(fniLimitedValue(value));
    }
    if (isFlowrate(read_.name)) addPositive(values, total_);
    read_.times.push_back(time);
    // The lists of read_ run in parallel, so a step without flags or kriging data still adds an
    // empty entry to both.
    read_.flags.emplace_back();
    read_.kriging.emplace_back();
    read_.scalars.push_back(std::move(values));
    return true;
  }

  std::FILE* file_;
  const std::string& path_;
  const DataSetImportTarget& target_;
  ImportedDataSet read_;
  int nd_ = 0;
  double total_ = 0.0;
  EProgress progress_;
  long size_ = 0;  // 0 without progress
};

class BinarySection {
 public:
  BinarySection(std::FILE* file, const std::string& path, const BinaryDatasetHeader& header,
                const DataSetImportTarget& target)
      : file_(file), path_(path), header_(header), target_(target) {}

  bool run(std::int64_t length) {
    bool failed = false;
    try {
      failed = readCards(length);
      if (named_ && !buildDataSet(read_, target_, spSectionKindOfName(read_.name))) failed = true;
    } catch (const std::bad_alloc&) {
      // The values' room could not be made: the section fails, under this routine's name.
      utOutOfMemory("spReadSeep2DBinaryScalarFile");
      failed = true;
    }
    if (isFlowrate(read_.name)) spAnalysis().totalFlowRate = total_;
    return failed;
  }

 private:
  bool readInt(std::int32_t& value, const char* what) {
    if (daReadInt32(file_, header_.swapped, value)) return true;
    utMessage(MSG_ERROR, std::string("Error reading from binary file (") + what + ")");
    return false;
  }

  // True when the section failed. The marker after card 145 comes first, the one after 210 is the
  // caller's.
  bool readCards(std::int64_t length) {
    if (header_.markers && !daSkipMarker(file_)) return true;
    while (ftello(file_) < length) {
      // With markers, a record has one before and one after its content; leaving either unread
      // would shift the next read away from the card number.
      if (header_.markers && !daSkipMarker(file_)) return true;
      std::int32_t card = 0;
      if (!readInt(card, "card")) return true;
      if (card == kCardEnd) return false;
      if (!act(card)) return true;
      if (header_.markers && !daSkipMarker(file_)) return true;
    }
    return false;
  }

  // True lets readCards go on, the reverse of readCards' own result, where true means failure.
  bool act(std::int32_t card) {
    switch (card) {
      case kCardValues: return values();
      case kCardCells: return cells();
      case kCardName: return name();
      case kCardStep: return step();
      default: return true;
    }
  }

  bool confined() const { return spAnalysis().modelType == SEEP_CONFINED; }

  bool values() {
    if (!readInt(nd_, "numdataread")) return false;
    if (nd_ == target_.nd) return true;
    utMessage(MSG_WARNING, "Number of nodes in dataset binary file " + path_ + " (" + std::to_string(nd_) +
                               ") does not match the number of nodes required for current object (" +
                               std::to_string(target_.nd) + ").");
    // Fewer nodes than the mesh has, say 480 against 500, in a confined model adds the hint about
    // dry nodes; the section fails either way.
    if (confined() && nd_ < target_.nd)
      utMessage(MSG_WARNING, std::string("Number of nodes in solution does not match mesh.  Nodes may have gone ") +
                                 "dry. Try changing the analysis option to unconfined.");
    return false;
  }

  bool cells() {
    if (!readInt(nc_, "numcellsread")) return false;
    if (nc_ == target_.nc) return true;
    if (confined() && nc_ < target_.nc)
      utMessage(MSG_WARNING, std::string("Number of elements in solution does not match mesh.  Elements may have ") +
                                 "gone dry. Try changing the analysis option to unconfined.");
    return false;
  }

  bool name() {
    std::string text(kNameWidth, '\0');
    if (std::fread(text.data(), 1, kNameWidth, file_) != kNameWidth) {
      beep(MSG_ERROR, "Error reading from binary file (functionname)");
      return false;
    }
    // Reduced to two fixed names, so the field's padding is gone and the exact comparison in
    // spSolutionKindOfName finds kind 2 or 1.
    read_.name = isFlowrate(text) ? "flowrate" : "flowline";
    named_ = true;
    return true;
  }

  // Steps need the counts checked first: a step before them is refused.
  bool step() {
    // nd_ starts at 0, so for a mesh with nodes this also catches a step that comes before card
    // 170.
    if (!named_ || nd_ != target_.nd) {
      utMessage(MSG_ERROR, "Error reading from binary file (timestep)");
      return false;
    }
    double time = 0.0;
    std::vector<float> values;
    std::vector<unsigned char> flags;
    if (!daReadBinaryScalarTimestepAsFloat(file_, header_, target_.nd, target_.nc, time, values, flags)) return false;
    if (isFlowrate(read_.name)) addPositive(values, total_);
    read_.times.push_back(time);
    read_.flags.push_back(std::move(flags));
    read_.kriging.emplace_back();
    read_.scalars.push_back(std::move(values));
    return true;
  }

  std::FILE* file_;
  const std::string& path_;
  const BinaryDatasetHeader& header_;
  const DataSetImportTarget& target_;
  ImportedDataSet read_;
  bool named_ = false;
  std::int32_t nd_ = 0, nc_ = 0;
  double total_ = 0.0;
};

}  // namespace

bool spReadSeep2DAsciiScalarFile(std::FILE* file, const std::string& path, bool showProgress, int& line,
                                 const DataSetImportTarget& target) {
  // The caller's line count goes into the stream's counter and comes back after the section, so
  // the messages name lines of the whole file.
  ioSetLineNumber(file, line);
  const bool failed = AsciiSection(file, path, target).run(showProgress);
  line = ioGetLineNumber(file);
  return failed;
}

bool spReadSeep2DBinaryScalarFile(std::FILE* file, const std::string& path, const BinaryDatasetHeader& header,
                                  std::int64_t length, const DataSetImportTarget& target) {
  return BinarySection(file, path, header, target).run(length);
}

void spInstallSolutionSectionReaders() {
  // The section functions return true on failure and the installed callbacks true on success,
  // hence the negation.
  fnSetSeepSectionReader([](std::FILE* file, const std::string& path, int& line, const DataSetImportTarget& target) {
    return !spReadSeep2DAsciiScalarFile(file, path, false, line, target);
  });
  fnSetSeepBinarySectionReader([](std::FILE* file, const std::string& path, const BinaryDatasetHeader& header,
                                  std::int64_t length, const DataSetImportTarget& target) {
    return !spReadSeep2DBinaryScalarFile(file, path, header, length, target);
  });
}
