#pragma once
// A coverage's entry in the project explorer, under the map root or a conceptual model. The entry
// shows the coverage's name and visibility and makes it the active coverage; the coverage itself is
// owned by the coverage list, and an entry that goes away first leaves the coverage without one.
#include <string>

#include "data/tree/TreeItem.h"

class coveragerec;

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
  int IsVisible() const override;
  void SetVisible(int checkState, bool redraw) override;
  int GetCheckState() const override { return IsVisible(); }
  void MakeActive() override;
  bool CanRename() const override { return true; }
  void* GetObject() const override { return m_coverage; }

 private:
  coveragerec* m_coverage;
};
