#pragma once
// The "Borehole" page of the display options: how boreholes, their labels, water tables, sample
// data and borehole cross sections are drawn. Edits a copy of the borehole display options; OK marks
// every borehole for a full rebuild.
#include "display/ui/DisplayOptionsKinds.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "uikit/ui/PropertyPageZELT.h"

class CDlgDispOptsBorehole : public CPropertyPageZELT {
 public:
  explicit CDlgDispOptsBorehole(QWidget* parent = nullptr);

  void TransferOptions(DisplayOptionsDirection direction, bhdispoptsrec& record);
  void ExchangeRecord(DisplayOptionsDirection direction, bhdispoptsrec& record) { TransferOptions(direction, record); }
  void OnOK() override;
  // The enabling rule, again after the check boxes it depends on or the edge colour choice change.
  void UpdateControls();

  bhdispoptsrec m_options;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
};

// Puts the page into the display options while the borehole module exists.
void bhRegisterDisplayOptionsPage();
