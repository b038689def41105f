#include "io/datafiles/grid/SurferGridFile.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <type_traits>

#include "base/Messages.h"
#include "base/io/TextReader.h"
#include "base/progress/Progress.h"
#include "base/text/PathParts.h"
#include "geom/grid/GridBuild.h"
#include "platform/MessageBoxes.h"

namespace {

constexpr double kProgressFileBytes = 30000.0;
// The shortest text a value can take: one digit and a separator.
constexpr double kBytesPerValue = 2.0;

void warn(const char* text) { utMessage(MSG_WARNING, text); }

bool findCard(ioTextReader& reader) {
  std::string line;
  while (reader.ReadLine(&line))
    if (line.find("DSAA") != std::string::npos) return true;
  return false;
}

// The first two numbers of the next line; anything after them is ignored.
template <typename Number>
bool readPair(ioTextReader& reader, Number& first, Number& second) {
  if (!reader.ReadLine()) return false;
  if constexpr (std::is_same_v<Number, int>)
    return reader.NextInt(first) && reader.NextInt(second);
  else
    return reader.NextDouble(first) && reader.NextDouble(second);
}

// A grid needs two points along each axis (the cell sizes divide by one less) and no more cells
// than the grid records can number.
bool countsFit(const SurferGrid& g) {
  if (g.nCol < 2 || g.nRow < 2) return false;
  if (g.nCol - 1 > kMaxGridAxisCells || g.nRow - 1 > kMaxGridAxisCells) return false;
  return static_cast<long long>(g.nCol - 1) * (g.nRow - 1) <= kMaxGridCells;
}

// The extent along an axis must give its cells a width that is a normal positive number: the edges
// then rise from the first to the last.
bool extentFits(double low, double high, int points) {
  const double width = (high - low) / (points - 1);
  return std::isfinite(low) && std::isfinite(high) && width > 0.0 && std::isnormal(width);
}

bool readHeader(ioTextReader& reader, SurferGrid& g) {
  if (!readPair(reader, g.nCol, g.nRow) || !countsFit(g)) {
    warn("Error reading nCol and nRow info.  Import aborted.");
    return false;
  }
  if (!readPair(reader, g.xmin, g.xmax) || !extentFits(g.xmin, g.xmax, g.nCol)) {
    warn("Error reading xmin and xmax info.  Import aborted.");
    return false;
  }
  if (!readPair(reader, g.ymin, g.ymax) || !extentFits(g.ymin, g.ymax, g.nRow)) {
    warn("Error reading ymin and ymax info.  Import aborted.");
    return false;
  }
  if (!readPair(reader, g.zmin, g.zmax) || !std::isfinite(g.zmin) || !std::isfinite(g.zmax)) {
    warn("Error reading zmin and zmax info.  Import aborted.");
    return false;
  }
  return true;
}

// Values run on over line ends: a row may span lines and a line may hold parts of two rows. A line
// whose next token is no number gives up its rest. False at the end of the file.
bool readValues(ioTextReader& reader, SurferGrid& g, EProgress& progress) {
  const std::size_t count = static_cast<std::size_t>(g.nCol) * static_cast<std::size_t>(g.nRow);
  const auto fits = static_cast<std::size_t>(reader.FileSize() / kBytesPerValue) + 1;
  try {
    g.values.clear();
    g.values.reserve(std::min(count, fits));
  } catch (const std::bad_alloc&) {
    utOutOfMemory("daiImportSurferAsciiGridFile");
    return false;
  }
  reader.ClearLine();
  float value = 0.0f;
  while (g.values.size() < count) {
    if (reader.NextFloat(value)) {
      g.values.push_back(value);
      continue;
    }
    if (!reader.ReadLine()) break;
    progress.Update(reader.FractionRead());
  }
  if (g.values.size() == count) return true;
  g.values.clear();
  // The line count past the file's last line.
  warn(("Premature end of file on line " + std::to_string(reader.LineNumber() + 1) + ".  Import aborted.").c_str());
  return false;
}

}  // namespace

bool daReadSurferAsciiGrid(const std::string& path, SurferGrid& grid, EProgress& progress) {
  ioTextReader reader(path);
  if (!reader.Open()) {
    ouBeep();
    utMessage(MSG_ERROR, "The file could not be opened for reading.");
    return false;
  }
  if (reader.FileSize() > kProgressFileBytes)
    progress.Begin(("Reading Surfer file \"" + ouGetFileName(path) + "\".").c_str(), 0.01, 0.0);
  if (!findCard(reader)) {
    warn("Could not find the DSAA card.  Make sure this is an ASCII (not binary) Surfer grid file.  Import aborted.");
    progress.End();
    return false;
  }
  const bool read = readHeader(reader, grid) && readValues(reader, grid, progress);
  progress.End();
  return read;
}
