/*
 * Reads a binary file as a run of cards, each a 4-byte code with its data, and assigns material
 * ids to the cells of the 3D grid. The first word settles byte order and record markers; after
 * that each card is handled in turn and leaves state for later ones. A matching cell count must
 * come before any ids, and an assign card before those ids that are to be applied. A list kept for
 * the whole run takes a record of the file when asked, once it was read to its end card.
 */
#include "geom/grid/MaterialSetScatterFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "data/materials/MaterialList.h"
#include "geom/grid/GridRecord.h"
#include "platform/MessageBoxes.h"

namespace {

enum MaterialSetCard {
  MS_OBJTYPE = 100,
  MS_SFLT = 110,
  MS_SFLG = 120,
  MS_BEGSET = 130,
  MS_IDS = 160,
  MS_NUMCELLS = 180,
  MS_NAME = 190,
  MS_ASSIGN = 220,
  MS_END = 150,
};
constexpr int kNameBytes = 255;
constexpr long kProgressFileSize = 30000;

// Closes the file on whichever path the reading ends. unique_ptr does not call it for a null
// pointer, so a failed open never reaches fclose.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// One pass over an open file. It borrows the file and holds the path by reference, so both must
// outlive it; name and offsets are complete once Read() has returned true.
class MaterialSetReader {
 public:
  MaterialSetReader(std::FILE* file, const std::string& path) : file_(file), path_(path) {
    std::fseek(file_, 0, SEEK_END);
    size_ = std::ftell(file_);
    std::rewind(file_);
    // Small files are read before a progress bar could be seen.
    if (size_ > kProgressFileSize) {
      const std::string message =
          "Reading Material Set Scatter Point File (" + std::filesystem::path(path).filename().string() + ")";
      progress_.Begin(message.c_str());
    }
  }

  std::string name;
  std::vector<std::int64_t> offsets;

  bool Read() {
    std::int32_t first = 0;
    // The first word is read as it stands, because the byte order is only worked out from it.
    if (!Word(first, "version", false)) return false;
    // A small number in the other byte order looks huge or negative: 20 reads as 335544320, and
    // swapping restores it.
    if (first >= 65536 || first < 0) swap_ = true, first = Swapped(first);
    // A first word of 20 or 28 is taken as a record marker, and the version follows it; any other
    // value is the version itself.
    markers_ = first == 20 || first == 28;
    std::int32_t version = first;
    if (markers_ && !Word(version, "version")) return false;
    // Only the end card ends this with success. A file that stops short fails in the next Word().
    for (;;) {
      std::int32_t card = 0;
      if (!Word(card, "boguscard")) return false;
      if (!Card(card)) return false;
      if (card == MS_END) {
        progress_.Update(1.0);
        return true;
      }
    }
  }

 private:
  static std::int32_t Swapped(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    // The shifts work on an unsigned copy, so no sign bit is dragged along: 0x01020304 becomes
    // 0x04030201.
    return static_cast<std::int32_t>((u >> 24) | ((u >> 8) & 0xFF00u) | ((u << 8) & 0xFF0000u) | (u << 24));
  }

  bool Error(const std::string& text) {
    ouBeep();
    utMessage(MSG_ERROR, text);
    return false;
  }

  bool Word(std::int32_t& value, const char* what, bool swap = true) {
    if (std::fread(&value, 4, 1, file_) != 1)
      return Error(std::string("Error reading from binary file (") + what + ")");
    if (swap && swap_) value = Swapped(value);
    return true;
  }

  // The record marker that closes the size-flag record.
  bool Marker() {
    std::int32_t marker = 0;
    if (std::fread(&marker, 4, 1, file_) == 1) return true;
    return Error(std::feof(file_) ? "Premature end of file " + path_ : "Could not read blocksize marker info.");
  }

  bool Card(std::int32_t card) {
    std::int32_t value = 0;
    switch (card) {
      case MS_OBJTYPE:
        // The word is read only to get past it.
        return Word(value, "boguscard");
      case MS_SFLT:
        if (!Word(value, "sizefloat")) return false;
        if (value == 16) {
          utMessage(MSG_WARNING, "File contains 16 byte floating point numbers.  Not supported on this machine");
          return false;
        }
        if (value != 4 && value != 8)
          return Error("Error reading binary file, (sizefloat is " + std::to_string(value) + ", should be 4, 8 or 16)");
        return true;
      case MS_SFLG:
        if (!Word(value, "sizeflag")) return false;
        if (value != 1 && value != 2 && value != 4)
          return Error("Error reading binary file, (sizeflag is " + std::to_string(value) + ", should be 1, 2, or 4)");
        // The closing marker has to be consumed here, or it would be taken for the next card.
        return !markers_ || Marker();
      case MS_NUMCELLS:
        if (!Word(value, "numcells")) return false;
        if (value != ge3DGrid().NumCells())
          return Error("The numberof cells in the file do not correspond to the number of cells in the current grid");
        cellsChecked_ = true;
        return true;
      case MS_NAME: {
        char text[kNameBytes];
        if (std::fread(text, 1, kNameBytes, file_) != kNameBytes)
          return Error("Error reading from binary file (function name)");
        // The field is fixed width; the name ends at its first NUL, if any.
        name.assign(text, std::find(text, text + kNameBytes, '\0'));
        return true;
      }
      case MS_BEGSET:
        // The offset is the position just after the card's own word.
        offsets.push_back(std::ftell(file_));
        return true;
      case MS_ASSIGN:
        // This stays set for the rest of the file, so it holds for later id cards as well.
        assign_ = true;
        return true;
      case MS_IDS:
        return Ids();
      default:
        return true;  // unknown cards carry no data
    }
  }

  // One set: every id is read before any cell changes.
  bool Ids() {
    std::int32_t flag = 0;
    if (!Word(flag, "material id")) return false;
    if (!cellsChecked_)
      return Error("The numberof cells in the file do not correspond to the number of cells in the current grid");
    gridrec& g = ge3DGrid();
    std::vector<std::int32_t> ids(g.cells.size());
    if (!ids.empty() && std::fread(ids.data(), 4, ids.size(), file_) != ids.size())
      return Error("Premature end of file " + path_);
    if (size_ > 0) progress_.Update(static_cast<double>(std::ftell(file_)) / static_cast<double>(size_));
    // A set that is not to be applied has been read all the same, which leaves the file at the
    // next card.
    if (!assign_ || flag != 0) return true;
    // The materials are made before cells refer to them, once per distinct id. The ids stay in
    // file order and are swapped at each use.
    for (std::int32_t id : std::set<std::int32_t>(ids.begin(), ids.end())) mlEnsureMaterial(swap_ ? Swapped(id) : id);
    for (std::size_t n = 0; n < ids.size(); ++n) g.cells[n]->material = swap_ ? Swapped(ids[n]) : ids[n];
    g.displayDirty = ~0u;
    return true;
  }

  std::FILE* file_;
  const std::string& path_;
  bool swap_ = false, markers_ = false, assign_ = false, cellsChecked_ = false;
  long size_ = 0;
  EProgress progress_;
};

}  // namespace

namespace {
std::vector<MaterialSetFileRecord>& fileList() {
  // Created on first use, so it does not depend on the order in which other globals are set up.
  static std::vector<MaterialSetFileRecord> records;
  return records;
}
}  // namespace

void mliNewMaterialSetList(const std::string& name, const std::string& path, int count,
                           const std::vector<std::int64_t>& offsets, int flag) {
  std::vector<MaterialSetFileRecord>& records = fileList();
  // Sets are numbered on across files: after files with 3 and 2 sets, which start at 0 and 3, the
  // next starts at 5.
  const int firstIndex = records.empty() ? 0 : records.back().firstIndex + records.back().count;
  records.push_back({name, path, offsets, count, firstIndex, flag});
}

const std::vector<MaterialSetFileRecord>& mlGetMaterialSetFileList() { return fileList(); }

bool mlReadMaterialSetScatterFile(const std::string& path, bool registerSets) {
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    utMessage(MSG_ERROR, "Couldn't open binary file, " + path +
                             " for reading. (Check permissions or disk space on current device)");
    return false;
  }
  MaterialSetReader reader(file.get(), path);
  // A file that fails part way is not registered.
  if (!reader.Read()) return false;
  if (registerSets)
    mliNewMaterialSetList(reader.name, path, static_cast<int>(reader.offsets.size()), reader.offsets, 0);
  return true;
}
