/*
 * Moves a stored HUF set back into the HUF data that the model uses. Activating a set item calls
 * hufLoadSet, which parses each dataset's name for unit index and material, reads its two time
 * steps as top and thickness, and swaps the finished units in at once. The active set is kept in
 * the project tree's HUF store. Deleting a simulation activates the default set, which sends it
 * through the same loading path.
 */
#include "models/modflow/tree/HufSetLoading.h"

#include <charconv>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/tree/HufDataGroups.h"
#include "models/modflow/tree/HufSets.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The whole text has to be the number: "12a" stops before the end and fails, as do an empty text
// and a leading plus sign.
bool readInt(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return !text.empty() && error == std::errc() && stop == end;
}

// "<set> <number> <unit index> <material id>": the unit index and the material, its last two words.
bool unitOfName(std::string name, int& index, int& material) {
  // "run 3 0 7" gives material 7, is cut to "run 3 0" and gives index 0. At least one word must
  // precede the index, so "0 7" fails.
  std::size_t blank = name.find_last_of(' ');
  if (blank == std::string::npos || !readInt(name.substr(blank + 1), material)) return false;
  name.erase(blank);
  blank = name.find_last_of(' ');
  return blank != std::string::npos && readInt(name.substr(blank + 1), index);
}

// One surface of the layer from a time step: as many values as the layer has cells.
bool readSurface(functionrec& dataset, int step, int rows, int columns, mfcolumnarray& surface) {
  std::vector<float> values;
  std::vector<unsigned char> active;
  // The activity flags are read but not used; inactive cells keep the value stored for them.
  if (!dataset.GetScalarValues(step, values, active) || values.size() != static_cast<std::size_t>(rows) * columns)
    return false;
  surface = {columns, rows, std::vector<double>(values.begin(), values.end())};
  return true;
}

}  // namespace

// Every unit is read before any replaces the HUF data, so that a set with a dataset of no
// values no longer leaves half its units loaded.
bool hufLoadSet(ETreeItemHufSet& set) {
  mfhufrec* huf = mfGetHUFData();
  if (!huf) return false;
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  std::vector<mfhufunitrec> units;
  for (functionrec* dataset = set.GetDataSets().head(); dataset; dataset = dataset->next.get()) {
    mfhufunitrec unit;
    int index = 0;
    if (!unitOfName(dataset->GetName(), index, unit.materialId) ||
        !readSurface(*dataset, 0, rows, columns, unit.arrays[kHufTop]) ||
        !readSurface(*dataset, 1, rows, columns, unit.arrays[kHufThickness])) {
      utMessage(MSG_WARNING, "The HUF set \"" + set.GetName() + "\" was not loaded: its dataset \"" +
                                 dataset->GetName() + "\" does not hold a unit of the grid.");
      return false;
    }
    // The number comes from the name and not from the place in the list: index 2 becomes number 3
    // and "unit_3". The units themselves keep the list's order.
    unit.number = index + 1;
    unit.name = "unit_" + std::to_string(unit.number);
    unit.verticalChoice = 1;
    units.push_back(std::move(unit));
  }
  huf->units = std::move(units);
  ptSetActiveItem(&set);
  return true;
}

ETreeItem* ETreeItemHufSet::GetActiveHandle(int moduleKind) const {
  return ptTree().GetActiveStore(STORE_HUFSET, moduleKind);
}

void ETreeItemHufSet::SetActiveHandle(int moduleKind, ETreeItem* entry) {
  ptTree().SetActiveStore(STORE_HUFSET, moduleKind, entry);
}

void ETreeItemHufSet::MakeActive() {
  // Unless the simulation runs with HUF nothing happens, and the set does not become the active
  // one either. The change flag and the redraw wait for a successful load.
  const EMfSimulation* simulation = mfSimulation().get();
  if (!simulation || !simulation->UsesHUF() || !hufLoadSet(*this)) return;
  mfHufChanged() = true;
  drRequestRedraw(0);
}

bool ETreeItemHufSet::CanDelete() const {
  // The default set lies directly under the HUF data folder, so this refuses it.
  const ETreeItem* parent = ptGetParentItem(this);
  return parent && parent->GetKind() == TI_HUFDATASIM;
}

void ETreeItemHufSet::DeleteObject() {
  while (functionrec* dataset = m_datasets->head()) m_datasets->DeleteDataSet(&dataset);
}

void ETreeItemHufSim::MarkDeleting() {
  // Asked before the base class marks the item, so that a repeated call does not activate the
  // default set again.
  const bool first = !IsDeleting();
  ETreeItemKVX::MarkDeleting();
  if (!first) return;
  // The default set may be on its way out too, as when the folder above both is deleted; it must
  // not be loaded then.
  if (ETreeItem* fallback = ptGetDefaultHufData(); fallback && !ptIsBeingDeleted(fallback, nullptr))
    fallback->MakeActive();
}
