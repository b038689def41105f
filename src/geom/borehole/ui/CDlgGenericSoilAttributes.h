#pragma once
// "Borehole Segment Properties": the soil and the HGU material of the selected borehole regions.
// The caller fills the names, the caption, the ids the regions share (-1 where they differ: the
// combo then shows nothing) and whether the boreholes show HGUs, in which case the soil cannot be
// changed. After OK the ids hold the choice; ids left alone keep their values at start.
#include <string>
#include <vector>

#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;
class QLabel;

class CDlgGenericSoilAttributes : public CDialogZELT {
 public:
  enum { IDD = 4504, IDC_EDIT_MATERIALS = 3, IDC_HGU = 7, IDC_NOTE = 2493, IDC_SOIL = 2953 };

  explicit CDlgGenericSoilAttributes(QWidget* parent = nullptr);

  std::vector<std::string> m_names;  // in material-list order
  std::string m_caption;
  int m_soilId = -1, m_hguId = -1;
  int m_soilAtStart = -1, m_hguAtStart = -1;
  bool m_hguDisplay = false;

  // The materials editor starts from the id of the combo that can be changed (the HGU's while HGUs
  // are shown, else the soil's) and gives that combo its result.
  void OnEditMaterials();

 protected:
  bool OnInitDialog() override;

 private:
  void fillMaterials();

  CComboBoxZELT* m_soil;
  CComboBoxZELT* m_hgu;
  QLabel* m_note;
};
