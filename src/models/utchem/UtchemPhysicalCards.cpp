/*
 * Writes the physical-property section of the input file as a run of cards, a comment block
 * followed by its data. chiWritePhysicalProperties fits the cell arrays to the grid, gathers the
 * gas flag, the NAPL count and the component list, and then calls one helper per topic in file
 * order. Which cards appear depends on those values and on flags in the record, such as IMASS,
 * ITRAP and IADSO. A flag and the cards it governs may be written by different helpers, so both
 * must come from the same record.
 */
#include "models/utchem/UtchemPhysicalCards.h"

#include <string>
#include <vector>

#include "base/Messages.h"
#include "models/utchem/UtchemArrays.h"
#include "models/utchem/UtchemCardFormat.h"
#include "models/utchem/UtchemReservoirCards.h"

namespace {

constexpr int kImportedIENG = 10;  // position of IENG among the imported flags

// The marker names the variables in the order of the values that follow, so a marker and its data
// line have to be changed together.
void card(std::FILE* file, const char* description, const char* marker) {
  chiWriteCardComments(file, description, marker);
}

// For arrays that chiWriteCellArray may write in its own form; allValues below is for cards that
// need the values written out.
void cellArrayCard(std::FILE* file, const char* description, const char* marker, const chcellarray& array) {
  card(file, description, marker);
  chiWriteCellArray(file, array);
}

// "  %lf" per value, then the line end.
template <typename Values, typename Value>
void valuesLine(std::FILE* file, const Values& items, Value value) {
  for (const auto& item : items) std::fprintf(file, "  %lf", value(item));
  std::fputs("\n", file);
}

// Every value of the array, never one repeat group.
void allValues(std::FILE* file, const chcellarray& array) {
  chiWriteCellValues(file, array);
  std::fputs("\n", file);
}

// IHAND and IFGHBN are constant zeros, while the other values come from the phase record. The
// cards have no conditions, so the block has the same number of lines for any simulation.
void writePhaseBehaviour(std::FILE* file, const chphaserec& p) {
  card(file, "CC OIL CONC AT PLAIT POINT", "*----C2PLC C2PRC EPSME IHAND");
  std::fprintf(file, "  %lf  %lf  %lf  0\n", p.C2PLC, p.C2PRC, p.EPSME);
  card(file, "CC", "*----IFGHBN");
  std::fputs("  0\n", file);
  card(file, "CC BINODAL CURVE DATA - ALCOHOL 1", "*----HBNS70 HBNC70 HBNS71 HBNC71 HBNS72 HBNC72");
  std::fprintf(file, "  %lf  %lf  %lf  %lf  %lf  %lf\n", p.HBNS70, p.HBNC70, p.HBNS71, p.HBNC71, p.HBNS72, p.HBNC72);
  card(file, "CC BINODAL CURVE DATA - ALCOHOL 2", "*----HBNS80 HBNC80 HBNS81 HBNC81 HBNS82 HBNC82");
  std::fprintf(file, "  %lf  %lf  %lf  %lf  %lf  %lf\n", p.HBNS80, p.HBNC80, p.HBNS81, p.HBNC81, p.HBNS82, p.HBNC82);
  card(file, "CC BINODAL CURVE DATA - SALINITY", "*----CSEL7 CSEU7 CSEL8 CSEU8");
  std::fprintf(file, "  %lf  %lf  %lf  %lf\n", p.CSEL7, p.CSEU7, p.CSEL8, p.CSEU8);
  card(file, "CC BINODAL CURVE DATA - SALINITY", "*----BETA6 BETA7 BETA8");
  std::fprintf(file, "  %lf  %lf  %lf\n", p.BETA6, p.BETA7, p.BETA8);
  card(file, "CC  ALCOHOL PARTITIONING", "*----IALC OPSK70 OPSK7S OPSK80 OPSK8S");
  std::fprintf(file, "  %d  %lf  %lf  %lf  %lf\n", chCardFlag(p.IALC), p.OPSK70, p.OPSK7S, p.OPSK80, p.OPSK8S);
  card(file, "CC  ALCOHOL PARTITIONING", "*----NALMAX EPSALC");
  std::fprintf(file, "  %d  %lf\n", p.NALMAX, p.EPSALC);
  card(file, "CC  ALCOHOL PARTITIONING", "*----AKWC7 AKWS7 AKM7 AK7 PT7");
  std::fprintf(file, "  %lf  %lf  %lf  %lf  %lf\n", p.AKWC7, p.AKWS7, p.AKM7, p.AK7, p.PT7);
  card(file, "CC  ALCOHOL PARTITIONING", "*----AKWC8 AKWS8 AKM8 AK8 PT8");
  std::fprintf(file, "  %lf  %lf  %lf  %lf  %lf\n", p.AKWC8, p.AKWS8, p.AKM8, p.AK8, p.PT8);
}

void writeInterfacialTension(std::FILE* file, const chiftrec& t) {
  card(file, "CC INTERFACIAL TENSION FLAGS", "*----IFT");
  std::fprintf(file, "  %d\n", t.IFT);
  // IFT 0 selects the six Healy and Reed coefficients and any other value the two Huh ones. XIFTW
  // follows in both cases.
  if (t.IFT == 0) {
    card(file, "CC INTERFACIAL TENSION PARAMS - HEALY AND REED", "*----G11 G12 G13 G21 G22 G23");
    std::fprintf(file, "  %lf  %lf  %lf  %lf  %lf  %lf\n", t.G11, t.G12, t.G13, t.G21, t.G22, t.G23);
  } else {
    card(file, "CC INTERFACIAL TENSION PARAMS - HUH", "*----CHUH AHUH");
    std::fprintf(file, "  %lf  %lf\n", t.CHUH, t.AHUH);
  }
  card(file, "CC LOG10 OF OIL/WATER INTERFACIAL TENSION", "*----XIFTW");
  std::fprintf(file, "  %lf\n", t.XIFTW);
}

void writeMassTransfer(std::FILE* file, const chmasstransrec& m, const std::vector<chspeciesrec>& napl) {
  // The NAPL count decides between a single solubility and one per species.
  const std::size_t no = napl.size();
  card(file, "CC FLAG FOR OIL SOLUBILITY IN WATER", "*----IMASS ICOR");
  std::fprintf(file, "  %d  %d\n", m.IMASS, chCardFlag(m.ICOR));
  // IMASS 1 with fewer than two NAPLs takes the single WSOL. IMASS 2 with two or more takes a
  // WSOLK per NAPL and then a mass-transfer card. With IMASS 0 neither branch writes anything.
  if (m.IMASS == 1 && no < 2) {
    card(file, "CC FLAG FOR OIL SOLUBILITY IN WATER", "*----WSOL");
    std::fprintf(file, "  %lf\n", m.WSOL);
  }
  if (m.IMASS == 2 && no >= 2) {
    card(file, "CC FLAG FOR OIL SOLUBILITY IN WATER", "*----WSOLK");
    valuesLine(file, napl, [](const chspeciesrec& s) { return s.WSOLK; });
    // ICOR, already written on the IMASS card, picks the form: unset gives ISOL with the constant
    // CNEM, set gives ISOL with the four EQB coefficients. Three NAPLs with ICOR unset thus give
    // three solubilities, then two values on the next card.
    if (!m.ICOR) {
      card(file, "CC FLAG FOR CONSTANT NON-EQUILIBRIUM MASS TRANSFER", "*----ISOL CNEM");
      std::fprintf(file, "  %d %lf\n", chCardFlag(m.ISOL), m.CNEM);
    } else {
      card(file, "CC FLAG FOR NON-EQUILIBRIUM MASS TRANSFER", "*----ISOL EQB0 EQB1 EQB2 EQB3");
      std::fprintf(file, "  %d %lf %lf %lf %lf\n", chCardFlag(m.ISOL), m.EQB0, m.EQB1, m.EQB2, m.EQB3);
    }
  }
  // Written whatever IMASS is. ITRAP also decides on later cards in writeRelativePermeability and
  // writeViscosityAndGas.
  card(file, "CC CAPILLARY DESATURATION PARAMETERS FOR PHASE 1,2,3", "*----ITRAP T11 T22 T33");
  std::fprintf(file, "  %d  %lf  %lf  %lf\n", m.ITRAP, m.T11, m.T22, m.T33);
}

// The itrap argument must be the value that writeMassTransfer put on the ITRAP card, since it
// decides whether the capillary number cards follow.
void writeRelativePermeability(std::FILE* file, const chrelpermrec& r, int itrap) {
  card(file, "CC FLAG FOR DRAINAGE OR IMBIBITION REL PERM CURVES", "*----IPERM");
  std::fprintf(file, "  %d\n", r.IPERM);
  card(file, "CC CONSTANT RES SATURATION OF PHASES AT LOW CAP NO.", "*----ISRW IPRW IEW");
  // These three flags are constants and do not depend on what the arrays below hold.
  std::fputs("  2  2  2\n", file);
  cellArrayCard(file, "CC RESIDUAL SATURATION AQUEOUS", "*----S1RW(I)", r.S1RW);
  cellArrayCard(file, "CC RESIDUAL SATURATION OLEIC", "*----S2RW(I)", r.S2RW);
  cellArrayCard(file, "CC RESIDUAL SATURATION MICROEMULSION", "*----S3RW(I)", r.S3RW);
  cellArrayCard(file, "CC ENDPOINT RELATIVE PERMEABILITY AQUEOUS", "*----P1RW(I)", r.P1RW);
  cellArrayCard(file, "CC ENDPOINT RELATIVE PERMEABILITY OLEIC", "*----P2RW(I)", r.P2RW);
  cellArrayCard(file, "CC ENDPOINT RELATIVE PERMEABILITY MICROEMULSION", "*----P3RW(I)", r.P3RW);
  cellArrayCard(file, "CC EXPONENT RELATIVE PERMEABILITY AQUEOUS", "*----E1W(I)", r.E1W);
  cellArrayCard(file, "CC EXPONENT RELATIVE PERMEABILITY OLEIC", "*----E2W(I)", r.E2W);
  cellArrayCard(file, "CC EXPONENT RELATIVE PERMEABILITY MICROEMULSION", "*----E3W(I)", r.E3W);
  // Any nonzero ITRAP adds three cards, for saturations, endpoints and exponents, with one value
  // per phase.
  if (itrap != 0) {
    card(file, "CC CAPILLARY NUMBER DATA", "*----S1RC S2RC S3RC");
    std::fprintf(file, "  %lf  %lf  %lf\n", r.S1RC, r.S2RC, r.S3RC);
    card(file, "CC CAPILLARY NUMBER DATA", "*----P1RC P2RC P3RC");
    std::fprintf(file, "  %lf  %lf  %lf\n", r.P1RC, r.P2RC, r.P3RC);
    card(file, "CC CAPILLARY NUMBER DATA", "*----E1RC E2RC E3RC");
    std::fprintf(file, "  %lf  %lf  %lf\n", r.E1RC, r.E2RC, r.E3RC);
  }
}

// Draws on several parts of the physical record, because the gas cards sit between the viscosity
// cards and need the gas saturation arrays and interfacial tensions too.
void writeViscosityAndGas(std::FILE* file, const chphysrec& p, int gas, std::size_t no) {
  const chviscrec& v = p.viscosity;
  const chrelpermrec& r = p.relPerm;
  card(file, "CC WATER AND OIL VISCOSITY, RESERVOIR TEMPERATURE", "*----VIS1 VIS2 TEMPV");
  std::fprintf(file, "  %lf  %lf  %lf\n", v.VIS1, v.VIS2, v.TEMPV);
  if (no >= 2) {
    card(file, "CC VISCOSITY DOESNT DEPEND ON ORGANIC SPECIES CONC.", "*----IOVIS");
    std::fputs("  0\n", file);
  }
  // The gas arrays are kept in the relative permeability record but are written here, after the
  // gas viscosity, and left out altogether without gas.
  if (gas) {
    card(file, "CC GAS VISCOSITY AT REF TEMP ", "*----VIS4  VSLOPG");
    std::fprintf(file, "  %lf  %lf\n", v.VIS4, v.VSLOPG);
    cellArrayCard(file, "CC RESIDUAL SATURATION GAS", "*----S4RW(I)", r.S4RW);
    cellArrayCard(file, "CC ENDPOINT RELATIVE PERMEABILITY GAS", "*----P4RW(I)", r.P4RW);
    cellArrayCard(file, "CC EXPONENT RELATIVE PERMEABILITY GAS", "*----E4RW(I)", r.E4RW);
  }
  // This test is for exactly 1, unlike the nonzero test in writeRelativePermeability: ITRAP 2
  // brings the three cards there but not this one. The values are constants.
  if (p.massTransfer.ITRAP == 1) {
    card(file, "CC GAS HIGH CAPILLARY NUMBER", "*----S4RC P4RC E4RC T44");
    std::fputs("  0.0  0.0  0.0  0.0\n", file);
  }
  // IPERM 2 needs these tensions even when the gas flag is off.
  if (gas || r.IPERM == 2) {
    card(file, "CC INTERFACIAL TENSION ", "*----XIFTG  XIFTGW");
    std::fprintf(file, "  %lf  %lf\n", p.ift.XIFTG, p.ift.XIFTGW);
  }
  card(file, "CC VISCOSITY PARAMETERS", "*----ALPHA1 ALPHA2 ALPHA3 ALPHA4 ALPHA5");
  std::fprintf(file, "  %lf  %lf  %lf  %lf  %lf\n", v.ALPHA1, v.ALPHA2, v.ALPHA3, v.ALPHA4, v.ALPHA5);
  card(file, "CC POLYMER DUMMY VALUES", "*----AP1   AP2     AP3");
  // This and the three polymer cards after it carry constants; nothing from the record goes into
  // them.
  std::fputs("     52.0 2340.0  40000.0\n", file);
  card(file, "CC POLYMER DUMMY VALUES", "*----BETAP CSE1  SSLOPE");
  std::fputs("      2.0  0.01   0.175\n", file);
  card(file, "CC POLYMER DUMMY VALUES", "*----GAMMAC GAMHF POWN");
  std::fputs("      4.0   20.0   1.1\n", file);
  card(file, "CC POLYMER DUMMY VALUES", "*----POLYM EPHI3 EPH14  BRK     CRK");
  std::fputs("       1    1.0   1.0  1000.0 0.0186\n", file);
}

void writeDensityAndCompressibility(std::FILE* file, const chphysrec& p, std::size_t no) {
  const chdensityrec& d = p.density;
  // IDEN is 2 when gravity is on and 1 when it is off.
  const int iden = d.gravity ? 2 : 1;
  // The two layouts differ in more than the marker. Below two NAPLs there are six densities, DEN23
  // among them, and IDEN. From two on, DEN23 drops out and a constant IODEN of 0 follows IDEN, so
  // the line still has seven values.
  if (no < 2) {
    card(file, "CC COMPONENT DENSITY PARAMETERS", "*----DEN1 DEN2 DEN23 DEN3 DEN7 DEN8 IDEN");
    std::fprintf(file, "  %lf  %lf  %lf  %lf  %lf  %lf  %d\n", d.DEN1, d.DEN2, d.DEN23, d.DEN3, d.DEN7, d.DEN8, iden);
  } else {
    card(file, "CC COMPONENT DENSITY PARAMETERS", "*----DEN1 DEN2 DEN3 DEN7 DEN8 IDEN IODEN");
    std::fprintf(file, "  %lf  %lf  %lf  %lf  %lf  %d  0\n", d.DEN1, d.DEN2, d.DEN3, d.DEN7, d.DEN8, iden);
  }
  card(file, "CC FT3 OR RES. BBLS", "*----ISTB");
  std::fputs("  0\n", file);
  // The array is packed: entries 3 and 4 hold COMPC(7) and COMPC(8), not COMPC(4) and COMPC(5).
  const auto& c = p.compressibility.COMPC;
  card(file, "CC COMPRESSIBILITY FOR VOLUME", "*----COMPC(1) COMPC(2) COMPC(3) COMPC(7) COMPC(8)");
  std::fprintf(file, "  %lf  %lf  %lf  %lf  %lf\n", c[0], c[1], c[2], c[3], c[4]);
  if (no >= 2) {
    card(file, "CC NAPLS HAVE SAME COMPRESSIBILITY AS COMPC(2)", "*----ICOMPO");
    std::fputs("  0\n", file);
  }
}

// Of the three flags only IOW comes from the record; ICPC and IEPC are the constant 2.
void writeCapillaryPressure(std::FILE* file, const chcappressrec& c) {
  card(file, "CC CAPILLARY PRESSURE FLAGS", "*----ICPC IEPC IOW");
  std::fprintf(file, "  2  2  %d\n", c.IOW);
  cellArrayCard(file, "CC CAPILLARY PRESSURE ENDPOINT", "*----CPC(I)", c.CPC);
  cellArrayCard(file, "CC CAPILLARY PRESSURE EXPONENT", "*----EPC(I)", c.EPC);
}

void writeDiffusionAndDispersion(std::FILE* file, const chdisprec& d, const std::vector<chspeciesrec*>& components,
                                 int gas) {
  static const char* const phases[] = {"AQ", "OL", "MI", "GA"};
  // Gas is the last phase in both name tables and in the data arrays, so leaving it out just
  // shortens the loop to three. A line holds one coefficient per written component, in the order
  // of the list passed in.
  for (int phase = 0; phase < (gas ? 4 : 3); ++phase) {
    const std::string description = std::string("CC DIFFUSION OF KCth COMPONENT ") + phases[phase];
    card(file, description.c_str(), "*----D(I)");
    valuesLine(file, components, [phase](const chspeciesrec* s) { return s->D[phase]; });
  }
  static const char* const names[] = {"AQUEOUS", "OIL", "MICROEMULSION", "GAS"};
  // A separate loop, so that the diffusion cards of all phases come before the first dispersivity
  // card. Phases count from 0 here and from 1 in the marker: phase 0 gives "*----ALPHAL(1)
  // ALPHAT(1)".
  for (int phase = 0; phase < (gas ? 4 : 3); ++phase) {
    const std::string description = std::string("CC TRANS AND LONG. DISPERSIVITY OF ") + names[phase] + " PHASE";
    const std::string marker =
        "*----ALPHAL(" + std::to_string(phase + 1) + ") ALPHAT(" + std::to_string(phase + 1) + ")";
    card(file, description.c_str(), marker.c_str());
    std::fprintf(file, "  %lf  %lf\n", d.ALPHAL[phase], d.ALPHAT[phase]);
  }
}

void writeAdsorption(std::FILE* file, const chadsorbrec& a, const std::vector<chspeciesrec>& napl) {
  card(file, "CC ORGANIC ADSORPTION FLAG", "*----IADSO");
  std::fprintf(file, "  %d\n", chCardFlag(a.IADSO));
  // Without organic adsorption the flag card stands alone and the writer goes straight to the
  // surfactant and polymer cards. With it, two NAPLs give four coefficient cards, both cards of
  // one species before those of the next.
  if (a.IADSO) {
    card(file, "CC ORGANIC ADSORPTION", "*----IREV DENS IKADS");
    std::fprintf(file, "  %d  %lf  2\n", chCardFlag(a.IREV), a.DENS);
    // UTCHEM reads two coefficient cards per NAPL species; both carry the one Kd array.
    for (const chspeciesrec& s : napl) {
      card(file, "CC ORGANIC ADSORPTION", "*----AD21(I,KO)");
      allValues(file, s.Kd);
      card(file, "CC ORGANIC ADSORPTION", "*----AD22(I,KO)");
      allValues(file, s.Kd);
    }
  }
  card(file, "CC SURFACTANT AND POLYMER ADSORPTION PARAMETERS",
       "*----AD31 AD32 B3D AD41 AD42 B4D IADK IADS1 FADS REFK");
  // The six constants fill AD41 to FADS, so REFK is the tenth value, as in the marker.
  std::fprintf(file, "  %lf  %lf  %lf  .7  0  100  0  0  0  %lf\n", a.AD31, a.AD32, a.B3D, a.REFK);
  card(file, "CC PARAMETERS FOR CATION EXCHANGE OF CLAY AND SURF", "*----QV XKC XKS EQW");
  std::fprintf(file, "  %lf  %lf  %lf  %lf\n", a.QV, a.XKC, a.XKS, a.EQW);
}

void writeTracers(std::FILE* file, chsimrec& sim) {
  // Water tracers go first, then the others, and the same list feeds the TK, TKT, RDC and RET
  // lines, so a tracer keeps its position on all of them. The pointers refer to elements of the
  // simulation's own lists, which must not be resized while this runs.
  std::vector<const chspeciesrec*> tracers;
  for (const chspeciesrec& s : sim.waterTracers) tracers.push_back(&s);
  for (const chspeciesrec& s : sim.otherTracers) tracers.push_back(&s);
  // Without tracers the whole block is left out, comments included.
  if (tracers.empty()) return;
  card(file, "CC TRACER PARTITIONING COEFFICIENT", "*----TK(I) I=1, NTW+NTA");
  valuesLine(file, tracers, [](const chspeciesrec* s) { return s->TK; });
  // Salinity dependence belongs to water tracers alone, so this card goes through their list
  // instead of the combined one.
  if (!sim.waterTracers.empty()) {
    card(file, "CC TRACER SALINITY DEPENDENCE COEFFICIENT", "*----TKS(I) I=1, NTW");
    for (const chspeciesrec& s : sim.waterTracers) std::fprintf(file, "  %lf", s.TKS);
    std::fputs(" 0.0 \n", file);
  }
  // The temperature card depends on a flag kept from an imported file, not on a setting of the
  // physical record.
  if (sim.importedFlags[kImportedIENG] == 1) {
    card(file, "CC PARAMETER FOR RESERVOIR TEMPERATURE", "*----TKT(I) I=1, NTW+NTA");
    valuesLine(file, tracers, [](const chspeciesrec* s) { return s->TKT; });
  }
  card(file, "CC RADIOACTIVE DECAY COEFFICIENT", "*----RDC(I) I=1, NTW+NTA");
  valuesLine(file, tracers, [](const chspeciesrec* s) { return s->RDC; });
  card(file, "CC TRACER ADSORPTION PARAMETER", "*----RET(I) I=1, NTW+NTA");
  valuesLine(file, tracers, [](const chspeciesrec* s) { return s->RET; });
}

}  // namespace

void chiWritePhysicalProperties(std::FILE* file, chsimrec& sim) {
  // The arrays are fitted before a helper writes them, so that their sizes match the grid. Without
  // a grid there is nothing to fit to; an error is shown, but the section is still written.
  if (!chGetGridCounts().empty()) {
    chFitRelPermArrays(sim);
    chFitCapPressArrays(sim);
  } else {
    utMessage(MSG_ERROR, "Physical Properties have not been initialized");
  }
  const chphysrec& p = sim.physical;
  const int gas = chGasFlag(sim);
  const std::size_t no = sim.napl.size();
  // The list holds pointers to species, so it is built and used within this call while the species
  // lists stay unchanged.
  const std::vector<chspeciesrec*> writtenComponents = chWrittenComponents(sim);
  chiWriteSectionBanner(file, chSectionTitle(CH_SECTION_PHYSICAL));
  // The helpers must stay in this order, which is the order of the cards in the section.
  writePhaseBehaviour(file, p.phase);
  writeInterfacialTension(file, p.ift);
  writeMassTransfer(file, p.massTransfer, sim.napl);
  writeRelativePermeability(file, p.relPerm, p.massTransfer.ITRAP);
  writeViscosityAndGas(file, p, gas, no);
  writeDensityAndCompressibility(file, p, no);
  writeCapillaryPressure(file, p.capPressure);
  writeDiffusionAndDispersion(file, p.dispersivity, writtenComponents, gas);
  writeAdsorption(file, p.adsorption, sim.napl);
  writeTracers(file, sim);
}
