#pragma once
// "Cometabolism Package": per recalcitrant compound its minimum concentration, enzyme half
// saturation, maximum rate and transformation capacity, with the growth constants of the substrate
// (or methane) and the aerobic population. Works on a copy of the record.
#include <memory>
#include <string>
#include <vector>

#include "map/conmod/ConceptModelRecords.h"
#include "models/mt3d/Seam3dPackageRecords.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;

class CDlgCometabolismPackage : public CDialogZELT, public GridNotifyHandler {
 public:
  CDlgCometabolismPackage(const EMtSeam3DDefineSpecies& definition, const std::vector<EMtSpecies>& species,
                          const cometrec& record, QWidget* parent = nullptr);

  std::unique_ptr<cometrec> record;  // the working copy; after OK it holds the result

  CSpreadSheetZELT* Grid() const { return m_grid; }
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  // The record's value shown in row k (from 1), column c (1 to 4).
  double& value(int row, int column) { return (*record)[static_cast<std::size_t>((column - 1) * 3 + (row - 1))]; }

  std::vector<std::string> m_compounds;
  std::string m_groupText;
  CSpreadSheetZELT* m_grid;
};

// The Cometabolism Package command: warnings without species or without the record, else the
// dialog on a copy, which OK stores.
void mtSeam3DCometabolismDialog();
