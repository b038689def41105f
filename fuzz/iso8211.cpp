// ISO 8211 files: the descriptive record and every subfield with its label and format.
#include <cstdio>
#include <string>

#include "FuzzInput.h"
#include "io/datafiles/dem/iso8211/DdfFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int level = 0;
  char extension = 0;
  std::string characterSet, text, tag, value, label, format;
  std::FILE* stream = nullptr;
  if (!ddfOpenFile(fuzzInputFile(data, size), 'R', level, extension, characterSet, stream)) return 0;
  int status = 0;
  // The descriptive record comes first in the file and defines the fields, so the subfields are
  // read only after it succeeds.
  if (ddfReadDDR(stream, text, status)) {
    char leader = 0;
    int length = 0;
    while (ddfReadSubfield(stream, tag, leader, value, length, status)) {
      ddfCheckSubfield(stream, tag, label, format);
      // Tested after the lookup, so a subfield returned together with the end status still has its
      // label and format checked.
      if (status == DDF_FILE_END) break;
    }
  }
  ddfCloseFile(stream);
  return 0;
}
