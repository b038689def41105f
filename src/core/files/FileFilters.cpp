/*
 * Turns a dialog kind into filter text and type codes with two tables: kKinds lists entry numbers
 * for a kind, and kEntries holds the description, patterns and code of an entry.
 * fiBuildFilterString walks the list of one kind; the other filter functions call it and pick an
 * output or change the separators. Pattern texts come from a shared table that is filled once
 * before use. Text and codes are made in the same loop, which keeps their positions equal.
 */
#include "core/files/FileFilters.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <mutex>
#include <new>

#include "base/Messages.h"

namespace {

// Entry 2 becomes the pair "Project Files (*.kvj)|*.kvj|" with code 2; the builder closes the
// bracket that the description opens. Entries are referred to by position, so inserting one in the
// middle shifts the numbers used in kKinds.
struct FilterEntry {
  const char* description;  // ends in " ("
  const char* patterns;     // one pattern or several joined by ";"
  int code;                 // FileKind of the type; 0 names none
};

// Numbered from 1 in the kind table below; entry 0 is unused.
constexpr std::array<FilterEntry, 87> kEntries = {{
    {"", "", 0},
    {"All Files (", "*.*", 0},
    {"Project Files (", "*.kvj", 2},
    {"Model Super Files (", "*.mfs;*.rsp;*.mts;*.rts;*.viz;*.uts;*.fws;*.ads;*.art;*.fas;*.sps;*.wss", 0},
    {"Map Files (", "*.map", 15},
    {"Text Files (", "*.txt;*.csv", 41},
    {"DWG/DXF Files (", "*.dwg;*.dxf", 0},
    {"Images (", "*.tif;*.tiff;*.jpg;*.jpeg;*.png;*.sid", 0},
    {"Shapefiles (", "*.shp", 0},
    {"DEM/Grid Files (", "*.asc;*.ddf;*.ggd;*.dem;*.hdr", 0},
    {"Surfer Ascii Grid Files (", "*.grd", 50},
    {"Borehole Sample Data (Hogentogler, SCAPS) (", "*.int;*.sfx;*.scn", 0},
    {"Settings File (", "*.ini", 21},
    {"ZOPA File (", "*.h5", 61},
    {"Project Template Files (", "*.kvm", 3},
    {"Bitmap Files (", "*.bmp", 46},
    {"JPEG Files (", "*.jpg", 42},
    {"PNG Files (", "*.png", 44},
    {"Tiff Files (", "*.tif", 43},
    {"Material Files (", "*.mat", 17},
    {"MODFLOW Super Files (", "*.mfs", 26},
    {"MT3D Super Files (", "*.mts", 29},
    {"RT3D Super Files (", "*.rts", 30},
    {"SEAM3D Super Files (", "*.viz", 31},
    {"Tabular Text Files (", "*.txt", 41},
    {"3D Mesh Files (", "*.3dm", 11},
    {"KVX Data Sets (", "*.h5;*.dat", 0},
    {"Scalar Files (", "*.scl", 0},
    {"Concentration Files (", "*.con", 0},
    {"Vector Files (", "*.vec", 0},
    {"SEEP2D Solution Files (", "*.ssl", 0},
    {"MODFLOW Head Files (", "*.hed", 0},
    {"MODFLOW Drawdown Files (", "*.drw", 0},
    {"FEMWATER Pressure Head Files (", "*.phd", 0},
    {"FEMWATER Moisture Content Files (", "*.mcn", 0},
    {"FEMWATER Velocity Files (", "*.vel", 0},
    {"FEMWATER Velocity Files (", "*.flx", 0},
    {"Binary Data Set Files (", "*.dat", 18},
    {"ASCII Data Set Files (", "*.dat", 18},
    {"HDF5 Data Set Files (", "*.h5", 61},
    {"Animation Files (", "*.avi", 0},
    {"TIFF World Files (", "*.tfw", 0},
    {"JPEG World Files (", "*.jpw", 0},
    {"Model executable Files (", "*.exe", 0},
    {"FEMWATER Super Files (", "*.fws", 0},
    {"MODFLOW Cell Centered Flow Files (", "*.ccf", 0},
    {"MODFLOW Basic Files (", "*.bas", 0},
    {"MODFLOW Name Files (", "*.mfn;*.nam", 0},
    {"MT3D Super Files (", "*.mts", 31},
    {"RT3D Super Files (", "*.rts", 31},
    {"Range Files (", "*.ran", 0},
    {"UTCHEM Super Files (", "*.uts", 0},
    {"UTCHEM Restart Files (", "*.restart;*.restar", 0},
    {"NUFT Files (", "*.nft", 0},
    {"Palette Files (", "*.pal", 0},
    {"ART3D Simulation Files (", "*.art", 0},
    {"KVX Data Set Files (", "*.dat", 18},
    {"KVX Data Set Super File (", "*.dss", 0},
    {"Shapefile -> Feature Objects (", "*.shp", 0},
    {"Well Data Files (", "*.wdf", 41},
    {"Pumping Data Files (", "*.wpf", 78},
    {"Transient Observation Files (", "*.tof", 76},
    {"MODPATH Endpoint Files (", "*.ept", 0},
    {"MODPATH Pathline Files (", "*.pth", 0},
    {"MODPATH Time Series Files (", "*.ts", 0},
    {"WASH Simulation Files (", "*.wss", 0},
    {"ADH Simulation Files (", "*.ads", 0},
    {"Text KVX TIN File (", "*.tin", 5},
    {"Text Tab Delimited Borehole File (", "*.txt", 41},
    {"Text KVX Borehole File (", "*.bor", 6},
    {"Text KVX 2D Mesh File (", "*.2dm", 9},
    {"Text KVX 3D Mesh File (", "*.3dm", 11},
    {"Text KVX 2D Grid File (", "*.2dg", 10},
    {"ARC/INFO Ascii Grid File (", "*.asc", 49},
    {"Grass Grid File (", "*.ggd", 50},
    {"Text KVX 3D Grid File (", "*.3dg", 12},
    {"Text KVX Solid File (", "*.sol", 7},
    {"Text KVX 2D Scatter Point File (", "*.xy", 13},
    {"Text Tab Delimited 2D Scatter Point File (", "*.txt", 41},
    {"Shapefile (", "*.shp", 47},
    {"Text KVX 3D Scatter Point File (", "*.xyz", 14},
    {"Text Tab Delimited 3D Scatter Point File (", "*.txt", 41},
    {"Text Tab Delimited Pathline File (", "*.txt", 41},
    {"UTEXAS Pore Pressures (", "*.upp", 55},
    {"UTEXAS Profile Lines (", "*.upl", 56},
    {"DWG Files (", "*.dwg", 53},
    {"DXF Files (", "*.dxf", 54},
}};

using EntryList = std::initializer_list<int>;

// The entries of dialog kinds 0 to 69, in the order the dialogs show them.
const std::array<EntryList, 70> kKinds = {{
    {},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
    {1, 13},
    {2, 15, 16, 17, 18, 13, 14, 19, 4, 20, 21, 22, 23},
    {1},
    {24},
    {1, 9},
    {1, 25},
    {1, 26},
    {1, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36},
    {37, 38, 39},
    {1, 40},
    {40},
    {41},
    {42},
    {1, 41},
    {1},
    {1, 43},
    {1, 44},
    {44},
    {1, 33},
    {33},
    {1},
    {},
    {1, 45},
    {1, 20, 46, 47},
    {20},
    {1, 48},
    {48},
    {1, 49},
    {49},
    {1, 23},
    {23},
    {1, 50},
    {50},
    {1, 28},
    {1, 51},
    {51},
    {1, 52},
    {1, 53},
    {1, 54},
    {},
    {1, 55},
    {55},
    {1, 56, 57},
    {1, 58, 59, 60, 61},
    {1, 62, 63, 64},
    {1, 56, 57, 28},
    {1},
    {27, 28},
    {29},
    {1, 65},
    {65},
    {1, 66},
    {66},
    {67},
    {68, 69},
    {70},
    {71},
    {72, 73, 74},
    {75, 73, 74},
    {76},
    {77},
    {78, 77, 79},
    {80},
    {81, 80},
    {82},
    {79},
    {83, 84},
    {85, 86},
}};

// Numbers outside the table give an empty list, just like a kind whose row is empty, so callers
// need no check of their own. The result is a view of arrays that live as long as kKinds; no
// numbers are copied.
EntryList entriesOf(int dialogKind) {
  if (dialogKind < 0 || dialogKind >= static_cast<int>(kKinds.size())) return {};
  return kKinds[dialogKind];
}

// Patterns that no entry offers; the pattern table keeps them all the same.
constexpr const char* kUnusedPatterns[] = {"*.img", "*.sid", "*.bat", "*.3bc", "*.rsp"};

// Each pattern text once, however many entries offer it; every entry names its text by position.
struct PatternTable {
  // Positions in this list are stored in ofEntry, so texts may be appended but not sorted or
  // removed.
  std::vector<std::string> texts;
  // Indexed by entry number. Slot 0 stays 0 and is not read, as no kind lists entry 0.
  std::array<std::size_t, kEntries.size()> ofEntry{};
};

PatternTable& patternTable() {
  static PatternTable table;
  return table;
}

}  // namespace

void fiInitFilterPatterns() {
  // Threads that arrive during the filling wait for it to finish. The table does not change
  // afterwards, which is why the later reads take no lock.
  static std::once_flag filled;
  std::call_once(filled, [] {
    PatternTable& table = patternTable();
    for (std::size_t entry = 1; entry < kEntries.size(); ++entry) {
      const std::string text = kEntries[entry].patterns;
      // Looks for the whole pattern text, not for single extensions. Entries 1 to 36 all differ
      // and take positions 0 to 35; entry 37, "*.dat", gets 36, entry 38 finds the same text and
      // also gets 36, and entry 39, "*.h5", goes back to position 12 from entry 13.
      auto found = std::find(table.texts.begin(), table.texts.end(), text);
      // The iterator is taken from insert because growing the vector invalidates the old one.
      if (found == table.texts.end()) found = table.texts.insert(table.texts.end(), text);
      table.ofEntry[entry] = static_cast<std::size_t>(found - table.texts.begin());
    }
    // Added last, so the positions already stored for the entries stay valid.
    table.texts.insert(table.texts.end(), std::begin(kUnusedPatterns), std::end(kUnusedPatterns));
  });
}

std::string fiFilterString() {
  try {
    return std::string(kFilterBufferSize, '\0');
  } catch (const std::bad_alloc&) {
    // An empty result still works as a buffer for fiGetFilterString, which grows it to the size of
    // the text.
    utOutOfMemory("fiFilterString");
    return {};
  }
}

// Kind 5 lists only entry 24 and gives "Tabular Text Files (*.txt)|*.txt||" with the code 41. Both
// outputs are appended to and never cleared, so a caller that reuses them must empty them first.
void fiBuildFilterString(int dialogKind, std::string* text, std::vector<int>* codes) {
  // Called here because the other filter functions pass through this one, so the table is ready
  // whichever of them runs first.
  fiInitFilterPatterns();
  const PatternTable& table = patternTable();
  for (int index : entriesOf(dialogKind)) {
    const FilterEntry& entry = kEntries[index];
    if (text) {
      const std::string& patterns = table.texts[table.ofEntry[index]];
      *text += entry.description;
      *text += patterns;
      *text += ")|";
      *text += patterns;
      *text += '|';
    }
    // Code 0 is pushed too; skipping it would shift the later codes away from their pairs.
    if (codes) codes->push_back(entry.code);
  }
  // Closes the list, and is written even when the kind has no entries.
  if (text) *text += '|';
}

void fiGetFilterString(int dialogKind, std::string* buffer, std::vector<int>* codes) {
  if (!buffer) {
    fiBuildFilterString(dialogKind, nullptr, codes);
    return;
  }
  std::string text;
  fiBuildFilterString(dialogKind, &text, codes);
  // Replaces every bar, so a description or pattern must not contain one of its own: it would
  // split the pair.
  std::replace(text.begin(), text.end(), '|', '\0');
  // Copied with its terminator over the front of the buffer (grown when shorter): the text ends in
  // "|", so the buffer ends in two NULs.
  if (buffer->size() < text.size() + 1) buffer->resize(text.size() + 1, '\0');
  // Only the front is overwritten. Bytes after the terminator keep their contents and the buffer
  // never shrinks, so its size does not tell the length of the text.
  std::copy(text.begin(), text.end(), buffer->begin());
  (*buffer)[text.size()] = '\0';
}

std::string fiGetFilterText(int dialogKind) {
  std::string text;
  fiBuildFilterString(dialogKind, &text, nullptr);
  return text;
}

std::string fiGetFilterBuffer(int dialogKind) {
  // The result holds NULs between its parts; reading it as a plain C string would stop after the
  // first description.
  std::string buffer = fiFilterString();
  fiGetFilterString(dialogKind, &buffer, nullptr);
  return buffer;
}

// A 0-based filter index picks its code directly: kind 10 gives 18, 18 and 61, so index 2 means
// 61.
std::vector<int> fiGetFilterCodes(int dialogKind) {
  std::vector<int> codes;
  fiBuildFilterString(dialogKind, nullptr, &codes);
  return codes;
}
