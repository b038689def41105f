#pragma once
// The keyword tables of the object card files. Each routine takes the first token off the line and
// returns the index of its card; words sharing an index are synonyms (the later one an older card).
// Matching ignores case. When the token is none of the table's words, or the line holds no token,
// the table's unknown index comes back and the line is left as it was, so the caller may read the
// same text as data; a recognised word stays consumed. They never throw, whatever the token
// readers' throw mode.
#include <string>

enum TinCard {
  TIN_CARD_TIN = 0, TIN_CARD_BEGT = 1, TIN_CARD_HIDDEN = 2, TIN_CARD_ACTIVETIN = 3, TIN_CARD_TNAM = 4,
  TIN_CARD_THORID = 5, TIN_CARD_VERT = 6, TIN_CARD_TRI = 7, TIN_CARD_ENDT = 8, TIN_CARD_MAT = 9,
  TIN_CARD_UNKNOWN = 10, TIN_CARD_ID = 11, TIN_CARD_GUID = 12,
};

int daGet2DMeshCard(std::string& line);
int daGet3DMeshCard(std::string& line);
int daGetTINCard(std::string& line);
int daGetGridCard(std::string& line);
int daGetSolidCard(std::string& line);
int daGetXSectCard(std::string& line);
int daGetMaterialCard(std::string& line);
int daGetBoreholeCard(std::string& line);

// The cards of a variogram section, after its "BEGVAR" line.
enum VariogramCard : int {
  VAR_BEGEXP = 1, VAR_EXPNAM, VAR_VARTYP, VAR_POINTS, VAR_AZANG, VAR_AZTOL, VAR_AZBAND, VAR_DIPANG, VAR_DIPTOL,
  VAR_DIPBAND, VAR_NUMLAG, VAR_LAGSEP, VAR_LAGTOL, VAR_ENDEXP, VAR_BEGMOD, VAR_MODNAM, VAR_MODTYP, VAR_PLNANG,
  VAR_NUGGET, VAR_CONTRB, VAR_RANGE, VAR_ANIS1, VAR_ANIS2, VAR_ENDMOD, VAR_ENDVAR, VAR_UNKNOWN
};
int daGetVariogramCard(std::string& line);
