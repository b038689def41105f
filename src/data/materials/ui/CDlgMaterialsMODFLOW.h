#pragma once
// The MODFLOW page of the materials editor: a spreadsheet of the material's MODFLOW properties
// with their units; only the Value column is editable.
#include "data/materials/ui/MaterialSheetPage.h"

class CDlgMaterialsMODFLOW : public CMaterialSheetPage {
 public:
  CDlgMaterialsMODFLOW();
};
