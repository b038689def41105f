/*
 * Maps the keyword at the front of a map file line to its card token through one fixed table. The
 * reader function takes the word off the line, lowers its case and looks it up, so the caller can
 * switch on the number and go on reading fields from what is left of the line. The original text
 * is kept until the lookup succeeds, because an unknown word must stay available to the caller.
 */
#include "io/datafiles/map/MapCardTokens.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <unordered_map>

#include "base/io/TokenReader.h"

namespace {

// Every keyword a map file of either generation may hold; cards of the older generation that the
// readers do not act on still have their tokens, so they are skipped as known cards.
const std::unordered_map<std::string_view, int>& keywords() {
  // Built on the first call and kept for the life of the program. The keys are views of string
  // literals, which live as long, so nothing dangles. Keys must be in lower case, or a lowered
  // token would never match them. The numbers are literals and must agree with the MapCard enum by
  // hand. 162 has no keyword because it is MC_NONE, and two spellings may share a token, as
  // "mtype" and "parset" share 66.
  static const std::unordered_map<std::string_view, int> table = {
      {"version", 0},       {"point", 1},         {"node", 2},          {"arc", 3},          {"arcgroup", 4},
      {"polygon", 5},       {"arcvertices", 6},   {"nodes", 7},         {"arcs", 8},         {"harcs", 9},
      {"xy", 10},           {"end", 11},          {"id", 12},           {"matid", 13},       {"solidlinks", 14},
      {"specflux", 15},     {"conc", 16},         {"name", 17},         {"spechead", 18},    {"specconc", 19},
      {"genhead", 20},      {"drain", 21},        {"river", 22},        {"stream", 23},      {"barrier", 24},
      {"spechhead", 25},    {"spechconc", 26},    {"speccconc", 27},    {"genhhead", 28},    {"genhconc", 29},
      {"genhcond", 30},     {"draincond", 32},    {"drainelev", 33},    {"flux", 34},        {"head", 35},
      {"zones", 36},        {"riverstage", 37},   {"riverconc", 38},    {"rivercond", 39},   {"riverelev", 40},
      {"wellflux", 41},     {"wellconc", 42},     {"wellelevs", 43},    {"wellmulti", 44},   {"strstage", 45},
      {"strflow", 46},      {"strcond", 47},      {"strwidth", 48},     {"strsin", 49},      {"strrough", 51},
      {"strdiv", 52},       {"strtop", 53},       {"strbot", 54},       {"strconc", 55},     {"hfb", 56},
      {"ccx", 57},          {"cbx", 58},          {"ccy", 59},          {"cby", 60},         {"xy1", 61},
      {"begts", 62},        {"observation", 63},  {"object", 64},       {"interp", 65},      {"mtype", 66},
      {"parset", 66},       {"meastype", 67},     {"amtype", 68},       {"apset", 68},       {"showtargets", 69},
      {"obts", 70},         {"obs", 71},          {"obspt", 72},        {"obsname", 73},     {"obscolor", 74},
      {"wellscreen", 75},   {"obslayer", 76},     {"obsflux", 77},      {"useforpest", 78},  {"fluxbegt", 79},
      {"fluxendt", 80},     {"rchrate", 81},      {"rchconc", 82},      {"etrate", 83},      {"etelev", 84},
      {"etextinct", 85},    {"etconc", 86},       {"mhtp", 87},         {"mhk", 88},         {"mvk", 89},
      {"mhani", 90},        {"mvani", 91},        {"mss", 92},          {"msy", 93},         {"mte", 94},
      {"mbe", 95},          {"mtrn", 96},         {"mhc", 97},          {"mlk", 98},         {"mpsc", 99},
      {"mssc", 100},        {"mwdf", 101},        {"mapor", 102},       {"mld", 103},        {"mthk", 104},
      {"mzc", 105},         {"mrx", 107},         {"mbd", 108},         {"mipor", 109},      {"ms3dsub", 110},
      {"msc", 111},         {"mic", 112},         {"msp1", 113},        {"msp2", 114},       {"mrd", 115},
      {"mrs", 116},         {"begcov", 117},      {"actcov", 118},      {"hidden", 119},     {"covname", 120},
      {"covelev", 121},     {"covatts", 122},     {"endcov", 123},      {"belayers", 124},   {"fluxopts", 125},
      {"fcovid", 126},      {"fcovguid", 127},    {"tranmod", 128},     {"mt3dspecies", 130}, {"spc", 131},
      {"reacttype", 132},   {"rt3drxnparam", 133}, {"rxnparam", 134},   {"oval", 135},       {"rect", 136},
      {"c1", 137},          {"c2", 138},          {"c3", 139},          {"c4", 140},         {"thick", 141},
      {"style", 142},       {"linecol", 143},     {"fillcol", 144},     {"fillpat", 145},    {"theta", 146},
      {"alpha", 147},       {"line", 148},        {"pt", 149},          {"verts", 150},      {"arrhed", 151},
      {"hedwid", 152},      {"hedlen", 153},      {"text", 154},        {"string", 155},     {"local", 156},
      {"color", 157},       {"fill", 158},        {"unixfont", 159},    {"pcfont", 160},     {"gridframe", 161},
      {"s3dspec", 163},     {"s3dmcol", 164},     {"s3dprod", 165},     {"napl", 166},       {"truelayer", 167},
      {"flowpackage", 168}, {"massload", 169},    {"mlsconc", 170},     {"usematerial", 171}, {"materialid", 172},
      {"spave", 173},       {"nomesh", 174},      {"patch", 175},       {"adaptess", 176},   {"pave", 177},
      {"adaptdens", 178},   {"distnode", 179},    {"nodetype", 180},    {"arcbias", 181},    {"refine", 183},
      {"begaem", 184},      {"mapattfile", 185},
  };
  // A reference, not a copy: the lookup calls this twice and compares an iterator from one call
  // with end() from the other, which is valid only within the same table.
  return table;
}

}  // namespace

int feiReadMapCardToken(std::string& line) {
  // Taken before the token is read, since reading removes it from the line.
  const std::string copy = line;
  std::string token;
  if (!ioReadToken(line, token) || token.empty()) return MC_NONE;
  // The unsigned char parameter matters: tolower is undefined for a negative char, which a
  // non-ASCII byte can be.
  std::transform(token.begin(), token.end(), token.begin(), [](unsigned char c) { return std::tolower(c); });
  const auto found = keywords().find(token);
  // "BEGCOV" is found as "begcov" and gives 117. A result of 0 is a real card, "version", so
  // callers must compare with MC_NONE rather than test for zero.
  if (found != keywords().end()) return found->second;
  // Restores the keyword with its own letter case, as only the token was lowered.
  line = copy;
  return MC_NONE;
}
