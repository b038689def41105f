#pragma once
// "Run Options": which MODFLOW solution the transport run uses: the current MODFLOW solution (or
// solution set), one chosen solution, or a chosen set run one solution after another.
#include <vector>

#include "uikit/ui/DialogZELT.h"

class ETreeItem;
class QComboBox;
class QRadioButton;

class CDlgMt3dRunOptions : public CDialogZELT {
 public:
  explicit CDlgMt3dRunOptions(QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  int radioValue() const;
  void enableCombos();

  QRadioButton* m_radios[3];
  QComboBox* m_solutionCombo;
  QComboBox* m_setCombo;
  std::vector<ETreeItem*> m_solutions, m_sets;
};

// The "Run Options..." command: OK marks the project modified.
void mtEditRunOptions();
