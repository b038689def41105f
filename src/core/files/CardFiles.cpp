/*
 * Opens card files in text mode, closes them with a success result and formats their real numbers.
 */
#include "core/files/CardFiles.h"

#include "base/Messages.h"
#include "base/io/FinishWriting.h"
#include "base/text/FormatReal.h"

CardFile daOpenCardFileForWriting(const std::string& path) {
  CardFile file(std::fopen(path.c_str(), "w"));
  if (!file) utMessage(MSG_ERROR, "Error: Could not open the file, " + path + ", for writing.  Check permission.");
  return file;
}

// release() empties the handle before the close, so the CardFile's own deleter cannot close the
// same FILE again.
bool daCloseCardFile(CardFile& file) { return ioCloseWrittenFile(file.release()); }

bool daCloseCardFileOrReport(CardFile& file, const std::string& path) {
  return ioCloseWrittenFileOrReport(file.release(), path);
}

std::string daFormatCardReal(double value) { return ouFormatReal(value, -1, 15, 0); }
