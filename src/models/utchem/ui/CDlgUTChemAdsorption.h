#pragma once
// "Adsorption": linear sorption of the NAPLs with their Kd arrays, the grain density, and the
// surfactant adsorption and cation exchange parameters. Works on copies.
#include <string>
#include <vector>

#include "models/utchem/UtchemRecord.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;

class CDlgUTChemAdsorption : public CDialogZELT, public GridNotifyHandler {
 public:
  CDlgUTChemAdsorption(const chadsorbrec& adsorption, bool surfactant, int IUNIT, const std::vector<chspeciesrec>& napl,
                       QWidget* parent = nullptr);

  // The working copies; after OK they hold the result. Kd: one array per NAPL, in list order.
  chadsorbrec record;
  std::vector<chcellarray> Kd;

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  CSpreadSheetZELT* Table() const { return m_table; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void update();

  bool m_surfactant;
  int m_IUNIT;
  std::vector<std::string> m_names;
  CSpreadSheetZELT* m_table;
};

// UTCHEM > Physical Properties > Adsorption...: fits the species' arrays (kept after Cancel), then
// edits; true on OK, the project marked modified.
bool chAdsorptionCommand();
