/*
 * Carries the clipboard's text through a temporary file to the registered delimited-text reader; a
 * failed write shows an error and skips the reader.
 */
#include "io/project/PasteText.h"

#include <cstdio>
#include <filesystem>

#include "base/Messages.h"
#include "base/io/TempFolder.h"
#include "base/io/UniqueFileName.h"
#include "io/project/OpenFile.h"
#include "io/project/kinds/FileKinds.h"
#include "wingui/os/Clipboard.h"

std::string daGetClipboardText() { return ouReadClipboardText().value_or(std::string()); }

void daPasteText() {
  if (!daHasFileReader(FK_DELIMITED_TEXT)) {
    utMessage(MSG_ERROR, "Text import is not available.");
    return;
  }
  const std::string text = daGetClipboardText();
  const std::string folder = ioGetTempFolder();
  const std::string path = ioUniqueFileName("txt", folder);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  bool written = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // fclose stands first in the condition so that the file is closed even after a short write; it
  // also flushes, so a full disk may show only here.
  if (file) written = std::fclose(file) == 0 && written;
  if (!written) {
    utMessage(MSG_ERROR, "Could not write the pasted text to " + path + ".");
  } else {
    // The temporary file is the text's carrier only: it names no project.
    daReadFileWithReader(path, FK_DELIMITED_TEXT, path.substr(folder.size()), folder, OPEN_NO_RECENT_FILE);
  }
  // Reached after a failed write too, so a partial file is not left behind.
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}
