#pragma once
// A materials-editor page that shows one model's properties of a material as a spreadsheet of
// "Item", "Value" and "Units"; only the Value column is editable. The model gives its rows and where
// a material keeps its values (null when the material has no record of the model).
#include <functional>
#include <optional>
#include <vector>

#include "data/materials/ui/MaterialPage.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"

class CSpreadSheetZELT;

struct MaterialSheetRow {
  const char* label;
  int unitsId;  // the units label id; 0 for none
  std::function<double*(materialrec& m)> value;
};

class CMaterialSheetPage : public CMaterialPage, public GridNotifyHandler {
 public:
  CMaterialSheetPage(int templateId, const char* title, std::vector<MaterialSheetRow> rows);

  void LoadMaterial(const materialrec& m) override;
  void StoreMaterial(materialrec& m) override;
  CSpreadSheetZELT* Grid() const { return m_grid; }
  // A Value cell left without a valid number gets back the value it had when its edit began.
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

 private:
  void FillLabels();

  std::vector<MaterialSheetRow> m_rows;
  CSpreadSheetZELT* m_grid;
  std::optional<double> m_editStart;
};
