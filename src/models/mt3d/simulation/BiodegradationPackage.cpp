/*
 * Keeps the SEAM3D biodegradation record as long as the species definition and the grid demand.
 * One helper turns the definition into list lengths, and both the refilling and the growing path
 * use it, so the two agree on them. Creation goes on into the refill, and the refill goes on into
 * the cells' lists; the growing path leaves the cells alone. The definition is read from the
 * simulation, so a new one must be stored there before the sizing runs.
 */
#include "models/mt3d/simulation/BiodegradationPackage.h"

#include <algorithm>
#include <new>
#include <optional>
#include <utility>

#include "base/Messages.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ArrayRecords.h"
#include "models/mt3d/Seam3dRows.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSimulation.h"

namespace {

// The length of every list of the record for a definition and the grid's layer count.
struct BioSizes {
  int minConc, akini, ende, rxs, agam, endh, endd, apsi, xkd, acceptorHalfSat, nutrientHalfSat, startConc;
};

// The simulation's definition, which the counting routine of the use rows reads as well.
BioSizes sizesOf(const EMtSeam3DDefineSpecies& d) {
  const auto rows = [&d](Seam3dRowSet set) { return static_cast<int>(mtGetSeam3DRows(d, set).size()); };
  // Negative counts are taken as 0, which keeps the products below from turning negative and then
  // huge when cast to an unsigned size.
  const int s = std::max(d.numSubstrates, 0), n = std::max(d.numNutrients, 0);
  int agam = 0;
  mtiSetUpElectronAccetporDialog(kSeam3dUseCoefficientPage, -999, agam);
  const int r = rows(Seam3dRowSet::R);
  // The values follow the order of the members of BioSizes, so a new member needs its value at the
  // same place. Per-substrate tables are flat: 3 R rows and 2 substrates give rxs = 6.
  return {s + rows(Seam3dRowSet::A) + n, rows(Seam3dRowSet::P), rows(Seam3dRowSet::E), r * s, agam, s,
          std::max(d.numDaughters, 0), n * s, rows(Seam3dRowSet::D), rows(Seam3dRowSet::H), r * n,
          rows(Seam3dRowSet::S)};
}

int gridLayers() {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  return nk;
}

arrayrec constantArray() {
  arrayrec a;
  mtSetDefaultArrayRecord(a, kRealArray);
  return a;
}

// layers entries of n constant arrays each.
std::vector<std::vector<arrayrec>> layerArrays(int layers, int n) {
  return std::vector<std::vector<arrayrec>>(static_cast<std::size_t>(layers),
                                            std::vector<arrayrec>(static_cast<std::size_t>(n), constantArray()));
}

// Every layer holds at least n arrays, the grid's layers at least.
void fitLayerArrays(std::vector<std::vector<arrayrec>>& arrays, int layers, int n) {
  // New layers start empty here; the loop below fills them, together with old layers that are too
  // short. Longer layers keep their surplus.
  if (arrays.size() < static_cast<std::size_t>(layers)) arrays.resize(static_cast<std::size_t>(layers));
  for (std::vector<arrayrec>& layer : arrays)
    if (layer.size() < static_cast<std::size_t>(n)) layer.resize(static_cast<std::size_t>(n), constantArray());
}

// Keeps the leading values, cuts a longer list and pads a shorter one with zeros.
void resizeList(std::vector<double>& values, std::size_t n) { values.resize(n, 0.0); }

// The methanotrophs' values have no stored count: one per nutrient and one array per layer.
void fitMethanotrophs(biodegradationrec& rec, const EMtSeam3DDefineSpecies& d, int layers) {
  if (!d.methanotrophs) return;
  // The test can hold only for a positive nutrient count, so the cast in the resize never sees a
  // negative number.
  if (rec.akhalfn.size() < static_cast<std::size_t>(std::max(d.numNutrients, 0)))
    resizeList(rec.akhalfn, static_cast<std::size_t>(d.numNutrients));
  if (rec.methanotrophRateArrays.size() < static_cast<std::size_t>(std::max(layers, 0)))
    rec.methanotrophRateArrays.resize(static_cast<std::size_t>(layers), constantArray());
}

}  // namespace

bool mtInitializeSeam3DBiodegradationPackage() {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  mtsimulationrec& sim = mtSimulation();
  // An existing record is left as it is and is not resized either, so a repeated call loses no
  // edits.
  if (sim.biodegradation) return true;
  try {
    // The record is filled while still local and handed over last, so running out of memory here
    // leaves the simulation without a half-built one.
    auto rec = std::make_unique<biodegradationrec>();
    rec->fileName = mtPackageFileName(".bio");
    // Half the grid's extent, but at least 1: ni = 15 gives 7, and ni = 1 gives 1 instead of 0.
    rec->iscr = std::max(ni / 2, 1);
    rec->jscr = std::max(nj / 2, 1);
    sim.biodegradation = std::move(rec);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mtInitializeSeam3DBiodegradationPackage");
    return false;
  }
  return mtResizeSeam3DBiodegradationPackage();
}

bool mtResizeSeam3DBiodegradationPackage() {
  biodegradationrec* rec = mtSimulation().biodegradation.get();
  const std::optional<EMtSeam3DDefineSpecies>& d = mtSeam3DDefineSpecies();
  // Having nothing to size counts as success, so creation also succeeds before a species
  // definition exists.
  if (!rec || !d) return true;
  const BioSizes z = sizesOf(*d);
  mtResetSeam3DList(rec->minConc, z.minConc);
  mtResetSeam3DList(rec->akini, z.akini);
  mtResetSeam3DList(rec->ende, z.ende);
  mtResetSeam3DList(rec->yield, z.rxs);
  mtResetSeam3DList(rec->hydroHalfSat, z.rxs);
  mtResetSeam3DList(rec->vspmax, z.rxs);
  mtResetSeam3DList(rec->agam, z.agam);
  mtResetSeam3DList(rec->endh, z.endh);
  mtResetSeam3DList(rec->endd, z.endd);
  mtResetSeam3DList(rec->apsi, z.apsi);
  mtResetSeam3DList(rec->xkd, z.xkd);
  mtResetSeam3DList(rec->acceptorHalfSat, z.acceptorHalfSat);
  mtResetSeam3DList(rec->nutrientHalfSat, z.nutrientHalfSat);
  const int layers = gridLayers();
  // Replaces the arrays completely, edited ones included: 3 layers and rxs = 6 give 3 lists of 6
  // fresh arrays. Without layers or rows the old arrays stay.
  if (layers > 0 && z.rxs > 0) rec->vspmaxArrays = layerArrays(layers, z.rxs);
  if (layers > 0 && z.startConc > 0) rec->startConcArrays = layerArrays(layers, z.startConc);
  fitMethanotrophs(*rec, *d, layers);
  // The cells come from the same definition, so they are sized in the same call and cannot lag
  // behind the record.
  mtResizeSeam3DCellData();
  return true;
}

void mtResizeSeam3DCellData() {
  const std::optional<EMtSeam3DDefineSpecies>& d = mtSeam3DDefineSpecies();
  if (!mtSimulation().biodegradation || !d) return;
  // Each cell stores its acceptors as one flat list, so its length is rows times substrates, the
  // same product as rxs in the record.
  const std::size_t a = mtGetSeam3DRows(*d, Seam3dRowSet::R).size() * static_cast<std::size_t>(std::max(d->numSubstrates, 0));
  const std::size_t b = mtGetSeam3DRows(*d, Seam3dRowSet::S).size();
  for (gridcellrec* cell : ge3DGrid().cells) {
    // Cells without a transport record are passed over; none is created for them here.
    if (!mtCellRecord(cell)) continue;
    mtcellrec& t = *mtCellRecord(cell);
    // A cell that has no list and needs none is left without one.
    if (a > 0 || !std::as_const(t).acceptors().empty()) resizeList(t.acceptors(), a);
    if (b > 0 || !std::as_const(t).populations().empty()) resizeList(t.populations(), b);
  }
}

void mtFitSeam3DBiodegradationPackage(biodegradationrec& rec) {
  const std::optional<EMtSeam3DDefineSpecies>& d = mtSeam3DDefineSpecies();
  if (!d) return;
  const BioSizes z = sizesOf(*d);
  // The fields must match those of the refill above: a list missing here would stay short after
  // the definition gained rows.
  const auto fit = mtFitSeam3DList;
  fit(rec.minConc, z.minConc);
  fit(rec.akini, z.akini);
  fit(rec.ende, z.ende);
  fit(rec.yield, z.rxs);
  fit(rec.hydroHalfSat, z.rxs);
  fit(rec.vspmax, z.rxs);
  fit(rec.agam, z.agam);
  fit(rec.endh, z.endh);
  fit(rec.endd, z.endd);
  fit(rec.apsi, z.apsi);
  fit(rec.xkd, z.xkd);
  fit(rec.acceptorHalfSat, z.acceptorHalfSat);
  fit(rec.nutrientHalfSat, z.nutrientHalfSat);
  const int layers = gridLayers();
  // Unlike the refill, this keeps arrays already present and only appends what is lacking, so
  // edited values survive.
  fitLayerArrays(rec.vspmaxArrays, layers, z.rxs);
  fitLayerArrays(rec.startConcArrays, layers, z.startConc);
  fitMethanotrophs(rec, *d, layers);
}
