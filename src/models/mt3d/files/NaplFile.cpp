/*
 * Writes and reads the SEAM3D NAPL package between a text file, the simulation's NAPL record and
 * the blocks of two numbers held by grid cells. Export counts the cells with a block, then writes
 * the header, three compound lists, the inert weight and a line for each such cell. Import creates
 * the record first and lets one NaplReader walk the file from top to bottom, so the order of its
 * calls is the file layout. The record stores tracers first while the file gives hydrocarbons
 * first, and both directions convert between the two orders.
 */
#include "models/mt3d/files/NaplFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/files/CometabolismFile.h"
#include "models/mt3d/files/ReductFile.h"
#include "models/mt3d/files/Seam3dFileLines.h"
#include "models/mt3d/simulation/CometNaplPackages.h"

namespace {

constexpr const char* kNaplFileText = "Cannot read line containing descriptive text.";
constexpr int kFieldWidth = 10;

// The cell's NAPL block, null for a cell without one.
std::array<double, 2>* naplOf(gridcellrec* cell) {
  // The result points into the cell's own optional block, not to a copy, so it must not be kept
  // once that block is reset.
  if (!mtCellRecord(cell) || !mtCellRecord(cell)->napl) return nullptr;
  return &*mtCellRecord(cell)->napl;
}

// The square of the simulated time plus 1.
double totalTimeSquaredPlusOne() {
  double total = 0.0;
  if (const EMfModelData* data = mfModelData().get())
    for (int i = 0; i < data->GetNumStressPeriods(); ++i) total += data->GetPeriodLength(i);
  // The result exceeds the total for any length: 0.5 gives 1.25, and no stress periods or no model
  // data gives 1.
  return total * total + 1.0;
}

// The parts of the three lists: tracers, hydrocarbons, chlorinated, recalcitrant.
struct Parts {
  int tracers, hydrocarbons, chlorinated, recalcitrant;
  int total() const { return tracers + hydrocarbons + chlorinated + recalcitrant; }
};

void writeList(std::FILE* file, const char* title, std::vector<double>& list, const Parts& p) {
  // The list grows in the record itself, so entries missing there are written as zeros. This has
  // to come before the data() pointers below are taken, because a resize can move the storage.
  if (list.size() < static_cast<std::size_t>(p.total())) list.resize(static_cast<std::size_t>(p.total()), 0.0);
  mtWriteSeam3dTitle(file, title);
  // Storage order differs from file order. With 2 tracers, 3 hydrocarbons and 1 chlorinated
  // compound, tracers sit at 0 to 1, hydrocarbons at 2 to 4 and the rest at 5; the file gets 2 to
  // 4, then 0 to 1, then 5.
  const int tracersAt = 0, hydrocarbonsAt = p.tracers, restAt = p.tracers + p.hydrocarbons;
  mtWriteSeam3dValues(file, list.data() + hydrocarbonsAt, p.hydrocarbons);
  mtWriteSeam3dValues(file, list.data() + tracersAt, p.tracers);
  mtWriteSeam3dValues(file, list.data() + restAt, p.chlorinated + p.recalcitrant);
}

class NaplReader {
 public:
  NaplReader(const std::string& path, std::FILE* file, int version)
      : lines_(path, file, false), version_(version) {}

  // Whether a failure resets the record: a missing title does not.
  bool resetsRecord() const { return !missingTitle_; }

  bool read(naplrec& rec) {
    int ni = 0, nj = 0, nk = 0;
    geGet3DGridDimensions(&ni, &nj, &nk);
    if (!lines_.next()) return lines_.fail(-1, "Cannot read line containing mxdis, imload, nhdis, and mtdis.");
    int mxdis = 0, imload = 0, nhdis = 0, ntdis = 0;
    // There can be at most one line per grid cell, so a 10 by 20 by 3 grid accepts mxdis from 0 to
    // 600.
    if (!lines_.readInt(mxdis) || mxdis < 0 || static_cast<long>(mxdis) > static_cast<long>(ni) * nj * nk)
      return lines_.fail(lines_.line(), "Failed reading mxdis.");
    if (!lines_.readInt(imload)) return lines_.fail(lines_.line(), "Failed reading imload.");
    if (!lines_.readInt(nhdis) || nhdis < 0 || nhdis > kMaxCount) return lines_.fail(lines_.line(), "Failed reading nhdis.");
    if (!lines_.readInt(ntdis) || ntdis < 0 || ntdis > kMaxCount) return lines_.fail(lines_.line(), "Failed reading ntdis.");
    // These two counts are not in the file, yet they size the lists and tell how many values
    // follow the tracers, so they must be right before the first list is read.
    rec.numChlorinatedInNapl = mtImportedNcdis();
    rec.numRecalcitrantsInNapl = mtImportedNrdis();
    const Parts parts{ntdis, nhdis, rec.numChlorinatedInNapl, rec.numRecalcitrantsInNapl};
    for (std::vector<double>* list : {&rec.initialMassFraction, &rec.solubility, &rec.molecularWeight})
      list->assign(static_cast<std::size_t>(parts.total()), 0.0);
    std::vector<double> hydrocarbons[3], tracers[3];
    const struct {
      std::vector<double>& list;
      const char* hydrocarbonMissing;
      const char* restMissing;
    } sections[] = {{rec.initialMassFraction, "Cannot read line containing frah.", "Cannot read line containing frat."},
                    {rec.solubility, "Cannot read line containing frah.", "Cannot read line containing frat."},
                    {rec.molecularWeight, "Cannot read line containing wtmolh.", "Cannot read line containing wtmolt."}};
    // Files below version 3 have a title of their own before the tracers and before the inert
    // weight, and no chlorinated or recalcitrant values; those entries then stay at the zeros
    // assigned above.
    const bool older = version_ < 3;
    for (int s = 0; s < 3; ++s) {
      hydrocarbons[s].assign(static_cast<std::size_t>(nhdis), 0.0);
      tracers[s].assign(static_cast<std::size_t>(ntdis), 0.0);
      if (!title() || !lines_.values(hydrocarbons[s].data(), nhdis, sections[s].hydrocarbonMissing)) return false;
      if (older && !title()) return false;
      if (!lines_.values(tracers[s].data(), ntdis, sections[s].restMissing)) return false;
      const int rest = parts.chlorinated + parts.recalcitrant;
      // The remaining compounds go straight to their final place behind the tracers and
      // hydrocarbons, which wait in the temporary vectors until the whole file has been read.
      if (!older && !lines_.values(sections[s].list.data() + ntdis + nhdis, rest, sections[s].restMissing)) return false;
    }
    if (older && !title()) return false;
    if (!lines_.value(rec.inertMolecularWeight, "Cannot read line containing wtmoli.") || !title()) return false;
    for (int n = 0; n < mxdis; ++n)
      if (!readCell(ni, nj, nk)) return false;
    rec.numTracersInNapl = ntdis;
    rec.numHydrocarbonsInNapl = nhdis;
    // Turns file order into storage order. With ntdis 2 and nhdis 3, tracers go to 0 to 1 and
    // hydrocarbons to 2 to 4, leaving the entries from 5 on as read above.
    for (int s = 0; s < 3; ++s) {
      std::copy(tracers[s].begin(), tracers[s].end(), sections[s].list.begin());
      std::copy(hydrocarbons[s].begin(), hydrocarbons[s].end(), sections[s].list.begin() + ntdis);
    }
    return true;
  }

 private:
  static constexpr int kMaxCount = 10000;

  // Records that the failure was a missing title before reporting it, since mtImportSeam3dNapl
  // asks resetsRecord() afterwards whether to discard the record.
  bool title() {
    if (lines_.next()) return true;
    missingTitle_ = true;
    return lines_.fail(-1, kNaplFileText);
  }

  // One cell line: the cell must lie in the grid before it is given a block.
  bool readCell(int ni, int nj, int nk) {
    if (!lines_.next()) return lines_.fail(-1, "");
    int kk = 0, ii = 0, jj = 0, isch = 0;
    if (!lines_.readInt(kk) || kk < 1 || kk > nk) return lines_.fail(lines_.line(), "Failed reading kk.");
    if (!lines_.readInt(ii) || ii < 1 || ii > ni) return lines_.fail(lines_.line(), "Failed reading ii.");
    if (!lines_.readInt(jj) || jj < 1 || jj > nj) return lines_.fail(lines_.line(), "Failed reading jj.");
    gridcellrec* cell = geGet3DCell(ii, jj, kk);
    if (!mtCellRecord(cell)) return lines_.fail(lines_.line(), "Failed reading kk.");
    std::optional<std::array<double, 2>>& block = mtCellRecord(cell)->napl;
    // The block exists from here on, with zeros, even if one of the reads below fails. A second
    // line for the same cell starts again from zeros and replaces the first.
    block = std::array<double, 2>{0.0, 0.0};
    if (!lines_.readInt(isch)) return lines_.fail(lines_.line(), "Failed reading isch.");
    if (!lines_.readReal((*block)[0])) return lines_.fail(-1, "Cannot read line containing sinert.");
    if (!lines_.readReal((*block)[1])) return lines_.fail(-1, "Cannot read line containing difalp.");
    return true;
  }

  EMtSeam3dLineReader lines_;
  int version_;
  bool missingTitle_ = false;
};

}  // namespace

int mtExportSeam3dNapl(const std::string& path) {
  naplrec* rec = mtSimulation().napl.get();
  if (!rec) return 0;
  const mtfileptr file = mtOpenSeam3dFile(path, "w");
  if (!file) return 0;
  std::FILE* f = file.get();
  const GridCellArray& cells = ge3DGrid().cells;
  int mxdis = 0;
  // The header comes before the cell lines, so the cells are counted in a pass of their own, with
  // the same naplOf test as the loop that writes them.
  for (gridcellrec* cell : cells)
    if (naplOf(cell)) ++mxdis;
  std::fprintf(f, "%10d%10d%10d%10d\n", mxdis, 0, rec->numHydrocarbonsInNapl, rec->numTracersInNapl);
  const Parts parts{rec->numTracersInNapl, rec->numHydrocarbonsInNapl, rec->numChlorinatedInNapl,
                    rec->numRecalcitrantsInNapl};
  writeList(f, "Initial Mass Fractions in NAPL", rec->initialMassFraction, parts);
  writeList(f, "Solubility", rec->solubility, parts);
  writeList(f, "Molecular Weight", rec->molecularWeight, parts);
  mtWriteSeam3dValue(f, rec->inertMolecularWeight);
  mtWriteSeam3dTitle(f, "NAPL Parameters");
  // One text serves all cell lines as their last field. NaplReader stops after the two block
  // values and does not read it back.
  const std::string time = mfFormatReal(totalTimeSquaredPlusOne(), kFieldWidth, -1);
  // Cell ids start at 1 and the array at 0, hence the id - 1; the id itself is what gets converted
  // to i, j and k.
  for (std::size_t id = 1; id <= cells.size(); ++id) {
    const std::array<double, 2>* napl = naplOf(cells[id - 1]);
    if (!napl) continue;
    int i = 0, j = 0, k = 0;
    geGet3DCellIJK(static_cast<int>(id), &i, &j, &k, -1, 0, 0);
    std::fprintf(f, "%10d%10d%10d%10d%s%s%s\n", k, i, j, 0, mfFormatReal((*napl)[0], kFieldWidth, -1).c_str(),
                 mfFormatReal((*napl)[1], kFieldWidth, -1).c_str(), time.c_str());
  }
  return 1;
}

int mtImportSeam3dNapl(const std::string& path, int version) {
  const mtfileptr file = mtOpenSeam3dFile(path, "r");
  if (!file) return 0;
  if (!mtInitializeSeam3DNAPLDissolutionPackage()) return 0;
  NaplReader reader(path, file.get(), version);
  if (reader.read(*mtSimulation().napl)) return 1;
  // The record was created above, before reading, so a failed read may have left it half filled.
  // Deleting it first makes the second call start from nothing.
  if (reader.resetsRecord()) {
    mtDeleteSeam3DNAPLPackage();
    mtInitializeSeam3DNAPLDissolutionPackage();
  }
  return 0;
}
