/*
 * Fills the cell grid of the shared import state from the DEMs listed there. The grid is sized
 * from the clip region and the first DEM's spacing, then each DEM goes to the reader for its
 * format, which thins the values and places them through setCell; SDTS cells are left to an
 * installed reader. Cells are stored by column and then by row, with row 0 in the south, and a
 * later DEM overwrites an earlier one where they overlap. The final spacing is set last, because
 * the readers place values by the region's unconverted limits.
 */
#include "io/datafiles/dem/import/DemGrid.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "io/datafiles/FileSideHelpers.h"
#include "io/datafiles/dem/import/DemFiles.h"
#include "io/datafiles/dem/import/DemImportState.h"

namespace {

// Elevations are computed as double but stored as float, so the USGS and grid readers drop
// anything above this before setCell narrows it.
constexpr double kLargestFloat = 3.4028235e38;

// Tied to a scope because dmiReadDEMs returns from several places and the cursor has to be reset
// at each of them.
struct WaitScope {
  WaitScope() { utWaitCursor(1); }
  ~WaitScope() { utWaitCursor(0); }
};

// One per DEM: the constructor opens the progress display and the destructor closes it, also when
// a reader stops early. It keeps its own text, so it does not depend on the DEM's path once made.
struct ProgressScope {
  explicit ProgressScope(const std::string& path) {
    text = "Importing " + dmiFileName(path);
    utShowProgress(0.0, text.c_str(), 0);
  }
  ~ProgressScope() { utShowProgress(1.0, text.c_str(), 2); }
  void Update(double fraction) const { utShowProgress(fraction, text.c_str(), 1); }
  std::string text;
};

// The count snapped to the nearer multiple of the DTED post count; half way goes down.
int snapToPosts(int count, int posts) {
  // The second modulo makes the remainder non-negative for negative counts too. With 121 posts,
  // 300 leaves 58 and goes down to 242, 310 leaves 68 and goes up to 363, and -5 leaves 116 and
  // goes up to 0.
  const int remainder = ((count % posts) + posts) % posts;
  return remainder > posts / 2 ? count + (posts - remainder) : count - remainder;
}

// Bytes of memory the system can still give, from the kernel's estimate.
double availableMemory() {
  if (DemFile info = dmiOpenFile("/proc/meminfo")) {
    char line[256];
    while (std::fgets(line, sizeof line, info.get())) {
      long long kilobytes = 0;
      // The literal text has to match, so other lines convert nothing and are passed over. If the
      // file or this line is absent, the free physical pages are used instead.
      if (std::sscanf(line, "MemAvailable: %lld kB", &kilobytes) == 1) return static_cast<double>(kilobytes) * 1024.0;
    }
  }
  return static_cast<double>(sysconf(_SC_AVPHYS_PAGES)) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

bool allocateGrid(demimportrec& state) {
  // Multiplied as double, because a grid of 50000 by 50000 cells already exceeds the range of int.
  const double bytes = static_cast<double>(state.ncols) * state.nrows * sizeof(demcellrec);
  if (state.ncols > 0 && state.nrows > 0 && bytes < availableMemory()) {
    try {
      state.cells.assign(static_cast<std::size_t>(state.ncols),
                         std::vector<demcellrec>(static_cast<std::size_t>(state.nrows)));
      // The memory estimate reserves nothing, so the allocation can still fail and is caught
      // below. On failure both counts become 0, which matches the empty cell array and makes
      // setCell refuse every cell.
      return true;
    } catch (const std::bad_alloc&) {
      state.cells.clear();
    }
  }
  state.ncols = state.nrows = 0;
  utMessage(MSG_ERROR, "Unable to allocate sufficient memory for the DEM. (Function: dmiReadDEMs)");
  return false;
}

// A quotient of the clip region by the spacing as a grid count; huge or undefined ones give 0.
int gridCount(double quotient) {
  // A zero spacing makes the quotient infinite or NaN, and casting such a value, or one beyond the
  // range of int, is undefined. The resulting 0 makes allocateGrid fail with its message.
  return std::isfinite(quotient) && quotient >= 0.0 && quotient < 2.0e9 ? static_cast<int>(quotient) : 0;
}

// The first header decides for all files of the import. It has to hold at least 144 characters.
int dtedPosts(const demimportrec& state) {
  return !state.dtedHeaders.empty() && state.dtedHeaders.front()[143] == '1' ? 1201 : 121;
}

bool sizeGrid(demimportrec& state, int thinning, int type) {
  state.cells.clear();
  const demrec& first = state.dems.front();
  // The 0.01 absorbs rounding just below a whole number, and the 1 counts the end point: a width
  // of 300 at spacing 30 gives 11 columns. DTED leaves the 1 out because the snapping supplies it:
  // 3600 at spacing 3 gives 1200, which becomes 1201.
  const double extra = type == DEM_DTED ? 0.01 : 1.01;
  state.ncols = gridCount(std::fabs(state.xmax - state.xmin) / (thinning * first.cellDx) + extra);
  state.nrows = gridCount(std::fabs(state.ymax - state.ymin) / std::fabs(thinning * first.cellDy) + extra);
  if (type == DEM_DTED) {
    state.ncols = snapToPosts(state.ncols, dtedPosts(state));
    state.nrows = snapToPosts(state.nrows, dtedPosts(state));
  }
  return allocateGrid(state);
}

void setCell(demimportrec& state, long long column, long long row, double value) {
  // Readers may pass positions outside the clip region, which are dropped here without a message.
  // The indexes are wide so that offset plus position does not overflow before this test.
  if (column < 0 || row < 0 || column >= state.ncols || row >= state.nrows) return;
  demcellrec& cell = state.cells[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
  cell.elevation = static_cast<float>(value);
  // Marks the cell as holding a value, which tells a real elevation of 0 from a cell that was not
  // filled.
  cell.flags |= 1u;
}

// Clears the import's DEM data besides warning, so a reader has to return right after it without
// using the state or its DEM again.
void dataError(const char* where, const std::string& advice) {
  utMessage(MSG_WARNING, std::string("There was an error in processing the DEM Cells: ") + where + advice);
  dmClearDEMData();
}

// Characters of a file, read ahead in blocks.
class CharReader {
 public:
  explicit CharReader(std::FILE* file) : file_(file) {}
  // Because of the read-ahead, the file's own position runs ahead of the characters handed out.
  // One reader has to serve the whole file, and nothing else may read from it meanwhile.
  int Get() {
    if (at_ == end_) {
      end_ = std::fread(buffer_, 1, sizeof buffer_, file_);
      at_ = 0;
      if (end_ == 0) return EOF;
    }
    // The cast keeps byte 255 apart from EOF, which is negative.
    return static_cast<unsigned char>(buffer_[at_++]);
  }
  // The next number of the text, blanks and line ends skipped ("%lf" in the "C" locale).
  bool Number(double& value) {
    int c = Get();
    while (c == ' ' || c == '\t' || c == '\r' || c == '\n') c = Get();
    char token[128];
    std::size_t n = 0;
    // An overlong token is consumed to its end, but just its first 127 characters are parsed, so
    // the next call still starts at the next token. The delimiter behind the token is consumed as
    // well.
    for (; c != EOF && c != ' ' && c != '\t' && c != '\r' && c != '\n'; c = Get())
      if (n < sizeof token - 1) token[n++] = static_cast<char>(c);
    if (n == 0) return false;
    // from_chars does not accept a leading plus sign, so it is stepped over.
    const char* begin = token[0] == '+' ? token + 1 : token;
    return std::from_chars(begin, token + n, value).ec == std::errc();
  }
  bool Bytes(unsigned char* into, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      const int c = Get();
      if (c == EOF) return false;
      into[i] = static_cast<unsigned char>(c);
    }
    return true;
  }

 private:
  std::FILE* file_;
  char buffer_[1 << 16];
  std::size_t at_ = 0, end_ = 0;
};

// ---- USGS DEM profiles

// The next token of text from pos (blank, tab, CR, LF and comma delimit); empty at the end.
std::string popToken(const std::string& text, std::size_t& pos) {
  constexpr const char* kDelimiters = " \t\r\n,";
  const std::size_t start = text.find_first_not_of(kDelimiters, pos);
  if (start == std::string::npos) {
    pos = text.size();
    return {};
  }
  // Without a further delimiter the search gives npos, the largest value, which min turns into the
  // end of the text. Runs of delimiters count as one, so a token is empty just at the end.
  const std::size_t end = std::min(text.find_first_of(kDelimiters, start), text.size());
  pos = end;
  return text.substr(start, end - start);
}

bool parseInt(const std::string& token, int& value) {
  const char* begin = token.c_str() + (!token.empty() && token[0] == '+');
  return !token.empty() && std::from_chars(begin, token.c_str() + token.size(), value).ec == std::errc();
}

bool parseReal(std::string token, double& value) {
  daFixExponentLetters(token, token.size());
  char tail = 0;
  // The extra %c catches text left behind the number: "1.5x" converts two items and is refused.
  // parseInt, in contrast, accepts a number followed by other characters.
  return std::sscanf(token.c_str(), "%le%c", &value, &tail) == 1;
}

// One block of a profile: the first starts at the first character other than a blank or a line
// end and takes up to 1018 more; later ones up to 1024; a line end ends a block early.
std::string readBlock(CharReader& in, bool first) {
  std::string block;
  int c = in.Get();
  if (first)
    while (c == ' ' || c == '\n' || c == '\r') c = in.Get();
  const std::size_t limit = first ? 1019 : 1024;
  for (; c != EOF && c != '\n'; c = in.Get()) {
    block.push_back(static_cast<char>(c));
    // A line end right behind a full block stays in the file. The next block then comes back
    // empty, and readUSGS simply goes on to the one after it.
    if (block.size() == limit) break;
  }
  // A blank line also gives an empty block, so the end of the file needs a text of its own, a
  // single NUL.
  if (c == EOF && block.empty()) block = std::string(1, '\0');  // marks the end of the file
  return block;
}

struct ProfileHeader {
  int m = 0;
  double x0 = 0.0, y0 = 0.0, zd = 0.0;
  std::string elevations;  // the text from the first elevation field on
};

// Takes the profile's fields from the text of its first block and leaves the elevations as text
// lined up in columns of six. False means that a field does not parse or that the fourth number is
// not 1.
bool readProfileHeader(const std::string& block, double noData, ProfileHeader& header) {
  std::size_t pos = 0;
  int numbers[4];
  for (int& n : numbers)
    if (!parseInt(popToken(block, pos), n)) return false;
  if (numbers[3] != 1) return false;
  header.m = numbers[2];
  std::string x0 = popToken(block, pos), y0;
  // Two full-width reals can stand without a blank between them and then arrive as one token. Its
  // last 24 characters are the y value.
  if (x0.size() > 24) {
    y0 = x0.substr(x0.size() - 24);
    x0.erase(x0.size() - 24);
  } else {
    y0 = popToken(block, pos);
  }
  if (!parseReal(x0, header.x0) || !parseReal(y0, header.y0) || !parseReal(popToken(block, pos), header.zd))
    return false;
  // Rounds a positive x to the nearest whole number: 499999.7 becomes 500000.
  header.x0 = std::trunc(header.x0 + 0.5);
  popToken(block, pos);  // minimum elevation
  std::string maximum = popToken(block, pos);
  std::string rest = block.substr(pos);
  char noDataText[32];
  std::snprintf(noDataText, sizeof noDataText, "%d", static_cast<int>(noData));
  // The first elevation can be glued to the maximum in front of it when it is the no-data value.
  // With no-data -32767, the token "120.0-32767" puts "-32767" back at the head of the elevations.
  if (const std::size_t glued = maximum.find(noDataText); maximum.size() <= 24 && glued != std::string::npos)
    rest = maximum.substr(glued) + rest;
  // Finds the end of the first elevation, at most six characters long, and starts the text six
  // characters before it, padding with blanks if there are fewer. "  45    46" gets two blanks in
  // front, so the fields become "    45" and "    46".
  std::size_t i = rest.find_first_not_of(' ');
  if (i == std::string::npos) i = rest.size();
  for (int n = 0; n < 6 && i < rest.size() && rest[i] != ' '; ++n) ++i;
  header.elevations = i > 5 ? rest.substr(i - 6) : std::string(6 - i, ' ') + rest;
  return true;
}

// A 6-character elevation field: 0 for text that is not a number.
double fieldValue(const std::string& field) {
  double value = 0.0;
  std::size_t start = field.find_first_not_of(' ');
  if (start == std::string::npos) return 0.0;
  const char* begin = field.c_str() + start + (field[start] == '+');
  std::from_chars(begin, field.c_str() + field.size(), value);
  return value;
}

bool isBlank(const std::string& field) { return field.find_first_not_of(' ') == std::string::npos; }

bool readUSGS(demimportrec& state, const demrec& dem, std::FILE* file, int thinning, int unitsChoice,
              const ProgressScope& progress) {
  CharReader in(file);
  const int headerLength = dem.longHeader == 0 ? 864 : 915;
  for (int n = 0; n < headerLength; ++n) {
    // A line end inside the header ends it early, so a header on a shorter line of its own works
    // too.
    const int c = in.Get();
    if (c == EOF || c == '\n') break;
  }
  double scale = dem.cellDz;
  // Unit 1 in the file is feet and unit 2 metres, while the choice is 0 for metres and 1 for feet.
  // A raw 100 in feet with cellDz 1 becomes 30.48 when metres are wanted.
  if (unitsChoice == 0 && dem.elevationUnits == 1) scale *= 0.3048;
  if (unitsChoice == 1 && dem.elevationUnits == 2) scale *= 3.28084;
  // Gives about twenty progress updates. The lower limit of 1 avoids a modulo by zero below 20
  // profiles.
  const int step = std::max(1, dem.profileCount / 20);
  for (int k = 0; k < dem.profileCount; ++k) {
    if (k % step == 0) progress.Update(static_cast<double>(k) / dem.profileCount);
    ProfileHeader header;
    std::string text = readBlock(in, true);
    char where[96];
    if (!readProfileHeader(text, dem.noData, header)) {
      // Elevation -1 in the message says that the profile's header failed, before any elevation
      // was read.
      std::snprintf(where, sizeof where, "Profile %d, Elevation %d.  ", k + 1, -1);
      dataError(where, "Check your USGS DEM file.");
      return true;
    }
    text = header.elevations;
    // j counts elevations over the whole profile and f the fields within one block. The first
    // block has room for 146 fields because the header precedes them, later ones for 170.
    int j = 0, fields = 146;
    while (j < header.m) {
      for (int f = 0; f < fields && j < header.m; ++f, ++j) {
        const std::size_t at = static_cast<std::size_t>(f) * 6;
        if (at >= text.size()) break;
        const std::string field = text.substr(at, 6);
        // A blank field ends the block, not the profile: j stays where it is and the next block
        // supplies that elevation.
        if (isBlank(field)) break;
        const double v = fieldValue(field);
        if (k % thinning != 0 || j % thinning != 0) continue;
        const double elevation = v * scale;
        // Rounds to the nearest full-resolution column before dividing by the thinning. With xmin
        // 500000, spacing 30 and thinning 2, x0 = 500060 is column 2 and lands in cell column 1.
        const int column = static_cast<int>((header.x0 - state.xmin) / dem.cellDx + 0.5) / thinning;
        const int row = static_cast<int>((j * dem.cellDy + header.y0 - state.ymin) / dem.cellDy + 0.5) / thinning;
        // A profile that falls into column 0 but starts east of the limit moves the limit to
        // itself, and later columns are measured from there. The next line does the same for rows.
        if (column == 0 && header.x0 > state.xmin) state.xmin = header.x0;
        if (row == 0 && state.ymin < header.y0) state.ymin = header.y0;
        // No-data is compared with the raw value, since scaling would have changed it.
        if (header.zd + elevation <= kLargestFloat && std::fabs(v - dem.noData) > 1e-12)
          setCell(state, column, row, header.zd + elevation);
      }
      if (j >= header.m) break;
      text = readBlock(in, false);
      fields = 170;
      if (text == std::string(1, '\0')) {  // the file ended inside the profile
        std::snprintf(where, sizeof where, "Profile %d, Elevation %d.  ", k + 1, j - 1);
        dataError(where, "Check your USGS DEM file.");
        return true;
      }
    }
  }
  return false;
}

// ---- DTED

void readDTED(demimportrec& state, const demrec& dem, dtedfilerec& dted, int thinning, const ProgressScope& progress) {
  const int posts = dtedPosts(state);
  // Each file keeps its full set of posts, although neighbours repeat their common edge. A file
  // that starts 1200 spacings east of xmin therefore begins at column 1201. The 1e-12 keeps a
  // quotient just below a whole number from being floored one too low.
  const int columnOffset = snapToPosts(static_cast<int>(std::floor((dem.xmin - state.xmin) / dem.cellDx + 1e-12)), posts);
  const int rowOffset = snapToPosts(static_cast<int>(std::floor((dem.ymin - state.ymin) / dem.cellDy + 1e-12)), posts);
  for (int r = 0; r < dem.ncols; ++r) {
    progress.Update(static_cast<double>(r) / std::max(1, dem.profileCount));
    std::size_t got = 0;
    // Records have a fixed length, so each column is sought directly and a bad record does not
    // shift those after it.
    if (std::fseek(dted.file.get(), dted.dataOffset + static_cast<long>(r) * dted.recordLength, SEEK_SET) == 0)
      got = std::fread(dted.record.data(), 1, static_cast<std::size_t>(dted.recordLength), dted.file.get());
    // A short record is reported, yet the posts that did arrive are still used.
    if (got < static_cast<std::size_t>(dted.recordLength)) {
      char text[64];
      std::snprintf(text, sizeof text, "Error reading record %d", r);
      utMessage(MSG_ERROR, text);
    }
    const long long column = static_cast<long long>(columnOffset) + r;
    for (int e = 0; e < dem.nrows; ++e) {
      // Posts are two bytes each and start at byte 8 of the record, so post 3 is at bytes 14 and
      // 15.
      const std::size_t at = 8 + 2 * static_cast<std::size_t>(e);
      if (at + 1 >= got) break;  // posts the read did not reach stay without a value
      const long long row = static_cast<long long>(rowOffset) + e;
      // Thinning goes by the column and row of the whole grid, not of the file, so adjoining files
      // keep posts on one common pattern. With offset 1201 and thinning 2, r = 1 is column 1202
      // and goes to cell column 601.
      if (column % thinning != 0 || row % thinning != 0) continue;
      // The high byte comes first: 1 and 44 give 300.
      const auto value = static_cast<std::int16_t>((dted.record[at] << 8) | dted.record[at + 1]);
      setCell(state, column / thinning, row / thinning, value);
    }
  }
}

// ---- Text and binary grids

bool readGridValue(CharReader& in, const demrec& dem, int type, double& value) {
  if (type == DEM_ARC || type == DEM_GRASS) return in.Number(value);
  unsigned char bytes[4] = {0, 0, 0, 0};
  if (type == DEM_GRIDFLOAT) {
    if (!in.Bytes(bytes, 4)) return false;
    // Byte order 1 means most significant byte first, so the bytes are turned round for a
    // little-endian machine.
    if (dem.byteOrder == 1) std::reverse(bytes, bytes + 4);
    float f;
    // Copied rather than read through a cast pointer, which would break the aliasing rules.
    std::memcpy(&f, bytes, 4);
    value = f;
    return true;
  }
  const std::size_t n = static_cast<std::size_t>(dem.bitsPerValue / 8);
  if (n < 1 || n > 4 || !in.Bytes(bytes, n)) return false;
  std::uint32_t sample = 0;
  // Built by shifts, so the machine's own byte order plays no part. Bytes 1 and 2 give 258 with
  // byte order 1 and 513 otherwise.
  for (std::size_t i = 0; i < n; ++i) sample |= static_cast<std::uint32_t>(bytes[i]) << (8 * (dem.byteOrder == 1 ? n - 1 - i : i));
  value = n == 4 ? static_cast<double>(static_cast<std::int32_t>(sample)) : static_cast<double>(sample);
  // Mapped to the DEM's no-data value so that the test in readGrid leaves the cell unfilled.
  if (sample == 65535) value = dem.noData;
  return true;
}

bool readGrid(demimportrec& state, const demrec& dem, std::FILE* file, int thinning, int type,
              const ProgressScope& progress) {
  CharReader in(file);
  if (type == DEM_ARC || type == DEM_GRASS)
    for (int line = 0; line < 6;) {
      const int c = in.Get();
      if (c == EOF) break;
      if (c == '\n') ++line;
    }
  // Offsets of the DEM's south-west corner from the region's, in whole full-resolution cells. Both
  // use cellDx, so the cells are taken as square.
  const long long q = static_cast<long long>(std::floor((dem.xmin - state.xmin) / dem.cellDx + 1e-12));
  const long long r = static_cast<long long>(std::floor((dem.ymin - state.ymin) / dem.cellDx + 1e-12));
  const double spacing = state.dems.back().cellDx;
  // The file lists its northern row first while grid rows count from the south, so m runs
  // downwards: with r = 0 and three rows it takes 2, 1, 0.
  for (long long m = r + dem.nrows - 1; m >= r; --m) {
    progress.Update(static_cast<double>(r + dem.nrows - 1 - m) / dem.nrows);
    for (long long p = q; p < q + dem.ncols; ++p) {
      double value = 0.0;
      if (!readGridValue(in, dem, type, value)) {
        char where[96];
        std::snprintf(where, sizeof where, "Row %lld, Column %lld.  ", m + 1, p);
        dataError(where, "Check your ASCII grid file.");
        return true;
      }
      // Tested after the read, because skipped cells take up room in the file as well and leaving
      // them unread would shift all later values.
      if (p % thinning != 0 || m % thinning != 0) continue;
      const double x = p * spacing + state.xmin, y = m * spacing + state.ymin;
      // DEMs may reach beyond the clip region, so the position is checked against its limits.
      // Values equal to the DEM's no-data are left out, and their cells stay unmarked.
      if (x >= state.xmin && x <= state.xmax && y >= state.ymin && y <= state.ymax && p >= 0 &&
          value <= kLargestFloat && std::fabs(value - dem.noData) > 1e-12)
        setCell(state, p / thinning, m / thinning, value);
    }
  }
  return false;
}

DemFile openDataFile(demrec& dem, int type) {
  // The bare name is tried first and ".flt" second. The path of the DEM is changed along the way,
  // so the progress text names the file that was really opened.
  if (type == DEM_GRIDFLOAT) {
    dem.path = dmiWithoutExtension(dem.path);
    if (DemFile file = dmiOpenFile(dem.path)) return file;
    dem.path += ".flt";
  } else if (type == DEM_BIL) {
    dem.path = dmiWithoutExtension(dem.path) + ".bil";
  }
  return dmiOpenFile(dem.path);
}

void setSpacing(demimportrec& state, int thinning, int type) {
  const demrec& first = state.dems.front();
  if ((type == DEM_USGS || type == DEM_SDTS) && first.groundUnits == 3) {
    // Ground unit 3 is arc seconds, and 3600 of them make a degree: -360000 becomes -100. The
    // spacing is then taken from the converted limits and the grid counts instead of the cell
    // size.
    state.xmin /= 3600.0, state.xmax /= 3600.0, state.ymin /= 3600.0, state.ymax /= 3600.0;
    state.dx = (state.xmax - state.xmin) / state.ncols;
    state.dy = (state.ymax - state.ymin) / state.nrows;
  } else if (type == DEM_USGS || type == DEM_SDTS || type == DEM_DTED) {
    state.dx = thinning * first.cellDx, state.dy = thinning * first.cellDy;
  } else {
    state.dx = std::fabs(thinning * first.cellDx), state.dy = std::fabs(thinning * first.cellDy);
  }
}

}  // namespace

// False means an empty list, a grid that could not be allocated or a file that could not be
// opened. An error in a file's data has already been reported and has cleared the import by then,
// and the result is still true.
bool dmiReadDEMs(int thinning, int elevationUnitsChoice, int type) {
  demimportrec& state = dmDEMImportState();
  if (state.dems.empty()) return false;
  WaitScope wait;
  // The readers divide by the thinning and take remainders of it, so it must not be 0.
  thinning = std::max(1, thinning);
  if (!sizeGrid(state, thinning, type)) return false;
  bool dataFailed = false;
  for (std::size_t d = 0; d < state.dems.size() && !dataFailed; ++d) {
    demrec& dem = state.dems[d];
    if (type == DEM_SDTS) {
      // Without an installed cell reader the DEM is passed over without a message.
      if (const SdtsDemReaders& sdts = dmGetSdtsDemReaders(); sdts.readCells) {
        const ProgressScope progress(dem.path);
        sdts.readCells(dem, elevationUnitsChoice, thinning);
      }
      continue;
    }
    if (type == DEM_DTED) {
      // The DTED files were opened beforehand and are matched to the DEMs by index, so both lists
      // have to keep the same order.
      if (d >= state.dtedFiles.size() || !state.dtedFiles[d].file) {
        utMessage(MSG_WARNING, "Could not open DEM!");
        return false;
      }
      const ProgressScope progress(dem.path);
      readDTED(state, dem, state.dtedFiles[d], thinning, progress);
      continue;
    }
    DemFile file = openDataFile(dem, type);
    if (!file) {
      utMessage(MSG_WARNING, "Could not open DEM!");
      return false;
    }
    const ProgressScope progress(dem.path);
    dataFailed = type == DEM_USGS ? readUSGS(state, dem, file.get(), thinning, elevationUnitsChoice, progress)
                                  : readGrid(state, dem, file.get(), thinning, type, progress);
  }
  if (type == DEM_DTED) dmiCloseDTEDFiles();
  // Skipped after a data error, because the list whose first DEM gives the spacing has been
  // cleared.
  if (!dataFailed) setSpacing(state, thinning, type);
  return true;
}
