/*
 * Reads a MODPATH name file entry by entry and puts what it finds into the current MODFLOW and
 * MODPATH records. The main and time entries lead to further files whose failure ends the import,
 * while the budget and head entries only set output details. The main data file is read strictly
 * in sequence: MainDataReader holds one current line whose fields are used up from the front, and
 * arrays are read from the same FILE in between. A field that does not read throws ReadFailure,
 * which mfImportMainDataFile turns into one report. The grid must exist beforehand, because its
 * dimensions decide how many values are read.
 */
#include "models/modpath/files/NameFileImport.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/progress/Progress.h"
#include "base/io/TokenReader.h"
#include "base/text/PathParts.h"
#include "core/files/FileDialogs.h"
#include "core/view/DataExtents.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/display/ModflowHeads.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/mf2kfiles/ArrayReader.h"
#include "models/modflow/import/ReadErrors.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/files/PorosityArrays.h"
#include "models/modpath/files/TimeDataFile.h"
#include "platform/MessageBoxes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose.
struct NameFileImportFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using NameFileImportFilePtr = std::unique_ptr<std::FILE, NameFileImportFileCloser>;

// The unsigned char parameter keeps bytes above 127 from reaching tolower as negative values, for
// which it is undefined.
std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A read failure of the main data file: reported once, ends the import.
struct ReadFailure {
  // -1 when there was no further line to read, otherwise the reader's current line number.
  int line;
  std::string message;
};

class MainDataReader {
 public:
  MainDataReader(std::FILE* file, std::uintmax_t size, EProgress& progress)
      : file_(file), size_(size), progress_(progress) {
    ioSetLineNumber(file_, 0);
  }
  // The progress display follows the file position after each array.
  void arrayRead() {
    // ftell gives -1 on failure, and size_ is 0 for files too small for a progress display; both
    // skip the update.
    const long at = std::ftell(file_);
    if (size_ > 0 && at > 0) progress_.Update(static_cast<double>(at) / static_cast<double>(size_));
  }
  void nextLine(const char* message) {
    if (!ioReadLine(line_, file_)) throw ReadFailure{-1, message};
  }
  int integer(const char* message) {
    int value = 0;
    if (!ioReadInt(line_, value)) throw ReadFailure{ioGetLineNumber(file_), message};
    return value;
  }
  double real(const char* message) {
    double value = 0.0;
    if (!ioReadDouble(line_, value)) throw ReadFailure{ioGetLineNumber(file_), message};
    return value;
  }
  // Not const, so that the layer type loop can use up codes from the current line itself.
  std::string& line() { return line_; }
  std::FILE* file() const { return file_; }
  int lineNumber() const { return ioGetLineNumber(file_); }

 private:
  // Borrowed: the caller's smart pointer closes it.
  std::FILE* file_;
  std::uintmax_t size_;
  EProgress& progress_;
  std::string line_;
};

// Having no simulation counts as steady, so the time items at the end of the file are then not
// read.
bool steadyState() { return !mfSimulation() || mfSimulation()->steadyState != 0; }

int readMainData(MainDataReader& in, const std::string& path) {
  int nrow = 0, ncol = 0, nlay = 0;
  geGet3DGridDimensions(&nrow, &ncol, &nlay);
  // The layout follows this setting and is not detected from the file, so it has to be right
  // before the import starts.
  const bool version3 = mpGridItemsInMainFile();
  int numcbl = 0, igrid = 0, nper = 0;
  if (version3) {
    in.nextLine("Failed reading item 1 of main data file.");
    // Initializers in one declaration run from left to right, which keeps the file's order of
    // columns, rows, layers. As arguments of one call they could run in another order.
    const int ncolFile = in.integer("Failed reading ncol."), nrowFile = in.integer("Failed reading nrow."),
              nlayFile = in.integer("Failed reading nlay.");
    numcbl = in.integer("Failed reading numcbl.");
    igrid = in.integer("Failed reading igrid.");
    nper = in.integer("Failed reading nper.");
    // steadyState() is false only when a simulation exists, so the pointer can be used here. The
    // switch also makes the function return before the time items.
    if (nper == 0 && !steadyState()) {
      utMessage(MSG_WARNING, "Number of stress periods in MODPATH model is zero which indicates a steady state "
                             "simulation. Setting steady state parameter in MODFLOW BCF package.");
      mfSimulation()->steadyState = 1;
    }
    // Checked before the first array, since the array reads use the grid's own dimensions and
    // another shape would put them out of step with the file.
    if (nlayFile != nlay || ncolFile != ncol || nrowFile != nrow) {
      utMessage(MSG_ERROR, "The number of rows, columns, and layers in the main data file does not match those of "
                           "the current MODFLOW model.");
      return 0;
    }
    if (nper != 0 && nper != mfGetNumStressPeriods()) {
      utMessage(MSG_ERROR, "The number of stress periods in the main data file does not match those of the current "
                           "MODFLOW model.");
      return 0;
    }
  } else {
    // Here maxsiz starts a line of its own; in the version-3 layout it follows nper on the line
    // already loaded.
    in.nextLine("Failed reading maxsiz.");
  }
  // These four values are only checked for being readable and then dropped.
  in.integer("Failed reading maxsiz.");
  in.real("Failed reading hnoflo.");
  in.real("Failed reading hdry.");
  in.integer("Failed reading npart.");
  in.nextLine("Failed reading item 2 of main data file.");
  if (lower(in.line()).find("xsection") != std::string::npos)
    throw ReadFailure{in.lineNumber(), "XSECTION option is not supported by current verison of KVX."};
  in.nextLine("Failed reading item 3 of main data file.");
  for (int k = 1; k <= nlay; ++k) {
    int laycon = 0;
    // The codes may run over several lines. With five layers and the lines "1 0 0" and "0 0", the
    // fourth read finds nothing left, loads the second line and tries again. A leftover token that
    // is no integer ends the import instead.
    while (!ioReadInt(in.line(), laycon)) {
      std::string rest = in.line(), token;
      if (ioReadToken(rest, token)) throw ReadFailure{in.lineNumber(), "Failed reading layer type codes."};
      in.nextLine("Failed reading layer type codes.");
    }
    // Either the plain 0/1 form or MODFLOW's exact type is accepted: a layer of type 3 takes 1 or
    // 3 and warns on 0 or 2, while type 0 takes only 0.
    if (laycon != (mfGetLayerType(k) != 0 ? 1 : 0) && laycon != mfGetLayerType(k)) {
      char text[128];
      std::snprintf(text, sizeof text, "Layer type code (LAYCON) mismatch for layer %d, ignoring MODPATH value.", k);
      utMessage(MSG_WARNING, text);
    }
  }
  const mfarraysource source = mpiArraySource(path);
  mpLayerData* layers = mpGetLayerData();
  if (version3) {
    if (numcbl > 0) {
      in.nextLine("Failed reading item 4 of main data file.");
      for (int k = 0; k < nlay; ++k) {
        // Read even when there is no place to store it, so that the following codes stay in step.
        const int code = in.integer("Failed reading confining bed codes.");
        if (layers && k < static_cast<int>(layers->confiningBed.size())) layers->confiningBed[k] = code;
      }
    }
    std::vector<double> discarded;
    double multiplier = 1.0;
    // The 1-D arrays are not kept; reading them moves the file on to the next item.
    const auto array1d = [&](int count) {
      if (!mf2kRead1DArray(in.file(), discarded, count, multiplier, source))
        throw ReadFailure{in.lineNumber(), "Failed reading 1-D array."};
      in.arrayRead();
    };
    array1d(ncol);
    array1d(nrow);
    // With igrid 1 the vertical data is one value per layer and the cells' elevations stay as they
    // are.
    if (igrid == 1) {
      array1d(nlay);
      if (numcbl > 0) array1d(nlay);
      in.nextLine("Failed reading item 6C of main data file.");
    } else {
      // The layers' elevations go into the MODFLOW cells.
      mfRealLayer layer;
      for (int k = 1; k <= nlay; ++k) {
        // Layer 1 has no top array when its MODFLOW type is 1. Two layers then give three arrays
        // (bottom 1, top 2, bottom 2), and four with any other type.
        if (k > 1 || mfGetLayerType(1) != 1) {
          if (!mf2kRead2DRealArray(in.file(), layer, nrow, ncol, multiplier, source))
            throw ReadFailure{in.lineNumber(), "Failed reading top elevation array."};
          mpStoreLayerInCells(kArrayTop, k, layer, multiplier);
          in.arrayRead();
        }
        if (!mf2kRead2DRealArray(in.file(), layer, nrow, ncol, multiplier, source))
          throw ReadFailure{in.lineNumber(), "Failed reading bottom elevation array."};
        mpStoreLayerInCells(kArrayBottom, k, layer, multiplier);
        in.arrayRead();
      }
    }
  }
  for (int k = 1; k <= nlay; ++k) {
    // The file's IBOUND is dropped after each layer, but it has to be read because the porosity
    // arrays come after it.
    mfIntLayer ibound;
    int multiplier = 1;
    if (!mf2kRead2DIntArray(in.file(), ibound, nrow, ncol, multiplier, source))
      throw ReadFailure{in.lineNumber(), "Failed reading IBOUND array."};
    in.arrayRead();
  }
  for (int k = 1; k <= nlay; ++k) {
    if (!mpReadPorosityLayer(in.file(), k, source)) throw ReadFailure{in.lineNumber(), "Failed reading porosity array."};
    // A confining bed's porosity follows its layer's; it is not kept.
    mfRealLayer bed;
    double multiplier = 1.0;
    // The codes stored from item 4 tell whether a bed array follows this layer; k counts from 1,
    // the vector from 0.
    if (version3 && layers && k - 1 < static_cast<int>(layers->confiningBed.size()) && layers->confiningBed[k - 1])
      if (!mf2kRead2DRealArray(in.file(), bed, nrow, ncol, multiplier, source))
        throw ReadFailure{in.lineNumber(), "Failed reading porosity array."};
    in.arrayRead();
  }
  if (steadyState()) return 1;
  in.nextLine("Cannot read line containing tbegin.");
  in.real("Failed reading tbegin.");
  mpGeneralOptions* general = mpGetGeneralOptions();
  if (version3) {
    for (int p = 0; p < nper; ++p) {
      in.nextLine("Failed to read stress period info.");
      // A blank line still counts as one of the nper period lines, but nothing is compared for it.
      if (in.line().find_first_not_of(" \t\r\n") == std::string::npos) continue;
      const double perlen = in.real("Failed reading perlen.");
      const int nstp = in.integer("Failed reading nstp.");
      const double tsmult = in.real("Failed reading tsmult.");
      // The MODFLOW periods hold; a differing period is only reported.
      const EMfModelData* periods = mfModelData().get();
      if (periods && perlen != periods->GetPeriodLength(p) && nstp != periods->GetNumTimeSteps(p) &&
          tsmult != periods->GetTimeStepMultiplier(p))
        mfiReportReadError(ouGetFileName(path), in.lineNumber(),
                           "Stress period definition mismatch for stress period " + std::to_string(p) +
                               ", ignoring MODPATH values.");
    }
    return 1;
  }
  in.nextLine("Cannot read line containing beginperiod, begingstep, endperiod, endstep.");
  const int beginPeriod = in.integer("Failed reading beginperiod."), beginStep = in.integer("Failed reading beginstep.");
  const int endPeriod = in.integer("Failed reading endperiod."), endStep = in.integer("Failed reading endstep.");
  // Stored only after all four numbers have been read, so a failure leaves the options unchanged.
  if (general) {
    general->beginPeriod = beginPeriod, general->beginStep = beginStep;
    general->endPeriod = endPeriod, general->endStep = endStep;
  }
  return 1;
}

}  // namespace

int mfImportMainDataFile(const std::string& path) {
  NameFileImportFilePtr file(std::fopen(path.c_str(), "r"));
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  EProgress progress;
  // The error_code overload does not throw; an unknown size becomes 0, which turns the progress
  // display off.
  std::error_code ignored;
  std::uintmax_t size = std::filesystem::file_size(path, ignored);
  if (ignored) size = 0;
  if (size > 30000)
    progress.Begin(("Reading MODPATH Response File (" + ouGetFileName(path) + ")").c_str(), 0.01);
  MainDataReader in(file.get(), size > 30000 ? size : 0, progress);
  try {
    // A 0 from here has already shown its own message, so only a thrown failure is reported below.
    if (!readMainData(in, path)) return 0;
  } catch (const ReadFailure& failure) {
    mfiReportReadError(ouGetFileName(path), failure.line, failure.message);
    return 0;
  }
  FrameAllData(0, 0);
  drRequestRedraw(0);
  return 1;
}

int mpImportNameFile(const std::string& path) {
  NameFileImportFilePtr file(std::fopen(path.c_str(), "r"));
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  const std::string folder = ouGetFilePath(path);
  // Names in the file are relative to its own folder.
  auto resolve = [&](const std::string& name) {
    // The two parts are joined directly, so folder has to end with its separator.
    return name.empty() || name[0] == '/' ? name : folder + name;
  };
  for (std::string line; ioReadLine(line, file.get());) {
    std::string keyword, name;
    int unit = 0;
    if (!ioReadToken(line, keyword)) continue;
    keyword = lower(keyword);
    if (keyword == "main") {
      ioReadInt(line, unit);
      mf2kReadWord(line, name);
      // Set before the main data file is read, because mpiArraySource copies this unit to
      // recognize arrays whose values stand in that file itself.
      if (mpFileData* units = mpGetFileData()) units->mainUnit = unit;
      if (!mfImportMainDataFile(resolve(name))) {
        utWaitCursor(0);
        utMessage(MSG_ERROR, "Error reading the specified main data file.  Aborting prematurely.");
        return 0;
      }
    } else if (keyword == "time") {
      ioReadInt(line, unit);
      mf2kReadWord(line, name);
      if (!mpiImportTimeDataFile(resolve(name))) {
        utWaitCursor(0);
        utMessage(MSG_ERROR, "Error reading the specified time data file.  Aborting prematurely.");
        return 0;
      }
    } else if (keyword == "budget") {
      ioReadInt(line, unit);
      // The sign is dropped: -50 is stored as 50.
      if (mfBcfRecord()) mfBcfRecord()->fileUnit = std::abs(unit);
    } else if (keyword == "head(binary)") {
      ioReadInt(line, unit);
      mf2kReadWord(line, name);
      if (mfoutputrec* oc = mfPackages().output.get()) {
        oc->headUnit = std::abs(unit);
        // Kept as written in the name file, without the folder that resolve() adds.
        oc->headFileName = name;
      }
    } else if (keyword == "str") {
      // Only reported; the import goes on with the next entry.
      utMessage(MSG_ERROR, "Stream package not supported for MODPATH in KVX.");
    }
  }
  return 1;
}

// Refuses MODPATH's own units, then looks for the unit in the table, and asks the user last. The
// unitPath function made by mpiArraySource turns the index into a path, and -1 into an empty one.
int mpiGetExternalFile(int unit) {
  if (const mpFileData* u = mpGetFileData()) {
    for (int own : {u->mainUnit, u->locationsUnit, u->timeUnit, u->cbfUnit, u->endpointUnit, u->pathlineUnit,
                    u->timeSeriesUnit, u->listUnit})
      if (unit == own) {
        utMessage(MSG_ERROR, "Error: LOCAT value inconsistent with unit numbers.");
        return -1;
      }
  }
  std::vector<mpExternalFile>& table = mpExternalFiles();
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].unit == unit) {
      // The table keeps this handle, so callers must not close it on their own.
      if (!table[i].file) table[i].file = std::fopen(table[i].path.c_str(), "r");
      return static_cast<int>(i);
    }
  ouBeep();
  utMessage(MSG_WARNING, "Select the external file for unit number " + std::to_string(unit) + ".");
  std::string folder, name;
  if (!fiGetOpenFileName("Open", folder, name, 0, nullptr)) return -1;
  table.push_back({folder + name, std::fopen((folder + name).c_str(), "r"), unit});
  // An index stays valid when a later push_back moves the entries, which a pointer would not.
  return static_cast<int>(table.size()) - 1;
}

int mpiStartingLocationFileType(const std::string& path) {
  NameFileImportFilePtr file(std::fopen(path.c_str(), "r"));
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  std::string line;
  if (!ioReadLine(line, file.get())) return 1;
  // The text may stand anywhere in the first line, but its case must match.
  return line.find("MODPATH Version 3.0") != std::string::npos ? 0 : 1;
}
