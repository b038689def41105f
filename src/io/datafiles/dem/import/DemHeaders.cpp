/*
 * Turns the headers of USGS, DTED, Arc, GRIDFLOAT, GRASS and BIL elevation files into the
 * position, counts and spacing of a demrec. USGS and DTED headers are cut out of fixed character
 * positions, while the text formats go line by line through keyword, which splits off the key and
 * leaves the value for readValue. Arc and GRIDFLOAT share ArcKeys, which gathers the values first
 * and works out the posts in Finish, once the cell size is known. For Arc, GRIDFLOAT and GRASS the
 * extents end on the outermost posts, not on the cell edges.
 */
#include "io/datafiles/dem/import/DemHeaders.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/LowerCase.h"
#include "gis/coords/ConvertPoint.h"
#include "io/datafiles/FileSideHelpers.h"
#include "io/datafiles/dem/import/DemFiles.h"

namespace {

// Codes of two separate lists that share the value 5: this one goes to the projection call as the
// ellipsoid of both sides, kUtm as the target system.
constexpr int kClarke1866 = 5;
constexpr int kUtm = 5;

// A real field of a Fortran writer: "D" exponents allowed; 0 when it holds no number.
double fortranReal(std::string field) {
  // The field is a copy, so its letters can be changed in place. Without this step "0.25D+02"
  // would be scanned only up to the D and give 0.25 instead of 25.
  daFixExponentLetters(field, field.size());
  double value = 0.0;
  std::sscanf(field.c_str(), "%le", &value);
  return value;
}

int fieldInt(const std::string& field) {
  // Stays 0 for a blank or missing field, which is what a truncated record yields.
  int value = 0;
  std::sscanf(field.c_str(), "%d", &value);
  return value;
}

// Characters first..first+length-1 (counted from 1) of record A; short when the file is.
std::string field(const std::string& record, std::size_t first, std::size_t length) {
  // The start is tested first because substr throws when it lies beyond the end; a length that
  // runs past the end is merely cut.
  return first - 1 < record.size() ? record.substr(first - 1, length) : std::string();
}

// The first token of a line (blank, tab, CR, LF delimit), lower-cased, and the rest behind it.
std::string keyword(std::string& line) {
  const std::size_t start = line.find_first_not_of(" \t\r\n");
  if (start == std::string::npos) {
    line.clear();
    return {};
  }
  // A token that ends the line gives npos, which min turns into the line's length. Of "NCOLS 120"
  // the key returned is "ncols" and " 120" stays in line for readValue.
  const std::size_t end = std::min(line.find_first_of(" \t\r\n", start), line.size());
  std::string key = utLowerCase(line.substr(start, end - start));
  line.erase(0, end);
  return key;
}

// The reader is chosen at compile time from the field's type; the other branch is dropped, so it
// need not accept a reference of the wrong type.
template <typename T>
void readValue(std::string& rest, T& value) {
  if constexpr (std::is_same_v<T, double>) {
    ioReadDouble(rest, value);
  } else {
    ioReadInt(rest, value);
  }
}

// The common keys of Arc grids and GRIDFLOAT headers.
struct ArcKeys {
  // Remembered rather than applied at once: the half cell can be added only when cellsize has been
  // read, which may be on a later line.
  bool xCorner = false, yCorner = false;
  // An unknown key returns false and leaves dem untouched. The caller decides what that means: the
  // Arc reader stops with an error, the GRIDFLOAT reader goes on.
  bool Take(const std::string& key, std::string& rest, demrec& dem) {
    if (key == "ncols") {
      readValue(rest, dem.ncols);
    } else if (key == "nrows") {
      readValue(rest, dem.nrows);
    } else if (key == "xllcorner" || key == "xllcenter") {
      readValue(rest, dem.xmin);
      xCorner = key == "xllcorner";
    } else if (key == "yllcorner" || key == "yllcenter") {
      readValue(rest, dem.ymin);
      yCorner = key == "yllcorner";
    } else if (key == "cellsize") {
      readValue(rest, dem.cellDx);
      dem.cellDy = dem.cellDx;
    } else if (key == "nodata_value") {
      readValue(rest, dem.noData);
    } else {
      return false;
    }
    return true;
  }
  // Corner origins move to the first post; the far posts from the counts.
  void Finish(demrec& dem) const {
    // With xllcorner 100, cellsize 10 and 3 columns, xmin becomes 105 and xmax 2 * 10 + 105 = 125.
    // The origin must move before the far posts are computed from it, and a second call would move
    // it again.
    if (xCorner) dem.xmin += dem.cellDx / 2.0;
    if (yCorner) dem.ymin += dem.cellDx / 2.0;
    dem.xmax = (dem.ncols - 1) * dem.cellDx + dem.xmin;
    dem.ymax = (dem.nrows - 1) * dem.cellDx + dem.ymin;
  }
};

// Degrees of a DDMMSS (or DDDMMSS) text with its hemisphere letter at position digits.
double dms(const std::string& text, int degreeDigits) {
  auto part = [&](std::size_t at, std::size_t n) {
    return at < text.size() ? std::atof(text.substr(at, n).c_str()) : 0.0;
  };
  const std::size_t d = static_cast<std::size_t>(degreeDigits);
  // "1203000W" with 3 degree digits gives 120 + 30/60 + 0/3600 = 120.5. The letter is not looked
  // at, so the caller sets the sign; parts beyond the end of the text count as 0.
  return part(0, d) + part(d, 2) / 60.0 + part(d + 2, 2) / 3600.0;
}

}  // namespace

bool dmiReadUSGSHeader(const std::string& path, demrec& dem) {
  DemFile file = dmiOpenFile(path);
  if (!file) {
    utMessage(MSG_WARNING, "Error opening " + path);
    return false;
  }
  dem.path = path;
  std::string record(888, '\0');
  // Cut to the bytes actually read, so that field returns short or empty text for a truncated file
  // instead of NUL padding.
  record.resize(std::fread(record.data(), 1, record.size(), file.get()));
  dem.title = field(record, 1, 40);
  dem.groundSystem = fieldInt(field(record, 157, 6));
  dem.zone = fieldInt(field(record, 163, 6));
  dem.groundUnits = fieldInt(field(record, 529, 6));
  dem.elevationUnits = fieldInt(field(record, 535, 6));
  double xs[4], ys[4];
  // Each corner takes 48 characters, x and then y, 24 each: corner 1 has its x at 595 and its y at
  // 619.
  for (int c = 0; c < 4; ++c) {
    xs[c] = fortranReal(field(record, 547 + 48 * c, 24));
    ys[c] = fortranReal(field(record, 571 + 48 * c, 24));
  }
  // The four corners need not form an upright rectangle, so the extents are the box around them,
  // whatever order the corners come in.
  dem.xmin = *std::min_element(xs, xs + 4), dem.xmax = *std::max_element(xs, xs + 4);
  dem.ymin = *std::min_element(ys, ys + 4), dem.ymax = *std::max_element(ys, ys + 4);
  dem.cellDx = fortranReal(field(record, 817, 12));
  dem.cellDy = fortranReal(field(record, 829, 12));
  dem.cellDz = fortranReal(field(record, 841, 12));
  dem.profileCount = fieldInt(field(record, 859, 6));
  int first[4] = {0, 0, 0, 0};
  // Looks at what follows the first 864 characters. When it starts with 1 1 and a third number,
  // the first profile already begins there and longHeader is 0; otherwise, also when the file ends
  // here, it is 1.
  const int read = std::sscanf(field(record, 865, 24).c_str(), "%d%d%d%d", &first[0], &first[1], &first[2], &first[3]);
  dem.longHeader = read >= 3 && first[0] == 1 && first[1] == 1 ? 0 : 1;
  return true;
}

bool dmiDTEDCornerToUTM(const std::string& longitude, const std::string& latitude, double& x, double& y, int& zone) {
  double lat = dms(latitude, 2);
  // The hemisphere letter stands right behind the digits. Without a letter the latitude counts as
  // north and the longitude as west, since only an E keeps the longitude positive.
  if (latitude.size() > 6 && (latitude[6] == 'S' || latitude[6] == 's')) lat = -lat;
  double lon = dms(longitude, 3);
  if (!(longitude.size() > 7 && (longitude[7] == 'E' || longitude[7] == 'e'))) lon = -lon;
  return csProjectGeographicPointNorth(lat, lon, x, y, &zone, CS_GEOGRAPHIC, kUtm, kClarke1866, kClarke1866);
}

bool dmiReadDTEDHeader(const std::string& path, demrec& dem, dtedfilerec& file, DtedHeader& header, char& dtedLevel) {
  file.file.reset(std::fopen(path.c_str(), "rb"), DemFileCloser());
  if (!file.file) {
    file.file.reset();
    utMessage(MSG_INFO, "Cannot open DTED file.");
    return false;
  }
  if (std::fseek(file.file.get(), 0, SEEK_SET) != 0 ||
      std::fread(header.data(), 1, header.size(), file.file.get()) != header.size()) {
    file.file.reset();
    utMessage(MSG_ERROR, std::string("Error reading the DTED file. Header information not ") +
                             "read! (Check read permissions on current device)");
    return false;
  }
  // Positions count from 0 here, unlike those of field, which count from 1.
  const auto text = [&](std::size_t at, std::size_t n) { return std::string(header.begin() + at, header.begin() + at + n); };
  dem.nrows = fieldInt(text(361, 4));
  dem.ncols = fieldInt(text(365, 4));
  file.recordCount = dem.ncols;
  const char level = static_cast<char>(header[143]);
  // The first file fixes the level for the whole import, because the level decides the record
  // length; a later file of another level is refused.
  if (dtedLevel == 0) {
    dtedLevel = level;
  } else if (level != dtedLevel) {
    file.file.reset();
    utMessage(MSG_ERROR, "DTEDs are not the same format!");
    return false;
  }
  file.recordLength = level == '1' ? 2414 : 254;
  // Counts beyond what the file holds (its last record may be short) are a damaged header.
  std::fseek(file.file.get(), 0, SEEK_END);
  const long size = std::ftell(file.file.get());
  // Rounded up so that a short last record counts: 500 bytes behind the header with records of 254
  // give (500 + 253) / 254 = 2.
  const long records = (size - kDtedHeaderSize + file.recordLength - 1) / file.recordLength;
  // Rows are limited by what one record can hold at two bytes a value after 8 bytes: (254 - 8) / 2
  // = 123, or 1203 for the long records. This keeps later reads by these counts within the record
  // buffer.
  if (dem.ncols <= 0 || dem.nrows <= 0 || dem.ncols > records || dem.nrows > (file.recordLength - 8) / 2) {
    file.file.reset();
    utMessage(MSG_ERROR, "The DTED header does not match the size of the file.");
    return false;
  }
  file.record.assign(static_cast<std::size_t>(std::max(file.recordLength, 2414)), 0);
  file.dataOffset = kDtedHeaderSize;
  // The -1 asks the first call to fill in the zone; the second call is handed that zone, so both
  // corners are measured in the same one and their differences make sense.
  int zone = -1;
  dmiDTEDCornerToUTM(text(306, 8), text(299, 7), dem.xmin, dem.ymax, zone);
  dmiDTEDCornerToUTM(text(336, 8), text(329, 7), dem.xmax, dem.ymin, zone);
  dem.zone = zone;
  dem.cellDx = dem.ncols > 0 ? std::fabs(dem.xmin - dem.xmax) / dem.ncols : 0.0;
  dem.cellDy = dem.nrows > 0 ? std::fabs(dem.ymax - dem.ymin) / dem.nrows : 0.0;
  return true;
}

int dmiReadARCHeader(std::FILE* file, demrec& dem) {
  ArcKeys keys;
  std::string line;
  while (ioReadLine(line, file)) {
    const std::string key = keyword(line);
    if (key == "byteorder") continue;
    // A blank line has an empty key and ends the reading here as well.
    if (!keys.Take(key, line, dem)) {
      utMessage(MSG_ERROR, "Error Reading Arc ASCII Grid file");
      return 1;
    }
    if (key == "nodata_value") {
      // Only the NODATA_value line completes the header. A file that ends before it returns 1 with
      // the corner origin unmoved and the far posts not set.
      keys.Finish(dem);
      return 0;
    }
  }
  return 1;
}

int dmiReadGridfloatHeader(std::FILE* file, demrec& dem) {
  ArcKeys keys;
  // The BIL keys of an EHdr header: the centre of the upper left cell and the two cell sizes.
  bool bilKeys = false;
  double upperLeftX = 0.0, upperLeftY = 0.0, xdim = 0.0, ydim = 0.0;
  std::string line, order;
  while (ioReadLine(line, file)) {
    const std::string key = keyword(line);
    if (key == "byteorder") {
      order.clear();
      ioReadToken(line, order);
      order = utLowerCase(order);
      // Anything but the two little-endian spellings counts as 1, the opposite default to
      // dmiReadBILHeader.
      dem.byteOrder = order == "lsbfirst" || order == "i" ? 0 : 1;
    } else if (key == "ulxmap") {
      readValue(line, upperLeftX);
      bilKeys = true;
    } else if (key == "ulymap") {
      readValue(line, upperLeftY);
    } else if (key == "xdim") {
      readValue(line, xdim);
    } else if (key == "ydim") {
      readValue(line, ydim);
    } else if (key == "nodata") {
      readValue(line, dem.noData);
    } else {
      keys.Take(key, line, dem);
    }
  }
  // ulxmap alone decides which set of keys is used; the Arc values are then ignored for the
  // extents, but ncols and nrows still come through Take.
  if (!bilKeys) {
    keys.Finish(dem);
    return 0;
  }
  // The grid's posts are one spacing apart both ways, as the Arc keys' single cell size says.
  if (std::fabs(xdim - ydim) > 1e-9 * std::max(std::fabs(xdim), 1.0)) return 1;
  dem.cellDx = dem.cellDy = xdim;
  dem.xmin = upperLeftX;
  // Rows run down from the upper left centre: ulymap 500, 3 rows and ydim 10 give ymin 500 - 2 *
  // 10 = 480.
  dem.ymin = upperLeftY - (dem.nrows - 1) * ydim;
  dem.xmax = dem.xmin + (dem.ncols - 1) * xdim;
  dem.ymax = upperLeftY;
  return 0;
}

int dmiReadGRASSHeader(std::FILE* file, demrec& dem) {
  constexpr const char* kNeeded[] = {"north:", "south:", "east:", "west:", "rows:", "cols:"};
  std::vector<std::string> seen;
  const auto allSeen = [&] {
    return std::all_of(std::begin(kNeeded), std::end(kNeeded),
                       [&](const char* k) { return std::find(seen.begin(), seen.end(), k) != seen.end(); });
  };
  int result = 1;
  std::string line;
  for (;;) {
    // Tested before each read, so that nothing behind the sixth key is taken. The next line may be
    // a row of values, which the last branch would refuse as an unknown key. The keys may come in
    // any order.
    if (allSeen()) {
      result = 0;
      break;
    }
    if (!ioReadLine(line, file)) break;
    const std::string key = keyword(line);
    if (key == "north:") {
      readValue(line, dem.ymax);
    } else if (key == "south:") {
      readValue(line, dem.ymin);
    } else if (key == "east:") {
      readValue(line, dem.xmax);
    } else if (key == "west:") {
      readValue(line, dem.xmin);
    } else if (key == "rows:") {
      readValue(line, dem.nrows);
    } else if (key == "cols:") {
      readValue(line, dem.ncols);
    } else if (key == "proj:") {
      // Only a message: the loop goes on, and the key does not count towards the six needed.
      utMessage(MSG_ERROR, "Possible error Reading GRASS ASCII Grid file.  Projections are not read.");
    } else if (key == "zone:") {
      utMessage(MSG_ERROR, "Possible error Reading GRASS ASCII Grid file.  Zones are not read.");
    } else {
      utMessage(MSG_ERROR, "Error Reading GRASS ASCII Grid file");
      break;
    }
    seen.push_back(key);
  }
  if (result == 0) {
    // The edges span whole cells, so the width is divided by the count itself: west 0, east 30 and
    // 3 columns give 10. The half cell below then puts the posts at 5 and 25.
    dem.cellDx = dem.ncols > 0 ? std::fabs(dem.xmax - dem.xmin) / dem.ncols : 0.0;
    dem.cellDy = dem.cellDx;
  }
  dem.ymax -= dem.cellDy / 2.0, dem.ymin += dem.cellDy / 2.0;
  dem.xmin += dem.cellDx / 2.0, dem.xmax -= dem.cellDx / 2.0;
  return result;
}

bool dmiReadBILHeader(const std::string& path, demrec& dem) {
  DemFile file = dmiOpenFile(path);
  if (!file) return false;
  std::string line, value;
  while (ioReadLine(line, file.get())) {
    const std::string key = keyword(line);
    if (key == "byteorder") {
      value.clear();
      ioReadToken(line, value);
      // Only "m" gives 1. Other keys are skipped; position and spacing are not set here but come
      // from the world file.
      dem.byteOrder = utLowerCase(value) == "m" ? 1 : 0;
    } else if (key == "nrows") {
      readValue(line, dem.nrows);
    } else if (key == "ncols") {
      readValue(line, dem.ncols);
    } else if (key == "nbits") {
      readValue(line, dem.bitsPerValue);
    }
  }
  return true;
}
