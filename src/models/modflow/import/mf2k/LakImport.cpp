// The LAK3 package file of a MODFLOW-2000 name file: the lakes with their stages and per-period
// rates, the cells' lake numbers and each lake's leakance from the first period's arrays, and the
// sublake systems with their sills.
#include <algorithm>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/LakeRecord.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/import/mf2k/Mf2kPackageImport.h"
#include "models/modflow/mf2kfiles/ImportProgress.h"
#include "models/modflow/simulation/LakeData.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriods.h"

namespace {

// The four rate lists are sized by lakes times periods before a rate is read.
constexpr long kMaxLakeRates = 10000000;

}  // namespace

// Reads the items in file order. A false return is a read error unless outOfRange is set: a lake
// number the record has no entry for, which fails without a message.
class mflakrec::mf2kreader {
 public:
  mf2kreader(const mf2kpackagefile& in, mflakrec& lakes, bool steady) : in_(in), lakes_(lakes), steady_(steady) {}

  bool Read() {
    if (!lakeCount() || !solverItem() || !stageItems()) return false;
    for (int p = 0; p < lakes_.numPeriods_; ++p)
      if (!period(p)) return false;
    return true;
  }

  bool outOfRange = false;

 private:
  bool lakeCount() {
    std::string line;
    int lakes = 0, ilkcb = 0;
    const int periods = mfGetNumStressPeriods();
    // A lake needs a cell of the grid.
    const long most =
        std::min({static_cast<long>(kMaxImportedArrays), static_cast<long>(in_.rows) * in_.columns * in_.layers,
                  kMaxLakeRates / std::max(periods, 1)});
    if (!in_.line(line) || !mf2kReadCount(line, lakes, static_cast<int>(most)) || !ioReadInt(line, ilkcb)) return false;
    lakes_.names_.clear();
    for (int n = 1; n <= lakes; ++n) lakes_.names_.push_back("Lake " + std::to_string(n));
    lakes_.Resize(periods);
    lakes_.lakResizeTables();
    return true;
  }

  // Item 2 as MODFLOW-2000 reads it: THETA, then NSSITR and SSCNCR in a steady simulation, and
  // after a negative THETA those two and SURFDEPTH from the same line in any simulation.
  bool solverItem() {
    std::string line;
    if (!in_.line(line) || !ioReadDouble(line, lakes_.theta)) return false;
    if (!steady_ && lakes_.theta >= 0.0) return true;
    if (!ioReadInt(line, lakes_.newtonIterations) || !ioReadDouble(line, lakes_.newtonCriterion)) return false;
    if (lakes_.theta < 0.0 && !ioReadDouble(line, lakes_.surfaceDepth)) lakes_.surfaceDepth = 0.0;
    return true;
  }

  bool stageItems() {
    std::string line;
    for (int n = 0; n < lakes_.GetNumLakes(); ++n) {
      if (!in_.line(line) || !ioReadDouble(line, lakes_.initialStage_[n])) return false;
      if (steady_ && (!ioReadDouble(line, lakes_.minimumStage_[n]) || !ioReadDouble(line, lakes_.maximumStage_[n])))
        return false;
    }
    return true;
  }

  bool period(int p) {
    std::string line;
    int itmp = 0, itmp1 = 0, lwrt = 0;
    if (!in_.line(line) || !ioReadInt(line, itmp) || !ioReadInt(line, itmp1) || !ioReadInt(line, lwrt)) return false;
    lakes_.usePrevious_[p] = itmp1 < 0;
    if (itmp > 0) {
      const bool arrays = p == 0 ? lakeArrays() : laterLakeArrays();
      if (!arrays || !sublakeSystems()) return false;
    }
    return itmp1 < 0 || rates(p);
  }

  // LKARR into the cells, layer by layer; then BDLKNC, each lake taking the value of its last cell.
  bool lakeArrays() {
    std::vector<mfIntLayer> ids(static_cast<size_t>(in_.layers));
    for (int k = 0; k < in_.layers; ++k) {
      if (!in_.intLayer(ids[k])) return false;
      for (int i = 0; i < in_.rows; ++i)
        for (int j = 0; j < in_.columns; ++j)
          if (gridcellrec* cell = geGet3DCell(i + 1, j + 1, k + 1); mfCellRecord(cell))
            mfCellRecord(cell)->lakeNumber = ids[k][i][j];
    }
    for (int k = 0; k < in_.layers; ++k) {
      mfRealLayer leakance;
      double multiplier = 1.0;
      if (!in_.realLayer(leakance, multiplier)) return false;
      for (int i = 0; i < in_.rows; ++i)
        for (int j = 0; j < in_.columns; ++j) {
          const int lake = ids[k][i][j];
          if (lake == 0 || lake > lakes_.GetNumLakes()) continue;
          if (lake < 0) return fail();
          lakes_.leakance_[lake - 1] = leakance[i][j] * multiplier;
        }
    }
    return true;
  }

  // The first period's lakes stand: a later definition is read past, one LKARR and one BDLKNC a layer.
  bool laterLakeArrays() {
    mfIntLayer ids;
    mfRealLayer leakance;
    double multiplier = 1.0;
    for (int k = 0; k < in_.layers; ++k)
      if (!in_.intLayer(ids)) return false;
    for (int k = 0; k < in_.layers; ++k)
      if (!in_.realLayer(leakance, multiplier)) return false;
    return true;
  }

  // Per system its lakes, the first the one the others connect to, and the sills of the others in
  // that order: the writer's form, read back into outlets and sill elevations.
  bool sublakeSystems() {
    std::string line;
    const int numLakes = lakes_.GetNumLakes();
    int systems = 0;
    if (!in_.line(line) || !mf2kReadCount(line, systems, numLakes)) return false;
    for (int s = 0; s < systems; ++s) {
      int count = 0;
      if (!in_.line(line) || !mf2kReadCount(line, count, numLakes)) return false;
      std::vector<int> lakes(static_cast<size_t>(count));
      for (int& lake : lakes) {
        if (!ioReadInt(line, lake)) return false;
        if (lake < 1 || lake > numLakes) return fail();
      }
      if (!in_.line(line)) return false;
      for (size_t j = 1; j < lakes.size(); ++j) {
        double sill = 0.0;
        if (!ioReadDouble(line, sill)) return false;
        lakes_.sillElevation_[lakes[j] - 1] = sill;
        lakes_.parents_[lakes[j] - 1] = lakes_.names_[lakes[0] - 1];
      }
    }
    return true;
  }

  bool rates(int p) {
    std::string line;
    mflakfluxes& f = lakes_.fluxes_;
    for (int n = 0; n < lakes_.GetNumLakes(); ++n)
      if (!in_.line(line) || !ioReadDouble(line, f.precipitation[n][p]) || !ioReadDouble(line, f.evaporation[n][p]) ||
          !ioReadDouble(line, f.runoff[n][p]) || !ioReadDouble(line, f.withdrawal[n][p]))
        return false;
    return true;
  }

  bool fail() {
    outOfRange = true;
    return false;
  }

  const mf2kpackagefile& in_;
  mflakrec& lakes_;
  const bool steady_;
};

bool mflakrec::ImportMF2K(const mfnamefile& table, mfnamefileentry& entry) {
  if (!entry.file) return false;
  bool read = false, outOfRange = false;
  {
    const mf2kpackagefile in(table, entry);
    EMfFileProgress progress(in.file());
    const EMfSimulation* simulation = mfSimulation().get();
    mf2kreader reader(in, *this, simulation && simulation->steadyState != 0);
    read = reader.Read();
    outOfRange = reader.outOfRange;
    if (read) progress.Finish();
  }
  entry.file.reset();  // the last holder: the reader's copy went with it
  if (!read && !outOfRange) utMessage(MSG_WARNING, "Error reading LAK package.\n");
  return read;
}

bool EMfSimulation::ImportLAK(const mfnamefile& table) {
  if (!mfHasNameFileEntry(table, "LAK")) return true;
  mfnamefileentry entry;
  mfFindNameFileEntry(table, entry, "LAK");  // no file when it does not open: the reader fails
  if (!mfNewLakeData()) return false;
  if (!mfGetLakeData()->ImportMF2K(table, entry)) {
    mfDeleteLakeData();
    return false;
  }
  if (mfbasicrec* basic = mfPackages().basic.get()) basic->iunit[mfIunitSlots().lak3] = kLakePackageOn;
  return true;
}
