// The interpolation option cards: INTERPOPTBEG ... INTERPOPTEND with the IDW, natural-neighbour and
// kriging sub-blocks.
#include "geom/scatter/interp/InterpOptionCards.h"

#include <cstdio>
#include <string>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/LowerCase.h"
#include "geom/scatter/interp/InterpOptions.h"

namespace {

constexpr const char* kReadError = "Error reading interpolation options.";

// Fifteen significant digits, so that a time or bound read back is the one the user gave: the
// shorter default would move a time of 36524.25 to 36524.2, and the run would find no such step.
#define IN_CARD_REAL "%.15g"

// Built on first use, so the kriging module can install its hooks during static initialisation.
// Both functions are empty until then.
inKrigingCardHooks& krigingHooks() {
  static inKrigingCardHooks hooks;
  return hooks;
}

// Splits off the first word (up to the first blank) and returns it in lower case.
std::string takeFirstWord(std::string& line) {
  const size_t start = line.find_first_not_of(" \t");
  if (start == std::string::npos) {
    line.clear();
    return {};
  }
  const size_t end = line.find_first_of(" \t", start);
  std::string word = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // Only the single blank after the word is dropped. For "INTERPMETHOD 3" the result is
  // "interpmethod" and the line becomes "3", while further blanks are left for the next read.
  line = end == std::string::npos ? std::string() : line.substr(end + 1);
  return utLowerCase(word);
}

// The first token of the line, lowered.
std::string takeFirstToken(std::string& line) {
  std::string token;
  ioReadToken(line, token);
  return utLowerCase(token);
}

// Any nonzero number counts as true. If no number can be read, the value keeps its former setting.
bool readFlag(std::string& line, bool& value) {
  int number = 0;
  if (!ioReadInt(line, number)) return false;
  value = number != 0;
  return true;
}

// All three numbers are read before anything is stored, so a short line leaves the subset
// unchanged. Set then ignores each number that is out of range.
bool readSubset(std::string& line, ESubsetDefinition& subset) {
  int option = 0, count = 0, scheme = 0;
  if (!ioReadInt(line, option) || !ioReadInt(line, count) || !ioReadInt(line, scheme)) return false;
  subset.Set(option, count, scheme);
  return true;
}

// Starts after the IDWOPTSBEG line and consumes through IDWOPTSEND. Members are stored as their
// cards are read, so after a failure the earlier cards of the block remain in effect. The end of
// the file closes the block without an error.
bool readIdwBlock(std::FILE* file, EIdwOptions& idw) {
  std::string line;
  while (ioReadLine(line, file)) {
    const std::string card = takeFirstToken(line);
    bool ok = true;
    if (card == "idwoptsend") return true;
    if (card == "nodfunc") {
      ok = ioReadInt(line, idw.nodalFunction);
    } else if (card == "usewtexponent") {
      ok = readFlag(line, idw.useConstantExponent);
    } else if (card == "wtexponent") {
      ok = ioReadDouble(line, idw.weightExponent);
    } else if (card == "compidwnodfunc") {
      ok = ioReadInt(line, idw.nodalCoefficients);
      // Code 0 is the one that carries a subset, so the fallback to 1 also means nothing more is
      // read from the line. "COMPIDWNODFUNC 0 0 16 1" gives code 0, then option 0, count 16 and
      // scheme 1, while a code of 5 becomes 1.
      if (ok && (idw.nodalCoefficients < 0 || idw.nodalCoefficients > 1)) idw.nodalCoefficients = 1;
      if (ok && idw.nodalCoefficients == 0) ok = readSubset(line, idw.nodalSubset);
    } else if (card == "compidwintwt") {
      ok = ioReadInt(line, idw.interpolationWeights);
      // Works as for the nodal coefficients, except that 2 is valid here too. Again only code 0 is
      // followed by a subset.
      if (ok && (idw.interpolationWeights < 0 || idw.interpolationWeights > 2)) idw.interpolationWeights = 1;
      if (ok && idw.interpolationWeights == 0) ok = readSubset(line, idw.weightsSubset);
    } else if (card != "idwindic") {
      // An unknown card stops the block, while IDWINDIC is accepted and its contents ignored.
      ok = false;
    }
    if (!ok) {
      utMessage(MSG_WARNING, kReadError);
      return false;
    }
  }
  return true;
}

// Follows the same pattern as the IDW block: stored card by card, ended by NNOPTSEND or the end of
// the file, and stopped by the first card that is unknown or unreadable.
bool readNatNeighBlock(std::FILE* file, ENatNeighOptions& nn) {
  std::string line;
  while (ioReadLine(line, file)) {
    const std::string card = takeFirstToken(line);
    bool ok = true;
    if (card == "nnoptsend") return true;
    if (card == "nodfunc") {
      ok = ioReadInt(line, nn.nodalFunction);
      // An unknown code is not an error but becomes 0, the constant nodal function.
      if (ok && (nn.nodalFunction < 0 || nn.nodalFunction > 2)) nn.nodalFunction = 0;
    } else if (card == "compnnnodfunc") {
      ok = ioReadInt(line, nn.computedFrom);
      // The writer puts the count on the line in every case, but it is taken only when
      // computedFrom is 1. Otherwise the rest of the line is dropped.
      if (ok && nn.computedFrom == 1) ok = ioReadInt(line, nn.closestCount);
    } else if (card == "nnextrap") {
      ok = readFlag(line, nn.extrapolate);
    } else if (card == "nnpercent") {
      ok = ioReadDouble(line, nn.boundingPercent);
    } else {
      ok = false;
    }
    if (!ok) {
      utMessage(MSG_WARNING, kReadError);
      return false;
    }
  }
  return true;
}

// Without the kriging module the block is passed over, so the rest of the file still reads.
bool readKrigingBlock(std::FILE* file) {
  // An installed reader has to consume through KRIGOPTSEND. Lines it left behind would reach
  // ReadCards, which fails on cards it does not know.
  if (krigingHooks().read) return krigingHooks().read(file);
  std::string line;
  while (ioReadLine(line, file))
    if (takeFirstToken(line) == "krigoptsend") return true;
  return true;
}

}  // namespace

// Replaces reader and writer together. Installing an empty pair brings back the skipping of the
// block on reading and its omission on writing.
void inSetKrigingCardHooks(inKrigingCardHooks hooks) { krigingHooks() = std::move(hooks); }

void EInterpOptions::WriteCards(std::FILE* file) const {
  std::fprintf(file, "INTERPOPTBEG\n");
  std::fprintf(file, "INTERP2D %d\n", is2D ? 1 : 0);
  if (!scatterSetName.empty()) std::fprintf(file, "INTERPSCATNAME \"%s\"\n", scatterSetName.c_str());
  // The time card depends on a dataset name, so a record without one writes neither. The time is
  // written even with allTimeSteps set, although the reader then leaves it unread.
  if (!dataSetName.empty()) {
    std::fprintf(file, "INTERPDATANAME \"%s\"\n", dataSetName.c_str());
    std::fprintf(file, "INTERPDATATIME %d " IN_CARD_REAL "\n", allTimeSteps ? 1 : 0, time);
  }
  std::fprintf(file, "INTERPMETHOD %d\n", method);
  // The log and truncation cards are written only when switched on, and ReadCards has no card that
  // switches them off. A record that is to reproduce the file must therefore start with both flags
  // false.
  if (useLog) std::fprintf(file, "INTERPLOG " IN_CARD_REAL "\n", logMinimum);
  if (truncate)
    std::fprintf(file, "INTERPTRUNC %d " IN_CARD_REAL " " IN_CARD_REAL "\n", truncateOption, truncateMin, truncateMax);
  std::fprintf(file, "INTERPDEXTRAP " IN_CARD_REAL "\n", defaultExtrapolation);
  std::fprintf(file, "INTERPZSCALE " IN_CARD_REAL "\n", zScale);
  std::fprintf(file, "INTERPHORIZANIS " IN_CARD_REAL " " IN_CARD_REAL "\n", anisotropyRatio, anisotropyAzimuth);
  std::fprintf(file, "DEFAULTTOHIDDEN %d\n", defaultToHidden ? 1 : 0);
  std::fprintf(file, "DEFAULTTOUNLOADED %d\n", defaultToUnloaded ? 1 : 0);
  // Only the sub-block of the chosen method is written, so the settings of the other methods are
  // not kept in the file.
  if (method == IN_IDW) {
    std::fprintf(file, "IDWOPTSBEG\n");
    std::fprintf(file, "NODFUNC %d\n", idw.nodalFunction);
    // The exponent cards go with the constant nodal function alone. With the others, a reading
    // record keeps the exponent it already has.
    if (idw.nodalFunction == 0) {
      std::fprintf(file, "USEWTEXPONENT %d\n", idw.useConstantExponent ? 1 : 0);
      std::fprintf(file, "WTEXPONENT %lf\n", idw.weightExponent);
    }
    // The line is left open so that the subset can follow on it, and the next print supplies the
    // line break. Code 0 gives something like "COMPIDWNODFUNC 0 0 16 1", and code 1 just
    // "COMPIDWNODFUNC 1".
    std::fprintf(file, "COMPIDWNODFUNC %d", idw.nodalCoefficients);
    if (idw.nodalCoefficients == 0)
      std::fprintf(file, " %d %d %d", idw.nodalSubset.nearestOption, idw.nodalSubset.nearestCount,
                   idw.nodalSubset.searchScheme);
    std::fprintf(file, "\nCOMPIDWINTWT %d", idw.interpolationWeights);
    if (idw.interpolationWeights == 0)
      std::fprintf(file, " %d %d %d", idw.weightsSubset.nearestOption, idw.weightsSubset.nearestCount,
                   idw.weightsSubset.searchScheme);
    std::fprintf(file, "\nIDWOPTSEND\n");
  } else if (method == IN_NATURAL_NEIGHBOR) {
    std::fprintf(file, "NNOPTSBEG\n");
    std::fprintf(file, "NODFUNC %d\n", natNeigh.nodalFunction);
    std::fprintf(file, "COMPNNNODFUNC %d %d\n", natNeigh.computedFrom, natNeigh.closestCount);
    std::fprintf(file, "NNEXTRAP %d\n", natNeigh.extrapolate ? 1 : 0);
    std::fprintf(file, "NNPERCENT " IN_CARD_REAL "\n", natNeigh.boundingPercent);
    std::fprintf(file, "NNOPTSEND\n");
  } else if (method == IN_KRIGING && krigingHooks().write) {
    // Without an installed writer the method card still names kriging, but no block follows it.
    krigingHooks().write(file);
  }
  std::fprintf(file, "INTERPOPTEND\n");
}

// Cards may come in any order and are matched without regard to case. Each one is stored at once,
// so a false return leaves the record partly updated. The sub-block readers advance the same file,
// and reading resumes here after their end card.
bool EInterpOptions::ReadCards(std::FILE* file) {
  std::string line;
  // The end of the file before INTERPOPTEND is not an error.
  while (ioReadLine(line, file)) {
    const std::string card = takeFirstWord(line);
    bool ok = true;
    if (card == "interpoptend") return true;
    if (card == "interp2d") {
      ok = readFlag(line, is2D);
    } else if (card == "interpscatname") {
      ok = ioReadToken(line, scatterSetName);
    } else if (card == "interpdataname") {
      ok = ioReadToken(line, dataSetName);
    } else if (card == "interpdatatime") {
      ok = readFlag(line, allTimeSteps);
      if (ok && !allTimeSteps) ok = ioReadDouble(line, time);
    } else if (card == "interpmethod") {
      ok = ioReadInt(line, method);
      // An unknown method number is not an error: a code of 7, for instance, falls back to linear.
      if (ok && (method < IN_LINEAR || method > IN_KRIGING)) method = IN_LINEAR;
    } else if (card == "interplog") {
      // The presence of the card is what switches the log on, since it carries only the minimum.
      useLog = true;
      ok = ioReadDouble(line, logMinimum);
      if (ok && logMinimum < 0) logMinimum = 1e-6;
    } else if (card == "interptrunc") {
      truncate = true;
      // The numbers are read strictly from left to right and all three must be present, even when
      // the option makes the two bounds unnecessary.
      ok = ioReadInt(line, truncateOption) && ioReadDouble(line, truncateMin) && ioReadDouble(line, truncateMax);
    } else if (card == "interpdextrap") {
      ok = ioReadDouble(line, defaultExtrapolation);
    } else if (card == "interpzscale") {
      ok = ioReadDouble(line, zScale);
    } else if (card == "interphorizanis") {
      ok = ioReadDouble(line, anisotropyRatio) && ioReadDouble(line, anisotropyAzimuth);
    } else if (card == "defaulttohidden") {
      ok = readFlag(line, defaultToHidden);
    } else if (card == "defaulttounloaded") {
      ok = readFlag(line, defaultToUnloaded);
    } else if (card == "idwoptsbeg") {
      ok = readIdwBlock(file, idw);
    } else if (card == "nnoptsbeg") {
      ok = readNatNeighBlock(file, natNeigh);
    } else if (card == "krigoptsbeg") {
      ok = readKrigingBlock(file);
    } else if (card != "interpoptbeg") {
      // INTERPOPTBEG is passed over, so reading works whether or not the caller has already
      // consumed that line.
      ok = false;
    }
    if (!ok) {
      utMessage(MSG_WARNING, kReadError);
      return false;
    }
  }
  return true;
}
