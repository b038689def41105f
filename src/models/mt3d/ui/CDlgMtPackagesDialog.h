#pragma once
// "MT3D/RT3D Packages": switches the transport packages on and off on a copy of the ten switches and,
// for RT3D, chooses the reaction model. SEAM3D needs the chemical reaction and biodegradation
// packages, and its NAPL, cometabolism and dechlorination packages need both; the boxes keep to
// these rules with a warning. For SEAM3D the dialog is the first step of the set-up ("Next >").
#include "models/mt3d/TransportSimulation.h"
#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;
class CToggleBoxZELT;
class QLabel;

class CDlgMtPackagesDialog : public CDialogZELT {
 public:
  CDlgMtPackagesDialog(int reactionModel, int flavour, const bool (&packages)[mtpkg::count],
                       QWidget* parent = nullptr);

  // The working copies; after OK they hold the result.
  int reactionModel;
  int flavour;
  bool packages[mtpkg::count];

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CToggleBoxZELT* box(int package) const { return m_boxes[package]; }
  // The reaction model list only in RT3D with the reaction package on.
  void updateModelList();
  void onModelChosen(int index);
  void onReactionClicked();
  void onBiodegradationClicked();
  // NAPL, cometabolism and dechlorination: set while reaction or biodegradation is clear.
  void onDependentClicked(int package, const char* warning);

  CToggleBoxZELT* m_boxes[mtpkg::count];
  QLabel* m_modelLabel;
  CComboBoxZELT* m_models;
};
