#pragma once
// The "TIN" page of the display options: what of every TIN is drawn and in which colours, and the
// colour of the triangle edges. Edits a copy of the TIN display options; OK marks every TIN with
// vertices for a full rebuild.
#include "display/ui/DisplayOptionsKinds.h"
#include "geom/tin/TinDisplayOptions.h"
#include "uikit/ui/PropertyPageZELT.h"

class CDlgDispOptsTIN : public CPropertyPageZELT {
 public:
  explicit CDlgDispOptsTIN(QWidget* parent = nullptr);

  void ExchangeRecord(DisplayOptionsDirection direction, tinDisplayOptions& record);
  void OnOK() override;

  // The enabling rule, again after "Contours:" or "Vectors:" is clicked or the combo changes.
  void EnableControls();
  void OnContourOptions();
  void OnVectorOptions();

  tinDisplayOptions m_options;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
};

// The "TIN" entry of the display options, shown while the project has a TIN folder.
void tnRegisterTinDisplayOptionsPage();
