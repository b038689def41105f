#pragma once
// The "Scatter Point Set" page of the display options, one for the 2D sets and one for the 3D sets:
// the active set's point symbol, how symbols are coloured, and which texts, inactive points and the
// symbol legend are drawn. It edits copies of the dimension's options and of the active set's
// symbol; OK marks every set of the dimension for a full rebuild.
#include "display/ui/DisplayOptionsKinds.h"
#include "geom/scatter/ScatterDisplayOptions.h"
#include "uikit/ui/PropertyPageZELT.h"

class CDlgDispOptsScatter : public CPropertyPageZELT {
 public:
  explicit CDlgDispOptsScatter(QWidget* parent = nullptr);

  // Copies the options of the kind (5 or 8) and the active set's symbol (an active set is chosen
  // first when there is none) into the page, or back after OK.
  void ExchangeRecords(DisplayOptionsDirection direction, int kind);
  void OnOK() override;
  // "Options..." is enabled only while the combo shows "Data".
  void EnableControls();
  void OnDataColorOptions();

  scatterdispopts m_options;
  EDispAttSymbol m_symbol;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  int m_kind = 5;
};

// Puts the 2D and the 3D page into the display options while sets of that dimension exist.
void scRegisterDisplayOptionsPages();
