#pragma once
// "SEEP2D": the page of the display options for the SEEP2D symbols, texts, flow lines and phreatic
// surface, and the material whose flow lines are drawn. It edits a copy of the display options; on OK
// flow lines of a base material with a zero conductivity are switched off with a warning.
#include "display/ui/DisplayOptionsKinds.h"
#include "geom/grid/ui/ModelSymbolsPage.h"
#include "models/seep2d/Seep2dDisplayOptions.h"

class CComboBoxZELT;

class CDlgDispOptsSEEP2D : public CDlgModelSymbolsPage {
 public:
  enum {
    IDD_DISPOPTS_SEEP2D = 297, IDC_HEAD = 1779, IDC_HEAD_STYLE = 1805, IDC_EXIT_FACE = 2152,
    IDC_EXIT_FACE_STYLE = 2156, IDC_FLOW_RATE = 2153, IDC_FLOW_RATE_STYLE = 2157, IDC_FLUX = 2154,
    IDC_FLUX_STYLE = 1807, IDC_BC_VALUES = 2155, IDC_BC_VALUES_STYLE = 2158, IDC_FLOW_LINES = 2044,
    IDC_FLOW_LINES_STYLE = 2060, IDC_TITLE = 12, IDC_TITLE_STYLE = 2063, IDC_TOTAL_FLOW_RATE = 2144,
    IDC_TOTAL_FLOW_RATE_STYLE = 2147, IDC_PHREATIC = 2145, IDC_PHREATIC_STYLE = 2148, IDC_BASE_MATERIAL = 3,
  };

  explicit CDlgDispOptsSEEP2D(QWidget* parent = nullptr);
  void ExchangeRecord(DisplayOptionsDirection direction, seep2ddispoptsrec& record);

  seep2ddispoptsrec m_options;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  CComboBoxZELT* m_baseMaterial;
};

// The page among the 2D mesh's display options while a SEEP2D simulation exists.
void spInstallDisplayOptionsPage();
// The page code that opens the display options on the page.
inline constexpr int kSeep2dDisplayPageCode = 6;
