/*
 * Reads a text dataset line by line into an in-memory record, then has the shared import code
 * build the dataset from it for the current module's object. The constructor looks up that object
 * first, because the ND card is checked against its number of values. ND has to come before the
 * first TS, since it tells how many lines a step takes, and a STAT card acts on the steps after
 * it. A failing line ends the reading, but the steps completed before it are still built. The
 * scalar and vector entry points share one reader and differ in a single flag.
 */
#include "io/datafiles/dataset/OlderAsciiFiles.h"

#include <filesystem>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "core/shell/CurrentModule.h"
#include "data/DataSetImportBuild.h"
#include "data/DataSetOwner.h"
#include "data/RefTime.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeServices.h"
#include "io/project/groups/DatasetsChangedFlags.h"
#include "platform/MessageBoxes.h"

namespace {

// The binary object type of the current module's object; 0 for a module without one.
int currentObjectType() {
  // The TIN is translated by hand because its module number and object type differ. From the 2D
  // mesh to the 3D scatter module the number itself is returned as the object type, which relies
  // on the two numberings agreeing over that range.
  const int module = tnGetCurrentModule();
  if (module == MODULE_TIN) return OBJECT_TIN;
  return module >= MODULE_2DMESH && module <= MODULE_3DSCAT ? module : 0;
}

// Files this long show how far the reading has got.
constexpr long kProgressFileSize = 30001;

// With position 0, rfind can match at the start of the line alone, so the rest is not searched.
// The match is case-sensitive, and a line shorter than the card gives false.
bool startsWith(const std::string& line, const char* card) { return line.rfind(card, 0) == 0; }

class OlderAsciiReader {
 public:
  OlderAsciiReader(std::FILE* file, const std::string& fileName, ETreeItem* item, bool vector)
      : file_(file), fileName_(fileName), kind_(vector ? "vector" : "scalar") {
    target_.parent = item;
    target_.makeNode = pool_.Maker();
    target_.moduleItem = ptGetModuleRoot;
    // Has to run before nc is set, which copies the nd found for the object.
    fniFindImportTarget(currentObjectType(), target_);
    // These files hold one activity entry per value.
    target_.nc = target_.nd;
    read_.vector = vector;
    read_.vectorRangeOverActive = true;
    // Drops the folder and the last extension: "run/depth.old.dat" gives "depth.old".
    read_.name = std::filesystem::path(fileName).stem().string();
  }

  bool Read() {
    // Line() builds the line numbers of the messages from this count, so a negative one is set to
    // 0 before the first line is read.
    if (ioGetLineNumber(file_) < 0) ioSetLineNumber(file_, 0);
    std::fseek(file_, 0, SEEK_END);
    fileSize_ = std::ftell(file_);
    std::rewind(file_);
    if (fileSize_ >= kProgressFileSize)
      progress_.Begin(("Reading Ascii " + kind_ + " file (" + fileName_ + ")").c_str());
    const bool completed = ReadLines();
    progress_.End();
    // An ND mismatch or a bad line has already given its own message, so this one is kept for a
    // file that was read to its end with a matching ND and still held no step.
    if (completed && sizeMatched_ && read_.times.empty()) {
      utMessage(MSG_ERROR, "Error reading " + kind_ + " file.  No time steps defined or TS card not encountered.");
      return false;
    }
    ImportedActiveSteps chosen;
    // With no step there is nothing to build, and that counts as success here. After a failed line
    // the earlier steps are built all the same, and the result is false through completed.
    const bool built = read_.times.empty() || fniBuildImportedDataSet(read_, target_, chosen);
    if (built && !read_.times.empty())
      daSetDatasetsChangedFlags(target_.moduleKind, target_.scalars->secondActive() != nullptr, true);
    return completed && built;
  }

 private:
  bool ReadLines() {
    std::string line;
    // ReadStep consumes the activity and value lines itself, so this loop sees what stands between
    // steps. A line that starts with none of the cards is skipped.
    while (ioReadLine(line, file_)) {
      if (startsWith(line, "ND")) {
        if (!ReadSize(line.substr(2))) return false;
      } else if (startsWith(line, "STAT")) {
        std::string rest = line.substr(4);
        ioReadInt(rest, stat_);
      } else if (startsWith(line, "REFTIME")) {
        std::string rest = line.substr(7);
        fnReadDataSetRefTime(rest, read_.refTime);
      } else if (startsWith(line, "TS")) {
        if (!ReadStep(line.substr(2))) return false;
      }
    }
    return true;
  }

  bool ReadSize(std::string rest) {
    ioReadInt(rest, nd_);
    if (nd_ == target_.nd) {
      sizeMatched_ = true;
      return true;
    }
    Warn(std::string(read_.vector ? "Vector" : "Scalar") + " function file is not compatible with current object.");
    return false;
  }

  // Collects the step in local arrays and appends them once the last line has been read. The
  // arrays of read_ therefore stay equally long, one entry per step, and a step that breaks off
  // leaves no trace.
  bool ReadStep(std::string rest) {
    if (nd_ < 1) {
      Warn("Number of Data points (ND) not defined in " + kind_ + " file");
      return false;
    }
    double time = 0.0;
    if (!ioReadDouble(rest, time)) Warn("Warning: No time defined for time step on line " + Line(0));
    std::vector<unsigned char> flags;
    std::string text;
    // With ND 3 and a nonzero STAT, three flag lines come before the three value lines. With STAT
    // 0 the loop does not run and the step gets an empty flag array.
    for (int i = 0; stat_ && i < nd_; ++i) {
      unsigned char flag = 0;
      if (!ioReadLine(text, file_)) return LineError(true);
      if (!ioReadFlag(text, flag)) return LineError(false);
      flags.push_back(flag);
    }
    std::vector<float> scalars;
    std::vector<EVector3f> vectors;
    for (int i = 0; i < nd_; ++i) {
      if (!ioReadLine(text, file_)) return LineError(true);
      double x = 0.0, y = 0.0, z = 0.0;
      if (!ioReadDouble(text, x) || (read_.vector && (!ioReadDouble(text, y) || !ioReadDouble(text, z))))
        return LineError(false);
      if (read_.vector) {
        vectors.push_back({fniLimitedValue(x), fniLimitedValue(y), fniLimitedValue(z)});
      } else {
        scalars.push_back(fniLimitedValue(x));
      }
      if (fileSize_ >= kProgressFileSize)
        progress_.Update(static_cast<double>(std::ftell(file_)) / static_cast<double>(fileSize_));
    }
    read_.times.push_back(time);
    read_.flags.push_back(std::move(flags));
    if (read_.vector) {
      read_.vectors.push_back(std::move(vectors));
    } else {
      read_.scalars.push_back(std::move(scalars));
    }
    return true;
  }

  std::string Line(int ahead) const { return std::to_string(ioGetLineNumber(file_) + ahead); }

  // A missing line is the one after the last line read.
  bool LineError(bool endOfFile) {
    ouBeep();
    utMessage(MSG_ERROR, "Error reading " + kind_ + " file on line " + Line(endOfFile ? 1 : 0) +
                             (endOfFile ? " (premature end of file)" : " (syntax error)"));
    return false;
  }

  static void Warn(const std::string& text) {
    ouBeep();
    utMessage(MSG_WARNING, text);
  }

  std::FILE* file_;
  std::string fileName_;
  std::string kind_;
  EProgress progress_;
  long fileSize_ = 0;
  // Declared before target_, so it is destroyed after it and outlives the node maker that target_
  // holds.
  EDataSetNodePool pool_;
  DataSetImportTarget target_;
  ImportedDataSet read_;
  int nd_ = 0;
  int stat_ = 0;
  bool sizeMatched_ = false;
};

}  // namespace

bool daReadAsciiScalarFile(std::FILE* file, const std::string& fileName, ETreeItem* item) {
  return OlderAsciiReader(file, fileName, item, false).Read();
}

bool daReadAsciiVectorFile(std::FILE* file, const std::string& fileName, ETreeItem* item) {
  return OlderAsciiReader(file, fileName, item, true).Read();
}
