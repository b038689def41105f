/*
 * Registers two callbacks that run the array sheet and the material ID sheet as modal dialogs over
 * the active window.
 */
#include "models/modflow/simulation/ui/ArraySheetEditors.h"

#include <QApplication>

#include "models/modflow/simulation/CellArrayEditing.h"
#include "models/modflow/simulation/ui/DlgGridMaterialSpreadSheet.h"
#include "models/modflow/simulation/ui/DlgMf2kSpreadSheet.h"

void mfInstallArraySheets() {
  ArrayEditors editors;
  editors.editArray = [](ArrayEditRequest &request) {
    CDlgMf2kSpreadSheet sheet(request, 4227, QApplication::activeWindow());
    return sheet.DoModal() == 1;
  };
  editors.editMaterials = [](mfintarray3d &ids, int layer) {
    ArrayEditRequest request = CDlgGridMaterialSpreadSheet::materialRequest(ids, layer);
    CDlgGridMaterialSpreadSheet sheet(request, QApplication::activeWindow());
    // The edited IDs are moved back into ids only when the sheet returns 1; any other result skips
    // the assignment.
    if (sheet.DoModal() != 1) return false;
    ids = std::move(request.integers);
    return true;
  };
  mfSetArrayEditors(std::move(editors));
}
