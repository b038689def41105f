/*
 * Reads and writes the headers of two ASCII grid formats and reads the cell values that follow. A
 * header reader leaves the stream just behind the header, which is where giiReadArray has to
 * start. Each reader fills local values and hands them over only at the end, so a failed read
 * leaves the caller's data unchanged. The header readers report their own errors, while the array
 * reader only returns false.
 */
#include "gis/export/AsciiGridFiles.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"

namespace {

enum { kNcols = 0, kNrows = 1, kXll = 2, kYll = 4, kCellSize = 6, kNodata = 7, kOther = 8 };

int classifyKeyword(std::string token) {
  // tolower is undefined for negative values other than EOF, so a char above 127 has to pass
  // through unsigned char.
  for (char& c : token) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (token == "ncols") return kNcols;
  if (token == "nrows") return kNrows;
  if (token == "xllcorner" || token == "xllcenter") return kXll;
  if (token == "yllcorner" || token == "yllcenter") return kYll;
  if (token == "cellsize") return kCellSize;
  if (token == "nodata_value" || token == "nodata") return kNodata;
  return kOther;
}

bool failArc() {
  utMessage(MSG_ERROR, ARC_GRID_READ_ERROR);
  return false;
}

bool failGrass() {
  utMessage(MSG_ERROR, GRASS_GRID_READ_ERROR);
  return false;
}

// Bytes from the stream's position to its end; -1 when the stream cannot tell.
long remainingBytes(std::FILE* file) {
  // Measures by seeking to the end and then returns to the starting position, so the following
  // read is not disturbed.
  const long here = std::ftell(file);
  if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
  const long end = std::ftell(file);
  if (std::fseek(file, here, SEEK_SET) != 0) return -1;
  return end - here;
}

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

int giiClassifyArcHeaderKeyword(const char* line) {
  std::string rest = line ? line : "", token;
  if (!ioReadToken(rest, token) || token.empty()) return kOther;
  return classifyKeyword(token);
}

bool giiReadArcHeader(std::FILE* file, asciigridheader& header) {
  std::string line, token;
  asciigridheader read;
  bool haveNodata = false;
  // The lines may come in any order except that nodata must be last, because it ends the loop and
  // the cell values start on the next line.
  while (!haveNodata && ioReadLine(line, file)) {
    if (!ioReadToken(line, token)) return failArc();
    const int code = classifyKeyword(token);
    bool ok = true;
    switch (code) {
      case kNcols: ok = ioReadInt(line, read.ncols); break;
      case kNrows: ok = ioReadInt(line, read.nrows); break;
      case kXll: ok = ioReadDouble(line, read.west); break;
      case kYll: ok = ioReadDouble(line, read.south); break;
      case kCellSize: ok = ioReadDouble(line, read.cellSize); break;
      case kNodata:
        ok = ioReadDouble(line, read.nodata);
        haveNodata = true;
        break;
      default: ok = false;
    }
    if (!ok) return failArc();
  }
  // The counts start at 0, so a header that leaves out ncols or nrows fails here as well.
  if (!haveNodata || read.nrows < 1 || read.ncols < 1) return failArc();
  // The far edges are derived: west 100 with 20 columns of size 30 gives east 700.
  read.east = read.west + read.ncols * read.cellSize;
  read.north = read.south + read.nrows * read.cellSize;
  header = read;
  return true;
}

bool giiReadGRASSHeader(std::FILE* file, asciigridheader& header) {
  asciigridheader read;
  // The order of these pointers is the order of the lines in the file; the labels are read only to
  // step over them.
  double* reals[] = {&read.north, &read.south, &read.east, &read.west};
  int* counts[] = {&read.nrows, &read.ncols};
  std::string line, label;
  for (double* value : reals)
    if (!ioReadLine(line, file) || !ioReadToken(line, label) || !ioReadDouble(line, *value)) return failGrass();
  for (int* value : counts)
    if (!ioReadLine(line, file) || !ioReadToken(line, label) || !ioReadInt(line, *value)) return failGrass();
  if (read.nrows < 1 || read.ncols < 1) return failGrass();
  // The width alone sets the cell size: east 1000, west 400 and 20 columns give 30.
  read.cellSize = std::fabs(read.east - read.west) / read.ncols;
  header = read;
  return true;
}

bool giiReadArray(std::FILE* file, int rows, int cols, double inactive, std::vector<float>& values,
                  std::vector<unsigned char>& activity) {
  if (rows < 1 || cols < 1) return false;
  const long available = remainingBytes(file);
  // Widened before multiplying, since 50000 by 50000 cells would overflow an int. Each value needs
  // at least one character, so a count above the remaining bytes is refused before memory is
  // allocated for it.
  const long long count = static_cast<long long>(rows) * cols;
  if (available < 0 || count > available) return false;
  std::string text(static_cast<std::size_t>(available), '\0');
  // A text-mode stream can deliver fewer characters than its byte count, so the buffer is cut to
  // what was read.
  text.resize(std::fread(text.data(), 1, text.size(), file));

  std::vector<float> read(static_cast<std::size_t>(count));
  const char* at = text.data();
  const char* const end = at + text.size();
  bool anyNonZero = false;
  for (float& value : read) {
    while (at < end && isSeparator(*at)) ++at;
    // from_chars does not accept a leading plus sign.
    if (at < end && *at == '+') ++at;
    const auto [next, error] = std::from_chars(at, end, value);
    // A value out of float range fails like a missing one. Text after the last needed value is not
    // looked at.
    if (error != std::errc() || next == at) return false;
    at = next;
    anyNonZero = anyNonZero || value != 0.0f;
  }
  activity.clear();
  if (anyNonZero) {
    activity.resize(read.size());
    // A nodata value of -9999 is exact in float and matches; 0.1 is not, so its widened float
    // differs and the cell stays active.
    for (std::size_t i = 0; i < read.size(); ++i) activity[i] = static_cast<double>(read[i]) == inactive ? 0 : 1;
  }
  values = std::move(read);
  return true;
}

// The nodata line goes last because giiReadArcHeader stops there. East and north are not written,
// as the reader derives them.
bool giiWriteArcHeader(std::FILE* file, const asciigridheader& header) {
  return std::fprintf(file, "ncols         %d\nnrows         %d\nxllcorner     %lf\nyllcorner     %lf\n",
                      header.ncols, header.nrows, header.west, header.south) > 0 &&
         std::fprintf(file, "cellsize      %lf\nNODATA_value  %lf\n", header.cellSize, header.nodata) > 0;
}

// The line order must match giiReadGRASSHeader, which goes by position.
bool giiWriteGRASSHeader(std::FILE* file, const asciigridheader& header) {
  return std::fprintf(file, "north:         %lf\nsouth:         %lf\neast:          %lf\nwest:          %lf\n",
                      header.north, header.south, header.east, header.west) > 0 &&
         std::fprintf(file, "rows:          %d\ncols:          %d\n", header.nrows, header.ncols) > 0;
}
