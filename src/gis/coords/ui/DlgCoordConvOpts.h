#pragma once
// "Coordinate Transformation": the system the data is in ("Convert From...") and the one it is to
// be in ("Convert To...", which becomes the project system). OK refuses systems that cannot be
// converted into each other and sets the local matrix for the two systems' units.
#include <string>

#include "uikit/ui/DialogZELT.h"

class CCoordTabs;
class QCheckBox;
class CDlgCoord;

class CDlgCoordConvOpts : public CDialogZELT {
 public:
  // convertProject: the project's own data is converted (the source page is the one to edit);
  // otherwise the named object's system is the source and the project system the target.
  CDlgCoordConvOpts(double xmin, double xmax, double ymin, double ymax, bool convertProject,
                    const std::string& objectName, QWidget* parent = nullptr);

  CDlgCoord& FromPage();
  CDlgCoord& ToPage();

  unsigned char convertProject;
  unsigned char isStep2 = 0;
  unsigned char backPressed = 0;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void EnablePage(CCoordTabs* tabs, bool enable);

  std::string m_objectName;
  CCoordTabs* m_from;
  CCoordTabs* m_to;
  // The pages reuse the check boxes' ids (21, 22) for controls of their own, so the boxes are kept.
  QCheckBox* m_editFrom = nullptr;
  QCheckBox* m_editTo = nullptr;
};
