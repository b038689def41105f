/*
 * Reads one module of a transfer from start to end, handing each subfield with its label and
 * format to a callback, and converts subfield text to numbers. The descriptive record has to be
 * read before the subfields, and the stream is closed on success and failure alike.
 */
#include "io/datafiles/dem/sdts/SdtsModuleFile.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "io/datafiles/dem/iso8211/DdfFile.h"

int sdtsReadModule(const std::string& prefix, const std::string& module, bool silentOpen,
                   const std::function<void(const SdtsSubfield&)>& take) {
  const std::string path = prefix + module;
  int level = 0;
  char extension = 0;
  std::string characterSet;
  std::FILE* stream = nullptr;
  if (!ddfOpenFile(path, 'R', level, extension, characterSet, stream)) {
    if (!silentOpen) {
      std::string name = path;
      ioStripFilePath(name);
      utMessage(MSG_ERROR, "Error Opening File " + name);
    }
    return 0;
  }
  auto fail = [&stream](const char* message) {
    utMessage(MSG_ERROR, message);
    ddfCloseFile(stream);
    return 0;
  };
  std::string text;
  int status = 0;
  if (!ddfReadDDR(stream, text, status)) return fail("Error opening Data Descriptive Record");
  SdtsSubfield subfield;
  for (;;) {
    char leader = 0;
    int length = 0;
    if (!ddfReadSubfield(stream, subfield.tag, leader, subfield.value, length, subfield.status))
      return fail(kSdtsSubfieldError);
    // Has to follow the read directly, since it describes the subfield just read.
    if (!ddfCheckSubfield(stream, subfield.tag, subfield.label, subfield.format))
      return fail("Error checking Data Record subfield");
    // Called before the end test, so the last subfield is delivered too. The same object is
    // refilled each round, so the callback must copy what it keeps; after a later failure, what it
    // took stays taken.
    take(subfield);
    if (subfield.status == DDF_FILE_END) break;
  }
  ddfCloseFile(stream);
  return 1;
}

// Text without a leading number gives 0, and values beyond an int are held to its limits.
int sdtsTextToInt(const std::string& text) {
  const long value = std::strtol(text.c_str(), nullptr, 10);
  return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

double sdtsTextToReal(const std::string& text) { return std::strtod(text.c_str(), nullptr); }
