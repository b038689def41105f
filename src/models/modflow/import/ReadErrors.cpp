#include "models/modflow/import/ReadErrors.h"

#include "base/Messages.h"
#include "platform/MessageBoxes.h"

void mfiReportReadError(const std::string& fileName, int line, const std::string& message) {
  ouBeep();
  if (line < 0)
    utMessage(MSG_ERROR, "Error reading " + fileName + ". Premature end of file. " + message);
  else
    utMessage(MSG_ERROR, "Error reading " + fileName + " at line " + std::to_string(line) + ". " + message);
}
