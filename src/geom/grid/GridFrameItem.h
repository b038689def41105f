#pragma once
// The grid frame's entry in the project explorer, "Grid Frame" under the map root, which owns the
// frame record; and the command that makes a new frame over the visible part of the view.
#include <memory>
#include <string>

#include "data/tree/TreeItem.h"
#include "geom/grid/GridFrame.h"

class ETreeItemGridFrame : public ETreeItemKVX {
 public:
  ETreeItemGridFrame();

  gridframerec* Frame() const { return m_frame.get(); }

  void GetIcons(int& normal, int& active) const override { normal = active = 71; }
  std::string GetName() const override { return "Grid Frame"; }
  std::string GetTypeTag() const override { return "TIGRIDFRAME"; }
  int GetContextMenuId() const override { return 679; }
  int IsVisible() const override;
  void SetVisible(int checkState, bool redraw) override;
  int GetCheckState() const override { return IsVisible(); }
  bool CanDelete() const override { return true; }
  void DeleteObject() override;
  bool ShowProperties() override;
  void* GetObject() const override { return m_frame.get(); }

 private:
  std::unique_ptr<gridframerec> m_frame;
};

// "New Grid Frame": with a frame already there, asks "Only one grid frame can be displayed; delete
// existing gridframe?" (Cancel keeps it and answers null). The new frame covers the middle two
// thirds of the visible area in x and y and of the data in z.
ETreeItem* gdCreateGridFrame();
