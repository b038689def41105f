/*
 * Turns the keyword at the start of a line into a card code by searching one of two constant
 * tables. The tables number their cards separately ("tin" is 1 in a project, 2 in a super file),
 * so a super file's code must be translated through its keyword before it can select a project
 * card's reader.
 */
#include "io/project/ProjectCards.h"

#include <utility>

#include "base/io/TokenReader.h"
#include "base/text/LowerCase.h"

namespace {

using CardEntry = std::pair<const char*, int>;

// In the order of comparison.
constexpr CardEntry kProjectCards[] = {
    {"mat", 0},       {"tin", 1},          {"solid", 2},      {"xsect", 3},     {"bhole", 4},   {"mesh2d", 5},
    {"grid2d", 6},    {"scat2d", 7},       {"plv3dm", 8},     {"3dfemgeo", 8},  {"mesh3d", 8},  {"grid3d", 9},
    {"matset", 41},   {"hufset", 42},      {"scat3d", 10},    {"ptk", 46},      {"gage", 11},   {"map", 12},
    {"maph5", 50},    {"mapatt", 47},      {"data", 13},      {"image", 14},    {"img2", 15},   {"img", 16},
    {"stngs", 17},    {"modflow", 18},     {"modfsol", 19},   {"mt3d", 20},     {"rt3d", 20},   {"seam3d", 20},
    {"mt3dsol", 21},  {"rt3dsol", 22},     {"seam3dsol", 23}, {"modpath", 24},  {"seep2d", 25}, {"seepsol", 26},
    {"femwater", 27}, {"femwsol", 28},     {"washsol", 28},   {"wash123d", 48}, {"utchem", 29}, {"dxf", 32},
    {"pal", 33},      {"plot", 34},        {"plot2", 35},     {"soldata", 36},  {"art3d", 38},  {"art3dsol", 39},
    {"begtree", 40},  {"useprojname", 44}, {"version", 43},   {"plt", 45},      {"gis", 30},    {"shapefile", 31},
};

constexpr CardEntry kSuperFileCards[] = {
    {"super", 0},  {"mat", 1},    {"tin", 2},    {"solid", 3},    {"xsect", 4},  {"bhole", 5},   {"mesh2d", 6},
    {"grid2d", 7}, {"scat2d", 8}, {"plv3dm", 9}, {"3dfemgeo", 9}, {"mesh3d", 9}, {"grid3d", 10}, {"scat3d", 11},
    {"gage", 12},  {"map", 13},   {"data", 14},  {"image", 15},   {"stngs", 16},
};

// Compares whole words and case-sensitively: "matset" does not match "mat", and the keyword must
// already be lower case.
template <std::size_t N>
int codeOf(const CardEntry (&table)[N], const std::string& keyword, int unknown) {
  for (const CardEntry& entry : table)
    if (keyword == entry.first) return entry.second;
  return unknown;
}

template <std::size_t N>
int takeCard(const CardEntry (&table)[N], std::string& line, int unknown) {
  const std::string whole = line;
  std::string token;
  const int code = ioReadToken(line, token) ? codeOf(table, utLowerCase(token), unknown) : unknown;
  // Reading the token takes it off the line, so a miss restores the copy. Neither table contains
  // its own unknown code (37 and 17), which lets this test tell a miss from a match.
  if (code == unknown) line = whole;
  return code;
}

}  // namespace

int daiGetProjectCard(std::string& line) { return takeCard(kProjectCards, line, kUnknownProjectCard); }

int daiGetSuperFileCard(std::string& line) { return takeCard(kSuperFileCards, line, kUnknownSuperFileCard); }

int daiProjectCardCode(const std::string& keyword) { return codeOf(kProjectCards, keyword, kUnknownProjectCard); }

// Goes from code to keyword to project code: 2 gives "tin", then 1. Code 9 has three keywords; the
// first, "plv3dm", is taken, and all three have project code 8. Code 17 matches no entry and ends
// as 37.
int daiProjectCodeOfSuperFileCard(int superCode) {
  if (superCode <= 0) return kUnknownProjectCard;
  for (const CardEntry& entry : kSuperFileCards)
    if (entry.second == superCode) return daiProjectCardCode(entry.first);
  return kUnknownProjectCard;
}
