#include "models/mt3d/Mt3dGridData.h"

#include <algorithm>
#include <cstddef>

#include "models/LayerTables.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"

namespace {

mtlayerrec newBasicLayer(std::size_t k, std::size_t species) {
  mtlayerrec layer;
  layer.laycon = k == 0 ? 1 : 0;
  mtSetDefaultArrayRecord(layer.icbund, kIntegerArray);
  for (arrayrec* a : {&layer.dz, &layer.htop, &layer.prsity}) mtSetDefaultArrayRecord(*a, kRealArray);
  layer.sconc.resize(species);
  for (arrayrec& a : layer.sconc) mtSetDefaultArrayRecord(a, kRealArray);
  return layer;
}

// Inserts at k a copy of the entry that was in its place (the last one for a new bottom layer).
template <class T>
void insertCopy(std::vector<T>& table, std::size_t k) {
  if (table.empty()) return;
  const T copy = table[k < table.size() ? k : table.size() - 1];
  table.insert(table.begin() + static_cast<std::ptrdiff_t>(k < table.size() ? k : table.size()), copy);
}

template <class T>
void insertCopyInEach(std::vector<std::vector<T>>& tables, std::size_t k) {
  for (std::vector<T>& table : tables) insertCopy(table, k);
}

void insertReactionLayer(chemicalrec& r, std::size_t k) {
  insertCopy(r.bulkDensity, k);
  insertCopy(r.immobilePorosity, k);
  insertCopy(r.bulkDensityArrays, k);
  insertCopy(r.immobilePorosityArrays, k);
  for (mtlayerspecies* t : {&r.initialPhaseConc, &r.sorptionConst1, &r.sorptionConst2, &r.rateConstDissolved,
                            &r.rateConstSorbed})
    insertCopy(*t, k);
  for (mtlayerarrays* t : {&r.initialPhaseConcArrays, &r.sorptionConst1Arrays, &r.sorptionConst2Arrays,
                           &r.rateConstDissolvedArrays, &r.rateConstSorbedArrays})
    insertCopyInEach(*t, k);
}

void insertReactionLayer(rt3dchemicalrec& r, std::size_t k) {
  insertCopy(r.bulkDensity, k);
  insertCopy(r.sorptionConst1, k);
  insertCopy(r.sorptionConst2, k);
  insertCopy(r.bulkDensityArrays, k);
  insertCopyInEach(r.sorptionConst1Arrays, k);
  insertCopyInEach(r.sorptionConst2Arrays, k);
}

// Every per-layer list of arrays, the methanotrophs' rates with them, so that each layer keeps its
// own arrays and the new one starts from those of the layer it pushed down.
void insertBiodegradationLayer(biodegradationrec& r, std::size_t k) {
  insertCopy(r.vspmaxArrays, k);
  insertCopy(r.startConcArrays, k);
  insertCopy(r.methanotrophRateArrays, k);
}

}  // namespace

void mtInsertGridLayer(int n) {
  mtsimulationrec& sim = mtSimulation();
  if (!sim.basic || n < 1) return;
  std::vector<mtlayerrec>& layers = sim.basic->layers;
  const std::size_t k = std::min(static_cast<std::size_t>(n - 1), layers.size());
  // Only a new top layer keeps type 1: the layers it pushes down lose it.
  for (std::size_t b = k; b < layers.size(); ++b)
    if (layers[b].laycon == 1) layers[b].laycon = 0;
  layers.insert(layers.begin() + static_cast<std::ptrdiff_t>(k), newBasicLayer(k, mtSpecies().size()));
  if (sim.dispersion) {
    dispersionlayerrec entry;
    mtSetDefaultArrayRecord(entry.longDispersivity, kRealArray);
    std::vector<dispersionlayerrec>& d = sim.dispersion->layers;
    d.insert(d.begin() + static_cast<std::ptrdiff_t>(std::min(k, d.size())), entry);
    // The diffusion arrays read per species and layer keep to their layers as the reaction tables do.
    insertCopyInEach(sim.dispersion->diffusionArrays, k);
  }
  if (sim.flavour == kRt3d) {
    if (sim.rt3dReaction) insertReactionLayer(*sim.rt3dReaction, k);
  } else if (sim.mt3dmsReaction) {
    insertReactionLayer(*sim.mt3dmsReaction, k);
  }
  if (sim.biodegradation) insertBiodegradationLayer(*sim.biodegradation, k);
}

bool mtHasSourceSinkRecord() { return mtSimulation().sourceSink != nullptr; }

void mtRemoveGridLayers(int a, int b) {
  mtsimulationrec& sim = mtSimulation();
  if (sim.basic) mdRemoveLayersBefore(sim.basic->layers, a, b);
  if (sim.dispersion) mdRemoveLayersBefore(sim.dispersion->layers, a, b);
}
