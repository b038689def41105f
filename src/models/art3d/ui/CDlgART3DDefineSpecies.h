#pragma once
// "ART3D Define Species": adds, renames and deletes species on a working copy of the rows; each grid
// row keeps the id of its species, so that whoever takes the rows after OK can let survivors keep
// their data.
#include <string>
#include <vector>

#include "models/art3d/Art3dSpeciesEdits.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;
class QLabel;

class CDlgART3DDefineSpecies : public CDialogZELT, public GridNotifyHandler {
 public:
  enum { IDD_ART3D_DEFINE_SPECIES = 1998, IDC_DELETE = 1799, IDC_NAMES = 2025, IDC_NEW = 2026, IDC_COUNT = 2028 };

  explicit CDlgART3DDefineSpecies(std::vector<Art3dSpeciesRow> rows, QWidget* parent = nullptr);

  // The working copy; after OK the caller takes it.
  std::vector<Art3dSpeciesRow> species;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

 private:
  void OnNew();
  void OnDelete();
  void showCount();
  std::vector<Art3dSpeciesRow> rows() const;

  CSpreadSheetZELT* m_names;
  QLabel* m_count;
  std::vector<int> m_ids;  // one per grid row
};

// ART3D > Define Species...: on OK the rows apply to the simulation.
void artDefineSpeciesCommand();
// The conceptual-model dialog's ART3D "Define species..." opens the dialog on the model's species.
void artInstallConceptModelSpeciesEditor();
