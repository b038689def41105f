#pragma once
// "Grid Frame Properties": the frame's origin, dimensions and rotation as property rows, its line
// style in a last "Display:" row, and "Fit to active coverage".
#include "edit/properties/ui/CDlgSelectionInfo.h"
#include "geom/grid/GridFrame.h"

class QPushButton;

class CDlgGridFrame : public CDlgSelectionInfo {
 public:
  CDlgGridFrame(const gridframerec& frame, QWidget* parent = nullptr);

  gridframerec m_frame;

  void OnFitToActiveCoverage();
  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  void addDisplayRow();
  void takeDisplayRow();

  QPushButton* m_fit;
};

// The dialog the frame's EditProperties runs; true on OK with the frame updated.
bool gdRunGridFrameDialog(gridframerec& frame);
