#include <functional>

#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/checker/CheckGrid.h"
#include "models/modflow/checker/TransportChecks.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"

namespace {

enum : int { kWell = 1, kRiver = 2, kGeneralHead = 3 };

// The point-source types the mixing package's flags govern, with their zero, negative and none
// codes.
struct sourcekind {
  unsigned char mtssmrec::*flag;
  int type, zeroCode, negativeCode, noneCode;
};
constexpr sourcekind kSourceKinds[] = {
    {&mtssmrec::useWells, kWell, 17, 18, 19},
    {&mtssmrec::useRivers, kRiver, 20, 21, 22},
    {&mtssmrec::useGeneralHeads, kGeneralHead, 26, 27, 28},
};

// The flags below name the periods that reuse the previous period's data: those are not tested.
bool reusesSources(const mfperiodrec& p) { return p.pointSourceFlag; }
bool reusesRecharge(const mfperiodrec& p) { return p.rechargeConcFlag; }
bool reusesEt(const mfperiodrec& p) { return p.etConcFlag; }

// Calls the test with each period's point sources of the type; true when one of them was met.
bool forEachSource(const EMfModelData& data, int type,
                   const std::function<void(const mfpointsourcerec&, int period)>& test) {
  bool met = false;
  for (int n = 0; n < data.GetNumStressPeriods(); ++n) {
    const mfperiodrec& period = *data.Period(n);
    if (reusesSources(period)) continue;
    for (const mfpointsourcerec& source : period.pointSources) {
      if (source.typeCode != type) continue;
      met = true;
      test(source, n + 1);
    }
  }
  return met;
}

void testConcentrations(mcErrorList& list, const mfpointsourcerec& source, int period, int code,
                        bool (*flagged)(double)) {
  const int species = mtGetNumMobileSpecies();
  for (int s = 0; s < species && s < static_cast<int>(source.values.size()); ++s)
    if (flagged(source.values[static_cast<size_t>(s)]))
      mcAddError(list, code, source.cell ? static_cast<int>(source.cell->id()) : -1, period);
}

bool pointZero(double v) { return mfiIsBelowZeroLimit(v); }
bool negative(double v) { return v < 0.0; }

// True when some value of the array is flagged. Values loaded here are released afterwards; an
// array without values stands for its constant.
bool anyValue(EArrayControl& array, bool (*flagged)(double)) {
  const bool wasLoaded = array.isLoaded();
  const mfmatrix* values = array.LoadValues();
  bool found = false;
  if (!values) {
    found = flagged(array.value());
  } else {
    for (const std::vector<double>& column : *values) {
      for (double v : column)
        if ((found = flagged(v))) break;
      if (found) break;
    }
  }
  if (!wasLoaded) array.freeCells();
  return found;
}

bool notZero(double v) { return !mfiIsZero(v); }

// Per period not reusing its arrays: the code when the test holds of the period's species arrays.
void testArealPeriods(mcErrorList& list, EMfModelData& data, std::vector<EArrayControl> mfperiodrec::*arrays,
                      bool (*reuses)(const mfperiodrec&), int code, bool zeroTest) {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  for (int n = 0; n < data.GetNumStressPeriods(); ++n) {
    mfperiodrec& period = *data.Period(n);
    if (reuses(period)) continue;
    bool flagged = false;
    for (EArrayControl& array : period.*arrays)
      if (anyValue(array, zeroTest ? notZero : negative)) {
        flagged = true;
        break;
      }
    // Zero test: flagged when no value differs from zero, or the grid has no rows.
    if (zeroTest ? (!flagged || ni <= 0) : flagged) mcAddError(list, code, n + 1);
  }
}

}  // namespace

void mtiCheckSourceSink(mcErrorList& list, mcCheckOptions options) {
  mcAddError(list, -6);
  const mtssmrec empty;
  const mtssmrec& ssm = mtSourceSinkRecord() ? *mtSourceSinkRecord() : empty;
  EMfModelData* data = mfModelData().get();
  if (!options.suppressWarnings) {
    const int start = list.count();
    if (!ssm.useWells && !ssm.useDrains && !ssm.useRivers && !ssm.useGeneralHeads && !ssm.useRecharge && !ssm.useEvapotranspiration)
      mcAddError(list, 16);
    for (const sourcekind& kind : kSourceKinds) {
      if (!(ssm.*kind.flag)) continue;
      const bool met = data && forEachSource(*data, kind.type, [&](const mfpointsourcerec& s, int period) {
                         testConcentrations(list, s, period, kind.zeroCode, pointZero);
                       });
      if (!met) mcAddError(list, kind.noneCode);
    }
    if (data && ssm.useRecharge)
      testArealPeriods(list, *data, &mfperiodrec::rechargeConcentration, reusesRecharge, 29, true);
    if (data && ssm.useEvapotranspiration)
      testArealPeriods(list, *data, &mfperiodrec::etConcentration, reusesEt, 31, true);
    if (list.count() == start) mcAddError(list, -1);
  }
  const int start = list.count();
  if (data) {
    for (const sourcekind& kind : kSourceKinds)
      if (ssm.*kind.flag)
        forEachSource(*data, kind.type, [&](const mfpointsourcerec& s, int period) {
          testConcentrations(list, s, period, kind.negativeCode, negative);
        });
    if (ssm.useRecharge) testArealPeriods(list, *data, &mfperiodrec::rechargeConcentration, reusesRecharge, 30, false);
    if (ssm.useEvapotranspiration) testArealPeriods(list, *data, &mfperiodrec::etConcentration, reusesEt, 32, false);
  }
  if (list.count() == start) mcAddError(list, -2);
}
