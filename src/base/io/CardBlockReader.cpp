/*
 * Passes each line of a block to a callback until the end card, catching read errors line by line
 * so that one bad card does not end the block.
 */
#include "base/io/CardBlockReader.h"

#include "base/io/IoExceptions.h"
#include "base/io/LineReader.h"
#include "base/io/ReadErrorWarning.h"
#include "base/io/TokenReader.h"

ioThrowModeScope::ioThrowModeScope(int mode) : m_previous(ioSetThrowMode(mode)) {}

ioThrowModeScope::~ioThrowModeScope() { ioSetThrowMode(m_previous); }

bool ioReadCardBlock(std::FILE* file, const std::string& path, const char* endCard, const CardHandler& handler) {
  // Restores the previous mode on every way out, including an exception not caught below.
  const ioThrowModeScope throwMode;
  std::string line, keyword;
  while (ioReadLine(line, file)) {
    try {
      ioReadToken(line, keyword);
      if (keyword == endCard) return true;
      if (!handler(keyword, line)) return false;
    } catch (const ioexception&) {
      ioWarnReadError(file, path);
    }
  }
  ioWarnReadError(file, path);
  return false;
}
