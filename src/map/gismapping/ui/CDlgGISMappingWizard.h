#pragma once
// The window of the "GIS to Feature Objects" wizard (template 140), shared by the shapefile and the
// ArcGIS wizards: a banner with the page's title and subtitle, the "Mapping Preview" grid of the
// mapping pages, and Help, Cancel, "< Back", "Next >" and "Finish". The pages, their texts and what
// Finish does belong to the wizard object the dialog is given.
#include <memory>
#include <string>
#include <vector>

#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;
class EGISMappingWizard;
class QGroupBox;
class QLabel;
class QPushButton;

enum : int {
  IDD_GIS_MAPPING_WIZARD = 140,
  IDC_GIS_MAPPING_BANNER = 1315,
  IDC_GIS_MAPPING_TITLE = 1316,
  IDC_GIS_MAPPING_SUBTITLE = 1317,
  IDC_GIS_MAPPING_FRAME = 1312,
  IDC_GIS_MAPPING_GRID = 2381,
  IDC_GIS_MAPPING_BACK = 1310,
  IDC_GIS_MAPPING_NEXT = 1309,
};

class CDlgGISMappingWizard : public CDialogZELT {
 public:
  CDlgGISMappingWizard(std::unique_ptr<EGISMappingWizard> wizard, QWidget* parent);
  ~CDlgGISMappingWizard() override;

  // Collects the records first; 0 without showing the dialog when there is nothing to map.
  int DoModal() override;
  void OnNext();
  void OnBack();
  void OnOK() override;

  EGISMappingWizard& Wizard() const { return *m_wizard; }
  CSpreadSheetZELT* Grid() const { return m_grid; }

 protected:
  bool OnInitDialog() override;

 private:
  void UpdateButtons();
  void UpdatePageText();
  void UpdateSpreadsheet(int page);
  // The texts of the mapping row, columns 1 to the last.
  std::vector<std::string> SaveMappingColumn() const;

  std::unique_ptr<EGISMappingWizard> m_wizard;
  QLabel* m_title;
  QLabel* m_subtitle;
  QGroupBox* m_frame;
  CSpreadSheetZELT* m_grid;
  QPushButton* m_back;
  QPushButton* m_next;
  QPushButton* m_finish;
};
