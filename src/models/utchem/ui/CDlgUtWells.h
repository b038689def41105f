#pragma once
// "Wells": names, types, cells, radius and skin of every well, and the schedules of the selected
// well: bottom-hole pressure, the rate of each phase and the injected concentration of each species
// in the chosen phase. Works on copies of the wells and of the species list.
#include <vector>

#include "models/utchem/UtchemRecord.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CButtonXYSeries;
class CListBoxZELT;
class CSpreadSheetZELT;
class QLabel;

class CDlgUtWells : public CDialogZELT, public GridNotifyHandler {
 public:
  CDlgUtWells(chsimrec& sim, QWidget* parent = nullptr);

  std::vector<chwellrec>& Wells() { return m_wells; }
  std::vector<chspeciesrec>& Species() { return m_species; }
  int Selected() const { return m_selected; }
  void Select(int well);
  void OnNew();
  void OnCopy();
  void OnDelete();
  // The XY series editor on the well's pressure schedule (the cell's "<transient>" button).
  void EditPressure(int well);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  bool GetUnitsText(int id, char* text) override;
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

 private:
  std::vector<chspeciesrec*> speciesPointers();
  std::string uniqueWellName() const;
  void fillGrid();
  void applyCell(int row, int column);
  void updatePhasePanel();
  void keepEditedSeries(CButtonXYSeries* button, chownedseries& series);

  chsimrec& m_sim;
  std::vector<chwellrec> m_wells;
  std::vector<chspeciesrec> m_species;
  std::vector<double> m_times;
  int m_selected = -1;
  CSpreadSheetZELT* m_grid;
  CListBoxZELT* m_phases;
  CListBoxZELT* m_components;
  CButtonXYSeries* m_rate;
  CButtonXYSeries* m_concentration;
  QLabel* m_rateUnits;
  QLabel* m_concentrationUnits;
};

// UTCHEM > Wells...: true when the dialog ended with OK and the species were written back.
bool chWellsCommand();
