#pragma once
// The set-up of one coverage in its conceptual model: its name, the source/sink, areal-property
// and observation types it carries, the WASH123D coverage type, the layer range and elevation and
// the MODFLOW and MODAEM options. It edits a copy of the coverage's attribute set; OK writes the
// copy back, rebuilds the tables and renames the coverage.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "map/conmod/ConceptModel.h"
#include "map/conmod/CovAtts.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CButtonZELT;
class CComboBoxZELT;
class CEditZELT;
class CEditZELTFloat;
class CEditZELTInt;
class CSpreadSheetZELT;
class QCheckBox;
class coveragerec;

enum {
  IDD_COV_SETUP = 405,
  IDC_COVSETUP_NAME = 125,
  IDC_COVSETUP_PRESET = 46,
  IDC_COVSETUP_TYPE = 2641,
  IDC_COVSETUP_HORIZON = 2962,
  IDC_COVSETUP_BCS = 2806,
  IDC_COVSETUP_AREAL = 2807,
  IDC_COVSETUP_OBS = 2808,
  IDC_COVSETUP_FROM_LAYER = 2568,
  IDC_COVSETUP_TO_LAYER = 59,
  IDC_COVSETUP_ELEVATION = 33,
  IDC_COVSETUP_BOUNDARY = 2569,
  IDC_COVSETUP_OBS_OPTION = 2571,
  IDC_COVSETUP_MODAEM = 2572,
};

enum CovSetupGrid { GRID_BCS = 0, GRID_AREAL = 1, GRID_OBS = 2 };

class CDlgCovSetup : public CDialogZELT, public GridNotifyHandler {
 public:
  explicit CDlgCovSetup(coveragerec* coverage, QWidget* parent = nullptr);
  ~CDlgCovSetup() override;

  CEditZELT* NameEdit() const { return m_name; }
  CComboBoxZELT* PresetCombo() const { return m_preset; }
  CComboBoxZELT* TypeCombo() const { return m_type; }
  CComboBoxZELT* ObsOptionCombo() const { return m_obsOption; }
  QCheckBox* BoundaryCheck() const { return m_boundary; }
  CSpreadSheetZELT* SetGrid(int grid) const { return m_grids[grid]; }
  const ECovAtts& WorkingCopy() const { return m_atts; }

  void OnGridCellChange(int grid, int row, int column);
  void OnDefineBoundary();
  void OnCoverageTypeChange();
  void OnPresetChange();
  void OnNameChange();

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnOK() override;

 protected:
  bool OnInitDialog() override;
  void OnResize(int dx, int dy) override;

 private:
  struct Catalogue {
    std::vector<std::string> names;
    std::vector<unsigned char> flags;
    // Members of the set that the catalogue does not offer: not shown, kept at OK.
    std::set<std::string> unlisted;
  };

  std::string ModelName() const;
  void LoadCatalogue(int grid);
  void SetFlags(int grid, const std::set<std::string>& members);
  void SetFlag(int grid, const std::string& name, unsigned char flag);
  bool HasFlag(int grid, const std::string& name) const;
  int CountFlags(int grid) const;
  std::set<std::string> ChosenSet(int grid) const;
  void FillCoverageTypes();
  void FillPresets();
  void FillObservationOptions();
  void FillModaemModels();
  void FillGrid(int grid);
  void EnableControls();
  bool OtherModaemCoverageDefinesBoundary() const;

  coveragerec* m_coverage;
  ECovAtts m_atts;
  std::unique_ptr<EConModKVX> m_conMod;
  Catalogue m_catalogues[3];
  std::map<int, std::string> m_modaemModels;

  CEditZELT* m_name;
  CComboBoxZELT* m_preset;
  CComboBoxZELT* m_type;
  CEditZELTInt* m_horizon;
  CSpreadSheetZELT* m_grids[3];
  CEditZELTInt* m_fromLayer;
  CEditZELTInt* m_toLayer;
  CEditZELTFloat* m_elevation;
  QCheckBox* m_boundary;
  CComboBoxZELT* m_obsOption;
  CComboBoxZELT* m_modaem;
  CButtonZELT* m_ok;
  CButtonZELT* m_cancel;
  CButtonZELT* m_help;
  std::vector<QWidget*> m_lowerControls;
  std::vector<QWidget*> m_gridLabels;
};

// Runs the set-up for the coverage (nothing without one or without its explorer entry); on OK
// the map is drawn anew. True on OK.
bool fcCoverageSetup(coveragerec* coverage);
