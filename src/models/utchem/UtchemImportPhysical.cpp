/*
 * Reads the physical property cards in file order, each step starting where the one before left
 * the file. chiReadPhysicalProperties chains the steps and stops at the first that fails, with the
 * values read so far already in the simulation. Options found on early cards (IFGHBN, IOVIS,
 * ITRAP, IPERM and the array options) decide which later cards are expected, so they are handed
 * from step to step. A condition that does not match the file shifts the cards after it.
 */
#include "models/utchem/UtchemImportProperties.h"

#include <string>
#include <vector>

#include "base/Messages.h"
#include "models/utchem/UtchemArrays.h"
#include "models/utchem/UtchemCardFormat.h"
#include "models/utchem/UtchemCardRecognition.h"
#include "models/utchem/UtchemImportArrays.h"
#include "models/utchem/UtchemImportHeader.h"
#include "models/utchem/UtchemImportLines.h"

namespace {

// The card's data line, not kept.
bool dropCard(std::FILE* file) {
  std::string line;
  return chiReadCardLine(file, line);
}

// One value per item off one card line, in order.
template <typename Items, typename Field>
bool readPerItem(std::FILE* file, Items& items, Field field) {
  std::string line;
  if (!chiReadCardLine(file, line)) return false;
  // A line with fewer values than items leaves the remaining items as they were.
  for (auto& item : items) chiReadValues(line, field(item));
  return true;
}

// The binodal-curve and alcohol cards the system does not model, up to the interfacial tension card.
bool skipToInterfacialTension(std::FILE* file) {
  std::string line;
  while (chiReadLine(file, line)) {
    chiClassifyLine(line);
    if (line == "*----IFT") return true;
  }
  return false;
}

// Both successful ways out leave the file at the interfacial tension card's data line: the last
// step here skips that card's three lines, and skipToInterfacialTension stops after the third.
// With IFGHBN other than 0 the import goes on, and the fields of the skipped cards keep their
// values.
bool readPhaseBehaviour(std::FILE* file, chphaserec& p, bool temperature, int& ifghbn) {
  std::string line;
  int ihand = 0;
  if (chiReadCardHeader(file) != CH_CARD_PLAIT_POINT || !chiReadLine(file, line)) return false;
  chiReadValues(line, p.C2PLC, p.C2PRC, p.EPSME, ihand);
  if (!chiReadCard(file, ifghbn)) return false;
  if (ifghbn != 0) {
    utMessage(MSG_ERROR, "KVX does not support IFGHBN=1");
    return skipToInterfacialTension(file);
  }
  if (!chiReadCard(file, p.HBNS70, p.HBNC70, p.HBNS71, p.HBNC71, p.HBNS72, p.HBNC72)) return false;
  if (temperature && !dropCard(file)) return false;
  return chiReadCard(file, p.HBNS80, p.HBNC80, p.HBNS81, p.HBNC81, p.HBNS82, p.HBNC82) &&
         chiReadCard(file, p.CSEL7, p.CSEU7, p.CSEL8, p.CSEU8) && chiReadCard(file, p.BETA6, p.BETA7, p.BETA8) &&
         chiReadCard(file, p.IALC, p.OPSK70, p.OPSK7S, p.OPSK80, p.OPSK8S) &&
         chiReadCard(file, p.NALMAX, p.EPSALC) && chiReadCard(file, p.AKWC7, p.AKWS7, p.AKM7, p.AK7, p.PT7) &&
         chiReadCard(file, p.AKWC8, p.AKWS8, p.AKM8, p.AK8, p.PT8) && chiSkipLines(file, 3);
}

// After the phase behaviour the interfacial tension card's three lines are already read.
bool readInterfacialTension(std::FILE* file, chiftrec& t) {
  std::string line;
  if (!chiReadLine(file, line)) return false;
  int ift = 0;
  chiReadValues(line, ift);
  // Any value other than 0 counts as 1, so 2 also selects the CHUH and AHUH card instead of the
  // six G values.
  t.IFT = ift != 0 ? 1 : 0;
  const bool read = t.IFT ? chiReadCard(file, t.CHUH, t.AHUH)
                          : chiReadCard(file, t.G11, t.G12, t.G13, t.G21, t.G22, t.G23);
  return read && chiReadCard(file, t.XIFTW);
}

// WSOL is read only for IMASS 1 with fewer than two NAPL species, the solubility cards only for
// IMASS 2 with two or more. Other combinations go straight on to the ITRAP card, whose first value
// also steers the relative permeability and viscosity steps.
bool readMassTransfer(std::FILE* file, chmasstransrec& m, std::vector<chspeciesrec>& napl) {
  if (!chiReadCard(file, m.IMASS, m.ICOR)) return false;
  // The writer's cards: WSOL for one NAPL phase, per-species solubilities and the equilibrium
  // option for several.
  if (m.IMASS == 1 && napl.size() < 2 && !chiReadCard(file, m.WSOL)) return false;
  if (m.IMASS == 2 && napl.size() >= 2) {
    if (!readPerItem(file, napl, [](chspeciesrec& s) -> double& { return s.WSOLK; })) return false;
    const bool read = m.ICOR ? chiReadCard(file, m.ISOL, m.EQB0, m.EQB1, m.EQB2, m.EQB3)
                             : chiReadCard(file, m.ISOL, m.CNEM);
    if (!read) return false;
  }
  return chiReadCard(file, m.ITRAP, m.T11, m.T22, m.T33);
}

// The array options of the relative permeability card, kept because the gas arrays, which come
// only after the viscosity cards, are read by the same options.
struct relpermoptions {
  int isrw = 0, iprw = 0, iew = 0;
};

// From IPERM 3 on the card has one option and only the S arrays follow; below 3 the P and E arrays
// come too, with an option each. A nonzero ITRAP adds the cards of the fields ending in C, again
// without P and E from IPERM 3 on.
bool readRelativePermeability(std::FILE* file, chrelpermrec& r, int itrap, relpermoptions& o) {
  if (!chiReadCard(file, r.IPERM)) return false;
  std::string line;
  if (!chiReadCardLine(file, line)) return false;
  if (r.IPERM >= 3)
    chiReadValues(line, o.isrw);
  else
    chiReadValues(line, o.isrw, o.iprw, o.iew);
  if (!chiReadArrayTriple(file, r.S1RW, r.S2RW, r.S3RW, o.isrw)) return false;
  if (r.IPERM < 3 && !(chiReadArrayTriple(file, r.P1RW, r.P2RW, r.P3RW, o.iprw) &&
                       chiReadArrayTriple(file, r.E1W, r.E2W, r.E3W, o.iew)))
    return false;
  if (itrap == 0) return true;
  return chiReadCard(file, r.S1RC, r.S2RC, r.S3RC) &&
         (r.IPERM >= 3 || (chiReadCard(file, r.P1RC, r.P2RC, r.P3RC) && chiReadCard(file, r.E1RC, r.E2RC, r.E3RC)));
}

bool readViscosityAndGas(std::FILE* file, chphysrec& p, const relpermoptions& o, bool gas, bool several,
                         bool temperature, int& iovis) {
  chviscrec& v = p.viscosity;
  chrelpermrec& r = p.relPerm;
  if (!chiReadCard(file, v.VIS1, v.VIS2, v.TEMPV)) return false;
  // With fewer than two NAPL species iovis keeps the caller's 0, so no extra card is expected for
  // it here or in the density step.
  if (several && !chiReadCard(file, iovis)) return false;
  if (iovis == 1 && !dropCard(file)) return false;
  if (gas && !chiReadCard(file, v.VIS4, v.VSLOPG)) return false;
  if (temperature && !dropCard(file)) return false;
  if (gas && !chiReadArrayByOption(file, r.S4RW, o.isrw)) return false;
  if (gas && r.IPERM < 3 &&
      !(chiReadArrayByOption(file, r.P4RW, o.iprw) && chiReadArrayByOption(file, r.E4RW, o.iew)))
    return false;
  if (p.massTransfer.ITRAP == 1 && !dropCard(file)) return false;
  if ((gas || r.IPERM == 2) && !chiReadCard(file, p.ift.XIFTG, p.ift.XIFTGW)) return false;
  if (!chiReadCard(file, v.ALPHA1, v.ALPHA2, v.ALPHA3, v.ALPHA4, v.ALPHA5)) return false;
  for (int polymer = 0; polymer < 4; ++polymer)
    if (!dropCard(file)) return false;
  return true;
}

// With several NAPL species the density card lacks DEN23 and ends in IODENSE; otherwise it has
// DEN23, and IODENSE stays 0 so that no card is dropped for it. ifghbn and iovis come from earlier
// steps and can announce one more card.
bool readDensityAndCompressibility(std::FILE* file, chphysrec& p, bool several, bool english, int ifghbn,
                                   int iovis) {
  chdensityrec& d = p.density;
  int iden = 1, iodense = 0;
  const bool read = several ? chiReadCard(file, d.DEN1, d.DEN2, d.DEN3, d.DEN7, d.DEN8, iden, iodense)
                            : chiReadCard(file, d.DEN1, d.DEN2, d.DEN23, d.DEN3, d.DEN7, d.DEN8, iden);
  if (!read || (iodense == 1 && !dropCard(file))) return false;
  // IDEN 2 gives gravity 1; any other value, or a line too short to hold it, gives 0.
  d.gravity = iden == 2 ? 1 : 0;
  if (several && (ifghbn == 1 || iovis == 1) && !dropCard(file)) return false;
  int istb = 0, icompo = 0;
  if (!chiReadCard(file, istb) || (istb == 1 && english && !dropCard(file))) return false;
  auto& c = p.compressibility.COMPC;
  if (!chiReadCard(file, c[0], c[1], c[2], c[3], c[4])) return false;
  if (several && !chiReadCard(file, icompo)) return false;
  return icompo != 1 || dropCard(file);
}

// Passes over the lines up to and including the next comment line.
bool skipThroughComment(std::FILE* file) {
  // chiSkipToComment leaves the comment line unread. Taking it here lets the next call find the
  // next comment instead of the same one.
  std::string line;
  return chiSkipToComment(file) && chiReadLine(file, line);
}

bool readCapillaryPressure(std::FILE* file, chcappressrec& c, int iperm) {
  int icpc = 0, iepc = 0;
  if (iperm != 3 && !chiReadCard(file, icpc, iepc, c.IOW)) return false;
  if (iperm == 3 && !dropCard(file)) return false;
  if (iperm == 1 || iperm == 2)
    return chiReadArrayByOption(file, c.CPC, icpc) && chiReadArrayByOption(file, c.EPC, icpc);
  if (iperm != 0) return true;
  // IPERM is 0 from here on and IOW sets the layout. Other than 2, it means two arrays, each by
  // its own option. With 2, ICPC 0 means one card to drop, 1 or 2 the arrays followed by lines to
  // pass over, and any other value nothing more.
  if (c.IOW != 2) return chiReadArrayByOption(file, c.CPC, icpc) && chiReadArrayByOption(file, c.EPC, iepc);
  if (icpc == 0) return dropCard(file);
  if (icpc != 1 && icpc != 2) return true;
  if (!chiReadArrayByOption(file, c.CPC, icpc) || !chiReadArrayByOption(file, c.EPC, icpc)) return false;
  if (!chiSkipLines(file, 3)) return false;
  for (int card = 0; card < 3; ++card)
    if (!skipThroughComment(file)) return false;
  return chiSkipLines(file, 2);
}

// The D cards of all phases come before the first ALPHAL and ALPHAT card, hence two loops. A
// fourth phase has cards only with gas.
bool readDiffusionAndDispersion(std::FILE* file, chsimrec& sim, bool gas) {
  std::vector<chspeciesrec*> components = chWrittenComponents(sim);
  const int phases = gas ? 4 : 3;
  for (int phase = 0; phase < phases; ++phase)
    if (!readPerItem(file, components, [phase](chspeciesrec* s) -> double& { return s->D[phase]; })) return false;
  chdisprec& d = sim.physical.dispersivity;
  for (int phase = 0; phase < phases; ++phase)
    if (!chiReadCard(file, d.ALPHAL[phase], d.ALPHAT[phase])) return false;
  return true;
}

bool readAdsorption(std::FILE* file, chadsorbrec& a, std::vector<chspeciesrec>& napl) {
  if (!chiReadCard(file, a.IADSO)) return false;
  if (a.IADSO) {
    int ikads = 0;
    if (!chiReadCard(file, a.IREV, a.DENS, ikads)) return false;
    if (ikads == 0 && !chiSkipLines(file, 3)) return false;
    for (chspeciesrec& s : napl) {
      std::string line;
      double ad21 = 0.0, ad22 = 0.0;
      if (ikads == 0) {
        // The three header lines were skipped once, before the loop, so each species has just one
        // line here. "0.0 0.25" hands 0.25 on for the array; AD21 is read only to get past it.
        if (!chiReadLine(file, line)) return false;
        chiReadValues(line, ad21, ad22);
        s.Kd.clear();
        chFitArrayToGrid(ad22, s.Kd);
      } else if (ikads == 1) {
        if (!chiSkipLines(file, 3)) return false;
        s.Kd.clear();
        // The array has to be fitted before the loop, as its layers set how many lines are read. A
        // line without a second value repeats that of the layer before, or 0 for the first.
        chFitArrayToGrid(0.0, s.Kd);
        for (auto& layer : s.Kd) {
          if (!chiReadLine(file, line)) return false;
          chiReadValues(line, ad21, ad22);
          for (auto& column : layer) column.assign(column.size(), ad22);
        }
      } else if (ikads == 2) {
        // Both coefficient cards carry the one array; the second stays.
        if (!chiReadArrayByOption(file, s.Kd, 2) || !chiReadArrayByOption(file, s.Kd, 2)) return false;
      }
    }
  }
  std::string line;
  if (!chiReadCardLine(file, line)) return false;
  chiReadValues(line, a.AD31, a.AD32, a.B3D);
  std::string dropped;
  // Tokens four to nine are passed over, so REFK is the tenth on the line.
  for (int token = 0; token < 6; ++token) ioReadToken(line, dropped);
  chiReadValues(line, a.REFK);
  return chiReadCard(file, a.QV, a.XKC, a.XKS, a.EQW);
}

// The water tracers stand first in the list, which is the order of the values on a card. TKS has
// values for water tracers alone, and its card is expected only when there are some; the TKT card
// depends on the temperature option.
bool readTracers(std::FILE* file, chsimrec& sim, bool temperature) {
  std::vector<chspeciesrec*> tracers, water;
  for (chspeciesrec& s : sim.waterTracers) tracers.push_back(&s), water.push_back(&s);
  for (chspeciesrec& s : sim.otherTracers) tracers.push_back(&s);
  if (tracers.empty()) return true;
  using field = double& (*)(chspeciesrec*);
  const field tk = [](chspeciesrec* s) -> double& { return s->TK; };
  const field tks = [](chspeciesrec* s) -> double& { return s->TKS; };
  const field tkt = [](chspeciesrec* s) -> double& { return s->TKT; };
  const field rdc = [](chspeciesrec* s) -> double& { return s->RDC; };
  const field ret = [](chspeciesrec* s) -> double& { return s->RET; };
  return readPerItem(file, tracers, tk) && (water.empty() || readPerItem(file, water, tks)) &&
         (!temperature || readPerItem(file, tracers, tkt)) && readPerItem(file, tracers, rdc) &&
         readPerItem(file, tracers, ret);
}

}  // namespace

bool chiReadPhysicalProperties(std::FILE* file, chsimrec& sim) {
  chphysrec& p = sim.physical;
  const bool gas = sim.importedFlags[CH_IMP_IGAS] >= 1, temperature = sim.importedFlags[CH_IMP_IENG] == 1;
  const bool several = sim.napl.size() >= 2;
  relpermoptions options;
  int iovis = 0, ifghbn = 0;
  // A step's arguments are evaluated only once the steps before it have succeeded, so ITRAP,
  // IPERM, ifghbn and iovis arrive as just read. The imported flags, the unit flag and the species
  // lists must be filled beforehand, since they choose the cards.
  return readPhaseBehaviour(file, p.phase, temperature, ifghbn) && readInterfacialTension(file, p.ift) &&
         readMassTransfer(file, p.massTransfer, sim.napl) &&
         readRelativePermeability(file, p.relPerm, p.massTransfer.ITRAP, options) &&
         readViscosityAndGas(file, p, options, gas, several, temperature, iovis) &&
         readDensityAndCompressibility(file, p, several, sim.title.IUNIT == 0, ifghbn, iovis) &&
         readCapillaryPressure(file, p.capPressure, p.relPerm.IPERM) && readDiffusionAndDispersion(file, sim, gas) &&
         readAdsorption(file, p.adsorption, sim.napl) && readTracers(file, sim, temperature);
}
