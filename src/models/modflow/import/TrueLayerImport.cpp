/*
 * Reads a true layer file in one pass, taking each line's first word as a card. A type card only
 * sets the current property; a lay card picks that property's record for its layer and has the
 * array on the following lines read into it. The current card and the line number are carried from
 * line to line, and the array reader gets a pointer to the number because it consumes lines of its
 * own. Arrays read before a failure are not undone.
 */
#include "models/modflow/import/TrueLayerImport.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "base/text/LowerCase.h"
#include "base/text/PathParts.h"
#include "models/modflow/import/ArrayReaders.h"
#include "models/modflow/import/ReadErrors.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/PackageRecords.h"

namespace {

// The codes double as positions: 0 to 6 index the card names, and 7 is both their count and the
// answer for no match.
constexpr int kCardLay = 0, kCardUnknown = 7;
// The property codes of the type cards 1 to 6.
constexpr int kTypeCodes[] = {kArrayTop, kArrayBottom, kArrayHorizontalK, kArrayVerticalK, kArraySpecificStorage,
                              kArraySpecificYield};

std::string failureText(const std::string& what, const std::string& path) {
  return what + ouGetFileName(path) + ".  Could not import true layer file.";
}

// The unit of the first BCF entry of the IUNIT table.
int bcfUnit() {
  const auto& basic = mfPackages().basic;
  if (!basic) return 0;
  const mfiunitslots& s = mfIunitSlots();
  for (int slot : {s.bcf1, s.bcf2, s.bcf3})
    if (basic->iunit[slot] != 0) return basic->iunit[slot];
  return 0;
}

}  // namespace

int mfiGetTrueLayerCard(std::string& line) {
  // The order fixes the card numbers, and card c takes its property from kTypeCodes[c - 1]:
  // "KH_TYPE" is lower-cased, matches at 3 and so means kArrayHorizontalK.
  static const char* const cards[] = {"lay", "toptype", "bottype", "kh_type", "kv_type", "spec_stor", "spec_yield"};
  std::string token;
  if (!ioReadToken(line, token)) return kCardUnknown;
  token = utLowerCase(token);
  for (int c = 0; c < kCardUnknown; ++c)
    if (token == cards[c]) return c;
  return kCardUnknown;
}

bool mfiImportTrueLayerFile(const std::string& path, bool elevationsOnly) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) {
    utMessage(MSG_ERROR, "Could not open file: " + path);
    return false;
  }
  std::error_code error;
  const double size = static_cast<double>(std::filesystem::file_size(path, error));
  EProgress progress;
  // After a failed size query the size means nothing, so the error is tested first.
  const bool showProgress = !error && size > 30000;
  if (showProgress) progress.Begin(("Reading MODFLOW True Layer Elevation Data (" + ouGetFileName(path) + ")").c_str());
  // Each return after the file is open goes through here, so that it gets closed; an empty message
  // shows nothing.
  const auto finish = [&](bool result, const std::string& message) {
    std::fclose(file);
    if (!message.empty()) utMessage(MSG_ERROR, message);
    return result;
  };
  std::string line, token;
  if (!ioReadLine(line, file))
    return finish(false, failureText("Unexpected end of file encountered on line 1 of file ", path));
  if (!ioReadToken(line, token) || token != "LAYER")
    return finish(false, failureText("LAYER file identifier not found at beginning of file ", path));
  int lineNumber = 1, current = 0;
  // Arrays on another unit than the BCF package's cannot be found here: the reading stops at the
  // array's record, and the user is told where.
  const mfiunitlookup noOtherUnits = [&path, &lineNumber](int, const std::string&) {
    mfiReportReadError(path, lineNumber, "");
    return -1;
  };
  while (ioReadLine(line, file)) {
    ++lineNumber;
    const int card = mfiGetTrueLayerCard(line);
    const std::string unrecognized = "Unrecognized card on line " + std::to_string(lineNumber) + " of file ";
    if (card >= 1 && card <= 6) {
      current = card;
    } else if (card == kCardLay) {
      const bool elevation = current == 1 || current == 2;
      // Skips only the lay line: the array's own lines then come round the loop as unknown cards,
      // which this mode passes over.
      if (elevationsOnly && !elevation) continue;
      int layer = 0;
      // A lay line before any type line names no property.
      arrayrec* rec = current == 0 || !ioReadInt(line, layer)
                          ? nullptr
                          : mfGetLayerArrayRec(kTypeCodes[current - 1], 0, layer - 1);
      if (!rec) return finish(false, failureText(unrecognized, path));
      // Layers count from 1 in the file and from 0 in the records: "lay 3" after kv_type has
      // current 4 and fills the kArrayVerticalK record of index 2.
      if (!mfRead2DFloatArray({path, file, &lineNumber, bcfUnit(), noOtherUnits}, *rec, kTypeCodes[current - 1], layer,
                              -1))
        return finish(false, "");
    } else if (!elevationsOnly) {
      return finish(false, failureText(unrecognized, path));
    }
    if (showProgress) progress.Update(static_cast<double>(std::ftell(file)) / size);
  }
  return finish(true, "");
}
