#include "app/tin/TinFileOpener.h"

#include <cstdio>

#include "app/project/ProjectFileEntries.h"
#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "io/datafiles/CardKeywords.h"
#include "edit/selection/TinSelections.h"
#include "io/datafiles/tin/TinCardFile.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

bool isTinFile(std::FILE* file) {
  std::string line;
  const bool isTin = ioReadLine(line, file) && daGetTINCard(line) == TIN_CARD_TIN;
  std::rewind(file);
  ioSetLineNumber(file, 0);
  return isTin;
}

}  // namespace

bool daOpenTinFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    utMessage(MSG_ERROR, "Unknown file type.");
    return false;
  }
  ioSetLineNumber(file, 0);
  if (!isTinFile(file)) {
    std::fclose(file);
    utMessage(MSG_ERROR, "Unknown file type.");
    return false;
  }
  daiReadTINData(file, path);
  std::fclose(file);
  seUnselectAll();
  drRequestRedraw(0);
  return true;
}

void daInstallTinFileOpener() { daSetFileOpener(daOpenTinFile); }
