/*
 * Reads the basic package in the order of its lines and makes the grid, simulation and stress
 * periods agree with it. mfiImportBasicPackage settles the format flag first, since the number
 * readers of BasicReader consult it, then opens the file again and hands it to readBasic. There
 * the dimensions come first, then the questions to the user, then the grid, and only after that is
 * the record filled. One BasicReader carries the file, line counter and progress through all
 * steps. A refusal travels back through declined, apart from the false result.
 */
#include "models/modflow/import/BasicPackageImport.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/Messages.h"
#include "base/io/FixedFields.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "base/text/LowerCase.h"
#include "base/text/PathParts.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/import/ArrayReaders.h"
#include "models/modflow/import/BasicFileFormat.h"
#include "models/modflow/import/ExternalArrays.h"
#include "models/modflow/import/ReadErrors.h"
#include "models/modflow/mf2kfiles/FreeFormatFlag.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "data/tree/Questions.h"

namespace {

bool askYesNo(const std::string& text) {
  bool yes = false;
  utAskYesNo(MSG_QUESTION, text, &yes, nullptr);
  return yes;
}

// Keeps a reference to the path and does not close the file: both must outlive it, and
// mfiImportBasicPackage does the closing.
class BasicReader {
 public:
  BasicReader(const std::string& path, std::FILE* file) : path_(path), file_(file) {}

  // The false result lets a caller report and leave in one statement. Callers pass -1 as the line
  // when the line itself could not be read.
  bool fail(int line, const std::string& text) const {
    mfiReportReadError(path_, line, text);
    return false;
  }
  bool nextLine(std::string& line) {
    ++line_;
    return ioReadLine(line, file_);
  }
  // A value in a 10-column field (fixed format) or as a token (free format).
  bool readLong(std::string& line, long& value) const {
    return mfiFreeFormat() ? ioReadLong(line, value) : ioReadFixedLong(line, 10, value);
  }
  bool readReal(std::string& line, double& value) const {
    return mfiFreeFormat() ? ioReadDouble(line, value) : ioReadFixedReal(line, 10, value);
  }
  // The array readers get the address of line_, so they raise the same counter and messages after
  // an array still give the right line.
  mfiarrayinput arrays(int unit) { return {path_, file_, &line_, unit, nullptr, nullptr}; }
  // Large files show how far the reading got.
  void beginProgress(long size) {
    // advance tests the same stored size, so it updates only a progress display that was begun. A
    // size of 0, used when the file size cannot be had, shows none and never reaches the division.
    size_ = size;
    if (size_ > 30000)
      progress_.Begin(("Reading MODFLOW Basic File (" + ouGetFileName(path_) + ")").c_str());
  }
  void advance() {
    if (size_ > 30000) progress_.Update(static_cast<double>(std::ftell(file_)) / static_cast<double>(size_));
  }

  const std::string& path_;
  std::FILE* file_;
  int line_ = 0;
  long size_ = 0;
  EProgress progress_;
};

// Held as long so that the counts can be checked against their limits before they are narrowed to
// int.
struct Dimensions {
  long layers = 0, rows = 0, columns = 0, periods = 0, timeUnits = 0;
};

// Line 3; the counts bounded by the largest grid and by the file's size.
bool readDimensions(BasicReader& in, Dimensions& d, long fileSize) {
  std::string line;
  if (!in.nextLine(line)) return in.fail(-1, "Cannot read line containing nlay, nrow, ncol, nper, itnumi.");
  const struct {
    // The fields are read in this order from one line. A most of 0 means no range check, as for
    // itnumi. Each period needs a line of its own, so a file of 5000 bytes may declare at most
    // 5000 periods.
    long* value;
    const char* name;
    long most;
  } fields[] = {{&d.layers, "nlay", kMaxGridAxisCells}, {&d.rows, "nrow", kMaxGridAxisCells},
                {&d.columns, "ncol", kMaxGridAxisCells}, {&d.periods, "nper", std::min(fileSize, kMaxImportStressPeriods)},
                {&d.timeUnits, "itnumi", 0}};
  for (const auto& field : fields) {
    const bool read = in.readLong(line, *field.value);
    const bool counted = field.most == 0 || (*field.value >= 1 && *field.value <= field.most);
    if (!read || !counted) return in.fail(in.line_, std::string("Failed reading ") + field.name + ".");
  }
  // Axes that are each within their limit can still give too many cells together. The cast on the
  // first factor makes the whole product 64 bits wide, so it is compared before it could overflow
  // an int.
  if (static_cast<long long>(d.layers) * d.rows * d.columns > kMaxGridCells) return in.fail(in.line_, "Failed reading ncol.");
  return true;
}

// The periods of the table a transport simulation shares with the flow model. Not the flow model's
// count: a flow simulation made anew for a super file opened again counts as steady, one period,
// until the file's periods are read.
int transportPeriods() { return mfModelData() ? mfModelData()->GetNumStressPeriods() : 0; }

// A transport simulation on other stress periods goes only when the user agrees; false when it is
// kept, which ends the import (declined set).
bool transportPeriodsSettled(long periods, bool& declined) {
  // No question is asked for a single period or when the counts already agree.
  if (!mtSimulationExists() || periods < 2 || transportPeriods() == periods) return true;
  if (!askYesNo("The number of stress periods does not match those of the current MT3D data.  Delete existing MT3D "
                "data?")) {
    declined = true;
    return false;
  }
  fdiDeleteGridModel(GridModel::Transport);
  return true;
}

// Creates the grid, or replaces one of another size after the question; false when it is kept
// (declined set) or cannot be made.
bool matchGrid(const Dimensions& d, const std::string& path, bool& declined) {
  int ni = 0, nj = 0, nk = 0;
  // Without a grid the sizes stay 0. The order is rows, columns, layers, so ni is compared with
  // the rows and nk with the layers.
  const bool exists = ge3DGrid().exists();
  if (exists) geGet3DGridDimensions(&ni, &nj, &nk);
  if (!exists || ni != d.rows || nj != d.columns || nk != d.layers) {
    if (exists) {
      if (!askYesNo("The number of rows, columns, and layers in the basic package file does not match those of the "
                    "current grid.  Delete existing grid?")) {
        declined = true;
        return false;
      }
      daDelete3DGridData(0);
    }
    if (!fdiBuildUnit3DGrid(static_cast<int>(d.rows), static_cast<int>(d.columns), static_cast<int>(d.layers)))
      return false;
    // A simulation is made only along with a newly built grid, and an existing one is kept. With a
    // matching grid there may be none, which is why readStressPeriods tests the pointer.
    if (!mfSimulation()) {
      mfSimulation() = std::make_unique<EMfSimulation>(ouGetFileName(path));
      mfNewGridData();
    }
  }
  orSetOrthoMode(1);
  return ge3DGrid().exists();
}

// Line 4: the IUNIT entries in 3-column fields (fixed format); the free options line holds none.
void readIunit(std::string& line, mfbasicrec& basic) {
  if (mfiFreeFormat()) return;
  // Entry 0 is not read; the fields fill the table from index 1.
  for (int i = 1; i < kIunitSize; ++i)
    if (!ioReadFixedInt(line, 3, basic.iunit[i])) {
      // The first unreadable field ends the table. It and all later entries become 0, so nothing
      // from an earlier import stays in them.
      for (int rest = i; rest < kIunitSize; ++rest) basic.iunit[rest] = 0;
      if (i == 13)  // the 13th field
        utMessage(MSG_WARNING,
                  "Old format detected- IUNIT array in Basic package only has 12 fields (should not affect file "
                  "import).");
      return;
    }
}

bool readStressPeriods(BasicReader& in, long periods) {
  // Has to come before the new count is set, because it compares the file's count with the one the
  // table holds now.
  mfiReconcileTransportPeriods(periods);
  mfSetNumStressPeriods(static_cast<int>(periods));
  for (long p = 0; p < periods; ++p) {
    std::string line;
    if (!in.nextLine(line)) return in.fail(-1, "Failed to read stress period info.");
    mfstressperiodrec record;
    long steps = 0;
    if (!in.readReal(line, record.length)) return in.fail(in.line_, "Failed reading perlen.");
    if (!in.readLong(line, steps) || steps < 1) return in.fail(in.line_, "Failed reading nstp.");
    if (!in.readReal(line, record.multiplier)) return in.fail(in.line_, "Failed reading tsmult.");
    std::string token;
    // Capped so that the value fits an int: 3000000000 steps, where long can hold them, become
    // 1000000000.
    record.numTimeSteps = static_cast<int>(std::min(steps, 1000000000L));
    // The word after the multiplier is optional. SS in any case marks the period steady; another
    // word or none leaves it transient.
    record.steadyState = ioReadToken(line, token) && utLowerCase(token) == "ss" ? 1 : 0;
    mfSetStressPeriod(static_cast<int>(p), kCallerModflow, record);
    // Decided once, at the first period: one period of one step is steady, while one period of ten
    // steps or a file of three periods is not.
    if (p == 0 && mfSimulation()) mfSimulation()->steadyState = periods == 1 && steps == 1 ? 1 : 0;
  }
  return true;
}

bool readBasic(BasicReader& in, std::unique_ptr<mfbasicrec>& basic, int unit, long fileSize, bool& declined) {
  // The headings wait in local strings until the grid is settled, so a declined import does not
  // touch the record.
  std::string heading1, heading2, line;
  if (!in.nextLine(heading1)) return in.fail(-1, "Failed reading heading(1).");
  if (!in.nextLine(heading2)) return in.fail(-1, "Failed reading heading(2).");
  Dimensions d;
  if (!readDimensions(in, d, fileSize) || !transportPeriodsSettled(d.periods, declined) ||
      !matchGrid(d, in.path_, declined))
    return false;
  if (!mfInitializeCellData(static_cast<int>(d.rows * d.columns * d.layers))) return false;
  // An existing record is reused and its fields overwritten; only a null one is created.
  if (!basic && !mfInitializeBasic(basic)) return false;
  mfbasicrec& b = *basic;
  b.fileName = ouGetFileName(in.path_);
  const std::size_t dot = b.fileName.rfind('.');
  // "model.bas" gives "model.out". Without a dot rfind returns npos, substr takes the whole name,
  // and "model" also gives "model.out".
  b.listFileName = b.fileName.substr(0, dot) + ".out";
  b.title1 = heading1;
  b.title2 = heading2;
  b.numLayers = static_cast<int>(d.layers);
  b.numRows = static_cast<int>(d.rows);
  b.numColumns = static_cast<int>(d.columns);
  b.timeUnits = static_cast<int>(d.timeUnits);
  // In free format readIunit changes nothing, so these two entries stay as set here.
  b.iunit[mfIunitSlots().bas1] = unit;
  b.iunit[mfIunitSlots().bcf3] = 0;
  if (!in.nextLine(line)) return in.fail(-1, "Cannot read line containing iunit information.");
  readIunit(line, b);
  in.line_ = 4;
  if (!in.nextLine(line)) return in.fail(-1, "Cannot read line containing iapart, istrt.");
  unsigned char iapart = 0, istrt = 0;
  if (!ioReadFlag(line, iapart)) return in.fail(in.line_, "Failed reading iapart.");
  if (!ioReadFlag(line, istrt)) return in.fail(in.line_, "Failed reading istrt.");
  b.separateBuffRhs = iapart != 0;
  b.saveStartingHeads = istrt != 0;
  // Fresh records drop the arrays of an earlier import. The vector counts layers from 0, while the
  // array reader is given them from 1.
  b.ibound.assign(static_cast<std::size_t>(d.layers), arrayrec{});
  for (int k = 0; k < d.layers; ++k) {
    if (!mfRead2DIntArray(in.arrays(unit), b.ibound[static_cast<std::size_t>(k)], kArrayIbound, k + 1)) return false;
    in.advance();
  }
  if (!in.nextLine(line)) return in.fail(-1, "Cannot read line containing hnoflow.");
  double noFlow = 0.0;
  if (!ioReadDouble(line, noFlow)) return in.fail(in.line_, "Failed reading hnoflow.");
  b.noFlowHead = static_cast<float>(noFlow);
  mfiAddNoFlowValue(noFlow);
  b.startingHeads.assign(static_cast<std::size_t>(d.layers), arrayrec{});
  for (int k = 0; k < d.layers; ++k) {
    if (!mfRead2DFloatArray(in.arrays(unit), b.startingHeads[static_cast<std::size_t>(k)], kArrayStartingHeads, k + 1, 0))
      return false;
    in.advance();
  }
  if (!readStressPeriods(in, d.periods)) {
    // The record's owner is told by address: the one in mfPackages goes through mfDeleteBasic, a
    // caller's own pointer is just reset. Either way no record with incomplete periods remains.
    if (&basic == &mfPackages().basic)
      mfDeleteBasic();
    else
      basic.reset();
    return false;
  }
  return true;
}

}  // namespace

// The list is created at the first call and shared by all callers; the reference stays valid for
// the rest of the run.
std::vector<double>& mfiNoFlowValues() {
  static std::vector<double> values;
  return values;
}

void mfiAddNoFlowValue(double value) {
  // With -999.0 in the list, -999.00005 is taken as known, while -999.99 is added.
  for (double known : mfiNoFlowValues())
    if (std::fabs(known - value) <= 0.0001) return;
  mfiNoFlowValues().push_back(value);
}

void mfiReconcileTransportPeriods(long periods) {
  // A count of 1 leaves the transport data alone even when it differs. The tests match those of
  // transportPeriodsSettled, but here the user is warned, not asked.
  if (!mtSimulationExists() || periods == 1 || transportPeriods() == periods) return;
  utMessage(MSG_WARNING,
            "The number of stress periods specified in the Discretization file do not match the number of MT3D "
            "stressperiods. All MT3D data will be deleted.");
  fdiDeleteGridModel(GridModel::Transport);
}

bool mfiImportBasicPackage(const std::string& path, std::unique_ptr<mfbasicrec>& basic, int unit, bool* declined) {
  bool no = false;
  // Cleared before the first possible return, so a caller can rely on it after any failure.
  if (declined) *declined = false;
  // Opens and closes the file by itself, so the reading below starts again at the first line.
  if (!mfiFindBasicPackageFileFormat(path)) return false;
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return false;
  }
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  BasicReader in(path, file);
  const long bytes = error ? 0 : static_cast<long>(std::min<std::uintmax_t>(size, 1L << 40));
  in.beginProgress(bytes);
  const bool read = readBasic(in, basic, unit, bytes, no);
  std::fclose(file);
  if (declined) *declined = no;
  return read;
}
