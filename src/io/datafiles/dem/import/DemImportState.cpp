/*
 * Holds the one shared state of the DEM import and fills it: it tells the type of a file, reads
 * headers into the list of DEMs, and empties the state again. dmImportDEM sends each name through
 * readHeader, which picks the reader by type, then through headerDescribesGrid, and adds only what
 * passes both and matches the ground units of the first DEM held. DTED files stay open in the
 * state beside their raw headers, until dmiCloseDTEDFiles lets go of them. SDTS is read through
 * functions registered with dmSetSdtsDemReaders; while none are set, such a file is tried as USGS.
 */
#include "io/datafiles/dem/import/DemImportState.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/LowerCase.h"
#include "io/datafiles/dem/import/DemFiles.h"
#include "io/datafiles/dem/import/DemHeaders.h"
#include "io/datafiles/dem/import/DemSmoothing.h"

namespace {

// Created on first use, so registering works even from another file's static initialisation.
SdtsDemReaders& sdtsReaders() {
  static SdtsDemReaders readers;
  return readers;
}

bool exists(const std::string& path) {
  DemFile file = dmiOpenFile(path);
  return file != nullptr;
}

// A ".hdr" with the BIL keys: its first token is BYTEORDER, or it names NROWS, NCOLS and NBITS; and
// its data file (".bil", or ".flt" for a GRIDFLOAT grid) lies beside it.
bool isBilHeader(const std::string& path, const std::string& firstToken, const char* dataExtension) {
  // The data file is asked for first: without it a header alone is not accepted, whatever its
  // keys.
  if (dmiExtension(path) != "hdr" || !exists(dmiWithoutExtension(path) + dataExtension)) return false;
  if (utLowerCase(firstToken) == "byteorder") return true;
  DemFile file = dmiOpenFile(path);
  bool rows = false, cols = false, bits = false;
  std::string line, token;
  // Stops after 64 lines, so that a large file which is no header is not read through.
  for (int n = 0; file && n < 64 && ioReadLine(line, file.get()); ++n) {
    token.clear();
    ioReadToken(line, token);
    token = utLowerCase(token);
    rows = rows || token == "nrows", cols = cols || token == "ncols", bits = bits || token == "nbits";
  }
  return rows && cols && bits;
}

// The first line as it stands in the file, NUL bytes included: at most 254 characters, trailing white
// space removed.
std::string rawFirstLine(std::FILE* file) {
  std::string line;
  // Read by character to keep NUL bytes, which dmDetectDEMType needs to recognise DTED. The limit
  // ends the loop in binary data without a line feed. When trimming, strchr would also match the
  // terminating NUL, hence the extra test there.
  for (int c; line.size() < 254 && (c = std::fgetc(file)) != EOF && c != '\n';) line.push_back(static_cast<char>(c));
  while (!line.empty() && std::strchr(" \t\r\n", line.back()) && line.back() != '\0') line.pop_back();
  return line;
}

}  // namespace

demimportrec& dmDEMImportState() {
  static demimportrec state;
  return state;
}

void dmSetSdtsDemReaders(SdtsDemReaders readers) { sdtsReaders() = std::move(readers); }
const SdtsDemReaders& dmGetSdtsDemReaders() { return sdtsReaders(); }

// Decides by the first token and, failing that, by the files beside the path and by NUL bytes. The
// order matters: the last line accepts whatever is left, so the specific tests must come before
// it.
int dmDetectDEMType(const std::string& path) {
  DemFile file = dmiOpenFile(path);
  if (!file) return -1;
  const std::string line = rawFirstLine(file.get());
  constexpr const char* kDelimiters = " \t\r\n,";
  const std::size_t start = line.find_first_not_of(kDelimiters);
  // A NUL ends the token as it would end a C string.
  if (start == std::string::npos || line[start] == '\0') {
    utMessage(MSG_WARNING, "Unreadable DEM type.");
    return -1;
  }
  // The added '\0' makes NUL a delimiter as well; appending it as a char works where a NUL inside
  // a literal would end the string.
  std::size_t end = line.find_first_of(std::string(kDelimiters) + '\0', start);
  if (end == std::string::npos) end = line.size();
  const std::string token = line.substr(start, end - start);
  if (token == "ncols") {
    std::string next;
    // Nine further lines mean a grid with rows of values. A header of seven lines reaches only 6
    // and is GRIDFLOAT if it is a ".hdr" or has a ".flt" beside it, otherwise still a small Arc
    // grid.
    int further = 0;
    while (further < 9 && ioReadLine(next, file.get())) ++further;
    // A short Arc grid is no GRIDFLOAT header: that is a ".hdr" or has its ".flt" beside it.
    const bool header = dmiExtension(path) == "hdr" || exists(dmiWithoutExtension(path) + ".flt");
    return further == 9 || !header ? DEM_ARC : DEM_GRIDFLOAT;
  }
  if (token == "north:") return DEM_GRASS;
  // The ".bil" is tried first, so a header with both data files beside it counts as BIL.
  if (isBilHeader(path, token, ".bil")) return DEM_BIL;
  if (isBilHeader(path, token, ".flt")) return DEM_GRIDFLOAT;
  std::size_t rest = line.find_first_not_of(kDelimiters, end);
  if (rest == std::string::npos) rest = line.size();
  // Only the 41 characters behind the first token are searched. A line with a single token leaves
  // a span of 0, finds no NUL and counts as USGS or SDTS.
  const std::size_t span = std::min<std::size_t>(41, line.size() - rest);
  return std::memchr(line.data() + rest, '\0', span) ? DEM_DTED : DEM_USGS_OR_SDTS;
}

// Mind the order of the parameters: xmax comes before xmin. With no DEM held the result is the
// unit square, so callers get an extent of non-zero size.
void dmGetDEMExtents(double& ymin, double& ymax, double& xmax, double& xmin) {
  const demimportrec& state = dmDEMImportState();
  if (state.dems.empty()) {
    xmin = ymin = 0.0, xmax = ymax = 1.0;
    return;
  }
  // Start values that the first DEM replaces in both directions.
  xmin = ymin = HUGE_VAL, xmax = ymax = -HUGE_VAL;
  for (const demrec& dem : state.dems) {
    xmin = std::min(xmin, dem.xmin), ymin = std::min(ymin, dem.ymin);
    xmax = std::max(xmax, dem.xmax), ymax = std::max(ymax, dem.ymax);
  }
}

void dmiCloseDTEDFiles() {
  demimportrec& state = dmDEMImportState();
  // The file handles are shared pointers, so a file closes when its last holder goes. Clearing the
  // headers too makes the next import take its DTED level from its own first file.
  state.dtedFiles.clear();
  state.dtedHeaders.clear();
}

void dmClearDEMData() {
  utWaitCursor(1);
  demimportrec& state = dmDEMImportState();
  state.cells.clear();
  // clear alone keeps the memory of the grid; this asks for it to be given back.
  state.cells.shrink_to_fit();
  dmiFreeStoredElevations();
  // With no DEM held, the next import may use other ground units, since the first DEM accepted
  // sets them.
  state.dems.clear();
  state.ncols = state.nrows = 0;
  state.dx = state.dy = 0.0;
  state.xmin = state.xmax = state.ymin = state.ymax = 0.0;
  utWaitCursor(0);
}

namespace {

// The ".blw" world file of a BIL grid: cell sizes and the upper-left post. False after its message.
bool readBilWorldFile(demrec& dem) {
  DemFile file = dmiOpenFile(dmiWithoutExtension(dem.path) + ".blw");
  if (!file) {
    utMessage(MSG_INFO, "Cannot open World File");
    return false;
  }
  // Lines missing from the file stay 0. A cell size of 0 is later refused by headerDescribesGrid.
  double lines[6] = {0, 0, 0, 0, 0, 0};
  std::string line;
  for (double& value : lines) {
    if (!ioReadLine(line, file.get())) break;
    ioReadDouble(line, value);
  }
  dem.cellDx = lines[0], dem.cellDy = lines[3];
  dem.xmin = lines[4] + dem.cellDx / 2.0;
  // The row spacing is used with its sign, normally negative: 500 on the sixth line, a spacing of
  // -10 and 3 rows give ymax 495 and ymin 495 + 2 * -10 = 475. The path and the counts must be in
  // dem before this runs.
  dem.ymax = lines[5] + dem.cellDy / 2.0;
  dem.xmax = dem.xmin + (dem.ncols - 1) * dem.cellDx;
  dem.ymin = dem.ymax + (dem.nrows - 1) * dem.cellDy;
  dem.profileCount = dem.ncols;
  return true;
}

long long fileSize(const std::string& path) {
  DemFile file = dmiOpenFile(path);
  // A file that can't be opened counts as empty, so a text grid is then refused.
  if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return 0;
  return std::ftell(file.get());
}

// Counts and spacings that describe a grid, and for text grids no more values than the file can
// hold (a character each), so that a damaged header allocates nothing.
bool headerDescribesGrid(int type, const demrec& dem) {
  // Negative spacings pass, as BIL grids have them; zero, infinite and NaN do not.
  const bool spaced = std::isfinite(dem.cellDx) && std::isfinite(dem.cellDy) && dem.cellDx != 0.0 && dem.cellDy != 0.0;
  // The USGS header gives a number of profiles but no row and column counts, so only that is
  // tested.
  const bool counted = type == DEM_USGS ? dem.profileCount > 0 : dem.ncols > 0 && dem.nrows > 0;
  // Multiplied as long long, because 50000 by 50000 cells would already overflow a 32-bit int.
  const bool fits = !(type == DEM_ARC || type == DEM_GRASS) ||
                    static_cast<long long>(dem.ncols) * dem.nrows <= fileSize(dem.path);
  const bool bits = type != DEM_BIL || dem.bitsPerValue == 8 || dem.bitsPerValue == 16 || dem.bitsPerValue == 24 ||
                    dem.bitsPerValue == 32;
  if (spaced && counted && fits && bits) return true;
  utMessage(MSG_INFO, "DEM not read, its header does not describe a grid that fits the file.");
  return false;
}

// Reads one file's header by type into dem; false when the file is refused.
bool readHeader(int type, const std::string& path, demrec& dem, dtedfilerec& dted, DtedHeader& header,
                int& actualType, char& dtedLevel) {
  demimportrec& state = dmDEMImportState();
  switch (type) {
    case DEM_ARC:
    case DEM_GRIDFLOAT:
    case DEM_GRASS: {
      DemFile file = dmiOpenFile(path);
      if (!file) {
        utMessage(MSG_INFO, "Cannot open DEM file.");
        return false;
      }
      if (type == DEM_ARC) dmiReadARCHeader(file.get(), dem);
      if (type == DEM_GRIDFLOAT && dmiReadGridfloatHeader(file.get(), dem) != 0) {
        utMessage(MSG_INFO, "DEM not read, its header does not describe a grid that fits the file.");
        return false;
      }
      if (type == DEM_GRASS) dmiReadGRASSHeader(file.get(), dem);
      dem.cellDy = dem.cellDx;
      dem.profileCount = dem.ncols;
      // Compared with the first DEM held, so small differences cannot add up from file to file.
      if (type == DEM_GRASS && !state.dems.empty() && std::fabs(dem.cellDx - state.dems.front().cellDx) > 0.05) {
        utMessage(MSG_INFO, "Grids do not have matching cell size");
        return false;
      }
      dem.path = path;
      return true;
    }
    case DEM_DTED:
      if (!dmiReadDTEDHeader(path, dem, dted, header, dtedLevel)) return false;
      dem.profileCount = dem.ncols;
      dem.path = path;
      return true;
    case DEM_USGS_OR_SDTS: {
      const SdtsDemReaders& sdts = dmGetSdtsDemReaders();
      // 0 means no SDTS transfer, or no reader registered, and the file is tried as USGS; a
      // negative result is an SDTS transfer that was refused and is not tried again.
      const int transfer = sdts.readHeader ? sdts.readHeader(path, dem) : 0;
      if (transfer != 0) {
        actualType = DEM_SDTS;
        return transfer > 0;
      }
      actualType = DEM_USGS;
      if (!dmiReadUSGSHeader(path, dem)) return false;
      // The USGS header reader sets no missing value, so it is given here.
      dem.noData = -32767;
      return true;
    }
    case DEM_BIL:
      // The path comes first because the world file's name is made from it, and the header before
      // the world file because the far posts need its counts.
      dem.path = path;
      dmiReadBILHeader(path, dem);
      return readBilWorldFile(dem);
    default:
      return false;
  }
}

}  // namespace

int dmImportDEM(int type, const std::string& folder, std::vector<std::string>& names, int& actualType) {
  demimportrec& state = dmDEMImportState();
  const bool separated = !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
  // "data" becomes "data/", "data/" stays as it is, and an empty folder leaves the names as given.
  const std::string prefix = folder.empty() || separated ? folder : folder + "/";
  // The level digit of the DTED files held.
  char dtedLevel = state.dtedHeaders.empty() ? 0 : static_cast<char>(state.dtedHeaders.front()[143]);
  demrec dem;
  std::vector<std::string> accepted;
  for (const std::string& name : names) {
    dtedfilerec dted;
    DtedHeader header{};
    // A refused file does not end the import. Its local DTED record goes out of scope here, which
    // closes the file.
    if (!readHeader(type, prefix + name, dem, dted, header, actualType, dtedLevel)) continue;
    // SDTS results skip the test. For the undecided type the USGS rule applies, since actualType
    // is then DEM_USGS.
    if (!(type == DEM_USGS_OR_SDTS && actualType == DEM_SDTS) && !headerDescribesGrid(type == DEM_USGS_OR_SDTS ? DEM_USGS : type, dem)) continue;
    if (!state.dems.empty() && dem.groundUnits != state.dems.front().groundUnits) {
      utMessage(MSG_INFO, "DEM not read, does not match previously read DEMs.");
      continue;
    }
    // Added together and only after the last check, so that a file and its header keep the same
    // index in both lists.
    if (type == DEM_DTED) {
      state.dtedFiles.push_back(std::move(dted));
      state.dtedHeaders.push_back(header);
    }
    state.dems.push_back(dem);
    accepted.push_back(name);
  }
  // The caller's list shrinks to the accepted names, in their order; a name given twice is
  // imported twice. A result of 0 leaves it empty.
  if (accepted.size() < names.size()) names = accepted;
  return static_cast<int>(accepted.size());
}
