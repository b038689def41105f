/*
 * Keeps one static options record that the card writer, the card reader and the settings exchange
 * all work on, so what one changes the others see. Reading classifies each line by its first
 * token, takes that token off and hands the rest to the parser for that card. The settings
 * exchange resets the record from a freshly built default in modes 0 and 2, then loads or saves
 * the display attributes, type and lag count of the working record's variograms in modes 0 and 1.
 */
#include "geom/scatter/kriging/KrigingOptions.h"

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/FormatReal.h"
#include "base/text/LowerCase.h"
#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "geom/scatter/kriging/GaussOptions.h"
#include "geom/scatter/kriging/KrigingData.h"
#include "geom/scatter/kriging/KrigingExtents.h"

namespace {

constexpr const char* kSection = "KRIGING";

std::string formatCutoff(double value) { return ouFormatReal(value, -1, 15, 0); }

// The numbers come in the order the writer prints them. The chained && stops at the first failure,
// so the fields after it are not read, but the search type is still forced into range: a 2 becomes
// 0.
bool readSearchCard(std::string& line, krigingrec& k) {
  bool ok = ioReadDouble(line, k.minCutoff);
  ok = ok && ioReadDouble(line, k.maxCutoff);
  ok = ok && ioReadInt(line, k.minPoints);
  ok = ok && ioReadInt(line, k.maxPoints);
  ok = ok && ioReadInt(line, k.searchType);
  if (k.searchType < 0 || k.searchType > 1) k.searchType = 0;
  return ok && ioReadInt(line, k.maxPerOctant);
}

// Up to nine flags; a value other than 0 or 1 leaves its flag alone.
bool readDriftCard(std::string& line, krigingrec& k) {
  for (int& flag : k.drift) {
    int value = 0;
    if (!ioReadInt(line, value)) return false;
    if (value == 0 || value == 1) flag = value;
  }
  return true;
}

}  // namespace

krigingrec& krGetKrigingOptions() {
  // Built with the struct's defaults on the first call; the reference stays valid until the
  // program ends.
  static krigingrec options;
  return options;
}

bool krWriteKrigingOptions(std::FILE* file) {
  const krigingrec& k = krGetKrigingOptions();
  std::fprintf(file, "KRIGOPTSBEG\n");
  std::fprintf(file, "KRIGMETH %d\n", k.method);
  std::fprintf(file, "KRIGSEARCH %s %s %d %d %d %d\n", formatCutoff(k.minCutoff).c_str(),
               formatCutoff(k.maxCutoff).c_str(), k.minPoints, k.maxPoints, k.searchType, k.maxPerOctant);
  std::fprintf(file, "KRIGDRIFT");
  for (int flag : k.drift) std::fprintf(file, " %d", flag);
  std::fprintf(file, "\nKRIGOPTSEND\n");
  return true;
}

int krClassifyKrigingCard(std::string& line) {
  static const struct {
    const char* word;
    int code;
  } kCards[] = {{"krigoptsend", KR_CARD_END}, {"krigmeth", KR_CARD_METHOD}, {"krigsearch", KR_CARD_SEARCH},
                {"krigdrift", KR_CARD_DRIFT}, {"krigsim", KR_CARD_SIM},     {"krigtran", KR_CARD_TRAN},
                {"krigfuzz", KR_CARD_FUZZ}};
  std::string rest = line, token;
  if (!ioReadToken(rest, token)) return KR_CARD_OTHER;
  // The table holds lower-case words, so cards match in whatever case they were written: "KRIGMETH
  // 1" gives KR_CARD_METHOD and leaves the 1 for the caller to read.
  token = utLowerCase(token);
  for (const auto& card : kCards) {
    if (token != card.word) continue;
    line = rest;
    return card.code;
  }
  return KR_CARD_OTHER;
}

bool krReadKrigingOptions(std::FILE* file) {
  krigingrec& k = krGetKrigingOptions();
  krSetSingleLayerGrid();
  std::string line;
  while (ioReadLine(line, file)) {
    bool ok = true;
    switch (krClassifyKrigingCard(line)) {
      case KR_CARD_END:
        return true;
      case KR_CARD_METHOD:
        ok = ioReadInt(line, k.method);
        // A method outside 0..2 falls back to 0, which is not the struct's default of 1.
        if (k.method < 0 || k.method > 2) k.method = 0;
        break;
      case KR_CARD_SEARCH:
        ok = readSearchCard(line, k);
        break;
      case KR_CARD_DRIFT:
        ok = readDriftCard(line, k);
        break;
      // The KRIGSIM, KRIGTRAN and KRIGFUZZ cards have codes but no case here, so they are passed
      // over like unknown words and do not end the block.
      default:
        break;
    }
    if (!ok) {
      utMessage(MSG_WARNING, "Error reading interpolation options.");
      return false;
    }
  }
  return true;
}

void krExchangeKrigingSettings(int mode) {
  stBeginSection(kSection);
  if (mode == 0 || mode == 2) {
    krigingrec& k = krGetKrigingOptions();
    const krigingrec defaults;
    k.method = defaults.method;
    k.minCutoff = defaults.minCutoff;
    k.maxCutoff = defaults.maxCutoff;
    k.minPoints = defaults.minPoints;
    k.maxPoints = defaults.maxPoints;
    k.maxPerOctant = defaults.maxPerOctant;
    k.searchType = defaults.searchType;
    krResetKrigingGrid();
  }
  gGaussOptions().Exchange(mode);
  // Mode 2 stops here, after the reset; only a load or a save goes on to the variograms.
  if (mode != 0 && mode != 1) return;
  // stExchangeInt takes a direction flag instead of the mode: 1 to save, 0 to load.
  const unsigned char write = mode == 1 ? 1 : 0;
  // The keys carry no index: every variogram exchanges the same four.
  for (auto& variogram : krWorkingKrigingData().expVariograms) {
    variogram->symbolAtt.Exchange(kSection, "var symbols", mode);
    variogram->lineAtt.Exchange(kSection, "line atts", mode);
    stExchangeInt(kSection, "Variogram type", &variogram->variogramType, write, 0);
    stExchangeInt(kSection, "Num lags", &variogram->numLags, write, 0);
  }
}
