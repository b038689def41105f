#pragma once
// The "Drawing Grid" page of the display options: the snap grid's spacing and snapping, and the
// grid lines and points drawn behind plan view. Edits a copy of the general display record.
#include "display/GeneralDisplay.h"
#include "display/ui/DisplayOptionsKinds.h"
#include "uikit/ui/PropertyPageZELT.h"

class CDlgDispOptsDrawingGrid : public CPropertyPageZELT {
 public:
  explicit CDlgDispOptsDrawingGrid(QWidget* parent = nullptr);

  void ExchangeRecord(DisplayOptionsDirection direction, generaldisplayrec& record);
  // The line button and increment follow "Display grid lines", the point ones "Display grid points".
  void EnableControls();

  generaldisplayrec m_general;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
};
