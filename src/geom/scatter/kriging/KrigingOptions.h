#pragma once
// The program-wide kriging options (method, neighbourhood, cutoffs, search type, drift terms), their
// option-card block KRIGOPTSBEG ... KRIGOPTSEND inside the interpolation option cards, and the
// settings section "KRIGING".
#include <cstdio>
#include <string>

// Drift terms, in card and flag order.
enum : int { KR_DRIFT_X, KR_DRIFT_Y, KR_DRIFT_Z, KR_DRIFT_XX, KR_DRIFT_YY, KR_DRIFT_ZZ, KR_DRIFT_XY, KR_DRIFT_XZ,
             KR_DRIFT_YZ, KR_DRIFT_COUNT };

struct krigingrec {
  int method = 1;           // 0 simple (drift terms offered), 1 ordinary
  double minCutoff = -1e15;  // points with values below are left out
  double maxCutoff = 1e15;   // points with values above are left out
  int minPoints = 1;         // fewest neighbours for an estimate
  int maxPoints = 32;        // most neighbours used
  int searchType = 0;        // 0 normal, 1 octant
  int maxPerOctant = 32;     // applied whenever positive, whatever the search type
  int drift[KR_DRIFT_COUNT] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
};

krigingrec& krGetKrigingOptions();

// Card codes of krClassifyKrigingCard.
enum : int { KR_CARD_END = 22, KR_CARD_METHOD = 23, KR_CARD_SEARCH = 24, KR_CARD_DRIFT = 25, KR_CARD_SIM = 26,
             KR_CARD_TRAN = 27, KR_CARD_FUZZ = 28, KR_CARD_OTHER = 35 };

// The block from KRIGOPTSBEG to KRIGOPTSEND; always true.
bool krWriteKrigingOptions(std::FILE* file);
// The lines after KRIGOPTSBEG up to KRIGOPTSEND or the end of the file. A failed number ends the
// block with "Error reading interpolation options." and false; values stored before it stay.
bool krReadKrigingOptions(std::FILE* file);
// The code of the line's first token; a known token is taken off the line, an unknown one leaves it.
int krClassifyKrigingCard(std::string& line);

// Mode 0 resets then loads, 1 saves, 2 only resets; section "KRIGING".
void krExchangeKrigingSettings(int mode);
