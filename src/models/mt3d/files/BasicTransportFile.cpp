/*
 * Writes and reads the BTN package file, and derives the cells' transport thickness, porosity and
 * longitudinal dispersivity from the grid and the materials. Export and import go through the same
 * records in the same order, so a column width or line length changed on one side has to change on
 * the other. On import BasicReader reads the counts, compares them with the current model, makes
 * the records and only then fills them; mtImportBasic deletes them again when a later step fails.
 * Both directions work on shared state: the transport simulation, the species list, the 3D grid
 * and the flow model's stress periods.
 */
#include "models/mt3d/files/BasicTransportFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "base/Messages.h"
#include "base/io/FinishWriting.h"
#include "base/io/FixedFields.h"
#include "base/io/TokenReader.h"
#include "base/text/LowerCase.h"
#include "base/text/PathParts.h"
#include "base/units/Units.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/tools/InactiveValues.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCellSizes.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/display/ModflowHeads.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/import/ArrayReaders.h"
#include "models/modflow/import/BcfImport.h"
#include "models/modflow/import/GridAxes.h"
#include "models/modflow/import/PackageFileReader.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/modflow/observations/CellQueries.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/arrays/ExternalUnits.h"
#include "models/mt3d/arrays/TransportArrays.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"
#include "models/mt3d/simulation/TransportLifecycle.h"

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Writer and reader both wrap their lines at these counts, so 10 print times take one line of 8
// and one of 2.
constexpr int kLayconPerLine = 40, kPrintTimesPerLine = 8;

// Print-format choices 0, 1, 2 are the file codes 1, -1, 0.
int formatCode(int choice) { return choice == 0 ? 1 : choice == 1 ? -1 : 0; }
// Only the sign of the code survives: 5 becomes choice 0 and is written back as 1, -3 becomes
// choice 1 and is written back as -1.
int formatChoice(int code) { return code > 0 ? 0 : code < 0 ? 1 : 2; }

// The T or F stands in the last of 10 columns, the width readLogical takes off the line. The
// newline is part of the text, so a flag has to be the last item of its line.
const char* flag(bool on) { return on ? "         T\n" : "         F\n"; }

// A unit name right-aligned in 4 characters; a longer one gives its first 4.
void writeUnit(std::FILE* file, const char* name) {
  // The precision of 4 cuts long names and the width of 4 pads short ones, which keeps each unit
  // in the columns where readUnits looks for it.
  std::fprintf(file, "%4.4s", name);
}

mtcellrec* transportOf(gridcellrec* cell) {
  return mtCellRecord(cell);
}

// A record of the MODFLOW top elevations of layer 1, each cell's geometric top where the flow model
// holds none.
arrayrec modflowTopOfLayer1(int rows, int columns) {
  // The values are indexed by column first and then by row, both from 0, while the grid's own i
  // and j start at 1.
  arrayrec rec;
  mtSetDefaultArrayRecord(rec, kRealArray);
  rec.values.assign(static_cast<std::size_t>(columns), std::vector<double>(static_cast<std::size_t>(rows), 0.0));
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= columns; ++j) {
      const gridcellrec* cell = geGet3DCell(i, j, 1);
      // The top stays 0 where the grid has no cell at this place.
      double top = 0.0, bottom = 0.0;
      if (mfCellRecord(cell))
        top = mfCellRecord(cell)->top;
      else if (cell)
        geGetCellTopBottom(cell, &top, &bottom);
      rec.values[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(i - 1)] = top;
    }
  return rec;
}

void writeStressPeriods(std::FILE* file) {
  // Without flow model data no period lines are written, and the file ends with the output
  // control.
  const EMfModelData* data = mfModelData().get();
  if (!data) return;
  for (int p = 0; p < data->GetNumStressPeriods(); ++p) {
    const mfperiodrec* period = data->Period(p);
    // The writer only warns here and still writes the value, whereas readStressPeriods refuses a
    // multiplier of 0 or less.
    if (period->multiplier <= 0.0) utMessage(MSG_WARNING, "Unsupported stress period multiplier encountered!");
    // Each real is a blank plus 9 characters, together the 10 columns of a field. SSTATE follows
    // the third field as a free word, which the reader takes as the token left on the line.
    std::fprintf(file, " %s%10d %s%s\n", mfFormatReal(period->length, 9, -1).c_str(), period->numTimeSteps,
                 mfFormatReal(period->multiplier, 9, -1).c_str(), period->transportSteadyState ? " SSTATE" : "");
    std::fprintf(file, " %s%10d %s %s\n", mfFormatReal(period->transportStepSize, 9, -1).c_str(),
                 period->maxTransportSteps, mfFormatReal(period->transportMultiplier, 9, -1).c_str(),
                 mfFormatReal(period->maxTransportStepSize, 9, -1).c_str());
  }
}

void writeOutputControl(std::FILE* file, const mtoutputrec& out) {
  // The four print formats take 10 columns each, and the save flag closes the line.
  std::fprintf(file, "%10d%10d%10d%10d%s", formatCode(out.concentrationFormat), formatCode(out.particlesFormat),
               formatCode(out.retardationFormat), formatCode(out.dispersionFormat), flag(out.saveConcentration));
  const int times = static_cast<int>(out.printTimes.size());
  // The sign of NPRS carries the print option: a positive count for listed times, the negated
  // interval for option 2, and 0 otherwise. An interval of 5 is written as -5. An empty list of
  // times also gives 0, which reads back as option 1.
  const int nprs = out.printOption == 0 ? std::max(times, 0) : out.printOption == 2 ? -out.printInterval : 0;
  std::fprintf(file, "%10d\n", nprs);
  if (out.printOption == 0)
    for (int n = 0; n < times; ++n) {
      std::fprintf(file, " %s", mfFormatReal(out.printTimes[static_cast<std::size_t>(n)], 9, -1).c_str());
      // The second condition ends a last line that is not full; when the count is a multiple of 8
      // both hold for the same time and still give one newline.
      if ((n + 1) % kPrintTimesPerLine == 0 || n + 1 == times) std::fputc('\n', file);
    }
  // The 0 is the number of observation points (NOBS), so no point lines follow it and the mass
  // balance flag comes next.
  std::fprintf(file, "         0\n%s", flag(out.saveMassBalance));
}

// Reads the file into the records the import made; every early return has reported its failure.
class BasicReader : public EMfiPackageReader {
 public:
  // The file size is taken up front because bytesLeft uses it to judge the counts. The error_code
  // overload reports a failure instead of throwing; the size is then 0, nothing seems left to
  // read, and readCounts stops at nper.
  BasicReader(const std::string& path, std::FILE* file) : EMfiPackageReader(path, file, false) {
    std::error_code error;
    size_ = static_cast<long long>(std::filesystem::file_size(path, error));
    if (error) size_ = 0;
  }

  // 1, 0 or 2 as mtImportBasic.
  int read() {
    // The order of the steps matters. The counts come first because checkModel compares them with
    // the grid, and makeRecords needs that grid's cell number. The records have to exist before
    // the arrays are read into them.
    beginProgress("Reading MT3D Basic File (%s)");
    // fail makes the report, and the comma operator drops its result so that the method returns
    // the integer 0.
    if (!next()) return fail(-1, "Failed reading heading(1)."), 0;
    title_ = text_;
    if (!next()) return fail(-1, "Failed reading heading(2)."), 0;
    subtitle_ = text_;
    if (!readCounts()) return 0;
    // A result of 2 is passed on as it is, before makeRecords has touched the basic record or the
    // cells' transport data.
    if (const int fits = checkModel(); fits != 1) return fits;
    if (!makeRecords()) return 0;
    // From here on a failure leaves half-filled records behind, and this mark tells mtImportBasic
    // to delete them.
    created_ = true;
    if (!readUnits() || !readPackageSwitches() || !readLaycon() || !readWidths() || !readLayerArrays() ||
        !readInactiveConcentration() || !readOutputControl() || !readStressPeriods())
      return 0;
    // Axis flips and grid extents wait until the widths and the arrays have been read, so they see
    // the complete grid.
    mfiFlipReversedAxes(nrow_, ncol_, nlay_);
    mfiSetGridExtentsFromEdges();
    advance();
    return 1;
  }

  // False as long as the read stopped before makeRecords had succeeded; mtImportBasic then deletes
  // nothing.
  bool created() const { return created_; }

 private:
  // Clamped at 0, so a file position beyond the measured size gives no negative remainder.
  long long bytesLeft() const { return std::max(0LL, size_ - static_cast<long long>(std::ftell(file_))); }

  mfiarrayinput arrays() {
    // The array readers get this reader's file handle and the address of its line counter, so they
    // go on from the same place in the file as the line-by-line steps.
    return {path_, file_, &line_, mtPackageUnit("BTN"), mtiResolveExternalUnit, &mtExternalUnits()};
  }

  // A count the rest of the file could not hold is refused as unreadable.
  bool positiveCount(int& value, const char* message) {
    // Zero is refused along with negative and unreadable numbers, so the loops and the grid size
    // can rely on at least one layer, row, column and period.
    return (readInt(value) && value >= 1) || fail(line_, message);
  }

  bool readCounts() {
    if (!next()) return fail(-1, "Cannot read line containing nlay, nrow, ncol, nper.");
    if (!positiveCount(nlay_, "Failed reading nlay.") || !positiveCount(nrow_, "Failed reading nrow.") ||
        !positiveCount(ncol_, "Failed reading ncol.") || !positiveCount(nper_, "Failed reading nper."))
      return false;
    // The axes are bounded one by one before their product is formed in long long, so a corrupt
    // count is reported under its own name.
    if (nlay_ > kMaxGridAxisCells) return fail(line_, "Failed reading nlay.");
    if (nrow_ > kMaxGridAxisCells) return fail(line_, "Failed reading nrow.");
    if (ncol_ > kMaxGridAxisCells || static_cast<long long>(nlay_) * nrow_ * ncol_ > kMaxGridCells)
      return fail(line_, "Failed reading ncol.");
    // Each period takes two lines of the file.
    if (static_cast<long long>(nper_) * 2 > bytesLeft()) return fail(line_, "Failed reading nper.");
    // A missing species count marks the old file form. The user may go on with it, and the species
    // list is then replaced by one species named "default"; on cancel the import fails.
    if (!readInt(ncomp_)) {
      bool ok = false;
      utMessageOkCancel(MSG_WARNING, "Reading an old MT3D file.", &ok);
      if (!ok) return fail(line_, "Failed reading ncomp.");
      ncomp_ = mcomp_ = 1;
      EMtSpecies species;
      species.name = "default";
      mtSpecies().assign(1, species);
      return true;
    }
    // Each species takes at least one line per layer.
    if (ncomp_ < 0 || static_cast<long long>(ncomp_) * nlay_ * 2 > bytesLeft())
      return fail(line_, "Failed reading ncomp.");
    // The mobile species are a part of the species, so mcomp may run from 0 to ncomp.
    if (!readInt(mcomp_) || mcomp_ < 0 || mcomp_ > ncomp_) return fail(line_, "Failed reading mcomp.");
    std::vector<EMtSpecies>& species = mtSpecies();
    // A list that already has the same total and the same number of mobile species is kept with
    // its names and settings. Otherwise it is replaced: 5 species with 3 mobile give three entries
    // marked 1 and then two marked 0. With ncomp 0 the list stays as it is.
    if (ncomp_ > 0 && (static_cast<int>(species.size()) != ncomp_ || mtGetNumMobileSpecies() != mcomp_)) {
      species.assign(static_cast<std::size_t>(ncomp_), EMtSpecies{});
      for (int s = 0; s < ncomp_; ++s) species[static_cast<std::size_t>(s)].mobile = s < mcomp_ ? 1 : 0;
    }
    return true;
  }

  // 1 when the file fits; 2 after the mismatch message; 0 when there is no grid to read into.
  int checkModel() {
    if (mfSimulation()) {
      // A steady-state flow model is cut to one stress period first, so its former count can no
      // longer clash with the file.
      if (mfSimulation()->steadyState != 0 && mfModelData()) mfSetSingleStressPeriod();
      const int periods = mtGetNumStressPeriods();
      // A flow model with at most one period accepts any count, and readStressPeriods later raises
      // it. A model of 3 periods refuses a file of 5.
      if (periods > 1 && periods != nper_) {
        utMessage(MSG_ERROR,
                  "The number of stressperiods does not match those of the current MODFLOW simulation. Reading of "
                  "MT3D simulation aborted.");
        return 2;
      }
    }
    gridrec& grid = ge3DGrid();
    if (grid.exists()) {
      // An existing grid has to match in all three directions, because the arrays are stored cell
      // by cell.
      int ni = 0, nj = 0, nk = 0;
      geGet3DGridDimensions(&ni, &nj, &nk);
      if (ni != nrow_ || nj != ncol_ || nk != nlay_) {
        utMessage(MSG_WARNING,
                  "The number of rows, columns, and layers in the basic package file does not match those of the "
                  "current grid.  Can not read current MT3D basic package file.");
        return 2;
      }
    } else if (!mfSimulation()) {
      // With neither a grid nor a flow simulation the file defines the grid: unit cells for now,
      // which readWidths then gives their sizes.
      fdiBuildUnit3DGrid(nrow_, ncol_, nlay_);
    }
    return ge3DGrid().exists() ? 1 : 0;
  }

  bool makeRecords() {
    mtsimulationrec& sim = mtSimulation();
    // The cell data is sized by the grid's cells, so this may run only after checkModel has found
    // or built the grid.
    if (!mtInitializeCellData(ge3DGrid().NumCells()) || !mtInitializeBasic(sim.basic) || !mtInitializeOutput())
      return false;
    sim.basic->btnFile = ouGetFileName(path_);
    sim.basic->title = title_;
    sim.basic->subtitle = subtitle_;
    return true;
  }

  // The units are read for their presence only.
  bool readUnits() {
    if (!next()) return fail(-1, "Cannot read line containing tunit, lunit, munit.");
    static const char* const missing[] = {"No time unit (TUNIT) defined in Basic Transport Package.",
                                          "No length unit (LUNIT) defined in Basic Transport Package.",
                                          "No mass unit (MUNIT) defined in Basic Transport Package."};
    for (int n = 0; n < 3; ++n) {
      // Each unit takes 4 columns, starting at 0, 4 and 8. The length test comes first because
      // substr throws when its start lies beyond the end; a line of 8 characters thus gives an
      // empty mass unit.
      const std::string field = text_.size() > static_cast<std::size_t>(4 * n) ? text_.substr(4 * n, 4) : "";
      // A blank unit only brings up a note and the import goes on.
      if (field.find_first_not_of(" \t") == std::string::npos) utMessage(MSG_INFO, missing[n]);
    }
    return true;
  }

  // The simulator takes its packages from the name file and skips this line, which may hold fewer
  // switches or none ("(optional)"); a switch it holds turns its package on, the files that the super
  // or name file names decide the rest.
  bool readPackageSwitches() {
    if (!next()) return fail(-1, "Cannot read line containing trnop.");
    constexpr int kSwitches = 9;
    for (int n = 0; n < kSwitches; ++n) {
      const std::size_t at = static_cast<std::size_t>(2 * n);
      // Each switch takes two columns and only a capital T turns it on: " T F T" sets the first
      // and third and clears the others, and "(optional)" sets none.
      mtSimulation().packages[n] = text_.size() > at && text_.substr(at, 2).find('T') != std::string::npos;
    }
    return true;
  }

  // The layer types are read for their form; the flow model's types are the ones written.
  bool readLaycon() {
    for (int k = 0; k < nlay_; ++k) {
      // A new line is fetched at layers 0, 40, 80 and so on, counted from 0; 45 layers need two
      // lines of two-column values.
      if (k % kLayconPerLine == 0 && !next()) return fail(-1, "Failed reading laycon array.");
      int laycon = 0;
      if (!ioReadFixedInt(text_, 2, laycon)) return fail(line_, "Failed reading laycon value.");
    }
    return true;
  }

  bool readWidths() {
    // The widths along a row, one per column, come before those along a column. The first argument
    // of mfiAddGridAxisWidth tells them apart: 1 for the columns, 0 for the rows.
    std::vector<double> widths;
    if (!mfRead1DFloatArray(arrays(), widths, ncol_)) return false;
    for (int j = 1; j <= ncol_; ++j) mfiAddGridAxisWidth(1, j, widths[static_cast<std::size_t>(j - 1)]);
    if (!mfRead1DFloatArray(arrays(), widths, nrow_)) return false;
    for (int i = 1; i <= nrow_; ++i) mfiAddGridAxisWidth(0, i, widths[static_cast<std::size_t>(i - 1)]);
    advance();
    return true;
  }

  bool readLayerArrays() {
    std::vector<mtlayerrec>& layers = mtSimulation().basic->layers;
    // The loops below index the layers by number, so a record with fewer layers than the file ends
    // the import here.
    if (static_cast<int>(layers.size()) < nlay_) return false;
    // HTOP exists for layer 1 only. The last argument, -1 here, is the species index in the
    // concentration calls.
    if (!mfRead2DFloatArray(arrays(), layers[0].htop, kArrayHtop, 1, -1)) return false;
    // Pointers to members let one loop read thickness and porosity: the file holds an array for
    // every layer of the first, then for every layer of the second.
    const struct {
      arrayrec mtlayerrec::*member;
      int code;
    } reals[] = {{&mtlayerrec::dz, kArrayThickness}, {&mtlayerrec::prsity, kArrayTransportPorosity}};
    for (const auto& array : reals) {
      for (int k = 1; k <= nlay_; ++k)
        if (!mfRead2DFloatArray(arrays(), layers[static_cast<std::size_t>(k - 1)].*array.member, array.code, k, -1))
          return false;
      advance();
    }
    for (int k = 1; k <= nlay_; ++k)
      if (!mfRead2DIntArray(arrays(), layers[static_cast<std::size_t>(k - 1)].icbund, kArrayIcbund, k)) return false;
    // The species entries must exist in each layer before they are read into by index; entries
    // already there are kept.
    for (mtlayerrec& layer : layers)
      while (static_cast<int>(layer.sconc.size()) < ncomp_) mtSetDefaultArrayRecord(layer.sconc.emplace_back(), kRealArray);
    // Species is the outer loop: with 2 species and 3 layers the file holds layers 1 to 3 of the
    // first species and then layers 1 to 3 of the second.
    for (int s = 0; s < ncomp_; ++s) {
      for (int k = 1; k <= nlay_; ++k) {
        arrayrec& rec = layers[static_cast<std::size_t>(k - 1)].sconc[static_cast<std::size_t>(s)];
        if (!mfRead2DFloatArray(arrays(), rec, kArrayStartingConcentration, k, s)) return false;
      }
      advance();
    }
    return true;
  }

  bool readInactiveConcentration() {
    if (!next()) return fail(-1, "Cannot read line containing cinact.");
    double cinact = 0.0;
    if (!readReal(cinact)) return fail(line_, "Failed reading cinact.");
    mtSimulation().basic->cinact = cinact;
    // The value is also registered as an inactive value, apart from its place in the basic record.
    fnAddInactiveValue(cinact);
    return true;
  }

  // A 10-character logical field: true when it holds a T; false when the line has ended.
  bool readLogical(bool& value) {
    // An empty rest means that the field is missing, and the caller reports it. A shorter field
    // still counts, since the erase is limited to what is left.
    if (text_.empty()) return false;
    value = text_.substr(0, 10).find('T') != std::string::npos;
    text_.erase(0, std::min<std::size_t>(10, text_.size()));
    return true;
  }

  bool readOutputControl() {
    mtoutputrec& out = *mtSimulation().outputControl;
    if (!next()) return fail(-1, "Cannot read line containing ifmtcn, ifmtnp, tfmtrf, ifmtdp, savucn.");
    // Each entry ties a format choice to its message; their order is the order of the columns in
    // the file.
    const std::pair<int*, const char*> formats[] = {{&out.concentrationFormat, "Failed reading ifmtcn."},
                                                     {&out.particlesFormat, "Failed reading ifmtnp."},
                                                     {&out.retardationFormat, "Failed reading ifmtrf."},
                                                     {&out.dispersionFormat, "Failed reading ifmtdp."}};
    for (const auto& [choice, message] : formats) {
      int code = 0;
      if (!readInt(code)) return fail(line_, message);
      *choice = formatChoice(code);
    }
    if (!readLogical(out.saveConcentration)) return fail(line_, "Failed reading savucn.");
    if (!next()) return fail(-1, "Cannot read line containing nprs.");
    int nprs = 0;
    // Only the upper side is bounded, because a negative count is valid here and stands for an
    // interval.
    if (!readInt(nprs) || nprs > bytesLeft()) return fail(line_, "Failed reading nprs.");
    out.printTimes.clear();
    // This undoes the writer's coding: 12 gives option 0 with 12 times, -5 gives option 2 with
    // interval 5, and 0 gives option 1. The interval keeps its former value unless the count is
    // negative.
    out.printOption = nprs > 0 ? 0 : nprs < 0 ? 2 : 1;
    if (nprs < 0) out.printInterval = -nprs;
    for (int n = 0; n < nprs; ++n) {
      if (n % kPrintTimesPerLine == 0 && !next()) return fail(-1, "Cannot read line containing timprs.");
      double time = 0.0;
      if (!readReal(time)) return fail(line_, "Failed reading timprs.");
      out.printTimes.push_back(time);
    }
    // The stored count follows the list, so the two agree after a read.
    out.numPrintTimes = static_cast<int>(out.printTimes.size());
    if (!next()) return fail(-1, "Cannot read line containing nobs.");
    int nobs = 0;
    if (!readInt(nobs) || nobs > bytesLeft()) return fail(line_, "Failed reading nobs.");
    // The observation points are checked for three integers each and then dropped; they have to be
    // read to reach the mass balance flag behind them.
    for (int n = 0; n < nobs; ++n) {
      if (!next()) return fail(-1, "Cannot read line containing kobs, iobs, jobs.");
      int value = 0;
      for (const char* message : {"Failed reading kobs.", "Failed reading iobs.", "Failed reading jobs."})
        if (!readInt(value)) return fail(line_, message);
    }
    if (!next()) return fail(-1, "Cannot read line containing chkmas.");
    if (!readLogical(out.saveMassBalance)) return fail(line_, "Failed reading chkmas.");
    return true;
  }

  bool readStressPeriods() {
    // The number of periods is only raised, never cut; checkModel has already refused a differing
    // count above 1.
    if (mtGetNumStressPeriods() < nper_) mfSetNumStressPeriods(nper_);
    for (int p = 0; p < nper_; ++p) {
      mfstressperiodrec period;
      period.index = p;
      period.steadyState = 2;
      if (!next()) return fail(-1, "Cannot read line containing perlen, nstp, tsmult.");
      if (!readReal(period.length)) return fail(line_, "Failed reading perlen.");
      if (!readInt(period.numTimeSteps)) return fail(line_, "Failed reading nstp.");
      if (!readReal(period.multiplier)) return fail(line_, "Failed reading tsmult.");
      if (period.multiplier <= 0.0) {
        utMessage(MSG_WARNING, "Non geometric progression of time steps not supported");
        return false;
      }
      // What is left of the line may hold the steady-state word. It is compared in capitals, so
      // "sstate" counts as well, and an empty rest leaves the flag off.
      std::string word;
      ioReadToken(text_, word);
      period.transportSteadyState = utUpperCase(word) == "SSTATE";
      if (!next()) return fail(-1, "Cannot read line containing dt0, mxstrn.");
      if (!readReal(period.transportStepSize)) return fail(line_, "Failed reading dt0.");
      if (!readInt(period.maxTransportSteps)) return fail(line_, "Failed reading mxstrn.");
      // Blank (as in older files, which end after MXSTRN) is 0: no multiplier, no limit.
      if (!optionalReal(period.transportStepMultiplier)) return fail(line_, "Failed reading ttsmult.");
      if (!optionalReal(period.maxTransportStepSize)) return fail(line_, "Failed reading ttsmax.");
      // The period is handed over only when both of its lines have been read, so a bad field does
      // not leave this period half set.
      mfSetStressPeriod(p, kCallerTransport, period);
      advance();
    }
    return true;
  }

  // A 10-column real that may be blank (0).
  bool optionalReal(double& value) {
    value = 0.0;
    if (text_.substr(0, 10).find_first_not_of(" \t\r\n") == std::string::npos) {
      // The blank columns are removed too, otherwise the next field would start in the wrong
      // place.
      text_.erase(0, std::min<std::size_t>(10, text_.size()));
      return true;
    }
    return readReal(value);
  }

  // Size of the whole file in bytes, 0 when it could not be found out.
  long long size_ = 0;
  std::string title_, subtitle_;
  int nlay_ = 0, nrow_ = 0, ncol_ = 0, nper_ = 0, ncomp_ = 0, mcomp_ = 0;
  // Set once makeRecords has succeeded.
  bool created_ = false;
};

}  // namespace

int mtExportBasic(const std::string& path) {
  mtsimulationrec& sim = mtSimulation();
  // Both records are needed, and this test comes before the file is opened, so an existing file is
  // not emptied for nothing.
  if (!sim.basic || !sim.outputControl) return 0;
  FilePtr file(std::fopen(path.c_str(), "w"), std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  std::FILE* f = file.get();
  mtbasicrec& basic = *sim.basic;
  int nrow = 0, ncol = 0, nlay = 0;
  geGet3DGridDimensions(&nrow, &ncol, &nlay);
  const int ncomp = mtGetNumSpecies();
  std::fprintf(f, "%s\n%s\n", basic.title.c_str(), basic.subtitle.c_str());
  std::fprintf(f, "%10d%10d%10d%10d%10d%10d\n", nlay, nrow, ncol, mtGetNumStressPeriods(), ncomp,
               mtGetNumMobileSpecies());
  // The three unit names share this buffer, and each is written before the next one overwrites it.
  char name[64] = {};
  gnGetCurrentUnits(name);
  writeUnit(f, name);
  gnGetCurrentLengthUnits(name);
  writeUnit(f, name);
  gnGetCurrentMassUnits(name);
  writeUnit(f, name);
  std::fputc('\n', f);
  // Two columns per switch, as readPackageSwitches cuts them.
  for (bool on : sim.packages) std::fputs(on ? " T" : " F", f);
  std::fputc('\n', f);
  for (int k = 1; k <= nlay; ++k) {
    std::fprintf(f, "%2d", mfGetLayerType(k));
    // The last layer closes its line even if the line is not full; with exactly 40 layers both
    // conditions meet in one newline.
    if (k % kLayconPerLine == 0 || k == nlay) std::fputc('\n', f);
  }
  std::vector<double> widths;
  double dx = 0.0, dy = 0.0, dz = 0.0;
  // The axis code says which grid direction the rows or columns run along. Its sign is ignored
  // because a width has no direction: a code of -2 picks dy, just as 2 does.
  const auto along = [&](int code) { return std::abs(code) == 1 ? dx : std::abs(code) == 2 ? dy : dz; };
  // Column widths are taken from the cells of row 1, layer 1, and row widths from those of column
  // 1, layer 1.
  for (int j = 1; j <= ncol; ++j) {
    geGet3DCellSize(1, j, 1, &dx, &dy, &dz);
    widths.push_back(along(ge3DGrid().jAxis));
  }
  mtWriteRealArray(f, widths.data(), ncol);
  widths.clear();
  for (int i = 1; i <= nrow; ++i) {
    geGet3DCellSize(i, 1, 1, &dx, &dy, &dz);
    widths.push_back(along(ge3DGrid().iAxis));
  }
  mtWriteRealArray(f, widths.data(), nrow);
  std::vector<mtlayerrec>& layers = basic.layers;
  // Layers that the record lacks are added with default arrays, because the loops below index it
  // up to the grid's last layer.
  while (static_cast<int>(layers.size()) < nlay) {
    mtlayerrec& layer = layers.emplace_back();
    mtSetDefaultArrayRecord(layer.icbund, kIntegerArray);
    for (arrayrec* a : {&layer.dz, &layer.htop, &layer.prsity}) mtSetDefaultArrayRecord(*a, kRealArray);
  }
  // With the option on, the flow model's tops are written in place of the stored HTOP array.
  if (basic.htopEqualsTop) {
    arrayrec top = modflowTopOfLayer1(nrow, ncol);
    mtWriteLayerArray(f, top, kArrayTop, 1, -1);
  } else if (nlay > 0) {
    mtWriteLayerArray(f, layers[0].htop, kArrayHtop, 1, -1);
  }
  // The cells' thickness is brought up to date before the thickness arrays go out; with materials
  // in use, the porosity is refreshed in the same way before its arrays.
  mtComputeCellThickness();
  for (int k = 1; k <= nlay; ++k) mtWriteLayerArray(f, layers[static_cast<std::size_t>(k - 1)].dz, kArrayThickness, k, -1);
  if (sim.useMaterials) mtAssignMaterialPropertyToCells("POR");
  for (int k = 1; k <= nlay; ++k)
    mtWriteLayerArray(f, layers[static_cast<std::size_t>(k - 1)].prsity, kArrayTransportPorosity, k, -1);
  for (int k = 1; k <= nlay; ++k) mtWriteIntLayerArray(f, layers[static_cast<std::size_t>(k - 1)].icbund, kArrayIcbund, k);
  // A species added since the record was made has no starting concentration yet and gets a default
  // array, so the loop below can index every species.
  for (mtlayerrec& layer : layers)
    while (static_cast<int>(layer.sconc.size()) < ncomp) mtSetDefaultArrayRecord(layer.sconc.emplace_back(), kRealArray);
  for (int s = 0; s < ncomp; ++s)
    for (int k = 1; k <= nlay; ++k)
      mtWriteLayerArray(f, layers[static_cast<std::size_t>(k - 1)].sconc[static_cast<std::size_t>(s)],
                        kArrayStartingConcentration, k, s);
  std::fprintf(f, " %s\n", mfFormatReal(basic.cinact, 9, -1).c_str());
  writeOutputControl(f, *sim.outputControl);
  writeStressPeriods(f);
  // Ownership is released first so that the file is not closed a second time by the pointer; the
  // result of this close decides whether the export counts as written.
  return ioCloseWrittenFile(file.release()) ? 1 : 0;
}

int mtImportBasic(const std::string& path) {
  const FilePtr file(std::fopen(path.c_str(), "r"), std::fclose);
  // A file that cannot be opened leaves the present records untouched.
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  BasicReader reader(path, file.get());
  const int result = reader.read();
  // Deletes what the import made after a failure part way. A result of 2 comes before any record
  // is made and needs no clearing.
  if (result == 0 && reader.created()) {
    mtsimulationrec& sim = mtSimulation();
    mtiDeleteBasic(sim.basic);
    mtDeleteOutput();
    mtDeleteCellData();
  }
  return result;
}

void mtComputeCellThickness() {
  // Without a basic record the geometric top is used for every layer.
  const bool htopEqualsTop = mtSimulation().basic ? mtSimulation().basic->htopEqualsTop : true;
  for (gridcellrec* cell : ge3DGrid().cells) {
    mtcellrec* t = transportOf(cell);
    double top = 0.0, bottom = 0.0;
    // Cells without transport data or without a top and bottom are passed over and keep their
    // thickness.
    if (!t || !geGetCellTopBottom(cell, &top, &bottom)) continue;
    // With HTOP 105, top 100 and bottom 90, a layer 1 cell gets 15 when the option is off and 10
    // when it is on; deeper layers use their own top either way.
    t->dz = (!htopEqualsTop && cell->k() == 1 ? t->htop : top) - bottom;
  }
}

void mtAssignMaterialPropertyToCells(const std::string& property) {
  const bool porosity = property == "POR", dispersivity = property == "LONGDISP";
  if (!porosity && !dispersivity) return;
  // With HUF the cells' materials do not say what lies in them: the hydrogeologic units do.
  const bool huf = mfSimulation() && mfSimulation()->UsesHUF();
  for (gridcellrec* cell : ge3DGrid().cells) {
    mtcellrec* t = transportOf(cell);
    if (!t) continue;
    // The reference selects the field to fill, so both ways of finding the value below serve
    // either property.
    double& value = porosity ? t->prsity : t->al;
    if (huf) {
      value = mfGetHufCellProperty(cell, property);
      continue;
    }
    const materialrec* material = mlFindMaterialById(cell->material);
    // A cell whose material is unknown or has no flow properties keeps the value it had.
    if (material && material->modflow)
      value = porosity ? material->modflow->porosity : material->modflow->longDispersivity;
  }
}
