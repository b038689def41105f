/*
 * Beeps, then shows one error message whose wording depends on whether a line number is known.
 */
#include "models/modflow/import/ReadErrors.h"

#include "base/Messages.h"
#include "base/text/PathParts.h"
#include "platform/MessageBoxes.h"

void mfiReportReadError(const std::string& fileName, int line, const std::string& message) {
  const std::string name = ouGetFileName(fileName);
  ouBeep();
  // Without a detail the message says what the reading came to.
  if (line < 0)
    utMessage(MSG_ERROR, "Error reading " + name + ". Premature end of file. " +
                             (message.empty() ? "Module data may not be complete." : message));
  else
    utMessage(MSG_ERROR, "Error reading " + name + " at line " + std::to_string(line) + ". " +
                             (message.empty() ? "Reading terminated." : message));
}
