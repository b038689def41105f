#pragma once
// The HUF sets of the "HUF Data" folder: each set holds one dataset per hydrogeologic unit, named
// "<set name> <set number> <unit index from 0> <material id>", with one value per cell of a grid
// layer and two time steps, the unit's top (time 1) and thickness (time 2).
#include <memory>
#include <string>

#include "data/tree/TreeItem.h"

class functionlisttype;
class functionrec;
struct mfcolumnarray;

// One HUF set: its dataset list.
class ETreeItemHufSet : public ETreeItemKVX {
 public:
  ETreeItemHufSet(const std::string& name, std::unique_ptr<functionlisttype> datasets);
  ~ETreeItemHufSet() override;

  functionlisttype& GetDataSets() const { return *m_datasets; }
  void GetIcons(int& normal, int& active) const override { normal = 11, active = 22; }
  std::string GetTypeTag() const override { return "TIHUFDATA"; }
  int IsVisible() const override { return -1; }
  int GetContextMenuId() const override { return 665; }
  void* GetObject() const override { return m_datasets.get(); }
  // The rest in HufSetLoading.cpp: the HUF store holds the active set; activating loads its units;
  // only the sets of a HUF simulation can be deleted, their datasets with them.
  ETreeItem* GetActiveHandle(int moduleKind) const override;
  void SetActiveHandle(int moduleKind, ETreeItem* entry) override;
  void MakeActive() override;
  bool CanDelete() const override;
  void DeleteObject() override;

 private:
  std::unique_ptr<functionlisttype> m_datasets;
};

// A HUF simulation item of the name inserted under the parent; null when it cannot be.
ETreeItem* mfNewHufSimItem(const std::string& name, ETreeItem* parent);
// Rebuilds the default set's datasets from the HUF data's units and selects the set; the set and
// the "HUF Data" folder are made when missing.
void mfBuildHufUnitDatasets();
// A unit's dataset of the name in the list: time 1 the top, time 2 the thickness, one value per
// cell of the layer, each step with its own minimum and maximum. Null for empty arrays, and after
// the builder's warning when the dataset's file cannot be made.
functionrec* mfNewHufUnitDataset(functionlisttype& list, const std::string& name, const mfcolumnarray& top,
                                 const mfcolumnarray& thickness);
// The datasets lying in the HUF folder's own list become HUF sets: a name holding "default" goes
// to the default set; any other name is split at blanks into the simulation name (all but the last
// three words), the set number (the third word from the end) and the set name (all but the last
// two words). A name of fewer than four words stays in the folder, with a warning.
void mfRebuildHufSets();
