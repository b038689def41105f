/*
 * Reads recharge and ET files with one routine, driven by a constant description of each package.
 * After the option and the output unit it takes, per stress period, the flags and then the arrays
 * whose flag is not negative. The arrays come through mfiReadArealArray, which borrows the general
 * 2D reader, and go to the model data directly or, for fixed-format ET, through a block. The entry
 * points that follow the importer-wide format flag then have the reused periods filled, which
 * relies on the marks set while reading.
 */
#include "models/modflow/import/ArealImport.h"

#include <cstddef>
#include <cstdio>
#include <optional>

#include "base/Messages.h"
#include "base/text/PathParts.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/import/EtValueBlock.h"
#include "models/modflow/import/PackageFileReader.h"
#include "models/modflow/mf2kfiles/FreeFormatFlag.h"
#include "models/modflow/simulation/StressPeriods.h"

namespace {

// Areal value kinds of the model data.
constexpr int kSurface = 0, kExtinctionDepth = 1, kMaxEtRate = 2, kEtLayer = 3, kRechargeFlux = 4, kRechargeLayer = 5;

// What differs between the two packages: message texts, the default output unit and the arrays.
// The order of the arrays is both the order of the flags and that of the data.
struct ArealPackage {
  const char* progress;
  const char* firstLine;
  const char* option;
  const char* flag;
  int defaultUnit;
  const char* periodLine;
  // The arrays of a period in file order: their flag names and value kinds; the last only with option 2.
  std::vector<std::pair<const char*, int>> arrays;
  // Names the member of the unit slots that gives this package's index into the basic package's
  // iunit.
  int mfiunitslots::*slot;
};

const ArealPackage kRecharge = {"Reading MODFLOW Recharge File (%s)", "nrchop, irchcb", "nrchop", "irchcb", 41,
                                "inrech, inirch", {{"inrech", kRechargeFlux}, {"inirch", kRechargeLayer}},
                                &mfiunitslots::rch1};
const ArealPackage kEt = {"Reading MODFLOW ET File (%s)", "nevtop, ievtcb", "nevtop", "ievtcb", 42,
                          "insurf, inevtr, inexdp, inievt",
                          {{"insurf", kSurface}, {"inevtr", kMaxEtRate}, {"inexdp", kExtinctionDepth}, {"inievt", kEtLayer}},
                          &mfiunitslots::evt1};

class ArealReader : public EMfiPackageReader {
 public:
  using EMfiPackageReader::EMfiPackageReader;

  // blockWrite: the ET values of ten periods at a time (the fixed-format ET file).
  bool read(const ArealPackage& package, mfarealpackagerec& record, bool blockWrite) {
    if (!next()) return fail(-1, std::string("Cannot read line containing ") + package.firstLine + ".");
    int flag = 0;
    if (!readInt(record.option)) return fail(line_, std::string("Failed reading ") + package.option + ".");
    if (!readInt(flag)) return fail(line_, std::string("Failed reading ") + package.flag + ".");
    record.saveToFile = flag > 0;
    // A flag of 50 saves to unit 50; -50 keeps unit 50 without saving; 0 takes the package's
    // default, 41 or 42.
    record.fileUnit = flag > 0 ? flag : flag < 0 ? -flag : package.defaultUnit;
    const auto& basic = mfPackages().basic;
    // Without a basic package the unit is 0, which the array reader takes as a file without a unit
    // of its own.
    const int unit = basic ? basic->iunit[mfIunitSlots().*package.slot] : 0;
    // The layer array is in the file only with option 2, so recharge has two arrays then and one
    // otherwise.
    const std::size_t arrays = record.option == 2 ? package.arrays.size() : package.arrays.size() - 1;
    beginProgress(package.progress);
    EMfModelData* data = mfModelData().get();
    int rows = 0, columns = 0, layers = 0;
    geGet3DGridDimensions(&rows, &columns, &layers);
    std::optional<mfetblock> block;
    if (blockWrite) block.emplace(rows * columns);
    const int periods = mfGetNumStressPeriods();
    for (int p = 0; p < periods; ++p) {
      if (!next()) return fail(-1, std::string("Cannot read line containing ") + package.periodLine + ".");
      // The flags of a period are all read before its first array, since the arrays follow them in
      // the file.
      std::vector<int> flags(arrays, 0);
      for (std::size_t a = 0; a < arrays; ++a)
        if (!readInt(flags[a])) return fail(line_, std::string("Failed reading ") + package.arrays[a].first + ".");
      for (std::size_t a = 0; a < arrays; ++a) {
        const int kind = package.arrays[a].second;
        if (data) data->SetArealUseLast(p, kind, flags[a] < 0);
        // A reused array has no data in the file; reading one here would consume the next array's
        // lines.
        if (flags[a] < 0) continue;
        std::vector<std::vector<double>> values;
        double multiplier = 1.0;
        // The reader advances line_ itself, so later messages still give the right line of this
        // file.
        if (!mfiReadArealArray({path_, file_, &line_, unit, nullptr}, values, multiplier)) return false;
        if (block && mfetblock::rowOf(kind) >= 0)
          block->put(mfetblock::rowOf(kind), values, multiplier);
        else if (data)
          data->SetArealPeriodArray(p, kind, values, multiplier);
      }
      if (block) block->periodDone(data, p);
      advance();
    }
    if (block) block->finish(data, periods);
    return true;
  }
};

int importAreal(const std::string& path, const ArealPackage& package, mfarealpackagerec& record, bool freeFormat) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  record.fileName = ouGetFileName(path);
  // The address tells the ET package apart from recharge; only its fixed form is written in
  // blocks.
  const bool read = ArealReader(path, file, freeFormat).read(package, record, &package == &kEt && !freeFormat);
  std::fclose(file);
  return read ? 1 : 0;
}

// The reuse flags of the kinds filled from the periods before.
void fillReused(int kind) {
  if (EMfModelData* data = mfModelData().get()) data->ApplyArealUseLast(kind);
}

}  // namespace

bool mfiReadArealArray(const mfiarrayinput& input, std::vector<std::vector<double>>& rows, double& multiplier) {
  rows.clear();
  int nrows = 0, ncolumns = 0, layers = 0;
  geGet3DGridDimensions(&nrows, &ncolumns, &layers);
  arrayrec rec;
  mfInitConstantArrayRec(rec, kRealArray);
  // The record gets a full grid of zeros first, so that the array reader finds values in it and
  // does not fetch them from materials for the property code -1.
  rec.values.assign(static_cast<std::size_t>(ncolumns), std::vector<double>(static_cast<std::size_t>(nrows), 0.0));
  if (!mfRead2DFloatArray(input, rec, -1, -1, -1)) return false;
  rows.assign(static_cast<std::size_t>(nrows), std::vector<double>(static_cast<std::size_t>(ncolumns)));
  // The record is indexed column first, the result row first.
  for (int r = 0; r < nrows; ++r)
    for (int c = 0; c < ncolumns; ++c) rows[r][c] = rec.values[c][r];
  // The values are not yet multiplied. A constant array of 0.002 arrives as cells of 0.002 with a
  // multiplier of 1.
  multiplier = rec.value;
  return true;
}

int mfImportRecharge(const std::string& path, mfrchrec& record, bool freeFormat) {
  return importAreal(path, kRecharge, record, freeFormat);
}
int mfiImportFormattedET(const std::string& path, mfevtrec& record) { return importAreal(path, kEt, record, false); }
int mfiImportFreeFormattedET(const std::string& path, mfevtrec& record) { return importAreal(path, kEt, record, true); }

int mfiImportRecharge(const std::string& path, mfrchrec& record) {
  const int read = mfImportRecharge(path, record, mfiFreeFormat() != 0);
  // This runs whatever the import returned.
  fillReused(kRechargeFlux);
  return read;
}

int mfiImportET(const std::string& path, mfevtrec& record) {
  const int read = mfiFreeFormat() ? mfiImportFreeFormattedET(path, record) : mfiImportFormattedET(path, record);
  fillReused(kMaxEtRate);
  return read;
}
