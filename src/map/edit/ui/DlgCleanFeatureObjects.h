#pragma once
// The "Clean Options" dialog: which repairs Clean runs, with the snapping tolerance and the minimum
// length of dangling arcs.
#include "uikit/ui/DialogZELT.h"

class CDlgCleanFeatureObjects : public CDialogZELT {
 public:
  explicit CDlgCleanFeatureObjects(QWidget* parent = nullptr);

  unsigned char m_snapNodes = 0;
  unsigned char m_snapSelectedNodes = 0;
  unsigned char m_intersectArcs = 0;
  unsigned char m_intersectSelectedArcs = 0;
  unsigned char m_removeDanglingArcs = 0;
  bool m_pointsSelected = false;  // set by the command before the dialog opens
  bool m_arcsSelected = false;
  double m_tolerance = 0.0;
  double m_minimumLength = 0.0;

  // Enables the selection repairs by what is selected and each edit by its check box.
  virtual void UpdateEnabledControls();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
};

// Clean... on the active coverage: the dialog on the kept settings, then the ticked repairs.
void feCleanFeatureObjects();
