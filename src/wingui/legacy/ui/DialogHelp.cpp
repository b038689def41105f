#include "wingui/legacy/ui/DialogHelp.h"

#include "uikit/ControlHints.h"
#include "uikit/KitFrame.h"
#include "wingui/legacy/HelpFile.h"
#include "wingui/windows/WindowRecords.h"

int wnOpenDialogHelp(int number) {
  if (!wnGetWindowRecord(number, true, false)) return 0;
  const std::string path = ouGetHelpFile();
  bool htmlHelp = false;
  const int context = dlgHelpContext(path, wnRecordId(number), htmlHelp);
  kitFrame().openHelp(path, htmlHelp, context);
  return 1;
}

int wnShowHelpTopic(int topic) {
  const std::string path = ouGetHelpFile();
  if (path.find(".chm") == std::string::npos) return 0;
  kitFrame().openHelp(path, true, topic);
  return 1;
}
