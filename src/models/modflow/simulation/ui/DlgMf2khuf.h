#pragma once
// The HUF package dialog: it works on a copy of the HUF data, taken over by its runners on OK. Here
// are its layout, its list of units and the unit commands (delete, top, thickness, wet/dry).
#include <string>

#include "models/modflow/griddata/ModflowGridData.h"
#include "uikit/ui/DialogZELT.h"

class CListCtrlZELT;

class CDlgMf2khuf : public CDialogZELT {
 public:
  // The layer is 1-based.
  CDlgMf2khuf(const mfhufrec& huf, int layer, QWidget* parent);

  mfhufrec m_huf;
  int m_numLayers;
  int m_layer;

  void OnDeleteUnit();
  void OnEditTop();
  void OnEditThickness();
  void OnEditWetDry();
  // The end of a label edit: a taken name, one with a blank or one past 10 characters is warned
  // about and the old name shown again; else the unit takes it.
  void OnRenameUnit(int row, const std::string& name);

 protected:
  bool OnInitDialog() override;

 private:
  // The units' names, one row each.
  void FillUnitList();
  // The enable rules of the unit and wetting controls.
  void UpdateControls();
  mfhufunitrec* selectedUnit();
  void editSurface(int surface, const char* title);

  CListCtrlZELT* m_units;
};

// No HUF data: the warning "HUF is not initialized" and no dialog. Else the dialog at the layer; on
// OK the copy becomes the HUF data, the MODFLOW data are marked modified and the tree items rebuilt.
void mfEditHUF(int layer);
// The same at layer 1, leaving the tree items as they are.
void mfEditHUFData();
