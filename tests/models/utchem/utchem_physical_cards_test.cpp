// The physical property cards of the UTCHEM input file: the cards that only some simulations get,
// and the values the section writes in place of stored ones.
#include <gtest/gtest.h>

#include "UtchemFilesFixture.h"

namespace {

using UtchemPhysicalCardsTest = UtchemFilesFixture;

// Changes a few properties at a time, writes the input file and looks up cards by their heading
// lines. writeInput has to run again after each change, because has and after search the lines of
// the last written file. after returns the line below a heading, or the text absent when the
// heading is not there. addNapl replaces the whole NAPL list with numbered species and gives
// species n a WSOLK of n / 10, so that the order of written values can be checked.
void addNapl(chsimrec& sim, int count) {
  sim.napl.clear();
  for (int n = 1; n <= count; ++n) {
    sim.napl.emplace_back(chspeciesdef{"n" + std::to_string(n) + "_nl", CH_NAPL, 1});
    sim.napl.back().WSOLK = n / 10.0;
  }
}

TEST_F(UtchemPhysicalCardsTest, TensionAndMassTransferCardsFollowTheirFlags) {
  chsimrec& sim = newSimulation(3, 2, 1);
  chmasstransrec& m = sim.physical.massTransfer;
  // All these values differ, so a card that takes the wrong one is noticed.
  m.CNEM = 0.5, m.EQB0 = 1, m.EQB1 = 2, m.EQB2 = 3, m.EQB3 = 4, m.WSOL = 0.25;
  struct Case {
    const char* what;
    int ift, imass, napl;
    unsigned char icor;
    bool healyReed, wsol;
    std::string wsolk, isol;  // the data line or "absent"
  };
  // IFT 0 selects the G11 card and IFT 1 the CHUH card. WSOL appears for IMASS 1 with a single
  // NAPL species, while WSOLK and ISOL need IMASS 2 with several. ICOR then chooses between the
  // CNEM and the EQB form of ISOL.
  const std::vector<Case> cases{
      {"IFT 0, IMASS 1 with one NAPL species", 0, 1, 1, 0, true, true, "absent", "absent"},
      {"IFT 1, IMASS 1 with two", 1, 1, 2, 0, false, false, "absent", "absent"},
      {"IMASS 2 with three, ICOR 0", 0, 2, 3, 0, true, false, "  0.100000  0.200000  0.300000", "  0 0.500000"},
      {"IMASS 2 with three, ICOR 1", 0, 2, 3, 1, true, false, "  0.100000  0.200000  0.300000",
       "  0 1.000000 2.000000 3.000000 4.000000"},
      {"IMASS 2 with one", 0, 2, 1, 0, true, false, "absent", "absent"},
  };
  for (const Case& c : cases) {
    sim.physical.ift.IFT = c.ift;
    m.IMASS = c.imass, m.ICOR = c.icor;
    addNapl(sim, c.napl);
    writeInput();
    EXPECT_EQ(has("*----G11 G12 G13 G21 G22 G23"), c.healyReed) << c.what;
    EXPECT_EQ(has("*----CHUH AHUH"), !c.healyReed) << c.what;
    EXPECT_EQ(after("*----IMASS ICOR"), "  " + std::to_string(c.imass) + "  " + std::to_string(c.icor)) << c.what;
    EXPECT_EQ(after("*----WSOL"), c.wsol ? "  0.250000" : "absent") << c.what;
    EXPECT_EQ(after("*----WSOLK"), c.wsolk) << c.what;
    const std::string isol = c.icor ? "*----ISOL EQB0 EQB1 EQB2 EQB3" : "*----ISOL CNEM";
    EXPECT_EQ(after(isol), c.isol) << c.what;
    // Looks for the other form's heading, since the two must not appear together.
    EXPECT_FALSE(has(c.icor ? "*----ISOL CNEM" : "*----ISOL EQB0 EQB1 EQB2 EQB3")) << c.what;
  }
}

TEST_F(UtchemPhysicalCardsTest, CapillaryNumberAndGasCardsFollowTrapGasAndPermeability) {
  chsimrec& sim = newSimulation(3, 2, 1);
  struct Case {
    int itrap, iperm;
    unsigned char gas;
    bool capillaryNumber, gasHigh, gasTension, gasArrays;
  };
  // The capillary number cards come with ITRAP 1 or 2. The gas tension card comes with the gas
  // flag or with IPERM 2, as the last case shows without gas, while the gas arrays need the flag
  // itself.
  for (const Case& c : {Case{0, 0, 1, false, false, true, true}, Case{2, 0, 1, true, false, true, true},
                        Case{1, 0, 0, true, true, false, false}, Case{0, 2, 0, false, false, true, false}}) {
    const std::string what = "ITRAP " + std::to_string(c.itrap) + " IPERM " + std::to_string(c.iperm) + " gas " +
                             std::to_string(c.gas);
    sim.physical.massTransfer.ITRAP = c.itrap;
    sim.physical.relPerm.IPERM = c.iperm;
    // The second alcohol's ICF serves as the gas flag in this section.
    sim.standard[CH_ALCOHOL2].ICF = c.gas;
    writeInput();
    for (const char* marker : {"*----S1RC S2RC S3RC", "*----P1RC P2RC P3RC", "*----E1RC E2RC E3RC"})
      EXPECT_EQ(has(marker), c.capillaryNumber) << what << marker;
    EXPECT_EQ(after("*----S4RC P4RC E4RC T44"), c.gasHigh ? "  0.0  0.0  0.0  0.0" : "absent") << what;
    EXPECT_EQ(has("*----XIFTG  XIFTGW"), c.gasTension) << what;
    for (const char* marker : {"*----VIS4  VSLOPG", "*----S4RW(I)", "*----P4RW(I)", "*----E4RW(I)",
                               "CC DIFFUSION OF KCth COMPONENT GA", "*----ALPHAL(4) ALPHAT(4)"})
      EXPECT_EQ(has(marker), c.gasArrays) << what << marker;
  }
}

TEST_F(UtchemPhysicalCardsTest, WrittenFlagsAndTheFormsOfSeveralNaplSpecies) {
  chsimrec& sim = newSimulation(3, 2, 1);
  chphysrec& p = sim.physical;
  // Stored values that the section does not pass on as they are: IALC 5 is written as 1, and IREV
  // 2 as 1.
  p.phase.IALC = 5;
  // The last value is the gravity flag. IDEN is written one higher, so 1 gives 2 here and 0 gives
  // 1 further down.
  p.density = {1, 2, 3, 4, 5, 6, 1};
  p.adsorption.IADSO = 4, p.adsorption.IREV = 2, p.adsorption.DENS = 2.5;
  writeInput();
  EXPECT_EQ(after("*----IALC OPSK70 OPSK7S OPSK80 OPSK8S"), "  1  0.000000  0.000000  0.000000  0.000000");
  EXPECT_EQ(after("*----DEN1 DEN2 DEN23 DEN3 DEN7 DEN8 IDEN"),
            "  1.000000  2.000000  3.000000  4.000000  5.000000  6.000000  2");
  EXPECT_FALSE(has("*----IOVIS"));
  EXPECT_FALSE(has("*----ICOMPO"));
  EXPECT_EQ(after("*----IREV DENS IKADS"), "  1  2.500000  2");
  EXPECT_FALSE(has("*----AD21(I,KO)"));

  addNapl(sim, 2);
  // One layer of three columns with two rows each. Columns run fastest in the file, so the values
  // come out as 1, 3, 5 and then 2, 4, 6. The second species keeps an empty array.
  sim.napl[0].Kd.assign(1, {{1, 2}, {3, 4}, {5, 6}});
  p.density.gravity = 0;
  writeInput();
  // With several NAPL species the card loses DEN23 and gains IODEN.
  EXPECT_EQ(after("*----DEN1 DEN2 DEN3 DEN7 DEN8 IDEN IODEN"),
            "  1.000000  2.000000  4.000000  5.000000  6.000000  1  0");
  EXPECT_EQ(after("*----IOVIS"), "  0");
  EXPECT_EQ(after("*----ICOMPO"), "  0");
  const std::string kd = "  1.000000  3.000000  5.000000  2.000000  4.000000  6.000000";
  EXPECT_EQ(after("*----AD21(I,KO)"), kd);
  // The second card repeats the values of the first, both taken from the same Kd array.
  EXPECT_EQ(after("*----AD22(I,KO)"), kd);
  EXPECT_EQ(after("*----AD21(I,KO)", 1), "") << "an empty array writes no values";
  // Eight standard components and two NAPL species make ten values.
  EXPECT_EQ(after("*----D(I)"), "  0.000000  0.000000  0.000000  0.000000  0.000000  0.000000  0.000000  0.000000"
                                "  0.000000  0.000000")
      << "one value per component";
}

TEST_F(UtchemPhysicalCardsTest, TracerCardsListTheTracers) {
  chsimrec& sim = newSimulation(3, 2, 1);
  EXPECT_TRUE(writeInput().size() > 0);
  EXPECT_FALSE(has("*----TK(I) I=1, NTW+NTA"));
  for (double tk : {1.0, 2.0}) {
    sim.waterTracers.emplace_back(chspeciesdef{"w_wo", CH_WATER_TRACER, 1});
    // TKS is a tenth of TK, which keeps the two cards apart: 0.1 and 0.2 against 1 and 2.
    sim.waterTracers.back().TK = tk, sim.waterTracers.back().TKS = tk / 10;
  }
  sim.otherTracers.emplace_back(chspeciesdef{"g_og", CH_OIL_TRACER, 1});
  sim.otherTracers.back().TK = 3.0, sim.otherTracers.back().RDC = 0.5, sim.otherTracers.back().TKT = 9.0;
  writeInput();
  // Water tracers come first and the other tracers after them, in this card and in the RDC, RET
  // and TKT cards.
  EXPECT_EQ(after("*----TK(I) I=1, NTW+NTA"), "  1.000000  2.000000  3.000000");
  // The other tracer has no TKS of its own and gets a fixed 0.0, with a space after it that
  // belongs to the written line.
  EXPECT_EQ(after("*----TKS(I) I=1, NTW"), "  0.100000  0.200000 0.0 ");
  EXPECT_FALSE(has("*----TKT(I) I=1, NTW+NTA")) << "never imported";
  EXPECT_EQ(after("*----RDC(I) I=1, NTW+NTA"), "  0.000000  0.000000  0.500000");
  EXPECT_EQ(after("*----RET(I) I=1, NTW+NTA"), "  0.000000  0.000000  0.000000");
  // The stored TKT of 9 is written only once this flag is set.
  sim.importedFlags[10] = 1;  // IENG
  writeInput();
  EXPECT_EQ(after("*----TKT(I) I=1, NTW+NTA"), "  0.000000  0.000000  9.000000");
  // Without water tracers the TKS card disappears, while TK still lists the remaining tracer.
  sim.waterTracers.clear();
  writeInput();
  EXPECT_FALSE(has("*----TKS(I) I=1, NTW"));
  EXPECT_EQ(after("*----TK(I) I=1, NTW+NTA"), "  3.000000");
}

}  // namespace
