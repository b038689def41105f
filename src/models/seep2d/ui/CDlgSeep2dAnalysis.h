#pragma once
// "SEEP2D Analysis Options": title, datum, unit weight of water, problem and model type, the
// unconfined model and the flow-line switch, edited on a copy of the analysis record.
#include "models/seep2d/Seep2dSimulation.h"
#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;
class CEditZELT;
class QRadioButton;

enum {
  IDD_SEEP2D_ANALYSIS = 1257, IDC_SP_TITLE = 125, IDC_SP_DATUM = 4, IDC_SP_UNIT_WEIGHT = 5, IDC_SP_PLANE = 7,
  IDC_SP_AXISYMMETRIC = 8, IDC_SP_CONFINED = 1881, IDC_SP_UNCONFINED = 35, IDC_SP_UNCONFINED_MODEL = 25,
  IDC_SP_FLOW_LINES = 2463, IDC_SP_UNITS = 74,
};

class CDlgSeep2dAnalysis : public CDialogZELT {
 public:
  explicit CDlgSeep2dAnalysis(const seep2danalysisrec& analysis, QWidget* parent = nullptr);

  // The working copy; after OK it holds the result.
  seep2danalysisrec record;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  void cleanTitle();

  CEditZELT* m_title;
  QRadioButton* m_confined;
  QRadioButton* m_unconfined;
  CComboBoxZELT* m_model;
};

// SEEP2D > Analysis Options...: the dialog on a copy, stored on OK; always true.
bool spDoAnalysisOptions();
