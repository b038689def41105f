/*
 * Moves values by array kind between three places: the records attached to grid cells, the
 * packages' per-layer array records, and the arrays and lists of callers. Small helpers classify a
 * kind and turn it into a pointer to a cell field or a layer record; the public functions loop
 * over cells or layers around them. For kinds whose values the cells hold, the layer record keeps
 * the multiplier, so reading or writing a package array touches both places. Cell indices and ids
 * count from 1 but arrays, lists and layer arguments from 0, hence the subtractions throughout.
 */
#include "models/modflow/simulation/CellArrays.h"

#include <cstdlib>
#include <set>

#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "geom/grid/GridCellRelease.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayValues.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationDataHelpers.h"
#include "models/modpath/ModpathGridData.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"

namespace {

struct Dimensions {
  int ni = 0, nj = 0, nk = 0;
};

Dimensions dimensions() {
  Dimensions d;
  geGet3DGridDimensions(&d.ni, &d.nj, &d.nk);
  return d;
}

// Layers stay outermost and swap exchanges the other two dimensions: with ni 4, nj 3 and nk 2 the
// array is [2][3][4], or [2][4][3] with swap.
template <class T>
mfarray3d<T> newArray(T value, bool swap) {
  const Dimensions d = dimensions();
  const size_t outer = static_cast<size_t>(swap ? d.ni : d.nj), inner = static_cast<size_t>(swap ? d.nj : d.ni);
  return mfarray3d<T>(static_cast<size_t>(d.nk), std::vector<std::vector<T>>(outer, std::vector<T>(inner, value)));
}

// The entry of a cell; out of range raises, as every index check on the arrays does.
template <class T>
T& entry(mfarray3d<T>& array, const gridcellrec& cell, bool swap) {
  // Cell indices start at 1. An index of 0 becomes a huge size_t after the subtraction, so at()
  // raises for it just as it does for one past the end.
  const GridCellIndices at = cell.indices();
  std::vector<std::vector<T>>& layer = array.at(static_cast<size_t>(at.k - 1));
  return swap ? layer.at(static_cast<size_t>(at.i - 1)).at(static_cast<size_t>(at.j - 1))
              : layer.at(static_cast<size_t>(at.j - 1)).at(static_cast<size_t>(at.i - 1));
}

// The const is cast away only to share the index arithmetic; the result is const again and nothing
// is written.
template <class T>
const T& entry(const mfarray3d<T>& array, const gridcellrec& cell, bool swap) {
  return entry(const_cast<mfarray3d<T>&>(array), cell, swap);
}

mfcellrec* modflowRecord(const gridcellrec* cell) { return mfCellRecord(cell); }
mtcellrec* transportRecord(const gridcellrec* cell) { return mtCellRecord(cell); }

// The kinds whose values sit in the cells' transport records: the basic-transport arrays, and the
// dispersion, reaction-parameter, reaction and SEAM3D arrays edited cell by cell.
bool isReactionCellKind(int kind) {
  switch (kind) {
    case kArrayMaxUtilizationRate:
    case kArrayPopulationStartConc:
    case kArrayReducerStartConc:
    case kArrayLongDispersivity:
    case kArrayReactionParameter:
    case kArrayBulkDensity:
    case kArrayFirstSorption:
    case kArraySecondSorption:
    case kArrayDissolvedRate:
    case kArraySorbedRate:
    case kArrayInitialSorbed:
    case kArrayImmobilePorosity:
    case kArrayNonlinearFirstSorption:
    case kArrayNonlinearSecondSorption: return true;
    default: return false;
  }
}
// The range test relies on the basic-transport kinds having consecutive codes, so a new kind
// numbered between ICBUND and transport porosity would be taken for one of them.
bool isTransportCellKind(int kind) {
  return (kind >= kArrayIcbund && kind <= kArrayTransportPorosity) || isReactionCellKind(kind);
}

// A write makes the list long enough; a read of an item past its end gives none, so reading never
// grows a cell's lists.
double* speciesField(std::vector<double>& values, int species) {
  // Growing fills the gap with zeros: a write to item 3 of a one-item list leaves items 1 and 2 at
  // 0. The pointer holds only until the list grows again.
  if (species < 0) return nullptr;
  if (static_cast<size_t>(species) >= values.size()) values.resize(static_cast<size_t>(species) + 1, 0.0);
  return &values[static_cast<size_t>(species)];
}
const double* speciesField(const std::vector<double>& values, int species) {
  return species >= 0 && static_cast<size_t>(species) < values.size() ? &values[static_cast<size_t>(species)] : nullptr;
}

// The field of a transport kind: writable for a record, read-only for a const one.
template <class Record>
auto transportField(Record& t, int kind, int species) -> decltype(&t.htop) {
  // The constness of the record decides both the returned pointer type and which speciesField is
  // called, so one switch serves writes that may grow a list and reads that may not. ICBUND is
  // left out because it is not a double; callers handle it first.
  switch (kind) {
    case kArrayStartingConcentration: return speciesField(t.sconc(), species);
    case kArrayHtop: return &t.htop;
    case kArrayThickness: return &t.dz;
    case kArrayTransportPorosity: return &t.prsity;
    case kArrayLongDispersivity: return &t.al;
    case kArrayReactionParameter: return speciesField(t.reactionParams(), species);
    case kArrayBulkDensity: return &t.rhob;
    case kArrayImmobilePorosity: return &t.prsity2;
    case kArrayInitialSorbed: return speciesField(t.srconc(), species);
    // The linear and nonlinear kinds of a pair share one list, so a write through one kind changes
    // what the other reads.
    case kArrayFirstSorption:
    case kArrayNonlinearFirstSorption: return speciesField(t.sp1(), species);
    case kArraySecondSorption:
    case kArrayNonlinearSecondSorption: return speciesField(t.sp2(), species);
    case kArrayDissolvedRate: return speciesField(t.rc1(), species);
    case kArraySorbedRate: return speciesField(t.rc2(), species);
    // The SEAM3D kinds take the item of their list: a rate, a population, one of the two reducers.
    case kArrayMaxUtilizationRate: return speciesField(t.acceptors(), species);
    case kArrayPopulationStartConc: return speciesField(t.populations(), species);
    case kArrayReducerStartConc: return species == 0 || species == 1 ? &t.dechlorinators[species] : nullptr;
    default: return nullptr;
  }
}

// A species for which the cell has no item reads as 0, the same value a later write would pad the
// list with.
double transportValue(const mtcellrec& t, int kind, int species) {
  if (kind == kArrayIcbund) return t.icbund;
  const double* field = transportField(t, kind, species);
  return field ? *field : 0.0;
}

// A value copied from a record into the cell; IBOUND and starting heads go through their lists.
void writeCellValue(gridcellrec* cell, int kind, int species, double value) {
  // Both records are fetched at once because a porosity written to one may have to be repeated in
  // the other.
  mfcellrec* mf = modflowRecord(cell);
  mtcellrec* mt = transportRecord(cell);
  if (isTransportCellKind(kind)) {
    if (!mt) return;
    if (kind == kArrayIcbund) {
      mt->icbund = static_cast<int>(value);
      // ICBUND bears on which cells are active, so the grid's cached cell bits are dropped with
      // each change.
      elClearGridCellBits(ge3DGrid());
    } else if (double* field = transportField(*mt, kind, species)) {
      *field = value;
    }
    // Porosity sits in both records. A transport porosity is repeated in the MODFLOW record only
    // if a MODPATH model exists, and an aquifer porosity in the transport record, further down,
    // only if a transport simulation exists.
    if (kind == kArrayTransportPorosity && mf && fdiGridModelExists(GridModel::Modpath)) mf->porosity = value;
    return;
  }
  // The result is dropped, so a kind that the MODFLOW record does not hold is silently ignored.
  if (mf) mfSetCellArrayValue(*mf, kind, value);
  if (kind == kArrayAquiferPorosity && mt && mtSimulationExists()) mt->prsity = value;
}

// A record holds one value per cell of the layer.
bool coversLayer(const arrayrec& rec, const Dimensions& d) {
  // Values are kept as [j][i]. Longer records also pass, their extra entries unread; once this
  // returns true, callers index the layer without further bounds checks.
  if (rec.values.size() < static_cast<size_t>(d.nj)) return false;
  for (int j = 0; j < d.nj; ++j)
    if (rec.values[static_cast<size_t>(j)].size() < static_cast<size_t>(d.ni)) return false;
  return true;
}

// Some callers pass a species as the position, where a layer keeps one record per species.
arrayrec* layerOf(std::vector<arrayrec>& records, int layer) {
  return layer >= 0 && layer < static_cast<int>(records.size()) ? &records[static_cast<size_t>(layer)] : nullptr;
}

// The position of a flow-package kind among the layer record's nine arrays; -1 for other kinds.
int flowArrayIndex(int kind) {
  // Several kinds may share a slot: leakance, vertical K and vertical anisotropy all lead to the
  // same layer record, so writing one replaces what the others read.
  switch (kind) {
    case kArrayPrimaryStorage:
    case kArraySpecificStorage: return kBcfPrimaryStorage;
    case kArrayTransmissivity: return kBcfTransmissivity;
    case kArrayHydraulicConductivity:
    case kArrayHorizontalK: return kBcfHydraulicConductivity;
    case kArrayHorizontalAnisotropy: return kBcfHorizontalAnisotropy;
    case kArrayBottom: return kBcfBottom;
    // The LPF's vertical array holds Kv or Kh/Kv, as the layer's choice says.
    case kArrayLeakance:
    case kArrayVerticalK:
    case kArrayVerticalAnisotropy: return kBcfVerticalLeakance;
    case kArraySecondaryStorage:
    case kArraySpecificYield: return kBcfSecondaryStorage;
    case kArrayTop: return kBcfTop;
    case kArrayWetDry: return kBcfWetDry;
    default: return -1;
  }
}

// The layer's record of a per-species table kept per species, then layer.
arrayrec* speciesLayerOf(mtlayerarrays& arrays, int species, int layer) {
  return species >= 0 && species < static_cast<int>(arrays.size())
             ? layerOf(arrays[static_cast<size_t>(species)], layer)
             : nullptr;
}

// The reaction package's record: RT3D's in that flavour, else the MT3DMS/SEAM3D one.
arrayrec* reactionLayerArray(int kind, int species, int layer) {
  mtsimulationrec& sim = mtSimulation();
  // This branch returns on its own, so in the RT3D flavour a kind without an RT3D array gives null
  // even if an MT3DMS reaction record is also present.
  if (sim.flavour == kRt3d) {
    rt3dchemicalrec* rt = sim.rt3dReaction.get();
    if (!rt) return nullptr;
    if (kind == kArrayBulkDensity) return layerOf(rt->bulkDensityArrays, layer);
    if (kind == kArrayFirstSorption || kind == kArrayNonlinearFirstSorption)
      return speciesLayerOf(rt->sorptionConst1Arrays, species, layer);
    if (kind == kArrayNonlinearSecondSorption || kind == kArraySecondSorption)
      return speciesLayerOf(rt->sorptionConst2Arrays, species, layer);
    return nullptr;
  }
  chemicalrec* r = sim.mt3dmsReaction.get();
  if (!r) return nullptr;
  switch (kind) {
    case kArrayBulkDensity: return layerOf(r->bulkDensityArrays, layer);
    case kArrayImmobilePorosity: return layerOf(r->immobilePorosityArrays, layer);
    case kArrayInitialSorbed: return speciesLayerOf(r->initialPhaseConcArrays, species, layer);
    case kArrayFirstSorption:
    case kArrayNonlinearFirstSorption: return speciesLayerOf(r->sorptionConst1Arrays, species, layer);
    case kArraySecondSorption:
    case kArrayNonlinearSecondSorption: return speciesLayerOf(r->sorptionConst2Arrays, species, layer);
    case kArrayDissolvedRate: return speciesLayerOf(r->rateConstDissolvedArrays, species, layer);
    case kArraySorbedRate: return speciesLayerOf(r->rateConstSorbedArrays, species, layer);
    default: return nullptr;
  }
}

arrayrec* transportLayerArray(int kind, int species, int layer) {
  // This kind and those tested next, down to the reducers, also count as reaction cell kinds. They
  // must come before the isReactionCellKind test, because reactionLayerArray returns null for
  // them.
  if (kind == kArrayLongDispersivity) {
    dispersionrec* dsp = mtSimulation().dispersion.get();
    if (!dsp || layer < 0 || layer >= static_cast<int>(dsp->layers.size())) return nullptr;
    return &dsp->layers[static_cast<size_t>(layer)].longDispersivity;
  }
  if (kind == kArrayReactionParameter) {
    // Here species is the position of a reaction parameter, not of a species.
    std::vector<EMtReactionParameter>& parameters = mtReactionParameters();
    if (species < 0 || species >= static_cast<int>(parameters.size())) return nullptr;
    return layerOf(parameters[static_cast<size_t>(species)].layerArrays, layer);
  }
  if (kind == kArrayMaxUtilizationRate || kind == kArrayPopulationStartConc) {
    biodegradationrec* bio = mtSimulation().biodegradation.get();
    if (!bio) return nullptr;
    // These tables are kept per layer and then per item, the reverse of the per-species reaction
    // tables. So the layer picks the outer entry, and layerOf is given the species as its
    // position.
    auto& arrays = kind == kArrayMaxUtilizationRate ? bio->vspmaxArrays : bio->startConcArrays;
    if (layer < 0 || layer >= static_cast<int>(arrays.size())) return nullptr;
    return layerOf(arrays[static_cast<size_t>(layer)], species);
  }
  if (kind == kArrayReducerStartConc) {
    reductrec* rd = mtSimulation().reductiveDechlorination.get();
    if (!rd || layer < 0 || layer >= static_cast<int>(rd->startConc.size()) || species < 0 || species > 1) return nullptr;
    return &rd->startConc[static_cast<size_t>(layer)][static_cast<size_t>(species)];
  }
  if (isReactionCellKind(kind)) return reactionLayerArray(kind, species, layer);
  // What is left is basic transport, whose layer record holds one array per kind except for
  // starting concentrations, which have one per species.
  mtbasicrec* basic = mtSimulation().basic.get();
  if (!basic || layer < 0 || layer >= static_cast<int>(basic->layers.size())) return nullptr;
  mtlayerrec& rec = basic->layers[static_cast<size_t>(layer)];
  switch (kind) {
    case kArrayIcbund: return &rec.icbund;
    case kArrayStartingConcentration: return layerOf(rec.sconc, species);
    case kArrayHtop: return &rec.htop;
    case kArrayThickness: return &rec.dz;
    case kArrayTransportPorosity: return &rec.prsity;
    default: return nullptr;
  }
}

// The MODFLOW properties of a material by the kinds that read them.
double materialProperty(const modflowmatrec& m, int kind, bool verticalAnisotropy) {
  switch (kind) {
    case kArrayHorizontalK: return m.horizK;
    case kArrayVerticalK: return verticalAnisotropy ? m.vertAnisotropy : m.vertK;
    case kArraySpecificStorage: return m.specificStorage;
    case kArraySpecificYield: return m.specificYield;
    case kArrayHorizontalAnisotropy: return m.horizAnisotropy;
    case kArrayAquiferPorosity: return m.porosity;
    default: return 0.0;
  }
}

// Keep this list in step with materialProperty: a kind missing here is never filled from
// materials, and a kind listed only here would be filled with zeros.
bool hasMaterialProperty(int kind) {
  return kind == kArrayHorizontalK || kind == kArrayVerticalK || kind == kArraySpecificStorage ||
         kind == kArraySpecificYield || kind == kArrayHorizontalAnisotropy || kind == kArrayAquiferPorosity;
}

// The LPF layer whose vertical array holds the anisotropy rather than the conductivity.
bool layerUsesVerticalAnisotropy(int k) {
  // k counts from 0. Without a flow package record or such a layer the answer is false, so the
  // vertical conductivity is used.
  const mfbcfrec* bcf = mfBcfRecord().get();
  return bcf && k >= 0 && k < static_cast<int>(bcf->layers.size()) && bcf->layers[static_cast<size_t>(k)].layvka == 1;
}

// The MODFLOW kinds whose values live in the cells' records (the files are written from there);
// the records of their layers carry the multipliers.
bool cellsHoldValues(int kind) {
  // IBOUND, ICBUND and the other basic-transport kinds fall outside this set, so their package
  // arrays are read from and written to the layer records alone.
  return kind == kArrayStartingHeads || kind == kArrayAquiferPorosity || isReactionCellKind(kind) ||
         (flowArrayIndex(kind) >= 0 && !isTransportCellKind(kind));
}

// The cells' vertical field holds Kv or Kh/Kv, as the layer's choice says.
int cellKindOf(int kind) { return kind == kArrayVerticalAnisotropy ? kArrayVerticalK : kind; }

// Each call walks the whole grid and keeps the cells of one layer, so storing every layer costs
// the number of layers times the number of cells. The layer is indexed [j][i] and must cover the
// grid, or at() raises part way through.
void storeLayerInCells(int kind, int species, int k, const std::vector<std::vector<double>>& layer) {
  for (gridcellrec* cell : ge3DGrid().cells) {
    const GridCellIndices at = cell->indices();
    if (at.k != k + 1) continue;
    const double value = layer.at(static_cast<size_t>(at.j - 1)).at(static_cast<size_t>(at.i - 1));
    if (isReactionCellKind(kind)) {
      if (mtcellrec* mt = transportRecord(cell))
        if (double* field = transportField(*mt, kind, species)) *field = value;
    } else {
      // writeCellValue also repeats an aquifer porosity in the transport record. The kind is
      // translated first because vertical anisotropy and vertical K share one field in the cell.
      writeCellValue(cell, cellKindOf(kind), species, value);
    }
  }
}

}  // namespace

mfintarray3d mfNewIntArray3D(int32_t value, bool swap) { return newArray(value, swap); }
mfrealarray3d mfNewRealArray3D(double value) { return newArray(value, false); }

void mfSetCellIbounds(const std::vector<int32_t>& values) {
  gridrec& g = ge3DGrid();
  if (values.size() != static_cast<size_t>(g.NumCells())) return;
  // IBOUND decides which cells are active, so the cached bits cannot outlive the old values.
  elClearGridCellBits(g);
  // The cell's id picks the entry, not its place in the grid's list, so the cell with id 7 takes
  // values[6] wherever it stands. Ids outside the list are passed over.
  for (gridcellrec* cell : g.cells)
    if (mfcellrec* mf = modflowRecord(cell); mf && cell->id() >= 1 && cell->id() <= values.size())
      mf->ibound = values[cell->id() - 1];
}

void mfGetCellIboundVector(std::vector<int32_t>& values) {
  if (!mfSimulation()) return;
  const gridrec& g = ge3DGrid();
  values.assign(static_cast<size_t>(g.NumCells()), 0);
  for (const gridcellrec* cell : g.cells)
    if (const mfcellrec* mf = modflowRecord(cell); mf && cell->id() >= 1 && cell->id() <= values.size())
      values[cell->id() - 1] = mf->ibound;
}

void mfGetIboundVector(std::vector<int32_t>& values) {
  // The call below leaves the list alone when there is no simulation, so without this clearing a
  // caller would see stale values.
  values.clear();
  mfGetCellIboundVector(values);
}

int mfGetCellRealValues(int kind, std::vector<double>& values) {
  if (!mfSimulation()) return 0;
  const gridrec& g = ge3DGrid();
  // Every entry starts at 0, which is what remains for a cell without a MODFLOW record. A kind
  // that the record does not hold also gives zeros, and the result is still 1.
  values.assign(static_cast<size_t>(g.NumCells()), 0.0);
  for (const gridcellrec* cell : g.cells)
    if (const mfcellrec* mf = modflowRecord(cell); mf && cell->id() >= 1 && cell->id() <= values.size())
      values[cell->id() - 1] = mfCellArrayValue(*mf, kind);
  return 1;
}

void mfSetCellRealValues(int kind, const std::vector<double>& values) {
  const gridrec& g = ge3DGrid();
  if (!mfSimulation() || kind != kArrayStartingHeads || values.size() != static_cast<size_t>(g.NumCells())) return;
  for (const gridcellrec* cell : g.cells)
    if (mfcellrec* mf = modflowRecord(cell); mf && cell->id() >= 1 && cell->id() <= values.size())
      mf->startingHead = values[cell->id() - 1];
}

void mfFillActivityArray3D(int kind, mfintarray3d& array) {
  const ArrayActivity activity = mfGetArrayActivity(kind);
  if (activity == ArrayActivity::None) return;
  // The array is indexed without swap. One made with swap would raise or receive values in the
  // wrong places whenever ni and nj differ.
  for (const gridcellrec* cell : ge3DGrid().cells) {
    if (activity == ArrayActivity::Ibound) {
      if (const mfcellrec* mf = modflowRecord(cell)) entry(array, *cell, false) = mf->ibound;
    } else if (const mtcellrec* mt = transportRecord(cell)) {
      entry(array, *cell, false) = mt->icbund;
    }
  }
}

void mfFillIntArray3DFromCells(int kind, mfintarray3d& array, bool swap) {
  // Lake numbers, material ids and ICBUND are left out of this test and so can be filled without a
  // MODFLOW simulation.
  const bool needsSimulation = kind == kArrayIbound || kind == kArrayZoneType || kind == kArrayZoneBudgetIds;
  if (needsSimulation && !mfSimulation()) return;
  const GridCellArray& cells = ge3DGrid().cells;
  switch (kind) {
    case kArrayIbound:
    // Both kinds read the same field: an IBOUND of -2 is given as -2 for the first and as 2 for
    // the zone type.
    case kArrayZoneType:
      for (const gridcellrec* cell : cells)
        if (const mfcellrec* mf = modflowRecord(cell))
          entry(array, *cell, swap) = kind == kArrayIbound ? mf->ibound : std::abs(mf->ibound);
      return;
    case kArrayLakeId:
      for (const gridcellrec* cell : cells)
        if (const mfcellrec* mf = modflowRecord(cell)) entry(array, *cell, swap) = mf->lakeNumber;
      return;
    case kArrayMaterialIds:
      for (const gridcellrec* cell : cells) entry(array, *cell, swap) = cell->material;
      return;
    case kArrayIcbund:
      for (const gridcellrec* cell : cells)
        if (const mtcellrec* mt = transportRecord(cell)) entry(array, *cell, swap) = mt->icbund;
      return;
    case kArrayZoneBudgetIds: {
      std::vector<int> ids;
      if (!mfGetZoneBudgetIds(ids)) return;
      for (const gridcellrec* cell : cells)
        if (cell->id() >= 1 && cell->id() <= ids.size()) entry(array, *cell, swap) = ids[cell->id() - 1];
      return;
    }
    default: return;
  }
}

void mfStoreIntArrayInCells(int kind, const mfintarray3d& array, bool swap) {
  gridrec& g = ge3DGrid();
  switch (kind) {
    case kArrayIbound: {
      // The current list is read, overwritten from the array and applied in one call rather than
      // cell by cell. Without a simulation it is empty, and nothing is taken from the array.
      std::vector<int32_t> ibound;
      mfGetIboundVector(ibound);
      for (const gridcellrec* cell : g.cells)
        if (cell->id() >= 1 && cell->id() <= ibound.size()) ibound[cell->id() - 1] = entry(array, *cell, swap);
      mfApplyIboundVector(ibound);
      return;
    }
    // With a code of 3 an IBOUND of 1 becomes 3, -1 becomes -3 and 0 stays 0. A negative code
    // counts by its size, so it cannot flip the sign.
    case kArrayZoneType:
      // The zone code is the size of IBOUND: a cell keeps its activity and its constant-head sign.
      for (gridcellrec* cell : g.cells)
        if (mfcellrec* mf = modflowRecord(cell); mf && mf->ibound != 0)
          if (const int code = std::abs(entry(array, *cell, swap)); code != 0) mf->ibound = mf->ibound < 0 ? -code : code;
      return;
    case kArrayLakeId:
      for (gridcellrec* cell : g.cells)
        if (mfcellrec* mf = modflowRecord(cell)) mf->lakeNumber = entry(array, *cell, swap);
      return;
    case kArrayMaterialIds:
      for (gridcellrec* cell : g.cells) cell->material = entry(array, *cell, swap);
      return;
    case kArrayIcbund:
      for (gridcellrec* cell : g.cells)
        if (mtcellrec* mt = transportRecord(cell)) mt->icbund = entry(array, *cell, swap);
      // One clearing after the loop covers all the cells, where writeCellValue clears for each
      // single value.
      elClearGridCellBits(g);
      return;
    case kArrayZoneBudgetIds: {
      std::vector<int> ids;
      // The ids are read first so that entries not matched by a cell keep their value when the
      // whole list is stored again.
      if (!mfGetZoneBudgetIds(ids)) return;
      for (const gridcellrec* cell : g.cells)
        if (cell->id() >= 1 && cell->id() <= ids.size()) ids[cell->id() - 1] = entry(array, *cell, swap);
      mfSetZoneBudgetIds(ids);
      return;
    }
    default: return;
  }
}

bool mfGetCellValueOfKind(const gridcellrec* cell, int kind, int species, double& value) {
  if (isTransportCellKind(kind)) {
    const mtcellrec* mt = transportRecord(cell);
    // The result tells only whether the record exists: a species beyond the cell's list still
    // returns true, with a value of 0.
    if (mt) value = transportValue(*mt, kind, species);
    return mt != nullptr;
  }
  const mfcellrec* mf = modflowRecord(cell);
  // The lake number is an integer field outside the real kinds of mfCellArrayValue, so it is read
  // directly.
  if (mf) value = kind == kArrayLakeId ? mf->lakeNumber : mfCellArrayValue(*mf, kind);
  return mf != nullptr;
}

void mfReadArrayValues(int kind, int species, mfrealarray3d& array) {
  // Entries of cells without the record keep what the array held, so a caller that needs a
  // definite value there must preset it, as mfGetPackageArray3D does with zeros.
  for (const gridcellrec* cell : ge3DGrid().cells) {
    double value = 0.0;
    if (mfGetCellValueOfKind(cell, kind, species, value)) entry(array, *cell, false) = value;
  }
}

void mfSetCellValueOfKind(gridcellrec* cell, int kind, int species, double value) {
  writeCellValue(cell, kind, species, value);
}

// The pointer leads into storage that the package owns: writes through it change the package at
// once, and resizing the package's layer list can leave it dangling.
arrayrec* mfGetLayerArrayRec(int kind, int species, int layer) {
  mfpackages& p = mfPackages();
  if (kind == kArrayIbound) return p.basic ? layerOf(p.basic->ibound, layer) : nullptr;
  if (kind == kArrayStartingHeads) return p.basic ? layerOf(p.basic->startingHeads, layer) : nullptr;
  // With HUF the wet/dry array has a home of its own. The test must precede flowArrayIndex, which
  // would send the kind to the flow package's layers.
  if (kind == kArrayWetDry && mfSimulation() && mfSimulation()->UsesHUF()) return mfGetHufLayerArray(layer);
  if (const int index = flowArrayIndex(kind); index >= 0) {
    mfbcfrec* bcf = mfBcfRecord().get();
    if (!bcf || layer < 0 || layer >= static_cast<int>(bcf->layers.size())) return nullptr;
    return &bcf->layers[static_cast<size_t>(layer)].arrays[index];
  }
  if (kind == kArrayAquiferPorosity) {
    mpLayerData* mp = mpGetLayerData();
    if (!mp || layer < 0 || layer >= static_cast<int>(mp->porosity.size())) return nullptr;
    return &mp->porosity[static_cast<size_t>(layer)];
  }
  // Any kind not matched so far is tried as a transport kind, and an unknown one ends there as
  // null.
  return transportLayerArray(kind, species, layer);
}

void mfCopyArrayRecsToCells(int kind, int species) {
  if (!mfIsArrayKind(kind)) return;
  const Dimensions d = dimensions();
  // IBOUND and starting heads are gathered in lists that begin with the cells' present values, so
  // layers passed over below keep theirs when the lists are written back at the end.
  std::vector<int32_t> ibound;
  std::vector<double> heads;
  if (kind == kArrayIbound) mfGetIboundVector(ibound);
  if (kind == kArrayStartingHeads) mfGetCellRealValues(kind, heads);
  for (int k = 0; k < d.nk; ++k) {
    arrayrec* rec = mfGetLayerArrayRec(kind, species, k);
    if (!rec || !rec->hasValues() || !coversLayer(*rec, d)) continue;
    for (int i = 1; i <= d.ni; ++i)
      for (int j = 1; j <= d.nj; ++j) {
        gridcellrec* cell = geGet3DCell(i, j, k + 1);
        if (!cell) continue;
        // The value is copied as it stands; the multiplier in rec->value is not applied.
        const double value = rec->values[static_cast<size_t>(j - 1)][static_cast<size_t>(i - 1)];
        // An id of 0 wraps round to a huge position, which the size tests below reject.
        const size_t at = cell->id() - 1;
        if (kind == kArrayIbound) {
          if (at < ibound.size()) ibound[at] = static_cast<int32_t>(value);
        } else if (kind == kArrayStartingHeads) {
          if (at < heads.size()) heads[at] = value;
        } else {
          writeCellValue(cell, kind, species, value);
        }
      }
    // Freed once the whole layer is copied. Values left in the record would take precedence over
    // the cells in mfGetPackageArray3D and hide later edits to them.
    mfFreeArrayRecValues(*rec);
  }
  if (kind == kArrayIbound) mfApplyIboundVector(ibound);
  if (kind == kArrayStartingHeads) mfSetCellRealValues(kind, heads);
}

void mfFillRealArray3DFromMaterials(int kind, const mfintarray3d& materialIds, mfrealarray3d& values) {
  if (!hasMaterialProperty(kind)) return;
  // The set reduces the ids to distinct ones, so each material is requested once however many
  // cells use it. This pass comes first because the fill below only looks materials up and adds
  // none.
  std::set<int> ids;
  for (const auto& layer : materialIds)
    for (const auto& line : layer) ids.insert(line.begin(), line.end());
  for (int id : ids) mlGetMaterialById(id);
  for (size_t k = 0; k < materialIds.size() && k < values.size(); ++k) {
    // The choice belongs to the layer, so one array can hold conductivities in one layer and
    // anisotropies in the next.
    const bool anisotropy = kind == kArrayVerticalK && layerUsesVerticalAnisotropy(static_cast<int>(k));
    for (size_t a = 0; a < materialIds[k].size() && a < values[k].size(); ++a)
      for (size_t b = 0; b < materialIds[k][a].size() && b < values[k][a].size(); ++b) {
        const materialrec* material = mlFindMaterialById(materialIds[k][a][b]);
        // A material that is not found, or has no MODFLOW properties, writes 0 over the earlier
        // entry.
        values[k][a][b] = material && material->modflow ? materialProperty(*material->modflow, kind, anisotropy) : 0.0;
      }
  }
}

void mfGetPackageArray3D(int kind, mfrealarray3d& array, std::vector<double>& constants, int index, int /*option*/) {
  const Dimensions d = dimensions();
  // The array is made anew at the grid's size. A layer without a record keeps entries of 0 and a
  // constant of 0.
  array = newArray(0.0, false);
  constants.assign(static_cast<size_t>(d.nk), 0.0);
  mfrealarray3d cells;
  // cells stays empty for kinds that the cells do not hold, and that emptiness is what the loop
  // tests. Filled, it starts at zeros, which remain for cells without the record.
  if (cellsHoldValues(kind)) {
    cells = newArray(0.0, false);
    mfReadArrayValues(cellKindOf(kind), index, cells);
  }
  for (int k = 0; k < d.nk; ++k) {
    const arrayrec* rec = mfGetLayerArrayRec(kind, index, k);
    if (!rec) continue;
    // Sources are tried in a fixed order: values in the record, then the cells, then the record's
    // single value spread over the layer.
    const bool values = coversLayer(*rec, d);
    // What the cells hold is what the files get: a constant record then multiplies by 1.
    const bool fromCells = !values && !cells.empty();
    // A constant record of 5 whose cells hold 5 gives a constant of 1 and entries of 5, since
    // passing on the 5 would count it twice. A record of another kind with value 2 passes on 2 as
    // the multiplier.
    constants[static_cast<size_t>(k)] = fromCells && rec->kind == kArrayConstant ? 1.0 : rec->value;
    for (size_t j = 0; j < static_cast<size_t>(d.nj); ++j)
      for (size_t i = 0; i < static_cast<size_t>(d.ni); ++i)
        array[static_cast<size_t>(k)][j][i] =
            values ? rec->values[j][i] : fromCells ? cells[static_cast<size_t>(k)][j][i] : rec->value;
  }
}

// A constant layer left uniform stays a constant array; other values make it a value array. Kinds
// the cells hold go into the cells, the record keeping only the layer's multiplier.
void mfSetPackageArray3D(int kind, const mfrealarray3d& array, const std::vector<double>& constants, int index,
                         int /*option*/) {
  const Dimensions d = dimensions();
  const bool intoCells = cellsHoldValues(kind);
  // Layers beyond the shorter of the two inputs are left as they are.
  for (int k = 0; k < d.nk && k < static_cast<int>(array.size()) && k < static_cast<int>(constants.size()); ++k) {
    arrayrec* rec = mfGetLayerArrayRec(kind, index, k);
    if (!rec) continue;
    const double constant = constants[static_cast<size_t>(k)];
    const auto& layer = array[static_cast<size_t>(k)];
    // An empty layer takes its constant as the first value and so counts as uniform.
    const double first = layer.empty() || layer.front().empty() ? constant : layer.front().front();
    bool uniform = true;
    // The comparison is exact, so values that differ only by rounding are not uniform, and neither
    // is a layer holding a NaN.
    for (const auto& line : layer)
      for (double v : line) uniform = uniform && v == first;
    if (intoCells) {
      // The cells receive the entries without the multiplier, and the record's own values are
      // freed so that the cells are what is read back.
      storeLayerInCells(kind, index, k, layer);
      mfFreeArrayRecValues(*rec);
      // With a multiplier of 1 and entries all 5 the record becomes a constant of 5, which reads
      // back as constant 1 with the cells' 5. With a multiplier of 2 it becomes undefined with
      // value 2, so the 2 is read back as the multiplier.
      rec->kind = constant == 1.0 ? kArrayConstant : kArrayUndefined;
      rec->value = constant == 1.0 && uniform ? first : constant;
      continue;
    }
    // From here on uniform also requires the entries to equal the layer's constant.
    uniform = uniform && first == constant;
    // A record that already has values stays a value array, even when the new entries are uniform.
    if (rec->hasValues()) {
      rec->values = layer;
      rec->value = constant;  // the multiplier of the values
    } else if (uniform) {
      rec->value = constant;
    } else {
      // With a constant of 5 and entries changed to 7 the entries are stored with a multiplier of
      // 1, so the old 5 does not scale them.
      rec->values = layer;
      rec->kind = kArrayUndefined;
      rec->value = 1.0;
    }
  }
}
