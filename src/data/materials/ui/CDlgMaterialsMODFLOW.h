#pragma once
// The MODFLOW page of the materials editor: a spreadsheet of the material's MODFLOW properties
// with their units; only the Value column is editable.
#include "data/materials/ui/MaterialPage.h"

class CSpreadSheetZELT;

class CDlgMaterialsMODFLOW : public CMaterialPage {
 public:
  CDlgMaterialsMODFLOW();

  void LoadMaterial(const materialrec& m) override;
  void StoreMaterial(materialrec& m) override;
  CSpreadSheetZELT* Grid() const { return m_grid; }

 private:
  void FillLabels();

  CSpreadSheetZELT* m_grid;
};
