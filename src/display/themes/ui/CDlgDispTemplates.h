#pragma once
// "Display Theme Properties": the theme's name, the groups of display settings the theme restores,
// and the object names whose selection applies it while auto update is on. Edits a copy of the name
// and the choice that the caller takes back on OK.
#include <array>
#include <string>

#include "display/DisplayThemeData.h"
#include "display/themes/DisplayThemeProperties.h"
#include "uikit/ui/DialogZELT.h"

class CToggleBoxZELT;
class QLineEdit;
class QPushButton;
class QTableWidget;

class CDlgDispTemplates : public CDialogZELT {
 public:
  CDlgDispTemplates(const std::string& name, const EDisplayThemeData& data, QWidget* parent = nullptr);

  std::string m_name;
  EDisplayThemeData m_data;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void ShowFlags();
  void ReadFlags();
  void SetAll(bool on);
  void FillGrid();
  void UpdateEnabling();
  void OnNameEdited();
  void OnCellEdited(int row, int column);
  void OnDelete();

  ThemeModulesPresent m_present{};
  QLineEdit* m_nameEdit;
  CToggleBoxZELT* m_autoUpdate;
  QTableWidget* m_grid;
  QPushButton* m_delete;
  std::array<CToggleBoxZELT*, kThemeGeneralFlagCount> m_general{};
  std::array<CToggleBoxZELT*, kThemeModuleFlagCount - 1> m_modules{};
  std::array<CToggleBoxZELT*, kThemeDatasetFlagCount> m_datasets{};
  bool m_filling = false;
};
