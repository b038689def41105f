#pragma once
// The "Shape Files" page of the display options: the symbology of shapefile points, lines and
// polygon outlines, and the selection colour. Edits a copy of the GIS display options.
#include "display/GisDisplayOptions.h"
#include "display/ui/DisplayOptionsKinds.h"
#include "uikit/ui/PropertyPageZELT.h"

class CDlgDispOptsGIS : public CPropertyPageZELT {
 public:
  explicit CDlgDispOptsGIS(QWidget* parent = nullptr);

  void ExchangeRecord(DisplayOptionsDirection direction, gisdisplayrec& record);
  // Saves the page, hands the shape drawing its symbology, marks the project modified and asks the
  // main window to redraw.
  void OnOK() override;

  gisdisplayrec m_options;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};
