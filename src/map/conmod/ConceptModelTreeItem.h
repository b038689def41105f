#pragma once
// A conceptual model's entry in the project explorer, below the map root or a folder of it. The
// entry owns its model; the coverages below it belong to that model. Dropped coverages, models and
// folders of the same owner go under it.
#include <memory>
#include <string>

#include "data/tree/TreeItem.h"
#include "map/conmod/ConceptModel.h"

class ETreeItemConMod;
// The properties dialog of a model's entry; the dialogs install it at start-up. True on OK.
using ConceptModelPropertiesRoutine = bool (*)(ETreeItemConMod* item);
void fcSetConceptModelPropertiesRoutine(ConceptModelPropertiesRoutine routine);

class ETreeItemConMod : public ETreeItemKVX {
 public:
  // Adopts the model and becomes its tree item.
  explicit ETreeItemConMod(std::unique_ptr<EConModKVX> model);
  ~ETreeItemConMod() override;

  EConModKVX* GetModel() const { return m_model.get(); }

  ETreeItem* GetActiveHandle(int moduleKind) const override;
  void SetActiveHandle(int moduleKind, ETreeItem* entry) override;
  void GetIcons(int& normal, int& active) const override { normal = active = 37; }
  std::string GetName() const override;
  // The tree has cleaned the name; the model stores it as it is.
  void SetName(const std::string& name) override;
  std::string GetTypeTag() const override { return "TICONMOD"; }
  int GetContextMenuId() const override { return 661; }
  int GetMultiSelectMenuId() const override { return 676; }
  // While the coverages carry check boxes the entry has one too (unchecked until the tree folds its
  // coverages' checks into it, and checking it checks them); otherwise none.
  int GetCheckState() const override;
  int IsVisible() const override { return GetCheckState(); }
  bool CanHaveChildren() const override { return true; }
  // Moves of models are never questioned.
  bool ConfirmMove(ETreeItem* newParent, ETreeItem* oldParent, bool& cancel) override { return false; }
  bool CanAccept(const ETreeItem* dragged) const override;
  bool IsPlain() const override { return true; }
  bool CanRename() const override { return true; }
  bool CanDelete() const override { return true; }
  // Deletes the model; the entry stays the tree's to delete.
  void DeleteObject() override;
  // The copy goes under this entry's parent, whatever the destination.
  ETreeItem* Duplicate(ETreeItem* destination) override;
  int GetObjectId() const override { return m_model ? m_model->m_id : -1; }
  Guid GetGuid() const override;
  void SetGuid(const Guid& guid) override;
  void* GetObject() const override { return m_model.get(); }
  // The properties dialog, when installed; a double click opens it too.
  bool ShowProperties() override;
  void Open() override { ShowProperties(); }

 private:
  std::unique_ptr<EConModKVX> m_model;
};
