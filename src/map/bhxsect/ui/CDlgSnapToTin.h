#pragma once
// "Snap Cross Sections to TIN": which sections (all or the selected ones), and the TINs the tops and
// the bottoms snap to. A side's list of TINs is enabled while its switch is on.
#include <string>

#include "map/bhxsect/BhXSectSnap.h"
#include "uikit/ui/DialogZELT.h"

class QCheckBox;
class QListWidget;
class QRadioButton;

class CDlgSnapToTin : public CDialogZELT {
 public:
  enum Control {
    kEditAll = 3122,
    kEditSelected = 3123,
    kTopTree = 3121,
    kBottomTree = 3096,
    kSnapTop = 3078,
    kSnapBottom = 3079,
  };
  explicit CDlgSnapToTin(bool anySelected, QWidget* parent = nullptr);

  bxSnapChoice m_choice;
  std::string m_topName, m_bottomName;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void UpdateTrees();

  bool m_anySelected;
  bool m_initialised = false;
  QRadioButton* m_editAll;
  QRadioButton* m_editSelected;
  QListWidget* m_top;
  QListWidget* m_bottom;
  QCheckBox* m_snapTop;
  QCheckBox* m_snapBottom;
};

bool bxAskSnapChoice(bool anySelected, bxSnapChoice& choice);
