#pragma once
// One material for a set of objects (the selected material zones of the 3D mesh or grid): a list of
// the material names and "Edit Material...". The caller fills the names, the caption and the
// starting material (-1: none shown) and reads the chosen one after OK.
#include <string>
#include <vector>

#include "uikit/ui/DialogZELT.h"

class CButtonZELT;
class CComboBoxZELT;

class CDlgGenericAttributes : public CDialogZELT {
 public:
  enum { IDD = 540, IDC_EDIT_MATERIAL = 3, IDC_MATERIALS = 6 };

  explicit CDlgGenericAttributes(QWidget* parent = nullptr);

  std::vector<std::string> m_names;  // in material-list order
  std::string m_caption;
  int m_materialId = -1;

  void OnEditMaterial();

 protected:
  bool OnInitDialog() override;

 private:
  void fillMaterials();

  CComboBoxZELT* m_materials;
};
