#pragma once
// "Auto-Fill Cross Sections": whether blank sections are filled by matching horizon IDs or materials.
#include "uikit/ui/DialogZELT.h"

class QRadioButton;

class CDlgAutoFill : public CDialogZELT {
 public:
  enum Control { kByHorizons = 3107, kByMaterials = 3108 };
  explicit CDlgAutoFill(QWidget* parent = nullptr);

  // 0 horizon IDs, 1 materials; every dialog opens on horizon IDs.
  int m_mode = 0;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  QRadioButton* m_byHorizons;
  QRadioButton* m_byMaterials;
};

// Runs the dialog; false on Cancel.
bool bxAskAutoFillMode(int& mode);
