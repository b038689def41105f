/*
 * Maps the first word of a line to an integer card type through one lookup table. mfiGetCardType
 * splits off the word and passes it to mfiCardTypeOfWord, which upper-cases it and searches the
 * table; the caller's line is shortened only when the word is a card.
 */
#include "models/modflow/import/CardTypes.h"

#include <cctype>
#include <map>

#include "base/io/TokenReader.h"

namespace {

// Built on the first call and shared afterwards. Keys must be upper case, since the lookup
// upper-cases the word first. 26 is left out of the numbering because it is MF_CARD_NONE.
// Spellings are not simple prefixes: "BCF" and "BCF3" give 4, but "BCF1" gives 2.
const std::map<std::string, int>& cardTable() {
  static const std::map<std::string, int> table = {
      {"BAS1", 0},        {"BAS", 0},          {"OUT1", 1},       {"OC", 1},          {"BCF1", 2},
      {"BCF2", 3},        {"BCF3", 4},         {"BCF", 4},        {"PCG2", 5},        {"PCG", 5},
      {"SIP1", 6},        {"SIP", 6},          {"SOR1", 7},       {"SOR", 7},         {"RIV1", 8},
      {"RIV", 8},         {"STR1", 9},         {"STR", 9},        {"DRN1", 10},       {"DRN", 10},
      {"WEL1", 11},       {"WEL", 11},         {"GHB1", 12},      {"GHB", 12},        {"CHD1", 13},
      {"CHD", 13},        {"HFB1", 14},        {"HFB", 14},       {"EVT1", 15},       {"EVT", 15},
      {"RCH1", 16},       {"RCH", 16},         {"IJK", 17},       {"ORIG", 18},       {"LAYER", 19},
      {"ROTZ", 20},       {"DRAW", 21},        {"HEAD", 22},      {"LIST", 23},       {"CCF", 24},
      {"MT3D", 25},       {"MODSUP", 27},      {"DMAT", 28},      {"MAT", 29},        {"MPSC", 30},
      {"MTRN", 31},       {"MHC", 32},         {"MBE", 33},       {"MLK", 34},        {"MSSC", 35},
      {"MTE", 36},        {"MWDF", 37},        {"LAY", 38},       {"REFTIME", 39},    {"UNITS", 40},
      {"USESHEAD", 41},   {"USESARRAYS", 42},  {"NODRY", 43},     {"NOCONVSTP", 44},  {"HDRYBOT", 45},
      {"NAME", 46},       {"INVMOD", 47},      {"RUNMETHOD", 48}, {"STO", 49},        {"PARTTRACK", 50},
      {"MHANI", 51},      {"MVANI", 52},       {"MLD", 53},       {"MPOR", 54},       {"MPARAM", 55},
      {"PRIORPOW", 56},   {"REGULOPT", 57},    {"USEBINARYFILES", 58}, {"AUI", 59},   {"PPFACTOR", 60},
      {"NOPTMAX", 61},    {"NPHISTP", 62},     {"MAXRELITER", 63}, {"PHIREDSTP", 64}, {"NRELPAR", 65},
      {"RELPARSTP", 66},  {"NPHINORED", 67},   {"FACPARMAX", 68}, {"IMDERCALC", 69},  {"ICOV", 70},
      {"ICOR", 71},       {"IEIG", 72},        {"COMPUTE_OBS_FLOW", 73}, {"WNW", 74}, {"GROUPWEIGHTS", 75},
      {"HFFSTANDARD", 76}};
  return table;
}

}  // namespace

int mfiCardTypeOfWord(std::string word) {
  // toupper is undefined for negative values, so bytes above 127 pass through unsigned char first.
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const auto found = cardTable().find(word);
  return found == cardTable().end() ? MF_CARD_NONE : found->second;
}

int mfiGetCardType(std::string& line) {
  // The token is taken from a copy, so that a line without a card keeps its first word.
  std::string rest = line, word;
  if (!ioReadToken(rest, word)) return MF_CARD_NONE;
  const int type = mfiCardTypeOfWord(word);
  // "bas1 5 a.bas" returns 0 and leaves the 5 and the file name for the caller to read.
  if (type != MF_CARD_NONE) line = rest;
  return type;
}
