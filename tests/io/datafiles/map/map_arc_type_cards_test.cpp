// The arc type cards of older map files: the kind each names, the type it gives the current arc, and
// the types kept when the coverage is saved as a map file.
#include <gtest/gtest.h>

#include "MapFileFixture.h"

namespace {

const std::string kArcs = "MAP\nBEGCOV\nCOVATTS mflocal\nNODE\nXY 0 0 0\nID 1\nEND\nNODE\nXY 5 0 0\nID 2\nEND\n";

TEST_F(MapFileTest, ArcTypeCardsTypeTheCurrentArc) {
  struct Case {
    std::string cards, type;
    std::set<std::string> bcs;
  } cases[] = {
      {"spechead", "spec. head", {"Specified Head"}},   {"SPECCONC", "spec. conc.", {"Specified Conc."}},
      {"massload", "mass loading", {"Mass Loading"}},    {"genhead", "gen. head", {"General Head"}},
      {"drain", "drain", {"Drain"}},                     {"river", "river", {"River"}},
      {"stream", "stream", {"Stream"}},                  {"barrier", "barrier", {"Barrier"}},
      {"drain\nriver\ndrain", "drain", {"Drain", "River"}},  // the last type stands, each kind once
  };
  for (const Case& c : cases) {
    ResetProject();
    ASSERT_TRUE(ReadText(kArcs + "ARC\nID 1\nNODES 1 2\n" + c.cards + "\nEND\nENDCOV\n")) << c.cards;
    EXPECT_EQ(Cell(FK_ARC, 1, "Type"), c.type) << c.cards;
    EXPECT_EQ(fcGetCoverageAtts(feCoverageList.head)->GetBcTypes(), c.bcs) << c.cards;
  }
}

// After END no arc is current: the kind is still named, no arc changes.
TEST_F(MapFileTest, ArcTypeCardWithoutAnArcOnlyNamesItsKind) {
  ASSERT_TRUE(ReadText(kArcs + "ARC\nID 1\nNODES 1 2\nEND\nriver\nPOINT\nXY 1 1 0\nID 3\nbarrier\nEND\nENDCOV\n"));
  EXPECT_EQ(fcGetCoverageAtts(feCoverageList.head)->GetBcTypes(), (std::set<std::string>{"Barrier", "River"}));
  EXPECT_EQ(Cell(FK_ARC, 1, "Type"), "NONE");
}

// Each arc's row follows its ID card, also where the file's id is one another arc was made with.
TEST_F(MapFileTest, ArcTypesGoToTheArcOfTheirBlock) {
  ASSERT_TRUE(ReadText(kArcs + "ARC\nID 2\nNODES 1 2\nriver\nEND\nARC\nID 3\nNODES 2 1\nARCVERTICES 1\n3 3 0\ndrain\n"
                               "END\nARC\nID 1\nNODES 1 2\nARCVERTICES 1\n3 -3 0\nbarrier\nEND\nENDCOV\n"));
  EXPECT_EQ(Cell(FK_ARC, 2, "Type") + " " + Cell(FK_ARC, 3, "Type") + " " + Cell(FK_ARC, 1, "Type"), "river drain barrier");
}

TEST_F(MapFileTest, ArcTypesSurviveSavingAsAMapFile) {
  ASSERT_TRUE(ReadText(kArcs + "ARC\nID 1\nNODES 1 2\nriver\nEND\nARC\nID 2\nNODES 2 1\nARCVERTICES 1\n3 3 0\nbarrier\n"
                               "END\nENDCOV\n"));
  const std::string read = AttributesText();
  EXPECT_NE(read.find("2:2 [ID=2] [Name=] [Type=barrier]"), std::string::npos) << read;
  ASSERT_TRUE(RoundTrip());
  EXPECT_EQ(AttributesText(), read);
}

}  // namespace
