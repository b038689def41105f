#pragma once
// "ART3D Parameters": the five global parameters and each species' decay rate and source
// concentration in one table whose columns follow the simulation type; edits go to copies that
// replace the simulation's on OK. In estimation mode the estimated values can be imported.
#include <string>
#include <vector>

#include "models/art3d/Art3dSimulation.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;

class CDlgART3DParameters : public CDialogZELT, public GridNotifyHandler {
 public:
  enum { IDD_ART3D_PARAMETERS = 1989, IDC_PARAMETERS = 1990, IDC_IMPORT = 1991 };

  explicit CDlgART3DParameters(QWidget* parent = nullptr);

  // The working copies; after OK they hold the result.
  std::vector<EArt3dParam> parameters;
  std::vector<EArt3dSpecies> species;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

 private:
  EArt3dParam* rowParam(int row);
  std::string rowHead(int row) const;
  // The row's cells from its parameter, with the cells its state switches off emptied and locked.
  void showRow(int row);
  void switchCell(int row, int column, bool on, const std::string& text);
  void OnImport();

  CSpreadSheetZELT* m_grid;
  int m_simType;
  std::string m_editedText;
};

// ART3D > Parameters...
void artParametersCommand();
