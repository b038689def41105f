#pragma once
// The tab control that holds one coordinate-system page (built as the target system's page).
#include "uikit/ui/TabDialogZELT.h"

class CDlgCoord;

class CCoordTabs : public CTabDialogZELT {
 public:
  explicit CCoordTabs(QWidget* parent);
  CDlgCoord& Page() { return *m_page; }

 private:
  CDlgCoord* m_page;
};
