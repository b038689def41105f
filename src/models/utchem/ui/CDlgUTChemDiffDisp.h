#pragma once
// "Diffusion & Dispersion": each species' molecular diffusion coefficient in the four phases and
// the phases' longitudinal and transverse dispersivities. Works on copies.
#include <vector>

#include "models/utchem/UtchemRecord.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;

class CDlgUTChemDiffDisp : public CDialogZELT, public GridNotifyHandler {
 public:
  // species: the used standard components, then every other species.
  CDlgUTChemDiffDisp(const chdisprec& dispersivity, int IUNIT, std::vector<chspeciesrec> species,
                     QWidget* parent = nullptr);

  // The working copies; after OK they hold the result.
  chdisprec record;
  std::vector<chspeciesrec> species;

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  int m_IUNIT;
  CSpreadSheetZELT* m_table;
};

// UTCHEM > Physical Properties > Diffusion/Dispersion...: on OK the species are written back (all
// or none) and then the dispersivities; true when both happened, the project marked modified.
bool chDiffusionDispersionCommand();
