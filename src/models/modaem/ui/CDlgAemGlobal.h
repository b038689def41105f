#pragma once
// "MODAEM Global Options": the background aquifer in a property grid, the number of iterations,
// and the optional reference point with the background flow as magnitude and azimuth or as
// components. The dialog edits its own copy of the options.
#include "models/modaem/AemGlobal.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CEditZELTFloat;
class CSpreadSheetZELT;
class QLabel;

class CDlgAemGlobal : public CDialogZELT, public GridNotifyHandler {
 public:
  enum {
    IDD_AEM_GLOBAL = 4507,
    IDC_PROPERTIES = 3001,
    IDC_ITERATIONS = 3002,
    IDC_ITERATIONS_SPIN = 3003,
    IDC_USE_REFERENCE = 3004,
    IDC_REF_X = 3005,
    IDC_REF_Y = 3006,
    IDC_REF_HEAD = 3007,
    IDC_BY_MAGNITUDE = 3008,
    IDC_BY_COMPONENTS = 3009,
    IDC_FLOW_FIRST = 3010,
    IDC_FLOW_SECOND = 3011,
    IDC_FLOW_FIRST_LABEL = 3012,
    IDC_FLOW_SECOND_LABEL = 3013,
    IDC_REF_X_LABEL = 3014,
    IDC_REF_Y_LABEL = 3015,
    IDC_REF_HEAD_LABEL = 3016,
  };

  explicit CDlgAemGlobal(const EAemGlobal& options, QWidget* parent = nullptr);
  const EAemGlobal& Options() const { return m_options; }
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnOK() override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void FillProperties();
  void UpdateFlowState();
  void OnReferenceClicked();
  void OnFlowEdited(int which);
  double* PropertyOfRow(int row);

  EAemGlobal m_options;
  int m_flowAsComponents = 0;  // the radio buttons' choice
  unsigned char m_useReference = 0;
  bool m_filling = false;
  CSpreadSheetZELT* m_properties;
  CEditZELTFloat* m_flowEdits[2];
  QLabel* m_flowLabels[2];
};
