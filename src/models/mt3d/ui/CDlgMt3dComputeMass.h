#pragma once
// "Calculate Mass": the mass of a species in the 3D grid from a transport concentration dataset and
// a MODFLOW head dataset, for one time step or every one, within an optional concentration range,
// over all cells or the selected ones.
#include <string>
#include <vector>

#include "models/mt3d/runs/TransportMass.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;
class functionrec;

class CDlgMt3dComputeMass : public CDialogZELT {
 public:
  explicit CDlgMt3dComputeMass(QWidget* parent = nullptr);

  functionrec* concentration = nullptr;
  functionrec* heads = nullptr;
  bool allConcentration = true, allHeads = true;
  int selectedStep = -1;  // none chosen
  mtmassoptions options;
  std::vector<double> masses;

  // A chosen dataset of the wrong kind is refused with a warning.
  static bool AcceptDataset(const functionrec* chosen, bool forHeads);
  // Reads the controls and fills the masses (the Calculate button).
  void Calculate();
  CSpreadSheetZELT* Results() const { return m_results; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void Choose(bool forHeads);
  void Refresh();
  std::string PathText(const functionrec* dataset, bool all) const;
  CSpreadSheetZELT* m_results;
};

// The Calculate Mass command: the datasets found in the 3D grid, then the dialog.
void mtCalculateMass();
