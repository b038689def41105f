#pragma once
// "Create 3D Mesh" of Fill Between TINs -> 3D Mesh: the number of layers between the two TINs and
// whether the elements take the 2D mesh's materials or one chosen material.
#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;
class CEditZELTInt;
class CSpinButtonCtrlZELT;
class QPushButton;

class CDlg3DMeshBetweenTins : public CDialogZELT {
 public:
  CDlg3DMeshBetweenTins(int layers, bool materialFrom2DMesh, int material, QWidget* parent = nullptr);

  int m_layers;
  int m_materialChoice;  // 0 assign material from the 2D mesh, 1 specify material
  int m_material;        // the chosen material's id

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  void FillMaterials();
  void EnableMaterialChoice(bool specify);

  CComboBoxZELT* m_materials;
  CEditZELTInt* m_layerEdit;
  CSpinButtonCtrlZELT* m_spin;
  QPushButton* m_editMaterials;
};

// Installs the dialog as the one Fill Between TINs -> 3D Mesh asks.
void bmInstallFillBetweenTinsDialog();
