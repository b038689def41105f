#pragma once
// "Boundaries": the zone modelled, which boundaries are open or specified, and the schedules of
// water table, pressure and concentrations on each specified side. Works on a copy of the record.
#include "models/utchem/UtchemRecord.h"
#include "uikit/ui/DialogZELT.h"

class CButtonXYSeries;

class CDlgUtBounds : public CDialogZELT {
 public:
  CDlgUtBounds(const chboundrec& boundaries, const chsimrec& sim, int timeCount, QWidget* parent = nullptr);

  // The working copy; after OK it holds the result.
  chboundrec record;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  bool GetUnitsText(int id, char* text) override;

 private:
  void update();

  const chsimrec& m_sim;
  int m_timeCount;
  CButtonXYSeries* m_buttons[10];  // in the order of chboundrec::series
};

// UTCHEM > Boundaries...: puts the boundary series on the period times (kept after Cancel), then
// edits them; true on OK.
bool chBoundariesCommand();
