#pragma once
// What the two pages of the velocity and mass-flux calculator share: the 3D grid's datasets in a
// tree, path fields that "Map >" fills from the tree, the name of the new dataset and "Create Data
// Set", which resolves every path back to its dataset before the page computes.
#include <string>
#include <vector>

#include "uikit/ui/PropertyPageZELT.h"

class CEditZELT;
class CETreeItemCtrl;
class QAbstractButton;
class QVBoxLayout;
class functionrec;

class CFlowDataSetTab : public CPropertyPageZELT {
 public:
  // A path field: its ids, its label, the dataset kind it takes, the message when the resolved
  // path is no such dataset, and the warning when "Map >" finds another kind selected (none: the
  // field is silently left as it is).
  struct PathField {
    int editId;
    int buttonId;
    const char* label;
    int kind;
    const char* invalidPath;
    const char* wrongSelection;
  };

  CETreeItemCtrl* Tree() const { return m_tree; }
  CEditZELT* Path(int index) const { return m_paths[index]; }
  QAbstractButton* MapButton(int index) const { return m_maps[index]; }
  CEditZELT* Name() const { return m_name; }
  QAbstractButton* CreateButton() const { return m_create; }
  // "Map >" of a field.
  void MapSelection(int index);
  // "Create Data Set".
  void OnCreateDataSet();

 protected:
  CFlowDataSetTab(int templateId, const char* title, std::vector<PathField> fields, const char* initialName,
                  std::vector<int> treeKinds, QWidget* parent);
  bool OnInitDialog() override;
  // Fields between the paths and the name (the velocity page's anisotropy) go here.
  QVBoxLayout* FieldLayout() const { return m_fieldLayout; }
  // The page's computation on the resolved datasets, in field order; the new vector dataset or null.
  virtual functionrec* Compute(const std::vector<functionrec*>& datasets, const std::string& name) = 0;

 private:
  std::vector<PathField> m_fields;
  std::vector<int> m_treeKinds;
  CETreeItemCtrl* m_tree;
  std::vector<CEditZELT*> m_paths;
  std::vector<QAbstractButton*> m_maps;
  QVBoxLayout* m_fieldLayout;
  CEditZELT* m_name;
  QAbstractButton* m_create;
};
