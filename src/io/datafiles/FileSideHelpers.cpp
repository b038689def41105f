/*
 * Edits paths and number texts in place and reads fixed-width fields.
 */
#include "io/datafiles/FileSideHelpers.h"

#include <algorithm>

#include "base/io/FileNames.h"

void daReplaceExtension(std::string& path, const std::string& ending) {
  ioRemoveExtension(path);
  path += ending;
}

size_t daReadFixedField(std::FILE* file, size_t n, char* buffer) {
  // A null file counts as nothing read: the buffer becomes an empty string and 0 is returned.
  const size_t read = file ? std::fread(buffer, 1, n, file) : 0;
  buffer[read] = '\0';
  return read;
}

void daFixExponentLetters(std::string& text, size_t n) {
  const size_t end = std::min(n, text.size());
  for (size_t i = 0; i < end; ++i) {
    if (text[i] == 'D') text[i] = 'E';
    else if (text[i] == 'd') text[i] = 'e';
  }
}
