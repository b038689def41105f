#pragma once
// The "Solids folder" group of the Solids -> MODFLOW and Solids -> HUF dialogs: "Use all solids",
// "Use selected solids folder" and the tree of the Solids root with its folders that hold a solid and
// the solids, in tree order. Picking a solid picks its folder.
#include <QGroupBox>
#include <functional>

class CETreeItemCtrl;
class CRadioButtonZELT;
class ETreeItem;

class CSolidsFolderChoice : public QGroupBox {
 public:
  explicit CSolidsFolderChoice(QWidget* dialog);
  // Fills the tree and selects the chosen folder. Without one only "Use all solids" is left: the
  // other choice and the tree are disabled, and with bothOff the first choice too.
  void Fill(ETreeItem* root, ETreeItem* chosen, bool useFolder, bool bothOff);
  bool UseFolder() const;
  ETreeItem* Folder() const { return m_folder; }
  // The tree is enabled for "Use selected solids folder" while a folder is chosen.
  void Refresh();

  // Called after the choice or the folder changed, once filled.
  std::function<void()> changed;
  CRadioButtonZELT* m_all;
  CRadioButtonZELT* m_selected;
  CETreeItemCtrl* m_tree;

 private:
  void OnFolderSelected(ETreeItem* item);

  ETreeItem* m_folder = nullptr;
  bool m_filled = false;
};
