/*
 * Loops over two modal steps: the first dialog's choice selects the system step for 0 and the
 * local step otherwise, and only Back starts the loop again. The system step writes the project
 * system and the caller's records after its dialog has returned 1.
 */
#include "gis/coords/ui/CoordTransformWizard.h"

#include <QApplication>

#include "gis/coords/CoordState.h"
#include "gis/coords/ui/DlgCoord.h"
#include "gis/coords/ui/DlgCoordConvOpts.h"
#include "gis/coords/ui/DlgCoordWiz.h"
#include "gis/coords/ui/DlgLocalSys.h"

namespace {

enum StepResult { kFinished, kCancelled, kBack };

StepResult runSystemStep(double xmin, double xmax, double ymin, double ymax, ECoordinateSystem& fromSys,
                         ECoordinateSystem& toSys, bool convertProject, const std::string& objectName) {
  CDlgCoordConvOpts dialog(xmin, xmax, ymin, ymax, convertProject, objectName, QApplication::activeWindow());
  dialog.isStep2 = 1;
  // Both pages start from the project system, and this must precede DoModal because the lists are
  // filled from these values when the dialog opens.
  for (CDlgCoord* page : {&dialog.FromPage(), &dialog.ToPage()}) {
    page->zoneLimitMode = 1;
    page->system.copy(csProjectCoordSys);
  }
  if (dialog.DoModal() != 1) return dialog.backPressed ? kBack : kCancelled;
  // The dialog's OnOK has committed both pages, so the UTM indexes copied here are absolute.
  csProjectCoordSys.copy(dialog.ToPage().system);
  fromSys.copy(dialog.FromPage().system);
  toSys.copy(csProjectCoordSys);
  return kFinished;
}

StepResult runLocalStep() {
  CDlgLocalSys dialog(QApplication::activeWindow());
  dialog.isStep2 = 1;
  if (dialog.DoModal() == 1) return kFinished;
  return dialog.backPressed ? kBack : kCancelled;
}

}  // namespace

bool csCoordTransformWizard(double xmin, double xmax, double ymin, double ymax, ECoordinateSystem& fromSys,
                            ECoordinateSystem& toSys, bool convertProject, const std::string& objectName) {
  int choice = 0;
  for (;;) {
    // The last choice is handed in again so that Back returns to it.
    CDlgCoordWiz first(choice, QApplication::activeWindow());
    if (first.DoModal() != 1) return false;
    choice = first.choice;
    const StepResult result = choice == 0 ? runSystemStep(xmin, xmax, ymin, ymax, fromSys, toSys, convertProject,
                                                          objectName)
                                          : runLocalStep();
    if (result != kBack) return result == kFinished;
  }
}
