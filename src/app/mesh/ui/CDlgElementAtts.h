#pragma once
// "Element Properties": the id of the first selected element and a material list; OK gives the
// selected elements the chosen material.
#include <string>

#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;
class QLabel;

class CDlgElementAtts : public CDialogZELT {
 public:
  CDlgElementAtts(int material, std::string title, std::string label, std::string idText, QWidget* parent = nullptr);

  int m_material;  // in: the first element's material; out: the chosen one
  std::string m_title, m_label, m_idText;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void FillMaterials();

  CComboBoxZELT* m_materials;
  QLabel* m_id;
  QLabel* m_idLabel;
};

// The attributes command of the element tools: the dialog for the current tool's selection; other
// tools and empty selections do nothing. Returns 1.
int mdEditElementAttributes();
