#pragma once
// A coverage's entry in the project explorer, under the map root or a conceptual model. The entry
// shows the coverage's name and visibility and makes it the active coverage; the coverage itself is
// owned by the coverage list, and an entry that goes away first leaves the coverage without one.
#include <functional>
#include <string>
#include <vector>

#include "data/tree/TreeItem.h"

class coveragerec;

// What Delete and Duplicate on a coverage entry do; the coverage module installs them, and an entry
// offers neither until it has.
struct CoverageItemOperations {
  std::function<void(coveragerec*)> remove;
  // The copy with its entry under the parent, or null.
  std::function<coveragerec*(const coveragerec*, ETreeItem* parent)> duplicate;
  // The coverage's set-up dialog, opened by a double click.
  std::function<void(coveragerec*)> setup;
  // The coverage's counts and extents, with its name to edit; true on OK.
  std::function<bool(coveragerec*)> properties;
  // Whether coverages other than the active one are drawn: when not, the entries carry no check
  // box and activating a coverage hides the one active before.
  std::function<bool()> inactiveShown;
  // Hiding a coverage clears the feature selections, activating one every selection.
  std::function<void()> unselectFeatures;
  std::function<void()> unselectAll;
  // Deleting the active coverage forgets every feature selection, without drawing: the ids would
  // select the features of the coverage that becomes active.
  std::function<void()> forgetFeatureSelection;
  // The map's display lists are rebuilt at the next redraw.
  std::function<void()> displayChanged;
};
void feSetCoverageItemOperations(CoverageItemOperations operations);
// Runs the installed forgetFeatureSelection (nothing until the coverage module is installed).
void feForgetFeatureSelection();
// Whether the coverage entries carry check boxes (inactive coverages are drawn).
bool feCoverageCheckBoxesShown();
// What a coverage's attribute set does after its entry moved: the conceptual-model entries it now
// stands under and stood under before (null for none). The attribute layer installs it.
using CoverageMoveHandler = std::function<void(coveragerec*, ETreeItem* newModel, ETreeItem* oldModel)>;
void feSetCoverageMoveHandler(CoverageMoveHandler handler);
// The commands the coverage's model takes out of its menu; the attribute layer installs it.
using CoverageMenuFilter = std::function<void(const coveragerec*, std::vector<int>& removed)>;
void feSetCoverageMenuFilter(CoverageMenuFilter filter);
// Recomputes the observation values of a coverage made active (a coverage without measurements
// keeps its values); the observation results install it.
using CoverageObservationUpdate = std::function<void(const coveragerec*)>;
void feSetCoverageObservationUpdate(CoverageObservationUpdate update);
// What Export... of a coverage entry does; the shapefile export installs it, and the entry offers
// no Export... until then.
using CoverageExporter = std::function<void(coveragerec*)>;
void feSetCoverageExporter(CoverageExporter routine);

class ETreeItemCover : public ETreeItemKVX {
 public:
  explicit ETreeItemCover(coveragerec* coverage);
  ~ETreeItemCover() override;

  coveragerec* Coverage() const { return m_coverage; }

  ETreeItem* GetActiveHandle(int moduleKind) const override;
  void SetActiveHandle(int moduleKind, ETreeItem* entry) override;
  void GetIcons(int& normal, int& active) const override { normal = 11, active = 22; }
  std::string GetName() const override;
  void SetName(const std::string& name) override;
  std::string GetTypeTag() const override { return "TICOVER"; }
  int GetDefaultParentSlot() const override;
  // -1 (no check box) while inactive coverages are not drawn, else the coverage's visible flag.
  int IsVisible() const override;
  void SetVisible(int checkState, bool redraw) override { SetVisibility(checkState ? 1 : 0, false); }
  int GetCheckState() const override { return IsVisible(); }
  // Shows or hides the coverage, its check box too with updateTree; the result is the request.
  int SetVisibility(int on, bool updateTree);
  // Makes the coverage the active one, recomputes its observation values and shows it.
  void MakeActive() override;
  void Open() override;
  // A move into another conceptual model, out of one or into one asks first.
  bool ConfirmMove(ETreeItem* newParent, ETreeItem* oldParent, bool& cancel) override;
  void OnMoved(ETreeItem* newParent, ETreeItem* oldParent) override;
  bool CanRename() const override { return true; }
  bool CanDelete() const override;
  // The coverage leaves the program's list and is destroyed; the entry is the tree's to delete.
  void DeleteObject() override;
  // The copy, named "Copy of " and the name, becomes the active coverage.
  ETreeItem* Duplicate(ETreeItem* parent) override;
  int GetContextMenuId() const override { return 677; }
  // The model's mesh commands.
  void GetMainMenuCommands(std::vector<int>& commands, int selectedCount) const override;
  // Export... while no exporter is installed.
  void GetDisabledCommands(std::vector<int>& commands) const override;
  void Export() override;
  bool ShowProperties() override;
  int GetMultiSelectMenuId() const override { return 678; }
  void* GetObject() const override { return m_coverage; }
  // The saved tree names the entry by its coverage's id, which the map file keeps; the entry has no
  // GUID of its own, so the tree writes that id.
  int GetObjectId() const override;

 private:
  coveragerec* m_coverage;
};

// The coverages of the items that are coverage entries with a coverage, in the items' order.
std::vector<coveragerec*> feCoveragesOfItems(const std::vector<ETreeItem*>& items);
