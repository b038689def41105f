/*
 * Tells a file's kind by looking up its lower-cased first token in one table and, only when that
 * finds nothing, its extension in a second. A name file recognised by extension is then scanned
 * from the start, because a BTN line in it changes the kind.
 */
#include "io/project/kinds/FileKinds.h"

#include <cstdio>
#include <utility>

#include "base/Messages.h"
#include "base/text/LowerCase.h"
#include "base/io/FileNames.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"

namespace {

using KindWord = std::pair<const char*, int>;

// Compared in this order; the first match wins.
constexpr KindWord kFirstTokens[] = {
    {"project", 2},  {"super", 4},     {"tin", 5},         {"bhole", 6},      {"solid", 7},
    {"xsect", 8},    {"mesh2d", 9},    {"plv2dm", 9},      {"grid2d", 10},    {"mesh3d", 11},
    {"plv3dm", 11},  {"grid3d", 12},   {"scat2d", 13},     {"scat3d", 14},    {"mat", 17},
    {"map", 15},     {"dataset", 20},  {"[version]", 21},  {"[create", 21},   {"image", 22},
    {"modsup", 26},  {"mf2ksup", 26},  {"mt3dsup", 29},    {"rt3dsup", 30},   {"seam3dsup", 31},
    {"@[modpath", 32}, {";;kvxnuft", 33}, {"utchem", 34},  {"3dfemwbc", 36},  {"femsup", 36},
    {"3dfemgeo", 36}, {"washsup", 37}, {"adhsup", 40},     {"seepsuper", 38}, {"seepsup", 38},
    {"scalar", 62},  {"vector", 63},   {"art3d", 39},      {"bas", 28},
};

// Entries must be lower case: lookUp compares whole words exactly against a lower-cased one, so an
// entry with a capital would never match. Several extensions may share a kind, as "tif" and "tiff"
// both give 43.
constexpr KindWord kExtensions[] = {
    {"ini", 21},  {"int", 52},  {"mfn", 27},  {"nam", 27},  {"bas", 28},  {"sfx", 57},  {"scn", 58},
    {"shp", 47},  {"asc", 49},  {"ggd", 50},  {"grd", 51},  {"gsd", 59},  {"sp2", 73},  {"sp3", 74},
    {"tob", 75},  {"tof", 76},  {"wdf", 77},  {"wpf", 78},  {"dxf", 54},  {"dwg", 53},  {"tif", 43},
    {"tiff", 43}, {"jpg", 42},  {"jpeg", 42}, {"png", 44},  {"sid", 45},  {"dem", 48},  {"ddf", 48},
    {"hdr", 48},  {"upp", 55},  {"upl", 56},  {"ptk", 60},  {"pth", 66},  {"ept", 67},  {"ts", 68},
    {"dat", 18},  {"con", 72},  {"dss", 23},  {"hed", 69},  {"drw", 70},  {"ccf", 71},  {"art", 39},
    {"ads", 40},  {"utc", 35},  {"txt", 41},  {"csv", 41},  {"tab", 41},  {"plt", 25},  {"rsp", 32},
    {"kvj", 2},   {"kvm", 3},   {"h5", 61},   {"hdf5", 61}, {"bgr", 2},   {"dt0", 48},  {"dt1", 48},
    {"dt2", 48},  {"s2d", 38},  {"wss", 37},  {"mtn", 79},  {"flt", 48},
};

constexpr int kNameFileKind = 27;

template <std::size_t N>
int lookUp(const KindWord (&table)[N], const std::string& word) {
  for (const KindWord& entry : table)
    if (word == entry.first) return entry.second;
  return FK_UNKNOWN;
}

// The lower-cased first token of the file's first line; empty when there is none.
std::string firstToken(std::FILE* file) {
  // An empty file leaves the token empty, which matches no entry of kFirstTokens, so the extension
  // decides.
  std::string line, token;
  if (ioReadLine(line, file)) ioReadToken(line, token);
  return utLowerCase(token);
}

// Whether a line of the name file gives a BTN file: the transport simulator's, not MODFLOW's.
bool namesBasicTransportFile(std::FILE* file) {
  std::string line, token;
  while (ioReadLine(line, file))
    if (ioReadToken(line, token) && utLowerCase(token) == "btn") return true;
  return false;
}

}  // namespace

int daGetFileKindFromExtension(const std::string& extension) { return lookUp(kExtensions, utLowerCase(extension)); }

int daGetFileKind(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    utMessage(MSG_ERROR, "Could not open " + path);
    return FK_CANNOT_OPEN;
  }
  const std::string token = firstToken(file);
  // Content outranks the name: a ".dat" file that begins with "SCAT2D" is kind 13, not the 18 of
  // its extension.
  if (const int kind = lookUp(kFirstTokens, token); kind != FK_UNKNOWN) {
    std::fclose(file);
    return kind;
  }
  std::string extension = path;
  ioGetExtension(extension);
  int kind = daGetFileKindFromExtension(extension);
  if (kind == kNameFileKind) {
    // firstToken has already consumed the first line, so without the rewind a BTN entry there
    // would be missed. A ".nam" file with such a line goes from 27 to 79, while ".mtn" gets 79
    // straight from the table, without this scan.
    std::rewind(file);
    if (namesBasicTransportFile(file)) kind = FK_MT3DMS_NAME_FILE;
  }
  std::fclose(file);
  return kind;
}
