// The line and token readers that every text file reader of the program builds on.
#include <cstdio>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "platform/Guid.h"

// Reads the same file in three passes, one for each line reader, with a rewind between them; the
// first pass also feeds every line to the token parsers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzInputFile(data, size);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return 0;
  ioSetLineNumber(file, 0);
  for (std::string line; ioReadLine(line, file);) {
    std::string token;
    double real = 0;
    int whole = 0;
    Guid guid;
    // The parsers work on a copy that is restored before each one, so that each starts from the
    // whole line.
    std::string copy = line;
    while (ioReadToken(copy, token)) {}
    copy = line;
    ioReadDouble(copy, real);
    copy = line;
    ioReadInt(copy, whole);
    copy = line;
    ioReadGuid(copy, guid);
  }
  std::rewind(file);
  for (std::vector<char> buffer; ioReadLineChars(buffer, file); buffer.clear()) {}
  std::rewind(file);
  char trimmed[IO_TRIMMED_LINE_BUFFER];
  while (ioReadLineTrimmed(trimmed, file)) {}
  std::fclose(file);
  // Clears the line readers' shared state before the next input.
  ioResetLineReading();
  return 0;
}
