#pragma once
// The "Solid" page of the display options: solid edges with their colour and colour mode, solid
// faces. Edits a copy of the solid display options; OK marks every solid's lists stale.
#include "display/ui/DisplayOptionsKinds.h"
#include "geom/solid/records/SolidDisplay.h"
#include "uikit/ui/PropertyPageZELT.h"

class CDlgDispOptsSolid : public CPropertyPageZELT {
 public:
  explicit CDlgDispOptsSolid(QWidget* parent = nullptr);

  void ExchangeRecord(DisplayOptionsDirection direction, solidDisplayOptions& record);
  // The colour button is enabled unless "Material" is chosen.
  void EnableControls();

  solidDisplayOptions m_options;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;
};

// Registers the page as the " Solid Data" entry, listed while solids exist.
void soRegisterSolidDisplayOptionsPage();
