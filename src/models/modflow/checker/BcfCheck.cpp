/*
 * Checks the layer properties of the BCF package for zero and negative values. Two tables say
 * which property is tested in which layers and with which codes, and runTests puts each row
 * through mfiCheckByLayer. A zero counts as a warning and a negative value as an error, so
 * mfiCheckBCF runs the tables separately and adds -1 or -2 for the one that found nothing.
 */
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/checker/CheckGrid.h"
#include "models/modflow/checker/ModflowChecks.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

enum layerset { kTypeZeroOrTwo, kAllButLast, kTypeOneOrThree, kAllLayers, kTypeOneTwoThree, kTypeTwoOrThree };

// One table row: the property read from the cell, the layers it matters in, whether it is needed
// only in transient runs, and the codes for a cell and for a layer.
struct bcftest {
  mfcellfield value;
  layerset layers;
  bool transientOnly;
  int cellCode, layerCode;
};

bool takes(const mfCheckGrid& g, layerset set, int k) {
  const int type = g.LayerType(k);
  switch (set) {
    case kTypeZeroOrTwo:
      return type == 0 || type == 2;
    case kAllButLast:
      // Layers count from 1, so in a grid of 3 this takes layers 1 and 2.
      return k < g.nk;
    case kTypeOneOrThree:
      return type == 1 || type == 3;
    case kAllLayers:
      return true;
    case kTypeOneTwoThree:
      return type >= 1 && type <= 3;
    case kTypeTwoOrThree:
      return type == 2 || type == 3;
  }
  return false;
}

// The leakance is kept in the vertical-conductivity field under BCF.
constexpr bcftest kZeroTests[] = {
    {MfApartValue::Transmissivity, kTypeZeroOrTwo, false, 3, 4},
    {MfApartValue::VerticalConductivity, kAllButLast, false, 7, 8},
    {MfApartValue::HorizontalConductivity, kTypeOneOrThree, false, 13, 14},
    {MfApartValue::PrimaryStorage, kAllLayers, true, 17, 18},
    {MfApartValue::SecondaryStorage, kTypeOneTwoThree, true, 21, 22},
};
constexpr bcftest kNegativeTests[] = {
    {MfApartValue::Transmissivity, kTypeZeroOrTwo, false, 1, 2},
    {MfApartValue::VerticalConductivity, kAllButLast, false, 5, 6},
    {MfApartValue::HorizontalConductivity, kTypeOneOrThree, false, 11, 12},
    {MfApartValue::PrimaryStorage, kAllLayers, true, 15, 16},
    {MfApartValue::SecondaryStorage, kTypeTwoOrThree, true, 19, 20},
};

// N is deduced, so the tables may differ in length. The fails argument is a plain function
// pointer, so a lambda passed for it must capture nothing.
template <std::size_t N>
bool runTests(mcErrorList& list, const mfCheckGrid& g, const bcftest (&tests)[N], bool steady, bool (*fails)(double)) {
  bool found = false;
  for (const bcftest& t : tests) {
    // Storage plays no part in a steady-state run.
    if (t.transientOnly && steady) continue;
    found |= mfiCheckByLayer(
        list, g, [&g, &t](int k) { return takes(g, t.layers, k); }, t.cellCode, t.layerCode,
        [&t, fails](const mfcellrec& c) { return fails(t.value.Get(c)); });
  }
  return found;
}

}  // namespace

void mfiCheckBCF(mcErrorList& list, mcCheckOptions options) {
  mcAddError(list, -5);
  const mfCheckGrid g = mfiReadCheckGrid();
  if (!g.complete) {
    mcAddError(list, -2);
    return;
  }
  const EMfSimulation* sim = mfSimulation().get();
  // Without a simulation the run counts as transient, and the storage rows are tested.
  const bool steady = sim && sim->steadyState != 0;
  // Suppressed warnings end the condition early, so neither the zero tests nor the -1 happen; the
  // negative tests run in either case.
  if (!options.suppressWarnings && !runTests(list, g, kZeroTests, steady, mfiIsZero)) mcAddError(list, -1);
  if (!runTests(list, g, kNegativeTests, steady, [](double v) { return v < 0.0; })) mcAddError(list, -2);
}
