/*
 * Writes the ASP input file and the keyword file that ties the MODFLOW files to a PEST run.
 * BuildAspRecords gathers the parameters into one list per grid layer for conductivity and one per
 * stress period for recharge; mfWriteAspTypeLines then turns each list that holds pilot points
 * into a type line and, where one number can't serve as bound, into numbered arrays.
 * WriteMf2PestFile calls BuildAspRecords with null pointers, just to learn whether ASP files
 * belong to this run, so both files follow the same test.
 */
#include "models/modflow/mf2kfiles/PestFiles.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "base/io/FinishWriting.h"
#include "base/io/RewrittenFile.h"
#include "base/io/UniqueFileName.h"
#include "core/prefs/ModelExecutables.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/modflow/simulation/ArraysByCode.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "models/modflow/solvers/ConvergenceOptions.h"

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

enum { kPesFlag = 1 };
constexpr int kModflowExecutable = 0;
// Codes that GetArealPeriodArray takes for the recharge values and for the array of layers that
// receive them.
constexpr int kRechargeKind = 4, kRechargeLayerKind = 5;
// With this recharge option each column's target layer comes from the indicator array; with
// another one fillBounds looks at layer 1.
constexpr int kRechargeLayerOption = 2;

std::string real(double v) { return mfFormatReal(v); }

// Takes off the folder and the last extension only: "out/run.1.txt" gives "run.1".
std::string stemOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

void line(std::FILE* f, const std::string& text) { std::fprintf(f, "%s\n", text.c_str()); }

std::string quoted(const char* key, const std::string& stem, const char* extension) {
  return std::string(key) + " \"" + stem + extension + "\"";
}

// A bound array: one value per row and column of the layer or recharge surface.
using boundarray = std::vector<std::vector<double>>;

// Fills both bound arrays from the active cells of list index b; false when the cells need no arrays.
bool fillBounds(int b, bool layers, const std::map<int, double>& mins, const std::map<int, double>& maxes,
                boundarray& lower, boundarray& upper) {
  int rows = 0, columns = 0, count = 0;
  geGet3DGridDimensions(&rows, &columns, &count);
  // Cells skipped below, being absent or inactive, keep 0 as both bounds.
  lower.assign(rows, std::vector<double>(columns, 0.0));
  upper = lower;
  std::vector<int32_t> ibound;
  mfGetIboundVector(ibound);
  std::vector<double> recharge, indicator;
  double multiplier = 1.0;
  const bool byIndicator = !layers && mfPackages().recharge && mfPackages().recharge->option == kRechargeLayerOption;
  if (!layers && mfModelData()) {
    mfModelData()->GetArealPeriodArray(b, kRechargeKind, &recharge, &multiplier);
    if (byIndicator) mfModelData()->GetArealPeriodArray(b, kRechargeLayerKind, &indicator, &multiplier);
  }
  bool needed = false;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const size_t n = static_cast<size_t>(r) * columns + c;
      // The list index b counts from 0 and grid layers from 1, so list 0 of the conductivity lists
      // looks at layer 1. For recharge b is a stress period and says nothing about the layer.
      const int layer = layers ? b + 1 : byIndicator && n < indicator.size() ? static_cast<int>(indicator[n]) : 1;
      const gridcellrec* cell = geGet3DCell(r + 1, c + 1, layer);
      // Cell ids count from 1 and ibound from 0. The range is checked first, so an id beyond the
      // vector is skipped and not read.
      if (!cell || cell->id() < 1 || cell->id() > ibound.size() || ibound[cell->id() - 1] == 0) continue;
      const mfcellrec* mf = mfCellRecord(cell);
      const double v =
          layers ? (mf ? mfCellHorizontalConductivity(*mf) : 0.0) : n < recharge.size() ? recharge[n] : 0.0;
      // A cell value that is a parameter key takes that parameter's bounds: -30 with a range of
      // 0.1 to 10 gives 0.1 and 10. A cell holding 5.0 gets 5.0 twice and makes the arrays
      // necessary, since no parameter range covers it.
      const auto min = mins.find(static_cast<int>(v));
      if (min != mins.end()) {
        lower[r][c] = min->second;
        // Both maps are filled from the same records, so a key found in mins is also in maxes.
        upper[r][c] = maxes.at(min->first);
      } else {
        lower[r][c] = upper[r][c] = v;
        needed = true;
      }
    }
  return needed;
}

// Breaks the line after ten values and at the end of each row: 23 columns give lines of 10, 10 and
// 3, and 20 columns give two lines with no blank one after them.
void writeBoundArray(std::FILE* file, int number, const boundarray& values) {
  std::fprintf(file, "Array%d \n", number);
  for (const auto& row : values) {
    int n = 0;
    for (double v : row) {
      std::fprintf(file, "%s ", real(v).c_str());
      if (++n % 10 == 0) std::fputc('\n', file);
    }
    if (n % 10 != 0) std::fputc('\n', file);
  }
}

// Decides whether a list gets a type line. WriteAspFile counts the types with the same test, which
// keeps NUMPARTYPE equal to the number of lines written.
bool holdsPilot(const std::vector<mfasprecord>& list) {
  for (const mfasprecord& r : list)
    if (r.pilot != 0.0) return true;
  return false;
}

}  // namespace

// Writes one block for each parameter tied to another and skips the rest. The parent must still
// exist, as its name is read through the tiedTo pointer.
void mfWriteTiedParameters(const mfparameterlist& parameters, std::FILE* file) {
  for (const EMf2kParam& p : parameters) {
    if (!p.tiedTo) continue;
    std::fprintf(file, "PARNME %s\n  PARTRANS tied\n  PARTIEDTO %s\nEND %s\n", p.name.c_str(), p.tiedTo->name.c_str(),
                 p.name.c_str());
  }
}

// Appends to typeLines and counts arrayCount on from the value passed in, so a second call
// continues the numbering: if the layers used Array1 and Array2, the first recharge array is
// Array3. The order of the calls therefore has to match the order of the arrays in the file.
void mfWriteAspTypeLines(const std::vector<std::vector<mfasprecord>>& lists, int& arrayCount, std::string& typeLines,
                         std::FILE* arrayFile, bool layers) {
  for (size_t b = 0; b < lists.size(); ++b) {
    const std::vector<mfasprecord>& list = lists[b];
    if (!holdsPilot(list)) continue;
    int log = 0;
    std::map<int, double> mins, maxes;
    std::set<double> distinctMins, distinctMaxes;
    for (const mfasprecord& r : list) {
      // The type line has a single log flag, so one parameter with log interpolation sets it for
      // the whole list.
      log = log || r.log != 0.0;
      mins[static_cast<int>(r.key)] = r.min;
      maxes[static_cast<int>(r.key)] = r.max;
      distinctMins.insert(r.min);
      distinctMaxes.insert(r.max);
    }
    // One number serves as a bound only while the whole list agrees on it. Ranges of 0.1 to 10 and
    // 0.1 to 100 need an array for the upper side alone, unless fillBounds meets an active cell
    // outside the parameters; then both sides become arrays.
    bool lowerNeeded = distinctMins.size() > 1, upperNeeded = distinctMaxes.size() > 1;
    boundarray lower, upper;
    // Cells of no parameter carry their own value as bounds, once the list's bounds differ at all.
    if ((lowerNeeded || upperNeeded) && fillBounds(static_cast<int>(b), layers, mins, maxes, lower, upper))
      lowerNeeded = upperNeeded = true;
    char text[64];
    std::snprintf(text, sizeof text, layers ? "HK %d " : "RCH %d ", log);
    typeLines += text;
    for (int side = 0; side < 2; ++side) {
      const bool needed = side == 0 ? lowerNeeded : upperNeeded;
      if (needed) {
        writeBoundArray(arrayFile, ++arrayCount, side == 0 ? lower : upper);
        typeLines += "Array" + std::to_string(arrayCount) + " ";
      } else {
        // No array is needed here, so every record has the same bound and the first one speaks for
        // all. The list can't be empty, since holdsPilot found a record in it.
        typeLines += real(side == 0 ? list.front().min : list.front().max) + " ";
      }
    }
    // Marks the layer or period that the line applies to: the second of three lists writes "0 1
    // 0".
    for (size_t j = 0; j < lists.size(); ++j) typeLines += j == b ? "1 " : "0 ";
    typeLines += "\n";
  }
}

// True once a parameter that uses pilot points is also being solved for; pilot points on a
// parameter left out of the solution don't count.
bool EMfSimulation::IsRegularisation() const {
  for (const EMf2kParam& p : parameters)
    if (p.usesPilotPoints && p.solve) return true;
  return false;
}

// Answers whether the run takes ASP input, and fills the lists only when both pointers are given.
// A sensitivity run never does; estimation and stochastic inverse runs do only with inverseModel
// set. The lists are appended to, so the caller passes them empty.
bool EMfSimulation::BuildAspRecords(std::vector<std::vector<mfasprecord>>* layers,
                                    std::vector<std::vector<mfasprecord>>* periods) const {
  if (runMethod == kRunSensitivity) return false;
  if ((runMethod == kRunEstimation || runMethod == kRunStochasticInverse) && !inverseModel) return false;
  if (!layers || !periods) return true;
  int rows = 0, columns = 0, count = 0;
  geGet3DGridDimensions(&rows, &columns, &count);
  const int numPeriods = mfGetNumStressPeriods();
  for (const EMf2kParam& p : parameters) {
    // Parameters without pilot points are recorded too: their bounds count when the list's ranges
    // are compared and when the bound arrays are filled.
    const mfasprecord record{p.usesPilotPoints ? 1.0 : 0.0, p.PilotPoints().useLog ? 1.0 : 0.0,
                             static_cast<double>(p.key), p.min, p.max};
    if (p.type == kParamHK) {
      // The lists are sized at the first conductivity parameter. Without one the vector stays
      // empty, and the loops that count and write types have nothing to visit.
      if (layers->empty()) layers->assign(static_cast<size_t>(count), {});
      std::vector<int> taken;
      mfGetParameterLayers(p, taken);
      for (int k : taken) (*layers)[static_cast<size_t>(k)].push_back(record);
    } else if (p.type == kParamRecharge) {
      if (periods->empty()) periods->assign(static_cast<size_t>(std::max(numPeriods, 0)), {});
      for (int t = 0; t < numPeriods && mfModelData(); ++t) {
        std::vector<double> values;
        double multiplier = 1.0;
        mfModelData()->GetArealPeriodArray(t, kRechargeKind, &values, &multiplier);
        // The stored value must equal the key exactly. The loop stops at the first match, so a key
        // found in 500 cells of a period still gives one record for it.
        for (double v : values)
          if (v == p.key) {
            (*periods)[static_cast<size_t>(t)].push_back(record);
            break;
          }
      }
    }
  }
  return true;
}

bool EMfSimulation::WriteAspFile(const std::string& path) const {
  std::vector<std::vector<mfasprecord>> layers, periods;
  // A run that takes no ASP input counts as success, and no file is created.
  if (!BuildAspRecords(&layers, &periods)) return true;
  FilePtr file(ioOpenRewrittenFile(path, "w"), &std::fclose);
  if (!file) return false;
  std::FILE* f = file.get();
  int types = 0;
  for (const auto* lists : {&layers, &periods})
    for (const auto& list : *lists) types += holdsPilot(list) ? 1 : 0;
  // Without a pilot point list the file ends after its first two lines.
  const int interp = types > 0 ? 1 : 0;
  std::fprintf(f, "    %d     %d    IPESTINT  INTERP\n", 0, interp);
  std::fprintf(f, "    %d     %d    0     %s    NOSTOP HDRYBOT LIMOP MINTHICK\n", mfNoStopFlag(), mfDryBottomFlag(),
               real(mfMinimumThicknessForWriters()).c_str());
  // The stream is released to the closing function, whose answer becomes the result; if the
  // pointer kept it, it would be closed a second time.
  if (!interp) return ioCloseWrittenFile(file.release());
  // The number of arrays comes before their text in the file but is known only after both calls
  // below, so the arrays wait in a temporary file.
  const std::string arraysPath = ioUniqueFileName(".tmp");
  int arrays = 0;
  std::string typeLines;
  {
    FilePtr arrayFile(std::fopen(arraysPath.c_str(), "w+"), &std::fclose);
    if (!arrayFile) return false;
    mfWriteAspTypeLines(layers, arrays, typeLines, arrayFile.get(), true);
    mfWriteAspTypeLines(periods, arrays, typeLines, arrayFile.get(), false);
    std::fprintf(f, "    %d     %d    NUMPARTYPE NUMARRAY\n%s", types, arrays, typeLines.c_str());
    if (arrays > 0) {
      // The stream stands at its end after writing, and C requires a repositioning between writing
      // and reading the same stream.
      std::rewind(arrayFile.get());
      char buffer[8192];
      for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, arrayFile.get())) > 0;) std::fwrite(buffer, 1, n, f);
    }
  }
  // Removed after the block above has closed it, because Windows refuses to delete a file that is
  // still open. A failure to remove it doesn't affect the result.
  std::error_code ignored;
  std::filesystem::remove(arraysPath, ignored);
  return ioCloseWrittenFile(file.release());
}

bool EMfSimulation::WriteMf2PestFile(const std::string& path) const {
  FilePtr file(ioOpenRewrittenFile(path, "w"), &std::fclose);
  if (!file) return false;
  std::FILE* f = file.get();
  // The file names built from this stem carry no folder, so they refer to files beside this one
  // when the run starts in its folder.
  const std::string s = stemOf(path);
  const mfparameterestimation& e = estimation;
  line(f, "* modflow control");
  line(f, quoted("MODNAMFILE", s, ".mfn"));
  line(f, quoted("P1MODNAMFILE", s, ".mfn_1"));
  line(f, quoted("P2MODNAMFILE", s, ".mfn_2"));
  line(f, "IMDERCALC " + std::to_string(e.imdercalc != 0 ? 1 : 0));
  const std::pair<const char*, const char*> files[] = {
      {"STMP1FILE", ".tpl_1"},  {"STMP2FILE", ".tpl_2"}, {"SEN1FILE", ".snn_1"},    {"SEN2FILE", ".snn_2"},
      {"MOD1RESFILE", ".in_1"}, {"MOD2RESFILE", ".in_2"}, {"MOD1FILE", "_bat1.bat"}, {"MOD2FILE", "_bat2.bat"},
      {"MODDERFILE", ".der"},   {"MODINSFILE", ".ins"}};
  for (const auto& [key, extension] : files) line(f, quoted(key, s, extension));
  line(f, "MODFLOWCOM \"" + GetModelExecutablePath(kModflowExecutable) + "\"");
  // With ASP input these settings stand in the second line of the ASP file, so only the file names
  // are given; otherwise the settings are written here directly.
  if (BuildAspRecords(nullptr, nullptr)) {
    line(f, quoted("ASPINFILE1", s, ".asp_1"));
    line(f, quoted("ASPINFILE2", s, ".asp_2"));
  } else {
    line(f, "NOSTOP " + std::to_string(mfNoStopFlag()));
    line(f, "MINTHICK " + real(mfMinimumThicknessForWriters()));
    line(f, "HDRYBOT 1");
    line(f, "LIMOP 1");
  }
  // Asked once, so that the PESTMODE line and the regularisation section at the end always agree.
  const bool regularisation = IsRegularisation();
  line(f, "\n* pest control");
  line(f, "RSTFLE restart");
  line(f, regularisation ? "PESTMODE regularisation" : "PESTMODE estimation");
  for (const char* fixed : {"PRECIS single", "DPOINT point", "RLAMBDA1 10.0", "RLAMFAC 2.0", "PHIRATSUF 0.3",
                            "PHIREDLAM 0.03", "NUMLAM 10"})
    line(f, fixed);
  line(f, "RELPARMAX " + real(e.nphinored));
  line(f, "FACPARMAX " + real(e.facparmax));
  line(f, "FACORIG 0.001");
  line(f, e.aui ? "PHIREDSWH 0.1 aui" : "PHIREDSWH 0.1 noaui");
  line(f, "NOPTMAX " + std::to_string(e.noptmax));
  line(f, "PHIREDSTP " + real(e.phiredstp));
  line(f, "NPHISTP " + std::to_string(e.nphistp));
  line(f, "NPHINORED 3");
  line(f, "RELPARSTP " + real(e.relparstp));
  line(f, "NRELPAR " + std::to_string(e.nrelpar));
  line(f, "ICOV " + std::to_string(e.icov ? 1 : 0));
  line(f, "ICOR " + std::to_string(e.icor ? 1 : 0));
  line(f, "IEIG " + std::to_string(e.ieig ? 1 : 0));
  for (const char* fixed : {"JACFILE 1", "MESSFILE 0", "NUMCOM 1"}) line(f, fixed);
  line(f, "\n* modflow parameters");
  mfWriteTiedParameters(parameters, f);
  line(f, "\n* general");
  const std::pair<const char*, const char*> general[] = {
      {"PESTCTLFILE", ".pst"},     {"DRNCOVFILE", ".cov_drn"}, {"RIVCOVFILE", ".cov_riv"}, {"GHBCOVFILE", ".cov_ghb"},
      {"STRCOVFILE", ".cov_str"}, {"CHDCOVFILE", ".cov_chd"}, {"ADVCOVFILE", ".cov_adv"}, {"PICOVFILE", ".cov_pi"}};
  for (const auto& [key, extension] : general) line(f, quoted(key, s, extension));
  if (regularisation) {
    line(f, "\n* regularisation");
    line(f, "PHIMLIM " + real(e.regulFirst));
    line(f, "PHIMACCEPT " + real(e.regulSecond));
    line(f, "FRACPHIM " + real(e.regulThird));
    line(f, "WFINIT " + real(0.1));
    line(f, "WFMIN " + real(1.0e-6));
    line(f, "WFMAX " + real(1000000));
    line(f, "WFFAC " + real(1.3));
    line(f, "WFTOL " + real(0.01));
    line(f, quoted("REGPRIORFILE", s, ".rpf"));
  }
  return ioCloseWrittenFile(file.release());
}
