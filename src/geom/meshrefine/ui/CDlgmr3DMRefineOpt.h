#pragma once
// "3D Mesh Refinement Options": which 3D elements to refine, the kind of refinement and, for
// refinement into tetrahedra, the method. The choices it offers come from ERefineOptionChoices.
#include "geom/meshrefine/RefineOptionChoices.h"
#include "uikit/ui/DialogZELT.h"

class CRadioButtonZELT;

class CDlgmr3DMRefineOpt : public CDialogZELT {
 public:
  explicit CDlgmr3DMRefineOpt(QWidget* parent = nullptr);

  void OnOK() override;
  void OnCancel() override;
  void OnRefineAll();
  void OnRefineSelected();
  void OnVerticalColumn();
  void OnAllToTets();
  void OnRetainTypes();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  // Enables the controls the choices allow and checks the buttons of the current options.
  void ShowChoices();

  CRadioButtonZELT* m_verticalColumn;
  CRadioButtonZELT* m_allToTets;
  ERefineOptionChoices m_choices;
};

// Runs the dialog modally; true on OK.
bool mrRunRefineOptionsDialog();
