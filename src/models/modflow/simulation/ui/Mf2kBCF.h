#pragma once
// The block-centred flow package dialog: the flow-package record's settings and one layer's BCF
// entries, shown on copies; the record is left as it is until the layer data are taken on OK.
#include <vector>

#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;
struct mfbcfrec;

class CMf2kBCF : public CDialogZELT {
 public:
  // The layer is 1-based.
  CMf2kBCF(const mfbcfrec& record, int layer, QWidget* parent);

  double m_dryCellHead;
  int m_wettingAllowed;
  double m_wettingFactor;
  int m_wettingInterval, m_wettingEquation;
  int m_layer;
  std::vector<int> m_layerTypes, m_interblockMethods;
  std::vector<double> m_anisotropy;

 protected:
  bool OnInitDialog() override;
  // Takes the settings and the shown layer's entries into the dialog's copies.
  void OnOK() override;

 private:
  // A layer number outside 1 to the number of layers keeps the shown layer; else the shown entries
  // go into their layer's slots and the new layer's are shown.
  void OnLayerChanged();
  void storeShownLayer();
  int shownLayerType();
  // The enable rules of the layer and wetting controls, applied again as the choices change.
  void UpdateControls();

  const mfbcfrec& m_record;
  CComboBoxZELT* m_interblock;
  CComboBoxZELT* m_wettingEquations;
};

// The settings and every layer's type, anisotropy and averaging from an accepted dialog into the record.
void mfStoreBCFDialog(const CMf2kBCF& dialog, mfbcfrec& record);
// Runs the dialog at the layer on the simulation's flow-package record; on OK marks the MODFLOW
// data modified and rebuilds the MODFLOW items of the project tree.
void mfEditBCFPackage(int layer);
