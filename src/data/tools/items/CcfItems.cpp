/*
 * Puts cell-by-cell flow records behind explorer nodes: a node reads its record's file on first
 * need, makes the record current in the flow store, shows its values as a text table, or has its
 * terms turned into scalar datasets. The store is registered from outside and may be null, so it
 * is tested wherever it is fetched. A read can destroy the node itself, so the methods that need
 * values go on only after ReadRecord returned true. Activating a flow also activates the datasets
 * of its solution folder, with the cross-activation guard lowered meanwhile.
 */
#include "data/tools/items/CcfItems.h"

#include <algorithm>
#include <utility>

#include "base/text/FormatReal.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/DataSetOwner.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"

namespace {

// The one slot behind fnSetCcfStore and fnGetCcfStore. It holds a plain pointer and never frees
// the store.
ECcfStore*& registeredStore() {
  static ECcfStore* store = nullptr;
  return store;
}

std::string whole(int n) { return std::to_string(n); }

}  // namespace

std::string mfGetCCFTermName(int term) {
  static const char* const names[CCF_TERM_COUNT] = {
      "Storage", "Constant heads", "Drains", "General heads", "Rivers", "Streams", "Wells", "Recharge",
      "Evapotranspiration", "Lake", "Top", "Bottom", "Left", "Right", "Back", "Front"};
  return term >= 0 && term < CCF_TERM_COUNT ? names[term] : std::string();
}

void fnSetCcfStore(ECcfStore* store) { registeredStore() = store; }
ECcfStore* fnGetCcfStore() { return registeredStore(); }

int fnGetCcfTimestep(const ECcfRecord* record, int n) {
  if (!record) return -1;
  if (record->GetNumTimesteps() == 1) return record->GetCurrentTimestep();
  // With three steps, n = 2 gives 2 and n = 3 gives -1. A record without steps gives -1 for every
  // n.
  return n >= 0 && n < record->GetNumTimesteps() ? n : -1;
}

EAttTable fnBuildCcfTable(ECcfRecord& record, const ECcfStore& store) {
  EAttTable table;
  std::vector<std::string> names = {"id", "k", "i", "j", "Active"};
  const int step = record.GetCurrentTimestep();
  std::vector<std::vector<float>> terms;
  for (int t = 0; t < CCF_TERM_COUNT; ++t) {
    // Absent terms are skipped in both lists, so names[5 + t] heads terms[t], where t counts the
    // terms present. With terms 1 and 4 alone, "Constant heads" is column 5 and "Rivers" column 6.
    if (!record.HasTerm(t)) continue;
    names.push_back(mfGetCCFTermName(t));
    terms.push_back(record.GetTermValues(t, step));
  }
  int a = 0, b = 0, c = 0;
  store.GetDimensions(a, b, c);
  std::vector<std::vector<std::string>> columns(names.size());
  int cell = 1;
  // The cell number runs on through all three loops, j fastest. With a = 2 and b = 3, the cell at
  // k 1, i 2, j 1 is number 4, and layer 2 starts at 7.
  for (int k = 1; k <= c; ++k)
    for (int i = 1; i <= a; ++i)
      for (int j = 1; j <= b; ++j, ++cell) {
        columns[0].push_back(whole(cell));
        columns[1].push_back(whole(k));
        columns[2].push_back(whole(i));
        columns[3].push_back(whole(j));
        columns[4].push_back(store.IsCellActive(cell) ? "1" : "0");
        const std::size_t at = static_cast<std::size_t>(cell - 1);
        // A term with fewer values than the grid has cells gets blank texts for the rest, which
        // keeps all columns equally long.
        for (std::size_t t = 0; t < terms.size(); ++t)
          columns[5 + t].push_back(at < terms[t].size() ? ouFormatReal(terms[t][at], -1, 15, FORMAT_MAX_DIGITS)
                                                        : std::string());
      }
  for (std::size_t n = 0; n < names.size(); ++n) {
    EAttColumn column({names[n], ATT_STRING, ATT_EDIT_NONE, 0});
    column.AppendStringValues(columns[n]);
    table.AddColumn(column);
  }
  return table;
}

// ---------------------------------------------------------------------------------------------

ETreeItemCcfFunc::ETreeItemCcfFunc(ECcfRecord* record, int reserved)
    : ETreeItemKVX(TI_CCFFUNC), m_record(record), m_reserved(reserved) {
  SetDeleting(false);
}

ETreeItemCcfFunc::~ETreeItemCcfFunc() = default;

ETreeItem* ETreeItemCcfFunc::GetActiveHandle(int moduleKind) const {
  return ptTree().GetActiveStore(STORE_CCF, moduleKind);
}

void ETreeItemCcfFunc::SetActiveHandle(int moduleKind, ETreeItem* entry) {
  ptTree().SetActiveStore(STORE_CCF, moduleKind, entry);
}

std::string ETreeItemCcfFunc::GetName() const { return m_record ? m_record->GetName() : ETreeItem::GetName(); }

bool ETreeItemCcfFunc::ReadRecord() const {
  if (!m_record) return false;
  if (m_record->IsRead()) return true;
  // Read can destroy this node. The local weak pointer survives that and must be asked before any
  // member is touched, m_reading included.
  const std::weak_ptr<const bool> alive = m_alive;
  m_reading = true;
  m_record->Read();
  if (alive.expired()) return false;
  m_reading = false;
  // The node may live on and still have lost its record during the read; that counts as a failure
  // too.
  return m_record != nullptr;
}

// A node whose record was dropped while it was read offers no menu: it is about to go.
int ETreeItemCcfFunc::GetContextMenuId() const { return ReadRecord() ? MENU_CCF : -1; }

void ETreeItemCcfFunc::MakeActive() {
  if (!ReadRecord()) return;
  if (ECcfStore* store = fnGetCcfStore()) store->SetCurrent(m_record);
  ptSetActiveItem(this);
  const DataSetItemServices& services = fnGetDataSetItemServices();
  // A lowered guard means another node's activation led here. That node looks after the
  // companions, so only a redraw is left to do.
  if (!fnCrossActivationGuard()) {
    if (services.requestRedraw) services.requestRedraw();
    return;
  }
  const int mk = GetModuleKind();
  // Stays lowered until the method returns, so the dataset nodes activated below do not start on
  // their own companions.
  ECrossActivation lowered;
  ETreeItem* parent = ptGetParentItem(this);
  fnActivateFolderScalar(parent);
  for (ETreeItemFunc* node : fnGetSolutionFunctions(parent)) {
    // The first vector dataset in the folder is enough. Its own MakeActive refreshes the vector
    // display, so the clearing further down is skipped.
    if (node->GetKind() != TI_VFUNC) continue;
    node->MakeActive();
    return;
  }
  // No vector dataset in the folder: none is shown.
  if (functionlisttype* vectors = fnGetItemVectorList(this)) vectors->SetActive(nullptr);
  fnRefreshActiveFunction(true, mk);
  // A temporary node without dataset or list stands for the vector kind, whose active entry is to
  // be cleared.
  ETreeItemVFunc prototype(nullptr, nullptr);
  ptClearActiveItem(mk, &prototype);
}

void ETreeItemCcfFunc::DeleteObject() {
  // The member is emptied before the store frees the record, so the node never holds a pointer to
  // a freed record.
  ECcfRecord* record = std::exchange(m_record, nullptr);
  if (ECcfStore* store = fnGetCcfStore(); store && record) store->Delete(record);
}

void ETreeItemCcfFunc::ViewValues() {
  ECcfStore* store = fnGetCcfStore();
  const auto& show = fnGetDataSetItemServices().showCcfTable;
  if (!store || !show || !ReadRecord()) return;
  show(fnBuildCcfTable(*m_record, *store));
}

int fnCcfToDataSets(ETreeItemCcfFunc& node) {
  ECcfRecord* record = node.GetRecord();
  ECcfStore* store = fnGetCcfStore();
  EDataSetOwner* grid = fnGetDataSetOwner(OBJECT_GRID3D);
  // ReadRecord stands last, so no file is read when there is no store or grid to work with.
  if (!record || !store || !grid || !node.ReadRecord()) return 0;
  int a = 0, b = 0, c = 0;
  store->GetDimensions(a, b, c);
  const int cells = a * b * c;
  ETreeItem* parent = ptGetParentItem(&node);
  if (!parent) parent = ptGetRootItem(SLOT_GRID3D);
  if (cells <= 0) return 0;
  const int steps = record->GetNumTimesteps();
  // The cells' flags as they are now, the same for every step.
  std::vector<unsigned char> active(cells);
  for (int cell = 0; cell < cells; ++cell) active[cell] = store->IsCellActive(cell + 1) ? 1 : 0;
  EDataSetNodePool pool;
  int made = 0;
  for (int term = CCF_TERM_COUNT - 1; term >= 0; --term) {
    if (!record->HasTerm(term)) continue;
    EDataSetList::ScalarSteps s;
    s.name = mfGetCCFTermName(term);
    s.refTime = record->GetRefTime();
    s.nc = cells;
    float lo = 0.0f, hi = 0.0f;
    for (int step = 0; step < steps; ++step) {
      std::vector<float> values = record->GetTermValues(term, step);
      // A step of the wrong size ends the term here, and the count check after the loop then drops
      // the whole term.
      if (values.size() != static_cast<std::size_t>(cells)) break;
      if (step == 0) lo = hi = values.front();
      // The range runs on from step to step, as the flow file's summaries do.
      const auto [min, max] = std::minmax_element(values.begin(), values.end());
      // If step 0 spans 1 to 5 and step 1 spans 2 to 7, the stored ranges are 1 to 5 and 1 to 7.
      lo = std::min(lo, *min);
      hi = std::max(hi, *max);
      s.minima.push_back(lo);
      s.maxima.push_back(hi);
      s.times.push_back(record->GetTime(step));
      s.flags.push_back(active);
      s.values.push_back(std::move(values));
    }
    if (s.values.size() != static_cast<std::size_t>(steps) || steps == 0) continue;
    // A node that does not get into the tree stays with the pool and is freed with it on return.
    if (fnNewFunctionToScalarList(&grid->GetScalarDataSetList(), MK_GRID3D, s, parent, pool.Make(false), nullptr))
      ++made;
  }
  return made;
}
