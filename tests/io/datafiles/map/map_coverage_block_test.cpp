// The coverage block another card file carries (a borehole cross section's): a coverage of its own
// outside the project's list, its name made free among the project's, its layer and material cards,
// the end steps with and without ENDCOV, and the block written in header mode read back the same.
#include <gtest/gtest.h>

#include "MapFileFixture.h"
#include "map/features/CoverageBuilder.h"

namespace {

// Names, layers, arcs, groups and polygons of the block's coverage.
std::string Describe(const coveragerec& c) {
  std::ostringstream out;
  out << c.name << " z" << c.defaultElevation;
  for (const fpointrec* n = c.nodes.head; n; n = n->next)
    if (n->info) out << " node" << n->info->id << '(' << n->info->props.beginLayer << ',' << n->info->props.endLayer << ')';
  for (const farcrec* a = c.arcs.head; a; a = a->next)
    out << " arc" << a->id << '(' << a->props.beginLayer << ',' << a->props.endLayer << ',' << a->props.values[1] << ')';
  out << " groups" << c.arcGroups.count;
  for (const fpolyrec* p = c.polygons.head; p; p = p->next) out << " poly" << p->id << '(' << p->props.materialId << ')';
  return out.str();
}

const std::string kBlock =
    "COVNAME \"sect\"\nCOVELEV 4\nNODE\nXY 0 0 0\nID 1\nBELAYERS 2 4\nEND\nNODE\nXY 9 0 0\nID 2\nEND\n"
    "ARC\nID 6\nNODES 1 2\nBELAYERS 3 6\nNODETYPE 7\nEND\nARC\nID 5\nNODES 1 1\nARCVERTICES 2\n5 5 0\n0 5 0\nEND\n"
    "ARC\nID 4\nNODES 2 2\nEND\nARCGROUP\nARCS 1\n6\nID 1\nEND\nPOLYGON\nEND\nPOLYGON\nARCS 1\n5\nID 3\nMATID 9\nEND\n";

class CoverageBlockTest : public MapFileTest {
 protected:
  void TearDown() override {
    for (coveragerec* c : read) CoverageBuilder::Free(c);
    MapFileTest::TearDown();
  }
  coveragerec* AddProjectCoverage(const std::string& name) {
    coveragerec* made = nullptr;
    feNewFeatureCoverage(&made, &feCoverageList, false, nullptr);
    made->SetName(name);
    return made;
  }
  // The block after its BEGCOV line; the line the caller reads next, or "(end)".
  std::string ReadBlock(const std::string& name) {
    std::FILE* file = std::fopen(Path(name).c_str(), "r");
    std::string line;
    ioReadLine(line, file);
    coveragerec* made = nullptr;
    feReadMapFileCoverage(file, &made);
    if (made) read.push_back(made);
    const std::string next = ioReadLine(line, file) ? line : "(end)";
    std::fclose(file);
    return next;
  }
  std::vector<coveragerec*> read;
};

TEST_F(CoverageBlockTest, ABlockNamedLikeAProjectCoverageTakesAFreeName) {
  struct Case {
    std::vector<std::string> project;
    std::string name;
  } cases[] = {{{}, "sect"}, {{"sect"}, "sect 2"}, {{"sect", "sect 2"}, "sect 3"}, {{"sect 2"}, "sect"}};
  for (const Case& c : cases) {
    ResetProject();
    coveragerec* active = nullptr;
    for (const std::string& name : c.project) active = AddProjectCoverage(name);
    feSetActiveCoverage(active, false);
    Write("b.bor", "BEGCOV\nCOVNAME \"sect\"\nENDCOV\nENDX\nnext\n");
    EXPECT_EQ(ReadBlock("b.bor"), "next") << c.name;  // ENDX goes with the block
    EXPECT_EQ(read.back()->name, c.name);
    EXPECT_EQ(feGetActiveCoverage(), active) << c.name;
    EXPECT_EQ(feCoverageList.count, static_cast<int>(c.project.size())) << c.name;
  }
}

// With or without ENDCOV the end steps run: arcs in id order, the closed arc without vertices gone.
// Only ENDCOV puts the nodes in the file's order.
TEST_F(CoverageBlockTest, BlockCardsSetLayersAndMaterialsAndTheEndStepsRun) {
  const std::string arcs = " arc5(1,1,0) arc6(3,6,7) groups0 poly0(1) poly3(9)";
  const std::pair<std::string, std::string> cases[] = {
      {"ENDCOV\nENDX\n", "sect z4 node1(2,4) node2(1,1)" + arcs},
      {"", "sect z4 node2(1,1) node1(2,4)" + arcs},
  };
  for (const auto& [end, expected] : cases) {
    ResetProject();
    Write("b.bor", "BEGCOV\n" + kBlock + end);
    EXPECT_EQ(ReadBlock("b.bor"), "(end)");
    EXPECT_EQ(Describe(*read.back()), expected) << end;
    EXPECT_EQ(feGetActiveCoverage(), nullptr);
  }
}

// The writer keeps no node type, so the block read back is one without.
TEST_F(CoverageBlockTest, ABlockWrittenInHeaderModeReadsBackTheSame) {
  std::string block = kBlock;
  block.erase(block.find("NODETYPE 7\n"), 11);
  Write("b.bor", "BEGCOV\n" + block + "ENDCOV\nENDX\n");
  ReadBlock("b.bor");
  std::FILE* out = std::fopen(Path("w.bor").c_str(), "w");
  feWriteCoverageCards(read.back(), out, true);
  std::fputs("ENDX\n", out);
  std::fclose(out);
  ReadBlock("w.bor");
  EXPECT_EQ(Describe(*read.back()), Describe(*read.front()));
}

}  // namespace
