#pragma once
// The card keywords of the ADH super file and boundary-condition file, and the table of the
// boundary-condition types: set kind, card pair and the series each needs.
#include <string>

enum adhkeyword : int {
  AD_KEY_NONE = 0,
  AD_KEY_NDS, AD_KEY_FCS, AD_KEY_EGS, AD_KEY_BNS, AD_KEY_GNS, AD_KEY_XY1, AD_KEY_BEGTS,
  AD_KEY_DB, AD_KEY_NB, AD_KEY_OB, AD_KEY_OP,
  AD_KEY_VEL, AD_KEY_PRS, AD_KEY_TRN, AD_KEY_EXT, AD_KEY_MVS, AD_KEY_FRS, AD_KEY_FLW, AD_KEY_OHD, AD_KEY_OTW,
  AD_KEY_NS, AD_KEY_GW,
  AD_KEY_ADHSUP, AD_KEY_ADHGEO, AD_KEY_ADHBC, AD_KEY_NSET, AD_KEY_FSET, AD_KEY_ESET,
};

// Takes the first token off the line and returns its keyword, compared in upper case; a token that
// is no keyword (or none) puts the line back as it was and returns AD_KEY_NONE.
int adiGetCardKeyword(std::string& line);

enum adhsetkind { AD_NODE_SET, AD_FACE_SET, AD_EDGE_SET };

// The type of a family (DB, NB, OB) and type keyword; false for a pair that names none.
bool adiGetBCType(int family, int typeKeyword, int& type);
adhsetkind adiGetSetKind(int type);
// Which of series1, series2 and series3 the type needs.
struct adhrequiredseries {
  bool t1 = false, t2 = false, t3 = false;
};
adhrequiredseries adiGetRequiredSeries(int type);
// The card's two keywords, e.g. "NB OTW".
std::string adiGetCardPair(int type);
