/*
 * Lets the user edit a copy of the array in the layer spreadsheet and moves it back when the sheet
 * returns 1.
 */
#include "models/utchem/ui/UtchemCellArrayEditor.h"

#include "models/modflow/simulation/ui/DlgMf2kSpreadSheet.h"
#include "models/utchem/UtchemArrays.h"
#include "wingui/os/GuiThreadCall.h"

int chEditCellArray(const char* units, double fill, chcellarray& array, const char* title) {
  // This works on the caller's own array, so the fit stays even after Cancel.
  chFitArrayToGrid(fill, array);
  ArrayEditRequest request;
  request.title = title;
  request.units = units;
  request.layer = 1;
  request.reals = array;
  const int result = ouCallInGuiThread([&request] {
    CDlgMf2kSpreadSheet sheet(request);
    return sheet.DoModal();
  });
  if (result != 1) return 0;
  array = std::move(request.reals);
  return 1;
}
