#include "wingui/legacy/ui/ApplicationTitle.h"

#include <QWidget>

#include "wingui/legacy/HelpFile.h"
#include "wingui/legacy/ProgramInformation.h"
#include "wingui/output/FrameFile.h"

void wnSetApplicationTitle(QWidget* mainWindow) {
  const ProgramInformation information = wnReadProgramInformation();
  ouSetHelpFile(information.helpFile);
  // Start mode 1 records film-loop frames run-length coded; any other mode keeps the format.
  if (information.startMode == 1) drSetFrameFormatCode(kFrameRunLengthCode);
  if (mainWindow) mainWindow->setWindowTitle(QString::fromStdString(information.title));
}
