#pragma once
// The LPF package dialog: the flow-package record's settings and one layer's LPF entries, shown on
// copies; the record is left as it is until the layer data are taken on OK.
#include <vector>

#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;
struct mfbcfrec;

class CDlgMf2kLPF : public CDialogZELT {
 public:
  // The layer is 1-based; steady says whether the simulation is steady state.
  CDlgMf2kLPF(const mfbcfrec& record, int layer, bool steady, QWidget* parent);

  int m_entryMethod;  // 0 data arrays, 1 material ids
  double m_dryCellHead;
  int m_wettingAllowed;
  double m_wettingFactor;
  int m_wettingInterval, m_wettingEquation;
  int m_leakanceCorrectionRemoved;
  int m_layer;
  bool m_steady;
  std::vector<int> m_layerTypes, m_verticalOptions, m_interblockMethods;
  // The material ID editor was left with OK: OK redraws the grid with the new materials.
  bool m_materialIdsChanged = false;

 protected:
  bool OnInitDialog() override;
  // Takes the settings and the shown layer's choices into the dialog's copies.
  void OnOK() override;

 private:
  // A layer outside 1 to the number of layers keeps the shown one; else the shown choices go into
  // their layer's slots and the new layer's are shown.
  void OnLayerChanged();
  // An array button: the sheet of its array at the shown layer, or the material editors.
  void OnArrayButton(int id);
  void storeShownLayer();
  // The enable rules of the layer controls and array buttons, applied again as the choices change.
  void UpdateControls();
  // The material-ID method: the array buttons that do not apply are hidden, 53 and 54 renamed.
  void OnUseMaterials();
  // Button 54 names the vertical array that radio 1028 chooses (data arrays only).
  void OnVerticalOptionChanged();
  // Specific storage follows the steady state, specific yield also the "Convertible" choice.
  void OnLayerTypeChanged();
  void OnWettingToggled();

  const mfbcfrec& m_record;
  CComboBoxZELT* m_interblock;
  CComboBoxZELT* m_wettingEquations;
};

// The settings and every layer's type, vertical choice and averaging from an accepted dialog into the record.
void mfStoreLPFDialog(const CDlgMf2kLPF& dialog, mfbcfrec& record);
