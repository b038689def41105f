#pragma once
// "Interpolate to MODFLOW Layers": the scatter datasets, the unpaired layer arrays and the pairs, with
// Map and Unmap between them, the per-layer starting heads switch and where starting heads go.
#include "app/scatter/ModflowLayerPairs.h"
#include "uikit/ui/DialogZELT.h"

class QCheckBox;
class QListWidget;
class QRadioButton;

class CDlgMapDatatoLayers : public CDialogZELT {
 public:
  CDlgMapDatatoLayers(ModflowLayerPairs& pairs, QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void refresh();
  void map();
  void unmap();
  void perLayerChanged();

  ModflowLayerPairs& m_pairs;
  QListWidget* m_dataSets;
  QListWidget* m_arrays;
  QListWidget* m_mapped;
  QCheckBox* m_perLayer;
  QRadioButton* m_variableHeadOnly;
  QRadioButton* m_allCells;
};

// The dialog on the pairs; true on OK.
bool scRunMapDatatoLayersDialog(ModflowLayerPairs& pairs);
