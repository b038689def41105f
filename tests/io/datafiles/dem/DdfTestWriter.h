#pragma once
// A small writer of ISO 8211 files for the tests: leaders, directories and fields byte by byte, with
// tags of 4 characters and field lengths and positions of 4 digits.
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace ddftest {

inline const std::string FT(1, '\x1e');
inline const std::string UT(1, '\x1f');

using Fields = std::vector<std::pair<std::string, std::string>>;  // tag, bytes with their terminator

inline std::string number(long value, int width) {
  std::string text = std::to_string(value);
  return std::string(static_cast<std::size_t>(width) - text.size(), '0') + text;
}

// One record: leaderHead is the 7 characters after the record length up to the field control length
// ("3LE1 06" for a descriptive record, " D     " for a data record).
inline std::string record(const std::string& leaderHead, const Fields& fields, bool reused = false) {
  std::string directory, area;
  for (const auto& [tag, bytes] : fields) {
    directory += tag + number(static_cast<long>(bytes.size()), 4) + number(static_cast<long>(area.size()), 4);
    area += bytes;
  }
  if (reused) return area;
  directory += FT;
  const long base = 24 + static_cast<long>(directory.size());
  const long length = base + static_cast<long>(area.size());
  std::string leader = number(length, 5) + leaderHead + number(base, 5) + "   4404";
  return leader + directory + area;
}

// A descriptive record at the level: the file control field, the record identifier field and fields
// of (tag, controls, name, descriptor, format); descriptor is left out for elementary controls "0...".
struct Definition {
  std::string tag, controls, name, descriptor, format;
};
inline std::string ddr(int level, const std::vector<Definition>& definitions, bool identifier = true) {
  Fields fields{{"0000", "0000;&TEST FILE" + FT}};
  if (identifier) fields.push_back({"0001", "0100;&DDF RECORD IDENTIFIER" + UT + FT});
  for (const Definition& d : definitions) {
    std::string body = d.controls + d.name + UT;
    if (d.controls[0] != '0') body += d.descriptor + UT;
    fields.push_back({d.tag, body + d.format + FT});
  }
  return record(std::to_string(level) + "LE1 06", fields);
}

inline std::string dataRecord(const Fields& fields, char identifier = 'D') {
  return record(std::string(" ") + identifier + "     ", fields);
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

}  // namespace ddftest
