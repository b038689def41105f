#include "io/datafiles/cad/DxfReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <memory>
#include <vector>

#include "display/CadKitCallbacks.h"
#include "display/DxfDrawing.h"
#include "io/datafiles/cad/DxfFileBuffer.h"

namespace {

constexpr int kLineBuffer = 131072;
constexpr const char kBinarySentinel[] = "AutoCAD Binary DXF";

struct FileCloser {
  void operator()(DxfFile* file) const { dxiFileClose(file); }
};
using FileHandle = std::unique_ptr<DxfFile, FileCloser>;

class GroupStream {
 public:
  explicit GroupStream(DxfFile* file) : file_(file), length_(dxiFileLength(file)), line_(kLineBuffer) {}

  // False at the end of the file; sets abnormal_ for a broken pair.
  bool next(int& code, std::string& value) {
    if (!readLine()) return false;
    const char* begin = line_.data();
    const char* end = begin + std::strlen(begin);
    while (begin < end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(end[-1]))) --end;
    const auto parsed = std::from_chars(begin, end, code);
    if (begin == end || parsed.ec != std::errc() || parsed.ptr != end || !readLine()) {
      abnormal_ = true;
      return false;
    }
    value = line_.data();
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n')) value.pop_back();
    if (code == 0 || code == 2) trim(value);
    meter();
    return true;
  }
  bool abnormal() const { return abnormal_; }

 private:
  bool readLine() { return dxiFileGets(line_.data(), kLineBuffer, file_) != nullptr; }
  static void trim(std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  }
  void meter() {
    if (length_ <= 0) return;
    const int percent = static_cast<int>(100 * dxiFileTell(file_) / length_);
    if (percent != percent_) dxiKitMeter(percent_ = percent);
  }

  DxfFile* file_;
  std::int64_t length_;
  std::vector<char> line_;
  bool abnormal_ = false;
  int percent_ = -1;
};

bool notAscii(DxfFile* file) {
  char start[sizeof kBinarySentinel] = {};
  dxiFileRead(start, 1, sizeof start - 1, file);
  dxiFileSeek(file, 0, SEEK_SET);
  if (std::strncmp(start, kBinarySentinel, sizeof kBinarySentinel - 1) == 0) return true;
  // A DWG starts with its version code, "AC1015" and the like.
  return start[0] == 'A' && start[1] == 'C' && std::isdigit(static_cast<unsigned char>(start[2])) &&
         std::isdigit(static_cast<unsigned char>(start[3]));
}

// The groups of one section up to its ENDSEC; false when the file ends inside it or a pair breaks.
bool readSection(GroupStream& in, const std::string& name, dxDrawing& drawing) {
  dxSection section{name, {}};
  const bool header = name == "HEADER", entities = name == "ENTITIES";
  if (header) section.records.push_back({"", {}});
  int code = 0;
  std::string value;
  while (in.next(code, value)) {
    if (code == 0 && value == "ENDSEC") {
      // The entities of a second ENTITIES section join the first one's.
      const bool repeated = entities && std::any_of(drawing.sections().begin(), drawing.sections().end(),
                                                     [](const dxSection& s) { return s.name == "ENTITIES"; });
      if (!repeated) drawing.sections().push_back(std::move(section));
      return true;
    }
    if (code == 999) continue;
    if (header) {
      section.records.front().groups.emplace_back(code, value);
    } else if (code == 0) {
      if (entities)
        drawing.entities().push_back({value, "0", {}, {}});
      else
        section.records.push_back({value, {}});
    } else if (entities && !drawing.entities().empty()) {
      dxEntity& entity = drawing.entities().back();
      if (code == 8) entity.layer = value;
      if (code == 5) entity.handle = value;
      entity.groups.emplace_back(code, value);
    } else if (!entities && !section.records.empty()) {
      section.records.back().groups.emplace_back(code, value);
    } else {
      return false;
    }
  }
  return false;
}

}  // namespace

DxfReadResult dxiReadDxfFile(const std::string& path, dxDrawing& drawing) {
  const FileHandle file(dxiFileOpen(path));
  if (!file) return DxfReadResult::Unopened;
  if (notAscii(file.get())) return DxfReadResult::NotAscii;
  GroupStream in(file.get());
  drawing.clear();
  int code = 0;
  std::string value;
  bool sections = false;
  while (in.next(code, value)) {
    if (code == 999) continue;
    if (code != 0) return DxfReadResult::Abnormal;
    if (value == "EOF") break;
    if (value != "SECTION" || !in.next(code, value) || code != 2 || !readSection(in, value, drawing))
      return DxfReadResult::Abnormal;
    sections = true;
  }
  if (in.abnormal() || !sections) return DxfReadResult::Abnormal;
  drawing.noteHandles();
  return DxfReadResult::Read;
}
