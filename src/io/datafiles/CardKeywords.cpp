/*
 * Turns the leading keyword of a card file line into a number that a reader can switch on. Each
 * public routine supplies its own word table and unknown index to matchCard, which does the
 * reading, comparing and restoring for all of them. The numbers have meaning only within one
 * table: "mat" is 0 among material cards, 4 for solids, 7 for cross sections and 10 for grids.
 * Readers depend on these values, so a renumbering has to be made on both sides.
 */
#include "io/datafiles/CardKeywords.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "base/io/CardBlockReader.h"
#include "base/io/TokenReader.h"

namespace {

struct CardWord {
  const char* word;  // lower case
  int index;
};

// Only the token is lowered, so a table word with a capital letter could never match. The
// two-range form of std::equal also compares lengths, so "mat" does not match "mats". The cast is
// needed because tolower is undefined for negative char values.
bool equalsIgnoringCase(const std::string& token, const char* word) {
  return std::equal(token.begin(), token.end(), word, word + std::char_traits<char>::length(word),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

int matchCard(std::string& line, std::initializer_list<CardWord> table, int unknown) {
  // ioReadToken takes the token off the line, so a copy is kept to put back when no word matches.
  // With the solid table, "VERT 12" gives 6 and leaves the rest of the line for the caller, while
  // "1.0 2.0" gives 14 and stays whole.
  const std::string before = line;
  std::string token;
  // A keyword lookup never throws, whatever mode the reader of the file has set.
  const ioThrowModeScope quiet(0);
  if (ioReadToken(line, token)) {
    for (const CardWord& entry : table)
      if (equalsIgnoringCase(token, entry.word)) return entry.index;
  }
  line = before;
  return unknown;
}

}  // namespace

int daGet2DMeshCard(std::string& line) {
  // "data" and "hidden" follow a gap: 5 to 7 are not returned by this table.
  return matchCard(line,
                   {{"e3t", 0}, {"ge3", 0}, {"e4q", 1}, {"ge4", 1}, {"e6t", 2}, {"e8q", 3}, {"nd", 4},
                    {"gn", 4}, {"data", 8}, {"hidden", 9}},
                   10);
}

// The older table compared upper-cased tokens with upper-case words; ignoring case is the same test.
int daGet3DMeshCard(std::string& line) {
  // The unknown index 8 lies between the "nd" and "data" cards, so callers must test for 8 itself
  // and not for a value above the last card.
  return matchCard(line,
                   {{"t1", 0}, {"t2", 1}, {"t3", 2}, {"e4t", 3}, {"ge4", 3}, {"e5p", 4}, {"ge5", 4},
                    {"e6w", 5}, {"ge6", 5}, {"e8h", 6}, {"ge8", 6}, {"nd", 7}, {"gn", 7}, {"data", 9},
                    {"hidden", 10}},
                   8);
}

int daGetTINCard(std::string& line) {
  // TIN_CARD_UNKNOWN is 10, below the "id" and "guid" cards at 11 and 12, so a range test would
  // take those two for unknown words.
  return matchCard(line,
                   {{"tin", TIN_CARD_TIN}, {"begt", TIN_CARD_BEGT}, {"hidden", TIN_CARD_HIDDEN},
                    {"activetin", TIN_CARD_ACTIVETIN}, {"tnam", TIN_CARD_TNAM}, {"thorid", TIN_CARD_THORID},
                    {"vert", TIN_CARD_VERT}, {"tri", TIN_CARD_TRI}, {"endt", TIN_CARD_ENDT},
                    {"mat", TIN_CARD_MAT}, {"id", TIN_CARD_ID}, {"guid", TIN_CARD_GUID}},
                   TIN_CARD_UNKNOWN);
}

int daGetGridCard(std::string& line) {
  return matchCard(line,
                   {{"grid2d", 0}, {"grid3d", 1}, {"type", 2}, {"ij", 3}, {"ijk", 3}, {"numbering", 4},
                    {"rotz", 5}, {"origin", 6}, {"dim", 7}, {"lay", 8}, {"dmat", 9}, {"mat", 10},
                    {"delev", 11}, {"active", 12}, {"hidden", 13}},
                   14);
}

int daGetSolidCard(std::string& line) {
  return matchCard(line,
                   {{"solid", 0}, {"begs", 1}, {"id", 2}, {"hidden", 3}, {"mat", 4}, {"snam", 5},
                    {"vert", 6}, {"layers", 7}, {"laytype", 8}, {"tri", 9}, {"arclinks", 10}, {"ends", 11},
                    {"topcellbias", 12}, {"mincellthick", 13}},
                   14);
}

int daGetXSectCard(std::string& line) {
  return matchCard(line,
                   {{"xsect", 0}, {"begx", 1}, {"hidden", 2}, {"solid", 3}, {"mesh", 4}, {"grid", 5},
                    {"begl", 6}, {"mat", 7}, {"vert", 8}, {"tri", 9}, {"endl", 10}, {"endx", 11}},
                   12);
}

int daGetMaterialCard(std::string& line) {
  return matchCard(line,
                   {{"mat", 0}, {"mn", 1}, {"mc", 2}, {"ms", 3}, {"opaq", 4}, {"mpsc", 5}, {"mtrn", 6},
                    {"mhc", 7}, {"mbe", 8}, {"mlk", 9}, {"mssc", 10}, {"mhani", 11}, {"mvani", 12},
                    {"mld", 13}, {"mpor", 14}},
                   15);
}

int daGetBoreholeCard(std::string& line) {
  // The borehole reader repeats these numbers in its own BoreholeCard enum, and the two must
  // change together. Unknown is 12, in the middle of the range. "xsect" (13) and "bhole" (16) have
  // no case there and are passed over like unknown words.
  return matchCard(line,
                   {{"disw", 0}, {"begh", 1}, {"hidden", 2}, {"xhidden", 3}, {"id", 4}, {"bnam", 5},
                    {"wte", 6}, {"cont", 7}, {"endh", 8}, {"dsets", 9}, {"actds", 10}, {"samppts", 11},
                    {"xsect", 13}, {"begx", 14}, {"endx", 15}, {"bhole", 16}, {"holeids", 17},
                    {"holeids2", 18}, {"begcov", 19}, {"guid", 20}, {"begtprogs", 21}},
                   12);
}

int daGetVariogramCard(std::string& line) {
  // These indexes start at 1, so 0 is never returned, and VAR_UNKNOWN comes last as 26.
  return matchCard(line,
                   {{"begexp", VAR_BEGEXP}, {"expnam", VAR_EXPNAM}, {"vartyp", VAR_VARTYP}, {"points", VAR_POINTS},
                    {"azang", VAR_AZANG}, {"aztol", VAR_AZTOL}, {"azband", VAR_AZBAND}, {"dipang", VAR_DIPANG},
                    {"diptol", VAR_DIPTOL}, {"dipband", VAR_DIPBAND}, {"numlag", VAR_NUMLAG}, {"lagsep", VAR_LAGSEP},
                    {"lagtol", VAR_LAGTOL}, {"endexp", VAR_ENDEXP}, {"begmod", VAR_BEGMOD}, {"modnam", VAR_MODNAM},
                    {"modtyp", VAR_MODTYP}, {"plnang", VAR_PLNANG}, {"nugget", VAR_NUGGET}, {"contrb", VAR_CONTRB},
                    {"range", VAR_RANGE}, {"anis1", VAR_ANIS1}, {"anis2", VAR_ANIS2}, {"endmod", VAR_ENDMOD},
                    {"endvar", VAR_ENDVAR}},
                   VAR_UNKNOWN);
}
