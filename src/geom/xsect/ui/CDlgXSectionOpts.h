#pragma once
// The "Cross Sections" page of the display options: section faces and edges with the edge colour
// method, interior edge removal, and contours, vectors and flow trace of grid and mesh sections.
// Edits a copy of the cross-section display options; OK marks every section's lists stale.
#include "display/ui/DisplayOptionsKinds.h"
#include "geom/xsect/XSectDisplayOptions.h"
#include "uikit/ui/PropertyPageZELT.h"

class CDlgXSectionOpts : public CPropertyPageZELT {
 public:
  explicit CDlgXSectionOpts(QWidget* parent = nullptr);

  // Copies the record into the page's working copy when toPage is set, else the copy into the record.
  void ExchangeOptions(unsigned char toPage, xsDisplayOptionsRec& options);
  void ExchangeRecord(DisplayOptionsDirection direction, xsDisplayOptionsRec& record) {
    ExchangeOptions(direction == kToDialog ? 1 : 0, record);
  }
  void UpdateControls();

  xsDisplayOptionsRec m_options;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;
};

// Registers the page as the " Cross Sections" entry of the display options.
void xsRegisterXSectionOptionsPage();
