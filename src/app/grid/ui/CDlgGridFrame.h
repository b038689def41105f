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
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  bool OnInitDialog() override;

 private:
  void addDisplayRow();
  void takeDisplayRow();
  // Each applied value moves the frame's outline in the view at once: the outline of the values
  // before is erased and that of the new ones drawn, with exclusive-or.
  void showEditedOutline();
  // The view is drawn again without the outline.
  void dropEditedOutline();

  gridframerec m_outline;
  bool m_outlineShown = false;

  QPushButton* m_fit;
};

// The dialog the frame's EditProperties runs; true on OK with the frame updated.
bool gdRunGridFrameDialog(gridframerec& frame);
