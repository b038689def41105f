/*
 * Translates between the words on ADH cards and the codes and type numbers used in memory. Two
 * constant tables drive everything: one links keywords to codes, the other gives each condition
 * type its keyword pair, set kind and needed series. Reading turns words into codes and a pair of
 * codes into a type; writing goes the other way through adiGetCardPair.
 */
#include "models/adh/AdhCards.h"

#include <array>

#include "base/io/TokenReader.h"
#include "base/text/LowerCase.h"

namespace {

struct keywordname {
  const char* text;
  int code;
};

// The texts must be in upper case, since adiGetCardKeyword raises the token before comparing.
constexpr keywordname kKeywords[] = {
    {"NDS", AD_KEY_NDS},       {"FCS", AD_KEY_FCS},       {"EGS", AD_KEY_EGS},     {"BNS", AD_KEY_BNS},
    {"GNS", AD_KEY_GNS},       {"XY1", AD_KEY_XY1},       {"BEGTS", AD_KEY_BEGTS}, {"DB", AD_KEY_DB},
    {"NB", AD_KEY_NB},         {"OB", AD_KEY_OB},         {"OP", AD_KEY_OP},       {"VEL", AD_KEY_VEL},
    {"PRS", AD_KEY_PRS},       {"TRN", AD_KEY_TRN},       {"EXT", AD_KEY_EXT},     {"MVS", AD_KEY_MVS},
    {"FRS", AD_KEY_FRS},       {"FLW", AD_KEY_FLW},       {"OHD", AD_KEY_OHD},     {"OTW", AD_KEY_OTW},
    {"NS", AD_KEY_NS},         {"GW", AD_KEY_GW},         {"ADHSUP", AD_KEY_ADHSUP}, {"ADHGEO", AD_KEY_ADHGEO},
    {"ADHBC", AD_KEY_ADHBC},   {"NSET", AD_KEY_NSET},     {"FSET", AD_KEY_FSET},   {"ESET", AD_KEY_ESET},
};

// Series flags left out of a table entry stay false: {true} asks for the first series only, {} for
// none.
struct bctype {
  int family;
  int keyword;
  adhsetkind kind;
  adhrequiredseries series;
};

// Indexed by the type, 0 to 15.
constexpr std::array<bctype, 16> kTypes{{
    {AD_KEY_DB, AD_KEY_VEL, AD_NODE_SET, {true, true, true}},
    {AD_KEY_DB, AD_KEY_PRS, AD_NODE_SET, {true}},
    {AD_KEY_DB, AD_KEY_TRN, AD_NODE_SET, {true}},
    {AD_KEY_DB, AD_KEY_EXT, AD_NODE_SET, {}},
    {AD_KEY_DB, AD_KEY_MVS, AD_NODE_SET, {true}},
    {AD_KEY_DB, AD_KEY_FRS, AD_NODE_SET, {true}},
    {AD_KEY_NB, AD_KEY_PRS, AD_FACE_SET, {true}},
    {AD_KEY_NB, AD_KEY_VEL, AD_FACE_SET, {true}},
    {AD_KEY_NB, AD_KEY_TRN, AD_FACE_SET, {true}},
    {AD_KEY_OB, AD_KEY_TRN, AD_FACE_SET, {}},
    {AD_KEY_OB, AD_KEY_EXT, AD_FACE_SET, {}},
    {AD_KEY_OB, AD_KEY_VEL, AD_FACE_SET, {}},
    {AD_KEY_DB, AD_KEY_FLW, AD_NODE_SET, {true}},
    {AD_KEY_DB, AD_KEY_OHD, AD_NODE_SET, {true}},
    {AD_KEY_NB, AD_KEY_FLW, AD_FACE_SET, {true}},
    {AD_KEY_NB, AD_KEY_OTW, AD_EDGE_SET, {true}},
}};

const char* keywordText(int code) {
  for (const keywordname& k : kKeywords)
    if (k.code == code) return k.text;
  return "";
}

// A type outside 0 to 15 gets the entry of type 0, so the table is never indexed out of range.
const bctype& typeEntry(int type) { return kTypes[type >= 0 && type < 16 ? type : 0]; }

}  // namespace

int adiGetCardKeyword(std::string& line) {
  // Works on a copy and stores it back only on a match, which is how an unknown word leaves the
  // line untouched.
  std::string rest = line, token;
  if (!ioReadToken(rest, token)) return AD_KEY_NONE;
  token = utUpperCase(token);
  for (const keywordname& k : kKeywords)
    if (token == k.text) {
      line = rest;
      return k.code;
    }
  return AD_KEY_NONE;
}

bool adiGetBCType(int family, int typeKeyword, int& type) {
  // Both codes have to match, because a type keyword alone is ambiguous: VEL is type 0 under DB, 7
  // under NB and 11 under OB. On failure type keeps its old value.
  for (int t = 0; t < static_cast<int>(kTypes.size()); ++t)
    if (kTypes[t].family == family && kTypes[t].keyword == typeKeyword) {
      type = t;
      return true;
    }
  return false;
}

adhsetkind adiGetSetKind(int type) { return typeEntry(type).kind; }
adhrequiredseries adiGetRequiredSeries(int type) { return typeEntry(type).series; }

std::string adiGetCardPair(int type) {
  // Type 9, for example, gives "OB TRN".
  const bctype& t = typeEntry(type);
  return std::string(keywordText(t.family)) + " " + keywordText(t.keyword);
}
