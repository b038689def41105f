/*
 * Checks the hydraulic properties of the LPF and HUF flow packages for zero and negative values.
 * The LPF check tests either materials or cell arrays, as the flow package record says; the HUF
 * check tests the materials its units name. Small table entries pair a property with a test and
 * its codes, and the shared helpers run them. Vertical properties are tested only with more than
 * one layer, and storage properties only when the simulation is not steady state. A section opens
 * with its header code and gets -1 when its tests ran and found nothing.
 */
#include <cstddef>
#include <functional>
#include <new>
#include <set>
#include <vector>

#include "base/Messages.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/checker/CheckGrid.h"
#include "models/modflow/checker/ModflowChecks.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

// A property fails its zero test in 0 <= v < 1e-15; a negative value is reported unless it stands
// for a parameter of the property's type.
bool zero(double v) { return mfiIsBelowZeroLimit(v); }
// A negative number may be a reference to a parameter: -3 is no finding when a parameter of this
// type has key -3, but it is one when only another type has that key.
bool negative(double v, int parameterType) { return v < 0.0 && !mfiIsParameterKey(v, parameterType); }

// Value is a pointer to a member of the material's MODFLOW record, so one routine can test any of
// its properties. The parameter type also selects the test: below 0 is the zero test, otherwise
// the negative test for that type.
struct materialtest {
  double modflowmatrec::*value;
  int parameterType;  // -1: the zero test
  int code;
};

bool fails(const materialtest& t, double v) { return t.parameterType < 0 ? zero(v) : negative(v, t.parameterType); }

// One record per material of the set that fails the test and that the condition takes. An id that
// names no material has no values to test; the check makes none for it.
bool testMaterials(mcErrorList& list, const std::set<int>& ids, const materialtest& t,
                   const std::function<bool(int id)>& condition) {
  bool found = false;
  for (int id : ids) {
    const materialrec* material = mlFindMaterialById(id);
    // The condition is asked only for materials with MODFLOW values, and a null condition takes
    // them all.
    if (!material || !material->modflow || (condition && !condition(id))) continue;
    if (fails(t, (*material->modflow).*t.value)) mcAddError(list, t.code, id), found = true;
  }
  return found;
}

bool testMaterials(mcErrorList& list, const std::set<int>& ids, std::initializer_list<materialtest> tests,
                   const std::function<bool(int id)>& condition) {
  bool found = false;
  // The |= always makes the call, so an early finding does not keep the later tests from adding
  // theirs.
  for (const materialtest& t : tests) found |= testMaterials(list, ids, t, condition);
  return found;
}

// Each property has a zero entry and a negative entry with its own code, for instance 111 and 113
// for horizK.
constexpr materialtest kHkZero{&modflowmatrec::horizK, -1, 111}, kHkNegative{&modflowmatrec::horizK, kParamHK, 113},
    kHaniZero{&modflowmatrec::horizAnisotropy, -1, 112},
    kHaniNegative{&modflowmatrec::horizAnisotropy, kParamHANI, 114}, kVaniZero{&modflowmatrec::vertAnisotropy, -1, 115},
    kVaniNegative{&modflowmatrec::vertAnisotropy, kParamVANI, 117}, kVkZero{&modflowmatrec::vertK, -1, 116},
    kVkNegative{&modflowmatrec::vertK, kParamVK, 118}, kSsZero{&modflowmatrec::specificStorage, -1, 119},
    kSsNegative{&modflowmatrec::specificStorage, kParamSS, 120}, kSyZero{&modflowmatrec::specificYield, -1, 121},
    kSyNegative{&modflowmatrec::specificYield, kParamSY, 122};

// Without a simulation the answer is false, so the storage tests run.
bool steadyState() {
  const EMfSimulation* sim = mfSimulation().get();
  return sim && sim->steadyState != 0;
}

// The material form: a material takes part in a test when an active cell of the layers the filter
// takes (null: all) holds it.
bool checkLpfMaterials(mcErrorList& list, const mfCheckGrid& g, const mfbcfrec& bcf) {
  std::set<int> ids;
  // The set holds each id once and in ascending order, which fixes the order of the records within
  // a test. The cells can be dereferenced here because the caller has already required a complete
  // grid.
  for (const gridcellrec* cell : ge3DGrid().cells) ids.insert(cell->material);
  auto usedIn = [&g](const std::function<bool(int k)>& layers) {
    std::set<int> used;
    for (int k = 1; k <= g.nk; ++k) {
      if (layers && !layers(k)) continue;
      for (int j = 1; j <= g.nj; ++j)
        for (int i = 1; i <= g.ni; ++i) {
          const int id = g.CellId(i, j, k);
          if (id >= 1 && g.Active(id)) used.insert(ge3DGrid().cells[static_cast<size_t>(id - 1)]->material);
        }
    }
    // The set is captured by value, since the returned predicate outlives the local one.
    return [used](int material) { return used.count(material) != 0; };
  };
  auto layer = [&bcf](int k) -> const mfbcflayerrec* {
    return k <= static_cast<int>(bcf.layers.size()) ? &bcf.layers[static_cast<size_t>(k - 1)] : nullptr;
  };
  const auto active = usedIn(nullptr);
  bool found = testMaterials(list, ids, {kHkZero, kHkNegative, kHaniZero, kHaniNegative}, active);
  // With a single layer there is no flow between layers, so the vertical properties do not matter.
  if (g.nk > 1) {
    // LAYVKA decides whether a layer uses the anisotropy or the vertical conductivity. A material
    // held by active cells in layers of both kinds is tested for both, and a layer without a
    // record counts for neither.
    const auto anisotropy = usedIn([&layer](int k) { return layer(k) && layer(k)->layvka != 0; });
    const auto conductivity = usedIn([&layer](int k) { return layer(k) && layer(k)->layvka == 0; });
    found |= testMaterials(list, ids, {kVaniZero, kVaniNegative}, anisotropy);
    found |= testMaterials(list, ids, {kVkZero, kVkNegative}, conductivity);
  }
  if (!steadyState()) {
    found |= testMaterials(list, ids, {kSsZero, kSsNegative}, nullptr);
    // Specific yield matters only where a layer can become unconfined, hence the restriction to
    // layers with a nonzero LAYTYP.
    const auto convertible = usedIn([&layer](int k) { return layer(k) && layer(k)->laytyp != 0; });
    found |= testMaterials(list, ids, {kSyZero, kSyNegative}, convertible);
  }
  return found;
}

// The array counterpart of materialtest, with a second code for a layer in which every active cell
// fails.
struct celltest {
  mfcellfield value;
  int parameterType;  // -1: the zero test
  int cellCode, layerCode;
};

bool checkLpfArrays(mcErrorList& list, const mfCheckGrid& g, const mfbcfrec& bcf) {
  // A layer beyond the package's records counts as having a LAYVKA of 0.
  auto layvka = [&bcf](int k) {
    return k <= static_cast<int>(bcf.layers.size()) && bcf.layers[static_cast<size_t>(k - 1)].layvka != 0;
  };
  auto laytyp = [&bcf](int k) {
    return k <= static_cast<int>(bcf.layers.size()) && bcf.layers[static_cast<size_t>(k - 1)].laytyp != 0;
  };
  auto run = [&](const celltest& t, const std::function<bool(int k)>& layers) {
    return mfiCheckByLayer(list, g, layers, t.cellCode, t.layerCode, [&t](const mfcellrec& c) {
      return t.parameterType < 0 ? zero(t.value.Get(c)) : negative(t.value.Get(c), t.parameterType);
    });
  };
  bool found = false;
  for (const celltest& t :
       {celltest{MfApartValue::HorizontalConductivity, -1, 85, 86},
        celltest{MfApartValue::HorizontalConductivity, kParamHK, 95, 96}, celltest{MfApartValue::Eighth, -1, 103, 104},
        celltest{MfApartValue::Eighth, kParamHANI, 105, 106}})
    found |= run(t, nullptr);
  if (g.nk > 1) {
    // One test per property over all layers; the layer's LAYVKA picks the codes and the parameter type.
    auto vertical = [&](bool negativeTest) {
      // The layer code is the cell code plus 1, as in 107 and 108 or 83 and 84. Reading it from
      // the first record is enough, because LAYVKA is one value for the whole layer and the
      // callback runs only when the layer has a finding.
      return mfiCheckByLayer(
          list, g, nullptr,
          [&](int id) {
            int i = 0, j = 0, k = 0;
            geGet3DCellIJK(id, &i, &j, &k, -1, 0, 0);
            const double v = mfCellVerticalConductivity(g.Cell(id));
            const bool anisotropy = layvka(k);
            // A value of 0 gives 107 in a layer with nonzero LAYVKA and 83 in one without.
            if (!negativeTest) return zero(v) ? (anisotropy ? 107 : 83) : 0;
            return negative(v, anisotropy ? kParamVANI : kParamVK) ? (anisotropy ? 109 : 93) : 0;
          },
          [](const std::vector<mcErrorRecord>& cells) { return cells.front().code + 1; });
    };
    // The zero test goes through all layers before the negative test starts, so its records come
    // first.
    found |= vertical(false);
    found |= vertical(true);
  }
  if (!steadyState()) {
    found |= run({MfApartValue::PrimaryStorage, -1, 91, 92}, nullptr);
    found |= run({MfApartValue::PrimaryStorage, kParamSS, 101, 102}, nullptr);
    found |= run({MfApartValue::SecondaryStorage, -1, 89, 90}, laytyp);
    found |= run({MfApartValue::SecondaryStorage, kParamSY, 99, 100}, laytyp);
  }
  return found;
}

}  // namespace

void mfiCheckLPF(mcErrorList& list, mcCheckOptions options) {
  mcAddError(list, -15);
  const mfbcfrec* bcf = mfBcfRecord().get();
  if (!bcf || options.suppressWarnings) return;
  // Taken after the header was added, so that a rollback keeps it and everything before it: with
  // 12 earlier records, -15 is the 13th and the erase starts at index 13.
  const std::size_t header = list.records.size();
  // This catches memory running out in the sets and vectors of the tests. A failed growth of the
  // list itself is handled where the record is appended and does not arrive here.
  try {
    const mfCheckGrid g = mfiReadCheckGrid();
    // The tests dereference every cell's records, so an incomplete grid leaves the header alone,
    // without the -1 that would report no findings.
    if (!g.complete) return;
    const bool found =
        bcf->dataArraysOrMaterials != 0 ? checkLpfMaterials(list, g, *bcf) : checkLpfArrays(list, g, *bcf);
    if (!found) mcAddError(list, -1);
  } catch (const std::bad_alloc&) {
    // Part of the findings would read as all of them: the section keeps its header only.
    list.records.erase(list.records.begin() + static_cast<std::ptrdiff_t>(header), list.records.end());
    utOutOfMemory("mfiCheckLPF");
  }
}

// The materials come from the HUF units and not from the cells, so the tests need no cell
// condition and no complete grid.
void mfiCheckHUF(mcErrorList& list, mcCheckOptions options) {
  mcAddError(list, -16);
  const mfhufrec* huf = mfGetHUFData();
  if (!huf || options.suppressWarnings) return;
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  std::set<int> ids, anisotropy, conductivity;
  for (const mfhufunitrec& unit : huf->units) {
    // Units may share a material; the sets keep it to one record per test. Used by units of both
    // vertical choices, it lands in both sets.
    ids.insert(unit.materialId);
    (unit.verticalChoice != 0 ? anisotropy : conductivity).insert(unit.materialId);
  }
  bool found = testMaterials(list, ids, {kHkZero, kHkNegative, kHaniZero, kHaniNegative}, nullptr);
  if (nk > 1) {
    found |= testMaterials(list, anisotropy, {kVaniZero, kVaniNegative}, nullptr);
    found |= testMaterials(list, conductivity, {kVkZero, kVkNegative}, nullptr);
  }
  if (!steadyState()) {
    found |= testMaterials(list, ids, {kSsZero, kSsNegative}, nullptr);
    // A hydrogeologic unit is not bound to one model layer, so a single nonzero layer type is
    // enough to test specific yield for all units.
    bool convertible = false;
    for (int type : huf->layerTypes) convertible |= type != 0;
    if (convertible) found |= testMaterials(list, ids, {kSyZero, kSyNegative}, nullptr);
  }
  if (!found) mcAddError(list, -1);
}
