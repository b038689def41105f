#include "models/modflow/simulation/ModelParameterSearch.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "data/materials/Material.h"
#include "data/materials/MaterialClients.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/bc/BcStore.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

constexpr double kFoundValue = 0.1;
// Areal array kinds of the store.
constexpr int kArealEtRate = 2, kArealRecharge = 4;

struct scan {
  const mfparameterlist& existing;
  mfparameterlist found;

  void Value(int type, double value) {
    const double truncated = std::trunc(value);
    if (truncated < 0.0 && truncated >= INT32_MIN) mfAddFoundParameter(existing, found, type, static_cast<int>(truncated));
  }
};

bool packageOn(int slot) {
  const mfbasicrec* basic = mfPackages().basic.get();
  return basic && slot >= 0 && slot < kIunitSize && basic->iunit[slot] != 0;
}

// Each material the model uses, once, in the order of the material list: a material is used by a
// 3D grid cell, or under HUF also by a hydrogeologic unit.
void scanMaterials(scan& s, bool huf) {
  for (const materialrec& material : mlGetMaterials()) {
    if (!material.modflow) continue;
    if (!mlIsMaterialUsed(material.id, ML_GRID3D) && !(huf && mlIsMaterialUsed(material.id, ML_HUF_UNITS))) continue;
    const modflowmatrec& m = *material.modflow;
    s.Value(kParamHK, m.horizK);
    s.Value(kParamHANI, m.horizAnisotropy);
    s.Value(kParamVK, m.vertK);
    s.Value(kParamVANI, m.vertAnisotropy);
    s.Value(kParamSS, m.specificStorage);
    s.Value(kParamSY, m.specificYield);
  }
}

// Cell by cell in the active cells, in cell-id order (the order the grid numbers its cells), each
// cell's properties in order; an LPF layer that takes anisotropy factors makes its vertical value a
// VANI key.
void scanCells(scan& s, const EMfSimulation& sim) {
  const mfbcfrec* flow = mfBcfRecord().get();
  mfintarray3d ibound = mfNewIntArray3D(0);
  mfFillIntArray3DFromCells(kArrayIbound, ibound, false);
  const struct {
    int kind, type;
  } properties[] = {{kArrayHorizontalK, kParamHK},     {kArrayHorizontalAnisotropy, kParamHANI},
                    {kArrayVerticalK, kParamVK},       {kArraySpecificStorage, kParamSS},
                    {kArraySpecificYield, kParamSY}};
  std::vector<mfrealarray3d> arrays;
  for (const auto& p : properties) {
    mfrealarray3d values = mfNewRealArray3D(0.0);
    std::vector<double> constants;
    mfGetPackageArray3D(p.kind, values, constants, 0, 0);
    arrays.push_back(std::move(values));
  }
  // The 3D arrays run over layers, columns and rows: [k][j][i], less one each.
  const auto at = [](const auto& array, size_t k, size_t j, size_t i) {
    return k < array.size() && j < array[k].size() && i < array[k][j].size() ? &array[k][j][i] : nullptr;
  };
  for (const gridcellrec* cell : ge3DGrid().cells) {
    const GridCellIndices c = cell->indices();
    if (c.i < 1 || c.j < 1 || c.k < 1) continue;
    const size_t k = size_t(c.k - 1), j = size_t(c.j - 1), i = size_t(c.i - 1);
    const int32_t* active = at(ibound, k, j, i);
    if (!active || *active == 0) continue;
    const bool anisotropy = sim.UsesLPF() && flow && k < flow->layers.size() && flow->layers[k].layvka != 0;
    for (size_t n = 0; n < arrays.size(); ++n) {
      const double* value = at(arrays[n], k, j, i);
      if (!value) continue;
      int type = properties[n].type;
      if (type == kParamVK && anisotropy) type = kParamVANI;
      s.Value(type, *value);
    }
  }
}

void scanFlowProperties(scan& s, const EMfSimulation& sim) {
  const mfbcfrec* flow = mfBcfRecord().get();
  if (sim.UsesHUF() || (flow && flow->dataArraysOrMaterials != 0))
    scanMaterials(s, sim.UsesHUF());
  else
    scanCells(s, sim);
}

void scanBarriers(scan& s) {
  const mfhfbrec* barriers = mfBarrierData().get();
  if (!barriers || !packageOn(mfIunitSlots().hfb1)) return;
  for (const mfhfblayerrec* layer = barriers->layers.get(); layer; layer = layer->next.get())
    for (const mfbarrierrec* b = layer->first.get(); b; b = b->next.get()) s.Value(kParamHFB, b->hydraulicCharacteristic);
}

void scanConductances(scan& s, EMfModelData& data) {
  std::vector<BcCellSeries> values;
  const struct {
    bool (EMfModelData::*read)(std::vector<BcCellSeries>*) const;
    size_t conductance;
    int type;
  } lists[] = {{&EMfModelData::GetRiverValues, 1, kParamRIV},
               {&EMfModelData::GetDrainValues, 0, kParamDRN},
               {&EMfModelData::GetGhbValues, 1, kParamGHB}};
  for (const auto& l : lists) {
    values.clear();
    if (!(data.*l.read)(&values) || values.size() <= l.conductance) continue;
    for (const std::vector<double>& cell : values[l.conductance])
      for (double v : cell) s.Value(l.type, v);
  }
}

// An areal cell (row x columns + column) counts when some layer of its column is active.
void scanAreal(scan& s, EMfModelData& data, int kind, int type) {
  EMfBcStore* store = data.GetBcStore();
  BcCellSeries cells;
  std::vector<double> multipliers;
  if (!store || !store->GetArealArrays(kind, &cells, &multipliers)) return;
  mfintarray3d ibound = mfNewIntArray3D(0);
  mfFillIntArray3DFromCells(kArrayIbound, ibound, false);
  // The 3D arrays run over layers, columns and rows.
  const size_t columns = ibound.empty() ? 0 : ibound[0].size();
  for (size_t c = 0; c < cells.size() && columns > 0; ++c) {
    const size_t i = c / columns, j = c % columns;
    bool active = false;
    for (const auto& layer : ibound) active = active || (i < layer[j].size() && layer[j][i] != 0);
    if (!active) continue;
    // The stored value, not its product with the period's multiplier: the package writers bind a
    // parameter to the cells whose stored value is its key.
    for (double value : cells[c]) s.Value(type, value);
  }
}

}  // namespace

void mfAddFoundParameter(const mfparameterlist& existing, mfparameterlist& found, int type, int key) {
  if (!EMf2kParam::IsKeyUnused(existing, key) || !EMf2kParam::IsKeyUnused(found, key)) return;
  EMf2kParam p("", type, key, kFoundValue);
  p.SetDefaultName();
  found.push_back(p);
}

mfparameterlist mfFindModelParameters(const mfparameterlist& existing) {
  scan s{existing, {}};
  const EMfSimulation* sim = mfSimulation().get();
  EMfModelData* data = mfModelData().get();
  if (!sim) return {};
  scanFlowProperties(s, *sim);
  scanBarriers(s);
  if (data) {
    scanConductances(s, *data);
    if (packageOn(mfIunitSlots().rch1)) scanAreal(s, *data, kArealRecharge, kParamRecharge);
    if (packageOn(mfIunitSlots().evt1)) scanAreal(s, *data, kArealEtRate, kParamET);
  }
  return std::move(s.found);
}
