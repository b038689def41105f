// The conveyance pipes and their file, the chemistry file and the link file's id tables with the CO
// cards they give: the pipes made from site names, the PM1 and PM2 forms (an end outside the domain
// among them), the chemistry cards, and the CO cards of fixed and ragged tables, bounded reads of a
// damaged table and a missing link file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "models/wash123d/WashConveyancePipes.h"
#include "models/wash123d/WashLinkCards.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/WashSmallFiles.h"
#include "platform/RecordingUserInterface.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQExtendable.h"
#include "zopa/ZQFileRegistry.h"

namespace {

namespace fs = std::filesystem;

// What a writer puts into a temporary file.
template <class Write>
std::string written(Write write) {
  // The writer and the loop below share one stream, so it must be rewound between writing and
  // reading. The temporary file disappears when it is closed.
  std::FILE* file = std::tmpfile();
  write(file);
  std::rewind(file);
  std::string text;
  // The character is kept as an int until EOF has been ruled out; a char could not tell EOF from a
  // data byte.
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
  std::fclose(file);
  return text;
}

// Linkages hold indices into the site list. Turning them into names keeps their order and lets a
// test compare them without knowing the indices.
std::vector<std::pair<std::string, std::string>> linkedNames(const EWsConveyancePipes& pipes) {
  std::vector<std::pair<std::string, std::string>> names;
  for (const EWsPipeLinkage& l : pipes.linkages) names.emplace_back(pipes.sites[l.site1].name, pipes.sites[l.site2].name);
  return names;
}

using Links = std::vector<std::pair<std::string, std::string>>;

TEST(WashPipesTest, SiteNamesGiveThePipes) {
  struct Case {
    const char* name;
    std::vector<std::string> sites;
    Links links;
  } cases[] = {
      {"pairs by the last digit", {"A1", "A2", "B1"}, {{"A1", "A2"}}},
      {"no partner", {"WELL1"}, {}},
      {"from outside", {"OUT"}, {{kWsOutsideSite, "OUT"}}},
      {"to outside", {"TANKOUT"}, {{"TANKOUT", kWsOutsideSite}}},
      {"OUT inside the name", {"TANKOUTX", "outflow"}, {}},
      {"pair and outlet", {"OUTLET1", "OUTLET2"}, {{"OUTLET1", "OUTLET2"}, {kWsOutsideSite, "OUTLET1"},
                                                   {kWsOutsideSite, "OUTLET2"}}},
  };
  // The cases fix where OUT counts: at the start of a name it gives a pipe from outside, at the
  // end a pipe to outside, and in the middle or in lower case nothing. A name that is just "OUT"
  // gives the first kind only. Pairs come before the outside pipes in the list.
  for (const Case& c : cases) {
    EWsConveyancePipes pipes;
    for (const std::string& name : c.sites) pipes.AddSite(name, WS_SITE_2D, {1});
    // Set beforehand so that the check after linking shows LinkSitesByName clearing it, even in
    // the cases that produce no pipe.
    pipes.highlightActive = true;
    pipes.LinkSitesByName();
    EXPECT_EQ(linkedNames(pipes), c.links) << c.name;
    EXPECT_FALSE(pipes.highlightActive) << c.name;
  }
}

TEST(WashPipesTest, SitesAreAddedOnceAndLinkagesOnlyBetweenSites) {
  EWsConveyancePipes pipes;
  // A new object already holds the outside site at index 0, so the first site added gets index 1.
  ASSERT_EQ(pipes.sites.size(), 1u);
  EXPECT_EQ(pipes.sites[0].name, kWsOutsideSite);
  EXPECT_EQ(pipes.sites[0].kind, WS_SITE_OUTSIDE);
  pipes.AddSite("P1", WS_SITE_3D, {4, 7});
  // A repeated name is ignored as a whole: the kind and nodes of the first P1 stay. An empty name
  // adds nothing either, which leaves two sites.
  pipes.AddSite("P1", WS_SITE_1D, {9});
  pipes.AddSite("", WS_SITE_1D, {9});
  ASSERT_EQ(pipes.sites.size(), 2u);
  EXPECT_EQ(pipes.sites[1].kind, WS_SITE_3D);
  EXPECT_EQ(pipes.sites[1].nodes, (std::vector<std::int32_t>{4, 7}));
  // An unknown end and a pipe from a site to itself are both dropped without adding a linkage.
  pipes.AddLinkage("P1", "nowhere");
  pipes.AddLinkage("P1", "P1");
  EXPECT_TRUE(pipes.linkages.empty());
}

TEST(WashPipesTest, PipeCardsTakeTheSingleOrTheListForm) {
  EWsConveyancePipes pipes;
  pipes.AddSite("A", WS_SITE_2D, {5});
  pipes.AddSite("B", WS_SITE_3D, {8});
  pipes.AddSite("C", WS_SITE_3D, {1, 2, 3});
  // The card form depends on the node counts. A to B has one node at each end and fits on a PM1
  // card; A to C has three nodes at one end, so PM2 gives the counts 1 and 3 with negated kind
  // codes, then one line of nodes for each end.
  pipes.AddLinkage("A", "B");
  pipes.AddLinkage("A", "C");
  // An end outside the domain has no node: its pipe is still written, in the list form.
  pipes.AddLinkage(kWsOutsideSite, "A");
  const std::string text = written([&](std::FILE* f) { EXPECT_TRUE(wsiWritePipeFile(pipes, f)); });
  EXPECT_EQ(text,
            "PM1 1 5 2 8 3\n"
            "PM2 2 1 -2 3 -3\n5 \n1 2 3 \n"
            "PM2 3 0 -4 1 -2\n\n5 \n");
}

TEST(WashPipesTest, ChemistryCardsListNamesThenDecayAndDiffusion) {
  EWsSimulation sim;
  // The expected text gives the names first, then DY1 and DF1 together for each chemical. The
  // concentration file names do not appear in these cards.
  sim.chemicals = {{"A", "a.con", 0.5, 2.0, 0.0, 1}, {"B", "b.con", 0.25, 3.0, 0.0, 2}};
  const std::string text = written([&](std::FILE* f) { EXPECT_TRUE(wsiWriteChemistryCards(sim, f)); });
  EXPECT_EQ(text, "RX1 0 2 0 0 0\nNM2 2\n1    A\n2    B\nDY1 1 0.5\nDF1 1 2.0\nDY1 2 0.25\nDF1 2 3.0\n");
}

class WashLinkFileTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(folder); }
  void TearDown() override {
    // Files still open in the library are closed before the folder they lie in is removed.
    zqCloseAllFiles();
    fs::remove_all(folder);
  }
  // The link file with its "Linking Data" group; the writer gets each subgroup it asks for.
  template <class Fill>
  void makeLinkFile(Fill fill) {
    // Each subgroup is open only while its writer runs, and the parent group and the file are
    // closed after it. The card writer can therefore open the finished file by its path.
    hid_t file = -1;
    zqCreateFile(path, &file, true);
    hid_t linking = -1;
    zqCreateGenericGroup(file, "Linking Data", &linking);
    fill([&](const char* name, auto write) {
      hid_t group = -1;
      zqCreateGenericGroup(linking, name, &group);
      write(group);
      zqCloseGroup(group);
    });
    zqCloseGroup(linking);
    zqCloseFile(file);
  }
  // The writer is expected to return true in every test that calls this, with a damaged table or
  // no file too; what went wrong shows in the text and the messages.
  std::string cards() {
    return written([&](std::FILE* f) { EXPECT_TRUE(fmWashWriteLinkCards(f, path)); });
  }

  // The process id keeps test runs going on at the same time out of each other's folders. The
  // folder must be declared before the path, which is built from it.
  const fs::path folder = fs::temp_directory_path() / ("zelt-wash-links-" + std::to_string(::getpid()));
  const std::string path = (folder / "links.h5").string();
  RecordingUserInterface ui;
};

TEST_F(WashLinkFileTest, RaggedTablesGiveTheirJunctionBlocks) {
  makeLinkFile([](auto group) {
    // CO6 counts pairs: six ids give the count 3 and three lines of two. CO7 below counts single
    // ids, one to a line, and an empty list still gets its card with the count 0.
    group("CO6", [](hid_t g) { fmiWashWriteJunctionLinks(g, {{1, {11, 12, 13, 14, 15, 16}}}); });
    group("CO7", [](hid_t g) { fmiWashWriteJunctionLinks(g, {{1, {1, 2, 3}}, {2, {4, 5, 6, 7, 8}}, {3, {}}}); });
  });
  EXPECT_EQ(cards(),
            "CO6 1 3\n11 12\n13 14\n15 16\n"
            "CO7 1 3\n1\n2\n3\nCO7 2 5\n4\n5\n6\n7\n8\nCO7 3 0\n");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(WashLinkFileTest, FixedTablesGiveOneCardPerLinkInPositionOrder) {
  makeLinkFile([](auto group) {
    group("CO1", [](hid_t g) {
      EWsRiverLink link;
      // The second list runs backwards by position: 20 lies at 1.0 and 10 at 0.0. Sorted by
      // position, 10 goes with river node 1 and 20 with node 2, as the cards below show.
      link.ids = {{{1, 2}, {20, 10}, {30, 31}, {40, 41}}};
      link.positions = {{{0.0, 1.0}, {1.0, 0.0}, {0.0, 1.0}, {0.0, 1.0}}};
      std::set<int> errors;
      EXPECT_TRUE(fmiWashWriteRiverLinks({{7, link}}, errors, g));
      EXPECT_TRUE(errors.empty());
    });
    group("CO8", [](hid_t g) { EXPECT_TRUE(fmiWashWritePairLinks(g, {{3, 30}, {1, 10}})); });
  });
  EXPECT_EQ(cards(), "CO1 1 10 30 40\nCO1 2 20 31 41\nCO8 1 10\nCO8 3 30\n");
}

TEST_F(WashLinkFileTest, ListsOfAnotherLengthThanTheRiversAreFittedToItAndReported) {
  std::set<int> errors;
  makeLinkFile([&](auto group) {
    group("CO4", [&](hid_t g) {
      EWsRiverLink ragged, next;
      // The first list has three ids and sets the row count. The third list is filled up with -1
      // for the two missing ids, and the fourth loses its last id, 43. Only key 5 is reported, and
      // the rows of the next link follow undisturbed.
      ragged.ids = {{{1, 2, 3}, {10, 20, 30}, {31}, {40, 41, 42, 43}}};
      ragged.positions = {{{0.0, 0.5, 1.0}, {0.0, 0.5, 1.0}, {0.0}, {0.0, 0.2, 0.4, 1.0}}};
      next.ids = {{{4}, {50}, {60}, {70}}};
      next.positions = {{{0.0}, {0.0}, {0.0}, {0.0}}};
      EXPECT_TRUE(fmiWashWriteRiverLinks({{5, ragged}, {6, next}}, errors, g));
    });
  });
  EXPECT_EQ(cards(), "CO4 1 10 31 40\nCO4 2 20 -1 41\nCO4 3 30 -1 42\nCO4 4 50 60 70\n");
  EXPECT_EQ(errors, std::set<int>{5});
}

TEST_F(WashLinkFileTest, ATableReopenedGrowsAfterItsLastColumn) {
  makeLinkFile([](auto group) {
    group("CO9", [](hid_t g) {
      { EWsIdTable table(2, g, true, false); table.AppendRows({{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}}); }
      // The first table object is gone by now, so this one has to find the end of the seven stored
      // columns from the group itself. A wrong start would overwrite earlier links or leave a gap.
      EWsIdTable again(2, g, true, false);
      again.AppendRows({{8}, {80}});
    });
  });
  const std::string text = cards();
  EXPECT_EQ(text.substr(text.rfind("CO9")), "CO9 8 80\n") << text;
}

// A count larger than the table holds must be refused before anything is allocated by it; the save
// goes on without the cards after the one that failed.
TEST_F(WashLinkFileTest, ADamagedTableEndsTheCardsWithItsOwnMessageOnce) {
  makeLinkFile([](auto group) {
    group("CO2", [](hid_t g) { fmiWashWritePairLinks(g, {{1, 2}}); });
    group("CO5", [](hid_t g) {
      fmiWashWriteJunctionLinks(g, {{1, {1, 2}}});
      // The stored count is replaced by 1 << 30 while the table holds only two ids.
      const int huge = 1 << 30;
      zqWriteIntHyperslab1D(g, "Count", 0, 1, &huge);
    });
    // This table is intact, yet it gives no card, because writing stops at the failed CO5 table
    // before it.
    group("CO8", [](hid_t g) { fmiWashWritePairLinks(g, {{4, 5}}); });
  });
  EXPECT_EQ(cards(), "CO2 1 2\n");
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Error reading CO5 card data from ZOPA."});
}

TEST_F(WashLinkFileTest, NoLinkFileGivesNoCardButAFinishedMapFile) {
  EXPECT_EQ(written([](std::FILE* f) { EXPECT_TRUE(fmWashWriteLinkCards(f, "")); }), "");
  // This test never calls makeLinkFile, so the path names a file that does not exist.
  EXPECT_EQ(cards(), "") << "a path naming no file";
  EWsSimulation sim;
  const std::string map = (folder / "site.wmap").string();
  ASSERT_TRUE(wsiWriteMapFileAt(sim, map));
  std::ifstream in(map, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "PLVMAP\nT1\nT2\nT3\nEND\n");
}

}  // namespace
