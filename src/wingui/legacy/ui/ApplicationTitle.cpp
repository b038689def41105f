#include "wingui/legacy/ui/ApplicationTitle.h"

#include <QWidget>

#include "wingui/legacy/HelpFile.h"
#include "wingui/legacy/ProgramInformation.h"

void wnSetApplicationTitle(QWidget* mainWindow) {
  const ProgramInformation information = wnReadProgramInformation();
  ouSetHelpFile(information.helpFile);
  if (mainWindow) mainWindow->setWindowTitle(QString::fromStdString(information.title));
}
