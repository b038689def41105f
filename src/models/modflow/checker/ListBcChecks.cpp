/*
 * Checks the river, drain, general-head and specified-head entries of every stress period. A
 * section starts with its package header, then lists warnings closed by -1 if there were none,
 * then errors closed by -2 if there were none; suppressing warnings leaves out the middle part.
 * Drain and general head share one routine driven by a small table, while river and specified head
 * have their own. Tests against a cell's bottom go through usableCell first, because they read the
 * cell's record.
 */
#include <map>
#include <vector>

#include "geom/grid/GridQueries.h"
#include "models/modflow/checker/BcEntries.h"
#include "models/modflow/checker/ModflowChecks.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/Mf2kParam.h"

namespace {

constexpr double kLargeConductance = 1e8;

// A package switched on without conditions: 59 and -2 end its section when warnings are shown.
bool reportEmpty(mcErrorList& list, const mfBcEntries& e, mcCheckOptions options) {
  // With warnings suppressed an empty package is not reported here; its section still ends with
  // -2, because the error loops find nothing.
  if (options.suppressWarnings || e.Count() > 0) return false;
  mcAddError(list, 59);
  mcAddError(list, -2);
  return true;
}

int layerOf(int id) {
  int i = 0, j = 0, k = 0;
  geGet3DCellIJK(id, &i, &j, &k, -1, 0, 0);
  return k;
}

// Types 1 and 3 are the layer types whose head can fall below the top of the layer. A layer
// without a record has type 0 and is left out.
bool unconfined(const mfCheckGrid& g, int id) {
  const int type = g.LayerType(layerOf(id));
  return type == 1 || type == 3;
}

// The id is tested against the IBOUND size and the grid must be complete, as EffectiveBottom looks
// up the cell without a test of its own.
bool usableCell(const mfCheckGrid& g, int id) {
  return g.complete && id >= 1 && id <= static_cast<int>(g.ibound.size());
}

// The code for each period in which no entry's value of the row lies outside the zero test.
bool checkAllZero(mcErrorList& list, const mfBcEntries& e, int row, int code, bool (*isZero)(double)) {
  // Needs at least one entry, since a period without entries would count as all zero; reportEmpty
  // has returned before that can happen.
  bool found = false;
  for (int p = 0; p < e.periods; ++p) {
    bool allZero = true;
    // One value outside the zero test ends the scan. Conductances of 0, 0 and -5 give no record,
    // because a negative value does not count as zero.
    for (int n = 0; n < e.Count() && allZero; ++n) allZero = isZero(e.Value(row, n, p));
    if (allZero) mcAddError(list, code, -1, p + 1), found = true;
  }
  return found;
}

// Code 58, entry by entry and period by period.
bool checkLargeConductances(mcErrorList& list, const mfBcEntries& e, int row) {
  bool found = false;
  for (int n = 0; n < e.Count(); ++n)
    for (int p = 0; p < e.periods; ++p)
      if (e.Value(row, n, p) > kLargeConductance) mcAddError(list, 58, e.ids[n], p + 1), found = true;
  return found;
}

// The drain and general-head checks differ only in these.
struct headpackage {
  int kind, header, inactiveCode;
  int conductanceRow, levelRow;
  int conductanceZeroCode, levelZeroCode;
  bool (*levelIsZero)(double);
  int parameterType, negativeCode, belowBottomCode;
};

void checkHeadPackage(mcErrorList& list, mcCheckOptions options, const headpackage& h) {
  mcAddError(list, h.header);
  const mfBcEntries e = mfiReadBcEntries(h.kind);
  const mfCheckGrid g = mfiReadCheckGrid();
  if (reportEmpty(list, e, options)) return;
  if (!options.suppressWarnings) {
    // The calls are joined with |= so that each check runs even after an earlier one has warned.
    bool warned = mfiCheckInactiveEntries(list, e, g, h.inactiveCode);
    warned |= checkAllZero(list, e, h.conductanceRow, h.conductanceZeroCode, mfiIsZero);
    warned |= checkLargeConductances(list, e, h.conductanceRow);
    warned |= checkAllZero(list, e, h.levelRow, h.levelZeroCode, h.levelIsZero);
    if (!warned) mcAddError(list, -1);
  }
  bool erred = false;
  for (int n = 0; n < e.Count(); ++n)
    for (int p = 0; p < e.periods; ++p) {
      const double c = e.Value(h.conductanceRow, n, p);
      if (c < 0.0 && !mfiIsParameterKey(c, h.parameterType))
        mcAddError(list, h.negativeCode, e.ids[n], p + 1), erred = true;
    }
  for (int n = 0; n < e.Count(); ++n) {
    const int id = e.ids[n];
    // The bottom test applies only to layers of type 1 or 3; entries in other layers pass whatever
    // their level.
    if (!usableCell(g, id) || !unconfined(g, id)) continue;
    // With a bottom of 100, a level of 95 is an error and a level of exactly 100 is not.
    for (int p = 0; p < e.periods; ++p)
      if (e.Value(h.levelRow, n, p) < g.EffectiveBottom(id))
        mcAddError(list, h.belowBottomCode, id, p + 1), erred = true;
  }
  if (!erred) mcAddError(list, -2);
}

}  // namespace

void mfiCheckRiver(mcErrorList& list, mcCheckOptions options) {
  enum { kStage, kConductance, kBottom };
  mcAddError(list, -8);
  const mfBcEntries e = mfiReadBcEntries(kBcRiver);
  const mfCheckGrid g = mfiReadCheckGrid();
  if (reportEmpty(list, e, options)) return;
  if (!options.suppressWarnings) {
    bool warned = mfiCheckInactiveEntries(list, e, g, 72);
    // One pass over the entries counts the nonzero values of all three rows, so the all-zero
    // records of a period follow its records by cell. The comparison is with exactly 0, so a stage
    // of 1e-20 counts as nonzero.
    for (int p = 0; p < e.periods; ++p) {
      int stages = 0, conductances = 0, bottoms = 0;
      for (int n = 0; n < e.Count(); ++n) {
        const int id = e.ids[n];
        stages += e.Value(kStage, n, p) != 0.0;
        conductances += e.Value(kConductance, n, p) != 0.0;
        bottoms += e.Value(kBottom, n, p) != 0.0;
        if (e.Value(kConductance, n, p) > kLargeConductance) mcAddError(list, 58, id, p + 1), warned = true;
        // A river bottom below the cell's bottom is only a warning; the stage below it is an error
        // further down.
        if (usableCell(g, id) && g.EffectiveBottom(id) > e.Value(kBottom, n, p))
          mcAddError(list, 35, id, p + 1), warned = true;
      }
      const struct { int nonZero, code; } allZero[] = {{stages, 43}, {conductances, 45}, {bottoms, 46}};
      for (const auto& z : allZero)
        if (z.nonZero == 0) mcAddError(list, z.code, -1, p + 1), warned = true;
    }
    if (!warned) mcAddError(list, -1);
  }
  bool erred = false;
  for (int p = 0; p < e.periods; ++p)
    for (int n = 0; n < e.Count(); ++n) {
      const int id = e.ids[n];
      const double stage = e.Value(kStage, n, p), conductance = e.Value(kConductance, n, p);
      if (stage < e.Value(kBottom, n, p)) mcAddError(list, 42, id, p + 1), erred = true;
      // A negative conductance that matches the key of a river parameter refers to that parameter
      // and is accepted.
      if (conductance < 0.0 && !mfiIsParameterKey(conductance, kParamRIV))
        mcAddError(list, 44, id, p + 1), erred = true;
      if (usableCell(g, id) && stage < g.EffectiveBottom(id)) mcAddError(list, 36, id, p + 1), erred = true;
    }
  if (!erred) mcAddError(list, -2);
}

void mfiCheckDrain(mcErrorList& list, mcCheckOptions options) {
  // The store keeps a drain's conductance, then its elevation.
  checkHeadPackage(list, options, {kBcDrain, -9, 74, 0, 1, 48, 49, mfiIsBelowZeroLimit, kParamDRN, 47, 33});
}

void mfiCheckGHB(mcErrorList& list, mcCheckOptions options) {
  // The store keeps a general head's head, then its conductance.
  checkHeadPackage(list, options, {kBcGeneralHead, -10, 76, 1, 0, 51, 52, mfiIsZero, kParamGHB, 50, 34});
}

void mfiCheckCHD(mcErrorList& list, mcCheckOptions options) {
  enum { kStart, kEnd };
  // Without model data not even the header is written.
  if (!mfModelData()) return;
  mcAddError(list, -11);
  const mfBcEntries e = mfiReadBcEntries(kBcSpecifiedHead);
  const mfCheckGrid g = mfiReadCheckGrid();
  if (reportEmpty(list, e, options)) return;
  if (!options.suppressWarnings) {
    bool warned = mfiCheckInactiveEntries(list, e, g, 77);
    for (int p = 0; p < e.periods; ++p) {
      // Both the start and the end heads of all entries must be zero; one nonzero end head is
      // enough to prevent the record.
      bool allZero = true;
      for (int n = 0; n < e.Count() && allZero; ++n)
        allZero = mfiIsZero(e.Value(kStart, n, p)) && mfiIsZero(e.Value(kEnd, n, p));
      if (allZero) mcAddError(list, 78, -1, p + 1), warned = true;
    }
    if (!warned) mcAddError(list, -1);
  }
  // The heads of a cell's entries add up.
  std::map<int, std::vector<int>> entriesOfCell;
  // Grouping by cell id lets the heads be summed per cell, and the ordered map lists the cells by
  // ascending id within a period.
  for (int n = 0; n < e.Count(); ++n) entriesOfCell[e.ids[n]].push_back(n);
  bool erred = false;
  for (int p = 0; p < e.periods; ++p)
    for (const auto& [id, entries] : entriesOfCell) {
      if (!usableCell(g, id)) continue;
      double start = 0.0, end = 0.0;
      // Two entries with start heads of 40 and 30 give the cell 70, which passes a bottom of 60
      // although neither would alone.
      for (int n : entries) start += e.Value(kStart, n, p), end += e.Value(kEnd, n, p);
      const double bottom = g.EffectiveBottom(id);
      // One record covers the cell and period, whether the start head, the end head or both lie
      // below the bottom.
      if (bottom > start || bottom > end) mcAddError(list, 177, id, p + 1), erred = true;
    }
  if (!erred) mcAddError(list, -2);
}
