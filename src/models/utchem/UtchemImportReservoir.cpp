/*
 * Reads the reservoir cards from the TMAX card through the rule line that opens the next section,
 * which is consumed too. Arrays and factors go into the simulation as they are read, while TMAX,
 * COMPR and PSTAND wait in locals until the section's end is found. Cards of some unsupported
 * options are reported and passed over, so that the import can go on.
 */
#include "models/utchem/UtchemImportProperties.h"

#include <string>
#include <vector>

#include "base/Messages.h"
#include "models/utchem/UtchemCardFormat.h"
#include "models/utchem/UtchemCardRecognition.h"
#include "models/utchem/UtchemImportArrays.h"
#include "models/utchem/UtchemImportHeader.h"
#include "models/utchem/UtchemImportLines.h"
#include "models/utchem/UtchemSpecies.h"

namespace {

// Looks only at the first two characters, so the caller trims the line first; chiSkipToComment
// accepts the pair anywhere in a line.
bool isComment(const std::string& line) {
  return line.size() >= 2 && (line[0] == 'c' || line[0] == 'C') && (line[1] == 'c' || line[1] == 'C');
}

std::string trimmed(const std::string& line) {
  const std::size_t start = line.find_first_not_of(" \t\r\n");
  // A blank line ends here, so the search from the back below is sure to find a character.
  if (start == std::string::npos) return {};
  return line.substr(start, line.find_last_not_of(" \t\r\n") - start + 1);
}

// The y or z permeability multiplier: only option 3 (a factor on the x permeability) is modelled.
bool readPermeabilityFactor(std::FILE* file, int option, double& factor, const char* error) {
  if (option == 3) return chiReadCard(file, factor);
  // Options outside 0 to 3 read nothing; like 0 to 2, they leave the factor as it was.
  if (option < 0 || option > 2) return true;
  utMessage(MSG_ERROR, error);
  return chiSkipLines(file, 3) && chiSkipToComment(file);
}

// The rest of the section, up to the rule line that opens the next one.
bool skipToSectionEnd(std::FILE* file) {
  std::string line;
  while (chiReadLine(file, line)) {
    line = trimmed(line);
    if (!isComment(line) || line.size() <= 2) continue;
    if (line.find("CONSTANT CHLORIDE") != std::string::npos) {
      // After this title the second line on is tested for the rule, without having to be a comment
      // itself.
      if (!chiReadLine(file, line) || !chiReadLine(file, line)) return false;
      line = trimmed(line);
    }
    if (line.find("***") != std::string::npos) return true;
  }
  return false;
}

}  // namespace

bool chiReadReservoirProperties(std::FILE* file, chsimrec& sim) {
  chreservoirrec& r = sim.reservoir;
  std::string line;
  // Starting from the current values lets a short card keep them.
  double tmax = sim.time.TMAX, compr = r.COMPR, pstand = r.PSTAND;
  if (chiReadCardHeader(file) != CH_CARD_TMAX || !chiReadLine(file, line)) return false;
  chiReadValues(line, tmax);
  int ipor1 = 0, ipermx = 0, ipermy = 0, ipermz = 0, imod = 0;
  if (!chiReadCard(file, compr, pstand) || !chiReadCard(file, ipor1, ipermx, ipermy, ipermz, imod)) return false;
  if (!chiReadArrayByOption(file, r.POR, ipor1) || !chiReadArrayByOption(file, r.PERMX, ipermx)) return false;
  if (!readPermeabilityFactor(file, ipermy, r.FACTY,
                              "KVX only supports IPERMY=3 option. (permeability dependant on X direction)") ||
      !readPermeabilityFactor(file, ipermz, r.FACTZ,
                              "KVX only supports IPERMZ=3 option. (permeability dependant on X direction)"))
    return false;
  int idepth = 0, ipress = 0, iswi = 0, icwi = 0;
  if (!chiReadCard(file, idepth, ipress, iswi, icwi)) return false;
  if (idepth == 1 || idepth == 2) utMessage(MSG_ERROR, "KVX only supports IDEPTH=0 option.");
  if (idepth >= 0 && idepth <= 2 && !(chiSkipLines(file, 3) && chiSkipToComment(file))) return false;
  if (!chiReadArrayByOption(file, r.P, ipress) || !chiReadArrayByOption(file, r.SWI, iswi)) return false;
  if (sim.importedFlags[CH_IMP_IGAS] >= 1) {
    int isgi = 0;
    if (!chiReadCard(file, isgi) || !chiReadArrayByOption(file, r.SGI, isgi)) return false;
  }
  if (icwi != -1) {
    // The writer gives the used components up to the NAPL species a card each.
    for (chspeciesrec* c : chWrittenComponents(sim)) {
      // The list has to be ordered by kind, as the first component past CH_NAPL ends the loop. An
      // unused one has no card, and reading one for it would shift the rest.
      if (c->kind > CH_NAPL) break;
      if (!c->ICF) continue;
      if (!chiReadArrayByOption(file, c->aqueous, icwi)) return false;
      chiEmptyDefaultArray(c->aqueous, c->kind);
    }
  }
  if (sim.napl.size() >= 2) {
    int icoi = 0;
    if (!chiReadCard(file, icoi)) return false;
    for (chspeciesrec& napl : sim.napl)
      if (!chiReadArrayByOption(file, napl.COI, icoi)) return false;
  }
  if (imod == 1) {
    int flags[5] = {0, 0, 0, 0, 0};
    if (!chiReadCard(file, flags[0], flags[1], flags[2], flags[3], flags[4])) return false;
    chcellarray dropped;
    // The changes of the third and fourth flags go into an array that is thrown away. Their lines
    // still have to be read to reach the fifth flag's count.
    chcellarray* targets[5] = {&r.POR, &r.PERMX, &dropped, &dropped, &r.SWI};
    for (int f = 0; f < 5; ++f) {
      if (flags[f] != 1) continue;
      int n = 0;
      if (!chiReadCard(file, n)) return false;
      for (int m = 0; m < n; ++m) {
        if (!chiReadLine(file, line)) return false;
        chiModifyCellArray(line, *targets[f]);
      }
    }
  }
  if (!skipToSectionEnd(file)) return false;
  sim.time.TMAX = tmax, r.COMPR = compr, r.PSTAND = pstand;
  return true;
}
