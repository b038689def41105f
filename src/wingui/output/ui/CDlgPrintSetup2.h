#pragma once
// The paper page of "Page Setup": the printer's papers and sources, the orientation and the
// paper's size; a change refits the picture within the margins.
#include <vector>

#include "wingui/output/ui/PrintSetupPage.h"

class QComboBox;
class QLabel;
class QRadioButton;

enum PrintPaperIds {
  IDC_PAPER_SIZE = 1015,
  IDC_PAPER_SOURCE = 1016,
  IDC_PORTRAIT = 1032,
  IDC_LANDSCAPE = 1033,
  IDC_PAPER_WIDTH = 17595,
  IDC_PAPER_HEIGHT = 17596,
  IDC_ORIENTATION_PICTURE = 17597,
};

class CDlgPrintSetup2 : public CPrintSetupPage {
 public:
  explicit CDlgPrintSetup2(drPrintSetupContext* context, QWidget* parent = nullptr);
  bool OnSetActive() override;
  // The chosen paper and source go into the layout, the lists' first selection as much as a change.
  void OnOK() override;
  void Refresh();

 protected:
  bool OnInitDialog() override;

 private:
  void OnPaperChanged();
  void SetOrientation(int orientation);
  void ShowOrientation();

  QComboBox* m_paperCombo;
  QComboBox* m_sourceCombo;
  QRadioButton* m_portrait;
  QRadioButton* m_landscape;
  QLabel* m_orientationPicture;
  QLabel* m_paperWidth;
  QLabel* m_paperHeight;
  std::vector<drPaper> m_papers;
  std::vector<drPaperSource> m_sources;
  int m_nOrientation = 0;  // 0 portrait, 1 landscape
};
