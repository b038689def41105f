// Cut and damaged older map files with observation, material, recharge and refinement cards, and cut
// and damaged coverage blocks of a borehole file, never break their readers.
#include <gtest/gtest.h>

#include "MapFileFixture.h"
#include "map/features/CoverageBuilder.h"

namespace {

// The text has no VERSION card, so it is read as an older file. The transport cards stand before
// BEGCOV, because the coverage block takes its species from them.
const std::string kOlder =
    "MAP\nBEGTS\nXY1 4 2 0 0 0 0.0 s\n0 1\n5 2\ntranmod 0\nmt3dspecies 2 2\nspc A 1 1\nspc B 2 1\nBEGCOV\n"
    "COVATTS mflocal\nFLUXOPTS 1\nOBJECT 3\nMEASTYPE 3\n1 MODFLOW \"Total Head\" 1 2\n2 MT3DMS A 0\n3 MT3DMS B 1\n"
    "POINT\nXY 0 0 0\nID 3\nOBSPT w 9 9 9\n1 4 1 95 0.5 2 -3\n1 5 1 95 0.5\n1 4 1 95 0.5\nOBS 2 1 4 0 2 0.95\n"
    "CCX 1 2 3\nREFINE 4\nOBSLAYER 2\nEND\nNODE\nXY 0 0 0\nID 1\nOBSFLUX 1 4 0 1 95\nCBY 1 1 1\nEND\nNODE\nXY 9 9 0\n"
    "ID 2\nEND\nARC\nID 1\nNODES 1 2\nARCVERTICES 2\n9 0 0\n0 9 0\nOBSFLUX 1 4 1 1 99\nFLUXBEGT\nx\nEND\nPOLYGON\nEND\n"
    "POLYGON\nARCS 1\n1\nID 2\nMTE 1\nMSC 1\nMSC 2\nMRX 3\nMWDF 1e40\nRCHRATE 0 4\nRCHCONC 0 4 2\nETRATE 1 2\n"
    "MATID 3\nEND\nENDCOV\nGRIDFRAME 0 0 0 1 1 1 0\n";

const std::string kMapDamagedOlderCardsBlock =
    "BEGCOV\nCOVNAME \"x\"\nNODE\nXY 0 0 0\nID 1\nBELAYERS 2 4\nEND\nARC\nID 5\nNODES 1 1\nARCVERTICES 2\n5 5 0\n"
    "0 5 0\nNODETYPE 3\nEND\nARC\nID 4\nNODES 1 1\nEND\nPOLYGON\nEND\nPOLYGON\nARCS 1\n5 1 1\nHARCS 1\n4\nID 3\n"
    "MATID 9\nNAME p\nEND\nENDCOV\nENDX\n";

// The results of ReadText are left unchecked on purpose: a cut file may be refused, and only a
// crash or a hang counts against the reader.
TEST_F(MapFileTest, CutAndDamagedOlderCardsNeverBreakTheReader) {
  ASSERT_TRUE(ReadText(kOlder));
  for (std::size_t cut = 0; cut < kOlder.size(); cut += 17) {
    ResetProject();
    ReadText(kOlder.substr(0, cut));
    std::string damaged = kOlder;
    // A newline turned into a blank joins two cards into one line; any other character turned into
    // a newline splits its card in two. The loop bound keeps the index inside the text.
    damaged[cut] = damaged[cut] == '\n' ? ' ' : '\n';
    ResetProject();
    ReadText(damaged);
  }
}

TEST_F(MapFileTest, CutAndDamagedCoverageBlocksNeverBreakTheReader) {
  // The first line is read here, before the coverage reader gets the file, so that reader starts
  // behind BEGCOV. Even an empty block (cut 0) must give a coverage, and the caller owns it and
  // has to free it. A failed ASSERT leaves only the lambda.
  auto readBlock = [this](const std::string& text) {
    Write("b.bor", text);
    std::FILE* file = std::fopen(Path("b.bor").c_str(), "r");
    std::string line;
    ioReadLine(line, file);
    coveragerec* made = nullptr;
    feReadMapFileCoverage(file, &made);
    std::fclose(file);
    ASSERT_NE(made, nullptr);
    CoverageBuilder::Free(made);
  };
  for (std::size_t cut = 0; cut < kMapDamagedOlderCardsBlock.size(); cut += 3) {
    readBlock(kMapDamagedOlderCardsBlock.substr(0, cut));
    std::string damaged = kMapDamagedOlderCardsBlock;
    damaged[cut] = damaged[cut] == '\n' ? ' ' : '\n';
    readBlock(damaged);
  }
}

}  // namespace
