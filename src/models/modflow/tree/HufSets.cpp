/*
 * Creates HUF sets and the datasets in them, and sorts loose datasets into sets.
 * mfNewHufUnitDataset fixes the layout that loading relies on, step 0 the top and step 1 the
 * thickness. mfBuildHufUnitDatasets refills the default set from the units in memory, while
 * mfRebuildHufSets moves datasets out of the folder's own list into sets found from their names.
 * Both select a set in the tree at the end.
 */
#include "models/modflow/tree/HufSets.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/FileBackedDataSets.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "models/modflow/griddata/HufUnits.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/tree/HufDataGroups.h"

namespace {

constexpr char kDefaultSet[] = "default";

// Runs of blanks and tabs count as one separator, so joined gives the words back with single
// blanks.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> list;
  for (std::string w; in >> w;) list.push_back(w);
  return list;
}

// The count must not exceed the list's size; the callers make sure of that by asking for four
// words first.
std::string joined(const std::vector<std::string>& list, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += (i ? " " : "") + list[i];
  return text;
}

ETreeItemHufSet* newSet(const std::string& name, ETreeItem* parent) {
  return dynamic_cast<ETreeItemHufSet*>(
      ptInsertItem(parent, std::make_unique<ETreeItemHufSet>(name, std::make_unique<functionlisttype>()), false,
                   nullptr));
}

// The default set, made with the "HUF Data" folder when the project has none yet.
ETreeItemHufSet* defaultSet() {
  if (auto* set = dynamic_cast<ETreeItemHufSet*>(ptGetDefaultHufData())) return set;
  ETreeItem* folder = ptGetHufDataFolder();
  if (!folder) folder = ptNewHufDataFolder();
  return folder ? newSet(kDefaultSet, folder) : nullptr;
}

// Datasets store floats, so the doubles of the HUF data lose precision here and do not come back
// exactly when a set is loaded.
std::vector<float> layerValues(const mfcolumnarray& array) {
  return std::vector<float>(array.values.begin(), array.values.end());
}

}  // namespace

ETreeItemHufSet::ETreeItemHufSet(const std::string& name, std::unique_ptr<functionlisttype> datasets)
    : ETreeItemKVX(TI_HUFDATA), m_datasets(std::move(datasets)) {
  SetItemName(name);
}

ETreeItemHufSet::~ETreeItemHufSet() = default;

ETreeItem* mfNewHufSimItem(const std::string& name, ETreeItem* parent) {
  return parent ? ptInsertItem(parent, std::make_unique<ETreeItemHufSim>(name), false, nullptr) : nullptr;
}

functionrec* mfNewHufUnitDataset(functionlisttype& list, const std::string& name, const mfcolumnarray& top,
                                 const mfcolumnarray& thickness) {
  EDataSetList::ScalarSteps steps;
  steps.name = name;
  // hufLoadSet reads these steps by index, so top and thickness must keep this order.
  steps.values = {layerValues(top), layerValues(thickness)};
  steps.times = {1.0, 2.0};
  for (const std::vector<float>& values : steps.values) {
    // The minimum and maximum below are read through iterators that an empty array does not have.
    if (values.empty()) return nullptr;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    steps.minima.push_back(*low);
    steps.maxima.push_back(*high);
  }
  // The builder warns itself when the dataset's file cannot be made.
  return fnNewFunctionToScalarList(&list, MK_GRID3D, steps, nullptr, nullptr, nullptr);
}

void mfBuildHufUnitDatasets() {
  const mfhufrec* huf = mfGetHUFData();
  // Without HUF data no default set is looked up or made, so the tree stays as it is.
  ETreeItemHufSet* set = huf ? defaultSet() : nullptr;
  if (!set) return;
  functionlisttype& list = set->GetDataSets();
  while (functionrec* dataset = list.head()) list.DeleteDataSet(&dataset);
  // The index counts from 0 in the order of the units. With the fixed set number 1, the second
  // unit with material 8 is named "default 1 1 8".
  int index = 0;
  for (const mfhufunitrec& unit : huf->units) {
    const std::string name =
        set->GetName() + " 1 " + std::to_string(index++) + " " + std::to_string(unit.materialId);
    if (!mfNewHufUnitDataset(list, name, unit.arrays[kHufTop], unit.arrays[kHufThickness])) break;
  }
  // The set now holds the units being edited; it is marked active without loading them back, which
  // would rename them.
  ptSetActiveItem(set);
  ptTree().Select(set);
}

void mfRebuildHufSets() {
  ETreeItem* folder = ptGetHufDataFolder();
  const auto* folderItem = dynamic_cast<const ETreeItemKVX*>(folder);
  // GetObject returns an untyped pointer, so this cast depends on the folder's object being a
  // dataset list.
  auto* own = folderItem ? static_cast<functionlisttype*>(folderItem->GetObject()) : nullptr;
  if (!own) return;
  std::vector<functionrec*> datasets;
  // Collected beforehand because Unlink takes datasets out of this list during the loop below,
  // which would break a walk along the next links.
  for (functionrec* d = own->head(); d; d = d->next.get()) datasets.push_back(d);
  ETreeItem* simulation = nullptr;
  ETreeItemHufSet* set = nullptr;
  ETreeItemHufSet* first = nullptr;
  // Each name is compared only with the split name before it. "run 1 0 7", "run 1 1 8", "run 2 0
  // 7" give one simulation "run" with the sets "run 1" (two datasets) and "run 2" (one). A
  // simulation whose datasets are not adjacent gets a second item.
  std::string lastSimulation, lastNumber;
  bool started = false;
  for (functionrec* d : datasets) {
    const std::string name = d->GetName();
    ETreeItemHufSet* target = nullptr;
    if (name.find(kDefaultSet) != std::string::npos) {
      // Looked up anew for each dataset, so the set made for the first one serves the following
      // ones.
      target = dynamic_cast<ETreeItemHufSet*>(ptGetDefaultHufData());
      if (!target) target = newSet(kDefaultSet, folder);
    } else {
      const std::vector<std::string> w = words(name);
      // A name without the set number, unit and material words has no set to go to.
      if (w.size() < 4) {
        utMessage(MSG_WARNING, "The HUF dataset \"" + name +
                                   "\" is not named by set, set number, unit and material id. It stays in the "
                                   "HUF Data folder.");
        continue;
      }
      const std::string simulationName = joined(w, w.size() - 3), number = w[w.size() - 3];
      if (!started || simulationName != lastSimulation) simulation = mfNewHufSimItem(simulationName, folder);
      // A new simulation needs a new set even when the set number repeats: "a 1 0 7" followed by
      // "b 1 0 7" makes "b 1" under "b".
      if (!started || simulationName != lastSimulation || number != lastNumber)
        set = simulation ? newSet(joined(w, w.size() - 2), simulation) : nullptr;
      started = true;
      lastSimulation = simulationName, lastNumber = number;
      target = set;
    }
    // When the simulation or set could not be inserted, the dataset stays in the folder's list.
    if (!target) continue;
    // Unlink passes ownership on to the set's list; the dataset is moved and not copied.
    target->GetDataSets().Append(own->Unlink(d));
    if (!first) first = target;
  }
  if (first) ptTree().Select(first);
}
