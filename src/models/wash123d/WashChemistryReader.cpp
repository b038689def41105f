// The chemistry file ".che" read back: the species' names, decay rates and diffusion coefficients.
#include "base/io/CardBlockReader.h"
#include "base/io/IoExceptions.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/LowerCase.h"
#include "data/tree/Questions.h"
#include "models/wash123d/WashCardReading.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/WashSuperFileReader.h"

namespace {

enum CheCard { kRx1, kDy1, kDf1, kNm2, kWashChemistryReaderEnd, kWashChemistryReaderOther };

// Takes the card word off the front of the line, leaving its values for the caller. The match
// ignores case. Throwing is switched off meanwhile, so a blank line is not an error and ends up as
// kWashChemistryReaderOther, which the caller skips.
int wsiCheCardCode(std::string& line) {
  std::string token;
  const int mode = ioSetThrowMode(0);
  ioReadToken(line, token);
  ioSetThrowMode(mode);
  const std::string card = utLowerCase(token);
  if (card == "rx1") return kRx1;
  if (card == "dy1") return kDy1;
  if (card == "df1") return kDf1;
  if (card == "nm2") return kNm2;
  if (card == "end") return kWashChemistryReaderEnd;
  return kWashChemistryReaderOther;
}

// The name lines of NM2: an id, then the rest of the line as the name. The count only bounds the
// lines taken; a file that ends first is a read error.
void readNames(EWsSimulation& sim, std::FILE* file, int count) {
  std::string line;
  for (int k = 0; k < count; ++k) {
    if (!ioReadLine(line, file)) throw ioNoText();
    int id = 0;
    ioReadInt(line, id);
    // The id is already off the line, so the rest is the name with its outer separators trimmed:
    // "2 Carbon dioxide" gives id 2 and "Carbon dioxide", inner blank kept.
    const std::size_t start = line.find_first_not_of(" \t,");
    const std::size_t end = line.find_last_not_of(" \t\r");
    sim.SetChemicalName(id, start == std::string::npos ? std::string() : line.substr(start, end - start + 1));
  }
}

}  // namespace

// Each card is applied to the simulation as it is read, so a false result can still leave the
// values of the good lines in place.
bool wsiReadCheFile(EWsSimulation& sim, const std::string& path) {
  WsFile file = wsiOpenForReading(path);
  if (!file) {
    utReportFileOpenError(path);
    return false;
  }
  EWsFileProgress progress(file.get(), "Reading CHE file (%s)", path);
  ioSetLineNumber(file.get(), 0);
  ioThrowModeScope throwing;
  bool result = true;
  std::string line;
  while (ioReadLine(line, file.get())) {
    try {
      const int card = wsiCheCardCode(line);
      // Reading stops here, and lines after "END" are ignored. A file that runs out without it is
      // accepted too.
      if (card == kWashChemistryReaderEnd) break;
      int id = 0, count = 0;
      double value = 0.0;
      switch (card) {
        // The values are read but not stored; a line whose numbers do not parse still makes the
        // result false.
        case kRx1:
          ioReadInt(line, id);
          ioReadDouble(line, value);
          break;
        case kNm2:
          ioReadInt(line, count);
          // Takes the following lines from the same file, so the card loop does not see the names
          // as cards.
          readNames(sim, file.get(), count);
          break;
        case kDy1:
          ioReadInt(line, id);
          ioReadDouble(line, value);
          sim.SetChemicalDecay(id, value);
          break;
        case kDf1:
          ioReadInt(line, id);
          ioReadDouble(line, value);
          sim.SetChemicalDiffusion(id, value);
          break;
        default: break;
      }
    } catch (const ioexception&) {
      // The reader's own line count is used because an NM2 card moves past several lines; the
      // warning names the line reached.
      wsiWarnLineError("che", ioGetLineNumber(file.get()));
      result = false;
    }
    progress.Update();
  }
  return result;
}
