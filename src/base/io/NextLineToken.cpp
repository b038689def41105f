/*
 * Refills the line until it holds something other than delimiters, so any number of blank lines is
 * passed over.
 */
#include "base/io/NextLineToken.h"

#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/io/TokenScan.h"

bool ioReadTokenOfNextLine(std::string& line, std::string& token, std::FILE* file) {
  while (skipDelimiters(line, 0, ioTokenDelimiters()) == line.size())
    if (!ioReadLine(line, file)) return false;
  ioReadToken(line, token);
  return true;
}
