/*
 * The line number comes from the stream's shared counter, -1 if never entered.
 */
#include "base/io/ReadErrorWarning.h"

#include "base/Messages.h"
#include "base/io/LineReader.h"

void ioWarnReadError(std::FILE* file, const std::string& path) {
  utMessage(MSG_WARNING, "Error reading " + path + " on line " + std::to_string(ioGetLineNumber(file)) + ". ");
}
