#pragma once
// "Export Shapefile": where a coverage's shapefiles go, which of its points, arcs and polygons are
// written, and the width and decimal places of the fields made from real-valued attributes. OK
// stores the two numbers as the "GIS" settings and runs the export.
#include "map/gisexport/CoverageExport.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;

class CDlgExportShapeFile : public CDialogZELT, public GridNotifyHandler {
 public:
  CDlgExportShapeFile(const coverageexportplan& plan, QWidget* parent);

  CSpreadSheetZELT* Sheet() const { return m_sheet; }
  int Width() const { return m_width; }
  int Decimals() const { return m_decimals; }

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  // The file-name cells follow the check boxes.
  void UpdateFileNames();

  coverageexportplan m_plan;
  int m_width;
  int m_decimals;
  CSpreadSheetZELT* m_sheet;
};

// Runs the dialog for the coverage (the active one for null); "Nothing to export." without one.
void giExportCoverageToShapefiles(const std::string& path, coveragerec* coverage);
