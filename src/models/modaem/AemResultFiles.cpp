/*
 * Reads and writes MODAEM's raw doubles and gathers dry wells and flows from its text inquiries.
 * The text readers share one loop, which splits each line into tokens, remembers the latest
 * heading and hands both to a small handler per file. A handler picks its values by column name or
 * by fixed place, and a token it cannot read is thrown as an exception that ends the loop. Results
 * gathered up to then stay in the caller's container.
 */
#include "models/modaem/AemResultFiles.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/io/IoExceptions.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/LowerCase.h"

namespace {

constexpr std::size_t kDoubleBytes = 8;

// Goes from the highest byte down, so that byte 0 ends up lowest whatever the host's byte order:
// 00 00 00 00 00 00 F0 3F gives the bits 3FF0000000000000, which is 1.0.
double fromLittleEndian(const unsigned char* bytes) {
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = bits << 8 | bytes[i];
  double value = 0.0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Puts the file position back where it was, so the caller can read on; -1 when the file cannot be
// measured.
long bytesLeft(std::FILE* file) {
  const long at = std::ftell(file);
  if (at < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
  const long end = std::ftell(file);
  std::fseek(file, at, SEEK_SET);
  return end - at;
}

// Every token of the text; the end of the line is no error here.
std::vector<std::string> splitTokens(std::string text) {
  // Throwing is switched off only for this loop, and the caller's mode is put back afterwards.
  const int previous = ioSetThrowMode(0);
  std::vector<std::string> tokens;
  for (std::string token; ioReadToken(text, token);) tokens.push_back(token);
  ioSetThrowMode(previous);
  return tokens;
}

// The column names of a "#" heading line, upper case as written; empty for any other line.
std::vector<std::string> headingOf(const std::string& line) {
  if (line.empty() || line[0] != '#') return {};
  return splitTokens(line.substr(1));
}

// The line's tokens; the first lower-cased for the comparison with a card name.
std::vector<std::string> tokensOf(const std::string& line) {
  std::vector<std::string> tokens = splitTokens(line);
  if (!tokens.empty()) tokens[0] = utLowerCase(tokens[0]);
  return tokens;
}

// The index is used as it stands on the tokens of a data line, so the heading's first name must
// stand over the card name. The comparison is exact, case included.
int columnOf(const std::vector<std::string>& heading, const char* name) {
  for (std::size_t k = 0; k < heading.size(); ++k)
    if (heading[k] == name) return static_cast<int>(k);
  return -1;
}

// The number in the token; throws the token reader's failure when it is none.
double realOf(const std::vector<std::string>& tokens, int column) {
  if (column < 0 || static_cast<std::size_t>(column) >= tokens.size()) throw ioNoText();
  // A copy, because the reader works on the text it is given and the tokens must stay whole for
  // later lookups.
  std::string text = tokens[column];
  double value = 0.0;
  if (!ioReadDouble(text, value)) throw ioTextNotANumber();
  return value;
}

long longOf(const std::vector<std::string>& tokens, int column) {
  if (column < 0 || static_cast<std::size_t>(column) >= tokens.size()) throw ioNoText();
  std::string text = tokens[column];
  long value = 0;
  if (!ioReadLong(text, value)) throw ioTextNotANumber();
  return value;
}

// Runs the line handler over every line of the file with the heading in force; false when a
// token error ended the file.
template <class Handler>
bool eachLine(std::FILE* file, Handler&& handler) {
  std::vector<std::string> heading;
  try {
    for (std::string line; ioReadLine(line, file);) {
      // A heading holds until the next one. A lone "#" names no columns, so it leaves the heading
      // in force and goes to the handler like a data line.
      if (std::vector<std::string> names = headingOf(line); !names.empty()) {
        heading = std::move(names);
        continue;
      }
      handler(tokensOf(line), heading);
    }
  } catch (const ioexception&) {
    return false;
  }
  return true;
}

}  // namespace

bool aemReadDoubles(std::FILE* file, std::size_t count, std::vector<double>& values) {
  const long left = bytesLeft(file);
  // Dividing the size instead of multiplying count keeps a huge count from overflowing. Whole
  // doubles only: 20 bytes left make 2, so a count of 3 is refused.
  if (left < 0 || static_cast<unsigned long>(left) / kDoubleBytes < count) return false;
  // Read into a vector of its own, which replaces the caller's only after the whole read has
  // succeeded.
  std::vector<double> read(count);
  if (std::fread(read.data(), kDoubleBytes, count, file) != count) return false;
  if constexpr (std::endian::native != std::endian::little)
    for (double& value : read) value = fromLittleEndian(reinterpret_cast<const unsigned char*>(&value));
  values = std::move(read);
  return true;
}

bool aemWriteDoubles(std::FILE* file, const std::vector<double>& values) {
  std::vector<unsigned char> bytes(values.size() * kDoubleBytes);
  for (std::size_t k = 0; k < values.size(); ++k) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &values[k], sizeof bits);
    // Shifting puts the lowest byte first on any host, so no byte-order test is needed here.
    for (std::size_t i = 0; i < kDoubleBytes; ++i) bytes[k * kDoubleBytes + i] = static_cast<unsigned char>(bits >> (8 * i));
  }
  return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

std::set<long> aemReadDryWellIds(std::FILE* file) {
  std::set<long> dry;
  eachLine(file, [&](const std::vector<std::string>& tokens, const std::vector<std::string>& heading) {
    if (tokens.empty() || tokens[0] != "wl0") return;
    const int flag = columnOf(heading, "DRY");
    // Read before the dry test, so an unreadable id ends the file even on the line of a well that
    // is not dry.
    const long id = longOf(tokens, 1);
    // No "DRY" column means the plain form, where being listed is enough. Under a heading, a line
    // too short to reach the column does not count as dry.
    if (flag < 0 || (static_cast<std::size_t>(flag) < tokens.size() && tokens[flag] == "T")) dry.insert(id);
  });
  return dry;
}

bool aemReadLineSinkFlows(std::FILE* file, bool ls2, std::map<long, double>& flows) {
  const char* card = ls2 ? "ls2" : "ls1";
  return eachLine(file, [&](const std::vector<std::string>& tokens, const std::vector<std::string>& heading) {
    if (tokens.empty() || tokens[0] != card) return;
    const long id = longOf(tokens, 1);
    const int length = columnOf(heading, "LENGTH"), strength = columnOf(heading, "STRENGTH");
    double flow = 0.0;
    // Both names are needed; with only one of them the fixed places are used.
    if (length >= 0 && strength >= 0)
      flow = realOf(tokens, length) * realOf(tokens, strength);
    else if (ls2)
      flow = realOf(tokens, 8) * realOf(tokens, 11);
    else
      flow = realOf(tokens, 5) * realOf(tokens, 7);
    // Lines with the same id add up, on top of what the map already held: ls1 lines of 2 x 3 and 4
    // x 1 for one id give 10, the same products on ls2 lines give -10. A caller wanting fresh
    // totals must pass an empty map.
    flows[id] += ls2 ? -flow : flow;
  });
}

bool aemReadBoundaryFlows(std::FILE* file, std::map<long, double>& flows) {
  std::string first;
  // The first line is dropped unread. An empty file counts as success without flows.
  if (!ioReadLine(first, file)) return true;
  return eachLine(file, [&](const std::vector<std::string>& tokens, const std::vector<std::string>&) {
    if (tokens.empty()) return;
    const long element = longOf(tokens, 1);
    // The value is not used; the call is there for its check, as a token that is no whole number
    // ends the file here.
    longOf(tokens, 2);
    // The reals start at token 3, so the eleventh is token 13.
    flows[element] += realOf(tokens, 13);
  });
}
