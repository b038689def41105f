/*
 * Copies one file to the end of another, opening the source first so that an unreadable source
 * does not create the destination. One function copies a single bounded block silently, the other
 * streams everything and reports the outcome.
 */
#include "base/io/AppendFile.h"

#include <fstream>
#include <vector>

void utAppendFile(const std::string& destination, const std::string& source) {
  constexpr std::size_t kMaximumBytes = 1'000'000;
  std::ifstream in(source, std::ios::binary);
  if (!in) return;
  std::ofstream out(destination, std::ios::binary | std::ios::app);
  if (!out) return;
  std::vector<char> bytes(kMaximumBytes);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Writes only the count actually read, not the buffer's unused rest.
  out.write(bytes.data(), in.gcount());
}

bool ioAppendFileContents(const std::string& destination, const std::string& source) {
  std::ifstream in(source, std::ios::binary);
  if (!in) return false;
  std::ofstream out(destination, std::ios::binary | std::ios::app);
  if (!out) return false;
  // An empty source inserts nothing, which the stream would take for a failure.
  if (in.peek() != std::ifstream::traits_type::eof()) out << in.rdbuf();
  // Closing flushes the last bytes, so their failure shows only afterwards.
  out.close();
  return !out.fail();
}
