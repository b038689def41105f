#pragma once
// The HUF package dialog: it works on a copy of the HUF data, taken over by its runners on OK. Here
// are its layout, the layer types, the list of units with their commands and materials, and the
// wetting settings. While a stored HUF set is active its units are shown, not changed.
#include <string>

#include "models/modflow/griddata/ModflowGridData.h"
#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;
class CListCtrlZELT;

class CDlgMf2khuf : public CDialogZELT {
 public:
  // The layer is 1-based.
  CDlgMf2khuf(const mfhufrec& huf, int layer, QWidget* parent);

  mfhufrec m_huf;
  int m_numLayers;
  int m_layer;

  void OnNewUnit();
  void OnDeleteUnit();
  void OnEditTop();
  void OnEditThickness();
  void OnEditWetDry();
  // The end of a label edit: a taken name, one with a blank or one past 10 characters is warned
  // about and the old name shown again; else the unit takes it.
  void OnRenameUnit(int row, const std::string& name);
  // The materials editor; after OK the combo is refilled, and the selected unit and every unit whose
  // material is gone take the current material.
  void OnEditMaterials();
  void OnAdjustElevations();

 protected:
  bool OnInitDialog() override;
  // The layer shown, the dry-cell head and the wetting settings into the copy.
  void OnOK() override;

 private:
  // The units' names, one row each.
  void FillUnitList();
  void FillMaterials();
  // The enable rules of the unit and wetting controls, the layer type radios from the shown layer.
  void UpdateControls();
  // The selected unit's material and vertical choice shown.
  void OnUnitSelected();
  void OnLayerTypeChosen(int type);
  void OnMaterialChosen(int index);
  void OnVerticalChosen(int choice);
  void selectUnit(int row);
  int shownLayer();
  mfhufunitrec* selectedUnit();
  void editSurface(int surface, const char* title);

  CListCtrlZELT* m_units;
  CComboBoxZELT* m_materials;
};

// No HUF data: the warning "HUF is not initialized" and no dialog. Else the dialog at the layer; on
// OK the copy becomes the HUF data, the units are drawn anew and, with the default HUF set active,
// saved into it; the MODFLOW data are marked modified and the tree items rebuilt.
void mfEditHUFPackage(int layer);
