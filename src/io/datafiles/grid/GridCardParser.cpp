/*
 * Parses a grid card file into a GridCardDefinition without touching the project's grid. Parse
 * reads line by line and Card dispatches each to its handler; handlers with lists read further
 * lines from the same file themselves. "DIM" fixes the line lists and the cell count, on which the
 * layer and value sections depend for their sizes. A handler that returns false has already
 * reported through Fail, and parsing stops there.
 */
#include "io/datafiles/grid/GridCardDefinition.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "geom/grid/GridBuild.h"
#include "io/datafiles/CardKeywords.h"

namespace {

// Card compares these with the result of daGetGridCard, so the numbers must stay equal to the
// codes it returns.
enum GridCard {
  GC_GRID2D = 0, GC_GRID3D = 1, GC_TYPE = 2, GC_AXES = 3, GC_NUMBERING = 4, GC_ROTZ = 5, GC_ORIGIN = 6, GC_DIM = 7,
  GC_LAY = 8, GC_DMAT = 9, GC_MAT = 10, GC_DELEV = 11, GC_ACTIVE = 12, GC_HIDDEN = 13,
};

// Leaves value alone on failure, so callers keep their default. Infinity and NaN are refused as
// well.
bool readFiniteDouble(std::string& line, double& value) {
  double read = 0.0;
  if (!ioReadDouble(line, read) || !std::isfinite(read)) return false;
  value = read;
  return true;
}

// A token's signed axis code: + only for a leading "+"; x when the token holds an x, else y when it
// holds a y, else z (so the bare letters x, y, z give -1, -2, -3).
int axisCode(std::string token) {
  // Needs a token with at least one character; Axes checks that first.
  const int sign = token[0] == '+' ? 1 : -1;
  for (char& c : token) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (token.find('x') != std::string::npos) return sign;
  return sign * (token.find('y') != std::string::npos ? 2 : 3);
}

class GridCardParser {
 public:
  GridCardParser(std::FILE* file, const std::string& path, GridCardDefinition& d) : file_(file), path_(path), d_(d) {}

  bool Parse() {
    // Starts the count anew so that the line numbers in Fail's messages refer to this file.
    ioSetLineNumber(file_, 0);
    std::string line;
    bool pending = false;
    // When a value section ran into the next card, line already holds it; reading again would lose
    // that card.
    while (pending || ioReadLine(line, file_)) {
      pending = false;
      if (!Card(line, pending)) return false;
    }
    if (!sawDim_) return Fail("the file has no \"DIM\" card.");
    return true;
  }

 private:
  bool Fail(const std::string& why) {
    utMessage(MSG_WARNING, "Error reading the grid file " + path_ + " on line " + std::to_string(ioGetLineNumber(file_)) +
                               ": " + why);
    return false;
  }

  // Acts on one line; sets pending when a value section stopped at a line that is the next card.
  bool Card(std::string& line, bool& pending) {
    switch (daGetGridCard(line)) {
      // Here, as in the other one-value cards, an unreadable number is no error: the default
      // stays.
      case GC_TYPE: ioReadInt(line, d_.type); return true;
      case GC_AXES: return Axes(line);
      case GC_NUMBERING: ioReadInt(line, d_.numbering); return true;
      case GC_ROTZ: readFiniteDouble(line, d_.rotation); return true;
      case GC_ORIGIN: Origin(line); return true;
      case GC_DELEV:
        if (d_.is2D && readFiniteDouble(line, d_.elevation)) d_.hasElevation = true;
        return true;
      case GC_DIM: return Dim(line);
      case GC_DMAT: ioReadInt(line, d_.defaultMaterial); return true;
      // In a 2D file the card is passed over, and its number lines come back through Card one by
      // one.
      case GC_LAY: return d_.is2D || Layer(line);
      case GC_MAT: return ValueSection("MAT", line, pending, [this](long long n, int v) { d_.materials[n] = v; });
      case GC_ACTIVE:
        return ValueSection("ACTIVE", line, pending,
                            [this](long long n, int v) { d_.active[n] = static_cast<unsigned char>(v); });
      case GC_HIDDEN:
        return ValueSection("HIDDEN", line, pending,
                            [this](long long n, int v) { d_.visibility[n] = static_cast<unsigned char>(v); });
      // Lines that are no known card are skipped.
      default: return true;
    }
  }

  bool Axes(std::string& line) {
    const int wanted = d_.is2D ? 2 : 3;
    // Worked on as a copy, so the definition changes only when all axes were read and differ.
    int codes[3] = {d_.iAxis, d_.jAxis, d_.kAxis};
    for (int n = 0; n < wanted; ++n) {
      std::string token;
      if (!ioReadToken(line, token) || token.empty()) return Fail("an axis of the \"IJ\" card is missing.");
      codes[n] = axisCode(token);
    }
    // Signs are dropped for the comparison: "+x" and "-x" are the same axis.
    const int a = std::abs(codes[0]), b = std::abs(codes[1]), c = std::abs(codes[2]);
    if (a == b || (!d_.is2D && (a == c || b == c))) return Fail("the \"IJ\" card names one axis twice.");
    d_.iAxis = codes[0], d_.jAxis = codes[1];
    if (!d_.is2D) d_.kAxis = codes[2];
    return true;
  }

  void Origin(std::string& line) {
    // A coordinate that is missing or unreadable keeps its earlier value.
    double xyz[3] = {d_.origin[0], d_.origin[1], d_.origin[2]};
    for (double& v : xyz) readFiniteDouble(line, v);
    std::copy(xyz, xyz + 3, d_.origin);
    if (!d_.is2D) return;
    // The 2D grid's elevation is the origin along the axis its plane does not hold.
    const int a = std::abs(d_.iAxis), b = std::abs(d_.jAxis);
    // Uses the plane as known so far. With the default axes -2 and 1 neither is 3, so off is 2 and
    // z is the elevation; with -3 and 1 it is 1, the y coordinate.
    const int off = (a != 1 && b != 1) ? 0 : (a != 2 && b != 2) ? 1 : 2;
    d_.elevation = xyz[off];
    d_.hasElevation = true;
  }

  // The world axes whose lines the DIM card lists, in file order.
  std::vector<int> DimAxes() const {
    if (!d_.is2D) return {0, 1, 2};
    const int a = std::abs(d_.iAxis), b = std::abs(d_.jAxis);
    // Sorted, because files list lines in world order whatever the card's order: axes -3 and 1
    // give 0 and 2.
    return {std::min(a, b) - 1, std::max(a, b) - 1};
  }

  bool Dim(std::string& line) {
    if (sawDim_) return Fail("the file has a second \"DIM\" card.");
    const std::vector<int> axes = DimAxes();
    int counts[3] = {0, 0, 0};
    long long cells = 1;
    for (std::size_t n = 0; n < axes.size(); ++n) {
      // Counts are of lines, not cells: 2 lines bound one cell. All counts are checked before any
      // list is read, which also bounds the memory ReadLines reserves.
      if (!ioReadInt(line, counts[n]) || counts[n] < 2 || counts[n] > kMaxGridAxisCells + 1)
        return Fail("a \"DIM\" count is not between 2 and " + std::to_string(kMaxGridAxisCells + 1) + ".");
      cells *= counts[n] - 1;
    }
    if (cells > kMaxGridCells) return Fail("the grid has more than " + std::to_string(kMaxGridCells) + " cells.");
    for (std::size_t n = 0; n < axes.size(); ++n)
      if (!ReadLines(d_.lines[axes[n]], counts[n], d_.offset[axes[n]])) return false;
    // Set only after all lists are complete, since the later sections take it as proof that lines
    // and cells_ are valid.
    sawDim_ = true;
    cells_ = cells;
    return true;
  }

  // count coordinates, one a line (lines without a number skipped), sorted and made relative.
  bool ReadLines(std::vector<double>& lines, int count, double& offset) {
    lines.clear();
    lines.reserve(static_cast<std::size_t>(count));
    std::string text;
    while (static_cast<int>(lines.size()) < count) {
      if (!ioReadLine(text, file_)) return Fail("the file ends inside a list of grid lines.");
      double v = 0.0;
      if (readFiniteDouble(text, v)) lines.push_back(v);
    }
    std::sort(lines.begin(), lines.end());
    offset = lines.front();
    for (double& v : lines) v -= offset;
    return true;
  }

  bool Layer(std::string& line) {
    if (!sawDim_) return Fail("\"LAY\" comes before \"DIM\".");
    int k = -1;
    if (!ioReadInt(line, k) || k < 0 || k >= static_cast<int>(d_.lines[2].size()))
      return Fail("\"LAY\" names no layer boundary of the grid.");
    // Elevations belong to nodes, not cells: 3 x lines and 4 y lines need 12 values.
    const long long count = static_cast<long long>(d_.lines[0].size()) * static_cast<long long>(d_.lines[1].size());
    std::vector<double>& values = d_.layerElevations[k];
    std::string text;
    for (long long n = 0; n < count;) {
      if (!ioReadLine(text, file_)) return Fail("the file ends inside a \"LAY\" list.");
      double v = 0.0;
      if (!readFiniteDouble(text, v)) continue;
      values.push_back(v);
      ++n;
    }
    return true;
  }

  // Reads one integer per cell over as many lines as it takes; a blank line is passed over, a line
  // that starts with no integer ends the section early and is handed back as the next card. Values
  // past the cells are dropped.
  template <typename Store>
  bool ValueSection(const char* name, std::string& line, bool& pending, Store store) {
    if (!sawDim_) return Fail(std::string("\"") + name + "\" comes before \"DIM\".");
    // Fills the array with defaults first, so cells after an early end keep them. The size is
    // cells_, which keeps every index passed to store in range.
    Allocate(name);
    long long n = 0;
    while (n < cells_ && ioReadLine(line, file_)) {
      if (line.find_first_not_of(" \t,\r") == std::string::npos) continue;
      int v = 0;
      // Numbers are taken from a copy, so line is still whole if it has to be handed back as a
      // card.
      std::string rest = line;
      if (!ioReadInt(rest, v)) {
        pending = true;
        return true;
      }
      // With 6 cells, the lines "1 1 2" and "2 3 3 9" fill ids 0 to 5, and the 9 is dropped.
      do {
        store(n++, v);
      } while (n < cells_ && ioReadInt(rest, v));
    }
    return true;
  }

  void Allocate(const std::string& name) {
    const auto n = static_cast<std::size_t>(cells_);
    // Takes the default material as read up to this point; a "DMAT" further down does not change
    // cells already filled.
    if (name == "MAT") d_.materials.assign(n, d_.defaultMaterial);
    if (name == "ACTIVE") d_.active.assign(n, 1);
    if (name == "HIDDEN") d_.visibility.assign(n, 2);
  }

  std::FILE* file_;
  // A reference, like d_: both must outlive the parser, which daParseGridCardFile uses only as a
  // temporary.
  const std::string& path_;
  GridCardDefinition& d_;
  bool sawDim_ = false;
  long long cells_ = 0;
};

}  // namespace

// Axes without lines are left out: a 2D grid with 3 and 4 lines has 2 * 3 = 6 cells. With no lines
// at all the result is 1.
long long GridCardDefinition::CellCount() const {
  long long cells = 1;
  for (const std::vector<double>& axis : lines)
    if (!axis.empty()) cells *= static_cast<long long>(axis.size()) - 1;
  return cells;
}

bool daParseGridCardFile(std::FILE* file, const std::string& path, bool is2D, GridCardDefinition& definition) {
  // Clears anything left from an earlier parse, since the handlers keep old values for what they
  // cannot read.
  definition = {};
  definition.is2D = is2D;
  if (is2D) definition.iAxis = -2, definition.jAxis = 1;
  return GridCardParser(file, path, definition).Parse();
}
