#pragma once
// Edit > Coordinate System...: the project coordinate system on one page. Changing it does not move
// any data.
#include "uikit/ui/DialogZELT.h"

class CCoordTabs;

class CDlgCoordSystem : public CDialogZELT {
 public:
  CDlgCoordSystem(double xmin, double xmax, double ymin, double ymax, QWidget* parent = nullptr);
  CCoordTabs& Tabs() { return *m_tabs; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CCoordTabs* m_tabs;
};

// Shows the dialog on the project coordinate system with the data extents; on OK the project
// system takes the page's record. True on OK.
bool csEditProjectCoordSys(double xmin, double xmax, double ymin, double ymax);
