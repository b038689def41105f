/*
 * Moves the source and sink values of the selected grid cells between the model store and a set of
 * pages, one per package. Construction reads the pages, EditCommand adds or removes entries in
 * memory, and ApplyToModel writes the result back. List pages replace the selected cells in their
 * package, whereas the recharge and ET pages carry one entry per selected cell, matched by
 * position. The write covers all pages or is undone from copies taken beforehand, and package
 * switches and use-last flags are updated only after it succeeds.
 */
#include "models/modflow/packages/SourceSinkSheet.h"

#include <algorithm>
#include <memory>

#include "base/units/Units.h"
#include "data/RefTime.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/bc/BcStore.h"
#include "models/modflow/packages/BcUseLastFlags.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/packages/SourceSinkEdit.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

// Indexed by page, giving the store's type number: page 0 holds wells (3), then specified heads
// (5), drains (1), rivers (0) and general heads (2).
constexpr int kBcTypes[kRechargePage] = {3, 5, 1, 0, 2};
// The page list of each stored value, in the BC's value order: the drain stores conductance first.
const std::vector<int> kValueLists[kRechargePage] = {{0}, {0, 1}, {1, 0}, {0, 1, 2}, {0, 1}};
// Areal value indexes of the lists of the recharge and ET pages.
const std::vector<int> kArealIndexes[2] = {{4, 5}, {0, 1, 2, 3}};

// Names, map ids, iface and factors run parallel to the entries, one element per entry. Where the
// store has none for a cell, a default is pushed to keep them aligned.
void readListPage(const EMfModelData& data, const std::vector<int>& selected, SourceSinkPageData* page) {
  const int type = kBcTypes[page->kind];
  std::vector<int> ids, iface;
  std::vector<std::string> names, mapIds;
  std::vector<double> factors;
  std::vector<BcCellSeries> values;
  if (!data.GetBcCellIds(type, &ids) || ids.empty() || !mfReadBcValues(data, type, &values)) return;
  data.GetBcNames(type, &names), data.GetBcMapIds(type, &mapIds);
  data.GetBcIfaces(type, &iface), data.GetBcFactors(type, &factors);
  const std::vector<int>& lists = kValueLists[page->kind];
  for (size_t c = 0; c < ids.size(); ++c) {
    if (std::find(selected.begin(), selected.end(), ids[c]) == selected.end()) continue;
    SourceSinkEntry entry{ids[c], std::vector<std::vector<double>>(lists.size())};
    // The index v follows the store's value order and lists[v] the page's. For a drain, stored
    // value 0 (conductance) goes to page list 1 and stored value 1 to list 0.
    for (size_t v = 0; v < lists.size() && v < values.size(); ++v)
      if (c < values[v].size()) entry.lists[lists[v]] = values[v][c];
    page->entries.push_back(std::move(entry));
    page->names.push_back(c < names.size() ? names[c] : "");
    page->mapIds.push_back(c < mapIds.size() ? mapIds[c] : "");
    page->iface.push_back(c < iface.size() ? iface[c] : 0);
    page->factors.push_back(c < factors.size() ? factors[c] : 1.0);
  }
  // The first entry becomes current; a page that found none of the selected cells keeps its
  // initial current.
  if (!page->entries.empty()) page->current = 0;
}

void readArealPage(const EMfModelData& data, const std::vector<int>& selected, SourceSinkPageData* page) {
  if (selected.empty() || !mfSourceSinkArealOn(page->kind)) return;
  const std::vector<int>& indexes = kArealIndexes[page->kind - kRechargePage];
  const int layerList = mfSourceSinkLayerList(page->kind);
  const bool layer = mfSourceSinkUsesLayer(page->kind);
  // Entries are made in selection order for the whole selection, whether or not values can be
  // read, because writeAreal pairs entries with cells by position.
  for (int id : selected) page->entries.push_back({id, std::vector<std::vector<double>>(indexes.size())});
  for (size_t l = 0; l < indexes.size(); ++l) {
    // The layer list stays empty unless the package option uses it, and writeAreal skips it under
    // the same condition.
    if (static_cast<int>(l) == layerList && !layer) continue;
    BcCellSeries series;
    if (!data.GetArealValues(indexes[l], selected, &series)) continue;
    for (size_t c = 0; c < series.size() && c < page->entries.size(); ++c) page->entries[c].lists[l] = series[c];
  }
  page->current = 0;
}

// The list page's entries appended to its BC's working copy, after the selected cells left it.
bool buildCopy(const SourceSinkPageData& page, const std::vector<int>& selected, int periods, EMfBcSourceSink* copy) {
  // Taking out all selected cells first makes the page's entries their full replacement, so an
  // entry deleted on the page is gone from the package. An empty page ends here with just the
  // removal.
  if (!copy->RemoveCellsById(selected)) return false;
  if (page.entries.empty()) return true;
  const std::vector<int>& lists = kValueLists[page.kind];
  std::vector<BcCellSeries> series(lists.size());
  std::vector<int> ids;
  for (const SourceSinkEntry& e : page.entries) {
    ids.push_back(e.cellId);
    for (size_t v = 0; v < lists.size(); ++v) {
      // Maps page lists back to store order. An entry made by EditCommand has four lists, of which
      // only those named for this page are read; a missing list or period becomes 0.
      std::vector<double> values = static_cast<size_t>(lists[v]) < e.lists.size() ? e.lists[lists[v]] : std::vector<double>{};
      values.resize(static_cast<size_t>(periods), 0.0);
      series[v].push_back(std::move(values));
    }
  }
  std::vector<const BcCellSeries*> pointers;
  for (const BcCellSeries& s : series) pointers.push_back(&s);
  EContinuousArray3D block;
  int first = 0;
  // The series are packed into one block first, and cells are appended only if that works.
  return bcSeriesBlock(pointers, &block) &&
         copy->AppendCells(&first, ids, page.mapIds, page.names, page.factors, page.iface, block);
}

bool writeAreal(EMfModelData& data, const SourceSinkPageData& page, const std::vector<int>& selected) {
  // Having nothing to write counts as success. An entry count that differs from the selection is
  // passed over too, since the values could no longer be matched to cells by position.
  if (selected.empty() || !mfSourceSinkArealOn(page.kind) || page.entries.size() != selected.size()) return true;
  const std::vector<int>& indexes = kArealIndexes[page.kind - kRechargePage];
  const int layerList = mfSourceSinkLayerList(page.kind);
  for (size_t l = 0; l < indexes.size(); ++l) {
    if (static_cast<int>(l) == layerList && !mfSourceSinkUsesLayer(page.kind)) continue;
    BcCellSeries series;
    for (const SourceSinkEntry& e : page.entries) series.push_back(l < e.lists.size() ? e.lists[l] : std::vector<double>{});
    if (!data.SetArealValues(indexes[l], selected, series)) return false;
  }
  return true;
}

// A BC with cells gets its package record and its IUNIT entry.
void switchOnPackage(const EMfModelData& data, int type) {
  // Only ever switches a package on: one whose last cell was removed keeps its record and its
  // IUNIT entry.
  if (data.GetNumBcs(type) <= 0) return;
  mfpackages& p = mfPackages();
  const mfiunitslots& slots = mfIunitSlots();
  int slot = 0, unit = 0;
  switch (type) {
    case 0: if (!p.river) mfInitializeRiver(); slot = slots.riv1, unit = 15; break;
    case 1: if (!p.drain) mfInitializeDrain(); slot = slots.drn1, unit = 14; break;
    case 2: if (!p.generalHead) mfInitializeGeneralHead(); slot = slots.ghb1, unit = 16; break;
    case 3: if (!p.well) mfInitializeWell(); slot = slots.wel1, unit = 13; break;
    default: if (!p.specHead) mfInitializeSpecHead(); slot = slots.chd1, unit = 21; break;
  }
  // A unit number already in place is kept; the default fills only a zero entry.
  if (p.basic && p.basic->iunit[slot] == 0) p.basic->iunit[slot] = unit;
}

}  // namespace

// The areal pages have no list type and give -1, as does an index below 0.
int mfSourceSinkBcType(int kind) { return kind >= 0 && kind < kRechargePage ? kBcTypes[kind] : -1; }

// The position of the layer indicators within the page's lists, not their areal kind: in {4, 5}
// kind 5 is at 1, in {0, 1, 2, 3} kind 3 is at 3. List pages give -1.
int mfSourceSinkLayerList(int kind) { return kind == kRechargePage ? 1 : kind == kEtPage ? 3 : -1; }

// Asks for both a nonzero IUNIT entry and the package record; mfSourceSinkUsesLayer relies on this
// before it reads the record's option.
bool mfSourceSinkArealOn(int kind) {
  const mfpackages& p = mfPackages();
  if (!p.basic) return false;
  if (kind == kRechargePage) return p.basic->iunit[mfIunitSlots().rch1] != 0 && p.recharge;
  return kind == kEtPage && p.basic->iunit[mfIunitSlots().evt1] != 0 && p.evapotranspiration;
}

bool mfSourceSinkUsesLayer(int kind) {
  const mfpackages& p = mfPackages();
  if (!mfSourceSinkArealOn(kind)) return false;
  return (kind == kRechargePage ? p.recharge->option : p.evapotranspiration->option) == 2;
}

// Command 0 adds an entry for each selected cell, 1 deletes the current entry and 2 deletes all.
// Areal pages keep only entries, so the parallel vectors are touched for list pages alone.
void SourceSinkPageData::EditCommand(int command, const std::vector<int>& selectedIds, int numPeriods) {
  const bool list = IsListPage();
  if (command == 0) {
    for (size_t p = 0; p < selectedIds.size(); ++p) {
      // Four lists are enough for the page with the most, ET; pages with fewer ignore the rest.
      entries.push_back({selectedIds[p], std::vector<std::vector<double>>(4, std::vector<double>(numPeriods, 0.0))});
      if (!list) continue;
      // Well names number the cells of this one command from w0, so a second add starts at w0
      // again.
      names.push_back(kind == 0 ? "w" + std::to_string(p) : "");
      mapIds.emplace_back();
      iface.push_back(kind == 0 ? 0 : 6);
      factors.push_back(1.0);
    }
    current = static_cast<int>(entries.size()) - 1;
  } else if (command == 1 && current >= 0 && current < static_cast<int>(entries.size())) {
    entries.erase(entries.begin() + current);
    if (list) {
      // The same index must leave all the parallel vectors before current is adjusted below.
      names.erase(names.begin() + current), mapIds.erase(mapIds.begin() + current);
      iface.erase(iface.begin() + current), factors.erase(factors.begin() + current);
    }
    // Deleting the last of three entries moves current from 2 to 1, and deleting a sole entry
    // leaves it at -1, meaning none.
    if (current >= static_cast<int>(entries.size())) --current;
  } else if (command == 2 && !entries.empty()) {
    entries.clear(), names.clear(), mapIds.clear(), iface.clear(), factors.clear();
    current = -1;
  }
}

ESourceSinkSheetData::ESourceSinkSheetData(const std::vector<gridcellrec*>& cells) {
  for (const gridcellrec* c : cells) selectedIds.push_back(static_cast<int>(c->id()));
  // The kinds are set before any reading, since the read functions choose their package by page
  // kind, and they stay valid when there are no model data.
  for (int k = 0; k < kSourceSinkPages; ++k) pages[k].kind = k;
  EMfModelData* data = mfModelData().get();
  if (!data) return;
  numPeriods = data->GetNumStressPeriods();
  data->BeginBcAccess();
  for (int k = 0; k < kRechargePage; ++k) readListPage(*data, selectedIds, &pages[k]);
  readArealPage(*data, selectedIds, &pages[kRechargePage]);
  readArealPage(*data, selectedIds, &pages[kEtPage]);
  data->EndBcAccess();
}

int ESourceSinkSheetData::FirstPageWithEntries() const {
  for (int k = 0; k < kSourceSinkPages; ++k)
    if (!pages[k].entries.empty()) return k;
  return 0;
}

// Gives the period boundaries, one more than there are periods: lengths 30 and 31 yield 0, 30, 61.
// With a usable reference time these become day numbers and dates is set to true; dates must not
// be null.
std::vector<double> ESourceSinkSheetData::PeriodTimes(bool* dates) const {
  std::vector<double> times = {0.0};
  const EMfModelData* data = mfModelData().get();
  for (int p = 0; data && p < numPeriods; ++p) times.push_back(times.back() + data->GetPeriodLength(p));
  const EDate reference = fnDateFromRefTime(mfReferenceTime());
  *dates = mfReferenceTime().used && reference.valid;
  if (!*dates) return times;
  const int unit = gnGetCurrentUnits(nullptr);
  for (double& t : times) t = fnDateFromTime(reference, t, unit).days;
  return times;
}

// Prepares everything that can fail early before the first write. Past the model data check, both
// outcomes run on to EndBcAccess, which keeps the access calls paired.
bool ESourceSinkSheetData::ApplyToModel() const {
  EMfModelData* data = mfModelData().get();
  if (!data) return false;
  data->BeginBcAccess();
  std::unique_ptr<ESourceSinkEdit> edits[kRechargePage], originals[kRechargePage];
  bool ok = true;
  for (int k = 0; k < kRechargePage && ok; ++k) {
    // Two copies per list page: one takes the page's edits, the other stays as it was for undoing
    // a failed write.
    edits[k] = std::make_unique<ESourceSinkEdit>(kBcTypes[k], nullptr);
    originals[k] = std::make_unique<ESourceSinkEdit>(kBcTypes[k], nullptr);
    ok = edits[k]->Copied() && originals[k]->Copied() &&
         buildCopy(pages[k], selectedIds, numPeriods, &edits[k]->Working());
  }
  // The selected cells' areal values as they were, so that a failed write leaves every page as it was.
  SourceSinkPageData arealBefore[2];
  for (int a = 0; a < 2; ++a) {
    arealBefore[a].kind = kRechargePage + a;
    readArealPage(*data, selectedIds, &arealBefore[a]);
  }
  int written = 0;
  // The counter also advances past a write that fails. If the third package fails, written is 3
  // and the undo loop restores pages 0 to 2, including the one that may be half written.
  for (; ok && written < kRechargePage; ++written) ok = data->WriteBackBc(kBcTypes[written], &edits[written]->Working());
  if (ok) ok = writeAreal(*data, pages[kRechargePage], selectedIds) && writeAreal(*data, pages[kEtPage], selectedIds);
  if (!ok) {
    for (int k = 0; k < written; ++k) data->WriteBackBc(kBcTypes[k], &originals[k]->Working());
    // Runs even when no areal value was written yet; it then puts back the values already there.
    for (const SourceSinkPageData& before : arealBefore) writeAreal(*data, before, selectedIds);
  } else {
    // Streams (type 4) have no page here and are left out.
    for (int type : {0, 1, 2, 3, 5}) switchOnPackage(*data, type);
    // The flags are derived from the stored values, so they are recomputed after the pages are in
    // the store.
    mfSetUseLastFlags();
  }
  data->EndBcAccess();
  return ok;
}
