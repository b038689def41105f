// The source/sink value cards of older map files: node rows by type, node values and conductances
// carried onto the arcs, series references, species columns, the BCS set of the block, and the values
// kept when the coverage is saved as a map file and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "MapFileFixture.h"
#include "io/datafiles/map/MapCardTokens.h"
#include "io/datafiles/map/MapReadState.h"
#include "plots/series/XYSeries.h"

namespace {

// The cards, one a line, as the older reader dispatches them.
void ReadCards(MapReadState& state, const std::string& cards) {
  std::istringstream lines(cards);
  for (std::string line; std::getline(lines, line);) {
    const int card = feiReadMapCardToken(line);
    ASSERT_TRUE(feiReadFeatureCard(state, card, line) || feiReadSourceSinkCard(state, card, line)) << line;
  }
}

std::string NodeRows(const EAttTable& nodes) {
  std::string out;
  for (int r = 0; r < nodes.GetNumRows(); ++r) {
    std::string type;
    int id = 0;
    double head = 0.0, cond = 0.0, bottom = 0.0;
    nodes.GetIntValue(r, nodes.GetColumnIndex(ATT_ID_COLUMN), id);
    nodes.GetStringValue(r, nodes.GetColumnIndex("Type"), type);
    nodes.GetDoubleValue(r, nodes.GetColumnIndex("Head-Stage"), head);
    nodes.GetDoubleValue(r, nodes.GetColumnIndex("Cond."), cond);
    nodes.GetDoubleValue(r, nodes.GetColumnIndex("Bot. elev."), bottom);
    std::ostringstream row;
    row << id << ":" << type << "/" << head << "/" << cond << "/" << bottom << ";";
    out += row.str();
  }
  return out;
}

}  // namespace

TEST_F(MapFileTest, NodeSourceSinkCardsGiveOneRowPerType) {
  const std::string node = "BEGCOV\nCOVATTS mflocal\nNODE\nXY 0 0 0\nID 3\n";
  struct Case {
    std::string cards, rows;
  } cases[] = {
      {"genhhead 1 5.0\ngenhcond 2.0\ndrainelev 3.0\ndraincond 1.0\n", "3:gen. head/5/2/0;3:drain/0/1/3;"},
      {"genhcond 2.0\ngenhhead 1 5.0\n", "3:gen. head/5/2/0;"},  // the first typed card takes the node's row
      {"genhhead 1 5.0\nrivercond 4.0\n", "3:gen. head/5/4/0;"},  // a river conductance too goes to the last row
      {"spechhead 1 7.5\n", "3:spec. head/7.5/0/0;"},
      {"drainelev\n", ""},  // without its elevation the card opens no row
      {"genhhead 1 5.0\ndrainelev 3.0\nriverelev 4.5\n", "3:gen. head/5/0/0;3:drain/0/0/4.5;"},
      {"genhhead 1\ngenhcond x\n", "3:gen. head/0/0/0;"},  // missing or non-numeric fields write nothing
      {"genhhead 1 5.0\nNODE\nID 4\ngenhhead 1 6.0\n", "3:gen. head/5/0/0;4:gen. head/6/0/0;"},
  };
  for (const Case& c : cases) {
    ResetProject();
    MapReadState state;
    ReadCards(state, node + c.cards);
    EXPECT_EQ(NodeRows(state.nodeAtts), c.rows) << c.cards;
  }
}

TEST_F(MapFileTest, NodeValuesReachTheArcsAtTheEndOfTheBlock) {
  ASSERT_TRUE(ReadText("MAP\nBEGCOV\nCOVATTS mflocal\nNODE\nXY 0 0 0\nID 1\nEND\nNODE\nXY 5 0 0\nID 2\n"
                       "genhhead 1 5.0\ngenhcond 2.0\nEND\nARC\nID 1\nNODES 1 2\ngenhhead 1 1.0\nEND\nENDCOV\n"));
  EXPECT_EQ(Cell(FK_ARC, 1, "Node2 Head-Stage"), "5");
  EXPECT_EQ(Cell(FK_ARC, 1, "Cond."), "2");  // the node's conductance, for the arc has none of its own
}

// A node's conductance reaches the arcs of its type that end there, the mean of both ends when both give
// one; an arc's own conductance card wins, and an arc of another type takes none.
TEST_F(MapFileTest, NodeConductancesReachTheArcsOfTheirType) {
  const std::string nodes = "MAP\nBEGCOV\nCOVATTS mflocal\nNODE\nXY 0 0 0\nID 1\nriverstage 1 5\nrivercond 2\nEND\n"
                            "NODE\nXY 5 0 0\nID 2\nriverstage 1 4\nrivercond 4\nEND\nNODE\nXY 9 0 0\nID 3\nEND\n";
  struct Case {
    std::string arcs, conductances;
  } cases[] = {
      {"ARC\nID 1\nNODES 1 2\nriver\nEND\nARC\nID 2\nNODES 2 3\nriver\nEND\n", "3 4"},
      {"ARC\nID 1\nNODES 1 2\nriver\nrivercond 9\nEND\nARC\nID 2\nNODES 2 3\ndrain\nEND\n", "9 0"},
  };
  for (const Case& c : cases) {
    ResetProject();
    ASSERT_TRUE(ReadText(nodes + c.arcs + "ENDCOV\n"));
    EXPECT_EQ(Cell(FK_ARC, 1, "Cond.") + " " + Cell(FK_ARC, 2, "Cond."), c.conductances) << c.arcs;
  }
}

TEST_F(MapFileTest, MissingSeriesGiveOneWarningForTheFile) {
  ASSERT_TRUE(ReadText("MAP\nBEGCOV\nCOVATTS mflocal\nPOINT\nXY 0 0 0\nID 1\ngenhhead 0 7\nEND\n"
                       "ARC\nID 1\nriverstage 0 8\nEND\nENDCOV\n"));
  const std::vector<std::string> messages = Messages();
  EXPECT_EQ(std::count(messages.begin(), messages.end(),
                       "Could not find one or more timeseries referenced by feature objects.  Objects were assigned "
                       "constant values instead."),
            1);
  int series = 0;
  EXPECT_TRUE(fcGetCoverageAtts(feCoverageList.head)->GetIntValue(FK_POINT, 1, "Head-Stage TS", series));
  EXPECT_EQ(series, -1);
}

// Each card naming a series of the file gets a copy of its own.
TEST_F(MapFileTest, SeriesOfTheFileAreCopiedForEachCard) {
  ASSERT_TRUE(ReadText("MAP\nBEGTS\nXY1 7 2 0 0 0 0.0 s\n0 1\n1 2\ntranmod 0\nmt3dspecies 1 1\nspc P 1 1\nBEGCOV\n"
                       "COVATTS mflocal\nNODE\nXY 0 0 0\nID 1\nEND\nARC\nID 1\nNODES 1 1\nARCVERTICES 2\n5 0 0\n5 5 0\nEND\n"
                       "POINT\nXY 1 1 0\nID 3\nspeccconc 0 7 1\nEND\nPOLYGON\nEND\nPOLYGON\nARCS 1\n1\nID 2\n"
                       "mlsconc 0 7 1\nEND\nENDCOV\n"));
  EXPECT_TRUE(ui.messages.empty()) << Messages().front();
  EXPECT_EQ(Cell(FK_POLYGON, 2, "Type"), "mass loading");
  const std::string polygon = Cell(FK_POLYGON, 2, "P mass rate TS"), point = Cell(FK_POINT, 3, "P conc. TS");
  EXPECT_NE(polygon, point);
  // The copies stay when the file's own series go at the end of the read.
  EXPECT_EQ(xyGetNumPoints(std::stoi(polygon)), 2);
  EXPECT_EQ(xyGetNumPoints(std::stoi(point)), 2);
}

TEST_F(MapFileTest, SpeciesCardsNameTheSpeciesColumnOrStopTheRead) {
  const std::string head = "MAP\ntranmod 0\nmt3dspecies 3 3\nspc P 1 1\nspc Q 2 1\nspc R 3 1\nBEGCOV\nCOVATTS mflocal\n"
                           "NODE\nXY 0 0 0\nID 1\nEND\nNODE\nXY 5 0 0\nID 2\nEND\nARC\nID 1\nNODES 1 2\n";
  struct Case {
    std::string card;
    bool read;
  } cases[] = {{"mlsconc 1 2.5 3", true}, {"mlsconc 1 2.5 4", false}, {"mlsconc 1 2.5 0", false}};
  for (const Case& c : cases) {
    ResetProject();
    ui.messages.clear();
    EXPECT_EQ(ReadText(head + c.card + "\nEND\nENDCOV\n"), c.read) << c.card;
    const std::vector<std::string> messages = Messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "feReadMapFile: species id is larger than the number of species"),
              c.read ? 0 : 1)
        << c.card;
  }
  ResetProject();
  ASSERT_TRUE(ReadText(head + "mlsconc 1 2.5 3\nEND\nENDCOV\n"));
  EXPECT_EQ(Cell(FK_ARC, 1, "Type"), "mass loading");
  EXPECT_EQ(Cell(FK_ARC, 1, "R mass rate"), "2.5");
}

// The block's BCS list is the set of types its cards named, sorted and each once, also for cards that
// found no feature; spechconc names none.
TEST_F(MapFileTest, TheCardsOfABlockMakeItsSourceSinkList) {
  ASSERT_TRUE(ReadText("MAP\ntranmod 0\nmt3dspecies 1 1\nspc P 1 1\nBEGCOV\nCOVATTS mflocal\nspeccconc 1 1 1\nriverelev 3\nPOINT\nXY 0 0 0\nID 1\n"
                       "genhhead 1 5\nspechconc 1 2 1\ndraincond 1\ngenhcond 2\nEND\nENDCOV\n"
                       "BEGCOV\nCOVATTS mflocal\nENDCOV\n"));
  EXPECT_EQ(fcGetCoverageAtts(feCoverageList.head)->GetBcTypes(),
            (std::set<std::string>{"Drain", "General Head", "River", "Specified Conc."}));
  EXPECT_TRUE(fcGetCoverageAtts(feCoverageList.head->next)->GetBcTypes().empty());  // BEGCOV starts an empty set
  EXPECT_EQ(Cell(FK_POINT, 1, "Type"), "gen. head");
  EXPECT_EQ(Cell(FK_POINT, 1, "Cond."), "2");
}

// What the value cards gave an older file's coverage is what a map file of it holds.
TEST_F(MapFileTest, SourceSinkValuesSurviveSavingAsAMapFile) {
  ASSERT_TRUE(ReadText("MAP\nBEGCOV\nCOVATTS mflocal\nNODE\nXY 0 0 0\nID 1\nriverstage 1 5\nriverelev 1\nrivercond 2\n"
                       "END\nNODE\nXY 5 0 0\nID 2\nEND\nPOINT\nXY 2 2 0\nID 3\nspechhead 1 8\nEND\nPOINT\nXY 3 3 0\n"
                       "ID 4\ndrainelev 2.5\ndraincond 0.5\nEND\nARC\nID 1\nNODES 1 2\nriver\nEND\nPOLYGON\nEND\n"
                       "POLYGON\nARCS 0\nID 2\ngenhhead 1 6\nEND\nENDCOV\n"));
  const std::string read = AttributesText();
  EXPECT_NE(read.find("[Node1 Head-Stage=5]"), std::string::npos) << read;
  EXPECT_NE(read.find("[Type=spec. head] [Head-Stage=8]"), std::string::npos) << read;
  ASSERT_TRUE(RoundTrip());
  EXPECT_EQ(AttributesText(), read);
}

namespace {

// Every card of the boundary-condition, source/sink, well, meshing and SEAM3D families on each kind of
// feature of a FEMWATER and a MODFLOW block.
std::string EveryCard() {
  const std::string cards =
      "spechead\nspecconc\nmassload\ngenhead\ndrain\nriver\nstream\nbarrier\nspechhead 1 2\nspechconc 1 2 1\n"
      "speccconc 0 1 1\nmlsconc 1 2 1\ngenhhead 0 1\ngenhconc 1 2 1\ngenhcond 3\ndraincond 4\ndrainelev 5\n"
      "riverstage 1 6\nriverconc 1 7 1\nrivercond 8\nriverelev 9\nstrstage 1 2\nstrflow 0 1\nstrcond 1\nstrwidth 2\n"
      "strsin 3\nstrrough 4\nstrdiv 5\nstrtop 6\nstrbot 7\nstrconc 1 2 1\nhfb 3\nwellflux 1 2\nwellconc 1 2 1\n"
      "wellelevs 1 2 3\nconc 1 1 2\nflux 0 1 2\nhead 1 3\nzones 1\n4\nnomesh\npatch\nadaptess 1.5\npave\nspave\n"
      "adaptdens\nBELAYERS 1 2\nFLUXOPTS 1 1\nspecflux\nwellmulti\ndistnode\nnodetype\narcbias\n";
  std::string text = "MAP\nBEGTS\nXY1 7 2 0 0 0 0.0 s\n0 1\n1 2\ntranmod 2\ns3dspec 1 2 0 0 1 1\ns3dmcol 1 1 1 1 1 1\n"
                     "s3dprod 1 1 1 1\n";
  for (const char* model : {"femwater", "mflocal"})
    text += std::string("BEGCOV\nCOVATTS ") + model + "\n" + cards + "POINT\nXY 1 1 0\nID 1\n" + cards +
            "END\nNODE\nXY 0 0 0\nID 2\n" + cards + "END\nNODE\nXY 5 0 0\nID 3\nEND\nARC\nID 1\nNODES 2 3\n" + cards +
            "END\nARC\nID 2\nNODES 3 2\nARCVERTICES 1\n2 2 0\nEND\nPOLYGON\n" + cards + "END\nPOLYGON\nARCS 2\n1\n2\nID 4\n" +
            cards + "END\nENDCOV\n";
  return text;
}

}  // namespace

TEST_F(MapFileTest, EveryCardOfTheFamilyReadsCutOrDamaged) {
  const std::string all = EveryCard();
  ASSERT_TRUE(ReadText(all)) << Messages().front();
  // Each read of the whole text builds two coverages with their models: twenty cuts reach across the cards.
  for (std::size_t cut = 0; cut < all.size(); cut += all.size() / 19 + 1) {
    ResetProject();
    ReadText(all.substr(0, cut));
    std::string damaged = all;
    damaged[cut] = damaged[cut] == '\n' ? ' ' : damaged[cut] == ' ' ? '-' : '\n';
    ReadText(damaged);
  }
}

// A read that a species card stops leaves the coverages and series read before it as they were.
TEST_F(MapFileTest, AReadThatStopsLeavesEarlierCoveragesAlone) {
  ASSERT_TRUE(ReadText("MAP\nBEGCOV\nCOVATTS mflocal\nPOINT\nXY 0 0 0\nID 1\ngenhhead 1 5\nEND\nENDCOV\n"));
  const std::string before = AttributesText();
  const int earlier = xyNewSeries("project", std::vector<double>{0, 1, 2}, std::vector<double>{3, 4, 5}, "earlier");
  EXPECT_FALSE(ReadText("MAP\nBEGTS\nXY1 1 1 0 0 0 0.0 s\n0 1\ntranmod 0\nmt3dspecies 1 1\nspc P 1 1\nBEGCOV\n"
                        "COVATTS mflocal\nPOINT\nXY 0 0 0\nID 1\nspeccconc 1 2 9\nEND\nENDCOV\n"));
  EXPECT_EQ(AttributesText().substr(0, before.size()), before);
  EXPECT_EQ(xyGetNumPoints(earlier), 3);
  EXPECT_EQ(fcGetCoverageAtts(feCoverageList.head)->GetBcTypes(), std::set<std::string>{"General Head"});
}
