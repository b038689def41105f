#pragma once
// "Dispersion Package": per layer the transverse-dispersivity ratios TRPT and TRVT and the
// molecular diffusion coefficient, with the longitudinal dispersivity edited in the array editor,
// or through the materials when they carry it.
#include <string>
#include <vector>

#include "models/mt3d/TransportPackages.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;

class CDlgMt3dDispersionPackage : public CDialogZELT, public GridNotifyHandler {
 public:
  CDlgMt3dDispersionPackage(int firstLayer, const std::vector<double>& trpt, const std::vector<double>& trvt,
                            const std::vector<double>& dmcoef, bool useMaterials, QWidget* parent = nullptr);

  // The working lists, one value per layer; after OK they hold the result.
  std::vector<double> trpt, trvt, dmcoef;

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnOK() override;
  void OnReset();
  void OnLongitudinalDispersivity();
  CSpreadSheetZELT* Grid() const { return m_grid; }

 protected:
  bool OnInitDialog() override;

 private:
  void FillGrid();
  std::vector<double>* listOf(int column);

  int m_firstLayer;
  bool m_useMaterials;
  CSpreadSheetZELT* m_grid;
  std::string m_editedText;
};

// The Dispersion command: the record (made when missing) edited in the dialog.
void mtDispersionDialog();
