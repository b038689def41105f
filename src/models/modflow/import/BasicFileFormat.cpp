/*
 * Reads the first four lines of a file and sets the importer-wide format flag from the words of
 * the fourth.
 */
#include "models/modflow/import/BasicFileFormat.h"

#include <cstdio>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/LowerCase.h"
#include "models/modflow/import/ReadErrors.h"
#include "models/modflow/mf2kfiles/FreeFormatFlag.h"

bool mfiFindBasicPackageFileFormat(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return false;
  }
  std::string line;
  // Each pass overwrites line, so the fourth line is what remains after the loop.
  for (int i = 0; i < 4; ++i)
    if (!ioReadLine(line, file)) {
      std::fclose(file);
      mfiReportReadError(path, -1, "Failed determining file format type.");
      return false;
    }
  std::fclose(file);
  bool freeFormat = false;
  // Whole words are compared: "Free" counts, "freeform" does not.
  for (std::string token; ioReadToken(line, token);)
    if (utLowerCase(token) == "free") freeFormat = true;
  mfSetFreeFormat(freeFormat ? 1 : 0);
  return true;
}
