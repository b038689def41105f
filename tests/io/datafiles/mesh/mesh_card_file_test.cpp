// MESH2D and MESH3D card files: what is written reads back the same, old card names and visibility
// blocks are understood, and a bad file leaves the mesh as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "base/io/TokenReader.h"
#include "data/materials/MaterialZones.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "io/datafiles/mesh/MeshCardFile.h"
#include "models/femwater/FemwaterRecord.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Feeds card text to the 2D and 3D mesh readers and checks the two global meshes they fill, the
// cards the writers produce from them, and the messages shown on the way. A test usually passes
// Write() text to Read2D() or Read3D() and then walks me2DMesh() or me3DMesh(), or exports the
// mesh and compares the file's Contents(). Both meshes are emptied before and after a test. Within
// one test they stay, so a later read meets the mesh of the earlier one, which some tests rely on.
class MeshCardFileTest : public ::testing::Test {
 protected:
  void SetUp() override { Clear(); }
  void TearDown() override { Clear(); }
  static void Clear() {
    daDelete2DMeshData();
    daDelete3DMeshData();
  }

  std::string Path(const std::string& name) const {
    return (std::filesystem::temp_directory_path() / ("zelt-meshcards-" + std::to_string(::getpid()) + name)).string();
  }
  // Each call overwrites the same file, so a returned path stands for the latest text only. 3D
  // text goes under the .2dm name too; the reader called and the header line decide the kind.
  std::string Write(const std::string& text) {
    const std::string file = Path(".2dm");
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  static std::string Contents(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static bool Read2D(const std::string& file) {
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    const bool read = daRead2DMeshData(stream, file);
    std::fclose(stream);
    return read;
  }
  // True when read (the 3D reader answers the other way round).
  static bool Read3D(const std::string& file) {
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    const bool failed = daRead3DMeshData(stream, file);
    std::fclose(stream);
    return !failed;
  }
  // Texts alone, so that a test can compare all messages with one expected list.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& m : ui_.messages) texts.push_back(m.text);
    return texts;
  }

  // Every element's nodes exist and list the element among their uses.
  static bool Linked(const meshrec& mesh) {
    for (const elementrec* e = mesh.elements.head; e; e = e->next)
      for (const noderec* n : e->nodes) {
        if (!n) return false;
        bool found = false;
        // The search ends at the first use that names the element; running out of uses without a
        // match means the link is missing.
        for (const elementlinkrec* use = n->elementUses; use && !found; use = use->next) found = use->element == e;
        if (!found) return false;
      }
    return true;
  }

  RecordingUserInterface ui_;
};

// GE4 becomes a four-node element in either kind of file, and lower-case names such as ge4, gn and
// nd are accepted. The elements stand before the nodes they name, so node ids can be resolved only
// after the node cards have been read.
TEST_F(MeshCardFileTest, OldCardNamesPickTheShapeOfTheFileKind) {
  ASSERT_TRUE(Read2D(Write("MESH2D\nge4 1 1 2 3 4 1\ngn 1 0 0 0\nGN 2 1 0 0\nnd 3 1 1 0\nND 4 0 1 0\n")));
  ASSERT_NE(me2DMesh().elements.head, nullptr);
  EXPECT_EQ(me2DMesh().elements.head->numNodes, 4);

  ASSERT_TRUE(Read3D(Write("MESH3D\nGE4 1 1 2 3 4 1\nND 1 0 0 0\nND 2 1 0 0\nND 3 0 1 0\nND 4 0 0 1\n")));
  ASSERT_NE(me3DMesh().elements.head, nullptr);
  EXPECT_EQ(me3DMesh().elements.head->numNodes, 4);
}

// A mesh file named by a super file is read while the token readers throw: its blank lines are
// still no cards, and the mesh comes in whole.
TEST_F(MeshCardFileTest, BlankLinesReadAlsoWhileTheTokenReadersThrow) {
  // The mode is global. It is put back before the ASSERT, because a failing ASSERT leaves the test
  // at once and would keep the throw mode on for the tests that follow.
  const int previous = ioSetThrowMode(1);
  const bool read = Read3D(Write("MESH3D\n\nE4T 1 1 2 3 4 1\n\nND 1 0 0 0\nND 2 1 0 0\nND 3 0 1 0\nND 4 0 0 1\n\n"));
  ioSetThrowMode(previous);
  ASSERT_TRUE(read);
  EXPECT_EQ(me3DMesh().nodes.numNodes, 4);
  ASSERT_NE(me3DMesh().elements.head, nullptr);
  EXPECT_TRUE(Texts().empty());
}

TEST_F(MeshCardFileTest, PyramidAndHiddenElementRoundTrip) {
  // The text is laid out just as the writer lays it out, padded ids and the blank after the last
  // flag included, so the output can be compared byte for byte. The flags follow the elements: 1
  // shows the pyramid, 0 hides the tetrahedron.
  const std::string text =
      "MESH3D\n"
      "E5P     1     1     2     3     4     5     7\n"
      "E4T     2     1     2     3     5     2\n"
      "ND     1 0.0 0.0 0.0\nND     2 1.0 0.0 0.0\nND     3 1.0 1.0 0.0\nND     4 0.0 1.0 0.0\nND     5 0.5 0.5 1.25\n"
      "HIDDEN\n1 0 ";
  const std::string file = Write(text);
  ASSERT_TRUE(Read3D(file));
  const std::string out = Path("-out.3dm");
  ASSERT_TRUE(daWrite3DMeshFile(out));
  EXPECT_EQ(Contents(out), text);
  std::filesystem::remove(out);
}

TEST_F(MeshCardFileTest, EveryMaterialOfTheElementsGetsAZoneOfTheMesh) {
  // Two 3D elements of material 7 and one of material 2; a 2D file of materials 3 and 5.
  ASSERT_TRUE(Read3D(Write("MESH3D\nE4T 1 1 2 3 4 7\nE4T 2 1 2 3 5 7\nE4T 3 2 3 4 5 2\n"
                           "ND 1 0 0 0\nND 2 4 0 0\nND 3 0 4 0\nND 4 0 0 4\nND 5 4 4 4\n")));
  // The 2D read must leave the 3D mesh and its zones alone, as both are checked afterwards.
  ASSERT_TRUE(Read2D(Write("MESH2D\nE3T 1 1 2 3 3\nE3T 2 2 4 3 5\nND 1 0 0 0\nND 2 1 0 0\nND 3 0 1 0\nND 4 1 1 0\n")));
  struct Case {
    const meshrec* mesh;
    std::vector<int> zones;
  };
  for (const Case& c : {Case{&me3DMesh(), {2, 7}}, Case{&me2DMesh(), {3, 5}}}) {
    std::vector<int> ids;
    for (const materialzone* z = c.mesh->materialZones.get(); z; z = z->next.get()) ids.push_back(z->id);
    // The order of the zones in the list is not part of what is tested.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, c.zones);
    EXPECT_EQ(c.mesh->numMaterialZones, static_cast<int>(c.zones.size()));
  }
  // A 3D zone sits at the mean centroid of its elements.
  const materialzone* seven = mlFindMaterialzone(me3DMesh().materialZones, 7);
  ASSERT_NE(seven, nullptr);
  // The first element of material 7 has corner x values 0, 4, 0, 0 with mean 1, the second 0, 4,
  // 0, 4 with mean 2, so the zone lies at 1.5. In z both means are 1.
  EXPECT_NEAR(seven->centreX, (1.0 + 2.0) / 2, 1e-9);
  EXPECT_NEAR(seven->centreY, (1.0 + 2.0) / 2, 1e-9);
  EXPECT_NEAR(seven->centreZ, 1.0, 1e-9);
}

TEST_F(MeshCardFileTest, A3DMeshFileGivesFemwaterItsTitlesAndNoneWhenItHasNoTitleCards) {
  const std::string nodes = "E4T 1 1 2 3 4 1\nND 1 0 0 0\nND 2 1 0 0\nND 3 0 1 0\nND 4 0 0 1\n";
  using Titles = std::array<std::string, 3>;
  // A file with T1 and T3 but no T2 empties the second title, and the blanks before "last" are
  // dropped. A 2D file leaves all three as they were.
  const struct {
    const char* what;
    std::string text;
    bool is3D;
    Titles titles;
  } cases[] = {
      {"title cards", "MESH3D\nT1 first site\nT3  last\n" + nodes, true, {"first site", "", "last"}},
      {"no title cards", "MESH3D\n" + nodes, true, {"", "", ""}},
      {"a 2D mesh", "MESH2D\nE3T 1 1 2 3 1\nND 1 0 0 0\nND 2 1 0 0\nND 3 0 1 0\n", false, {"old", "old", "old"}},
  };
  for (const auto& c : cases) {
    // Preset before each read, so that titles left alone can be told from titles emptied.
    fwRecord().geometryTitles = {"old", "old", "old"};
    ASSERT_TRUE(c.is3D ? Read3D(Write(c.text)) : Read2D(Write(c.text))) << c.what;
    EXPECT_EQ(fwRecord().geometryTitles, c.titles) << c.what;
  }
  // Clear() deletes only the meshes, so the titles are emptied here for later tests.
  fwRecord().geometryTitles = {};
}

TEST_F(MeshCardFileTest, HiddenBlockWrapsFortyFlagsToALine) {
  std::string text = "MESH2D\n";
  // 81 elements are two full lines of forty flags and one more. The input has all its flags on a
  // single line, so the reader is not bound to the writer's forty.
  for (int i = 1; i <= 81; ++i) text += "E3T " + std::to_string(i) + " 1 2 3 1\n";
  text += "ND 1 0 0 0\nND 2 1 0 0\nND 3 0 1 0\nHIDDEN\n";
  for (int i = 1; i <= 81; ++i) text += i == 81 ? "0 " : "1 ";
  ASSERT_TRUE(Read2D(Write(text)));
  const std::string out = Path("-out.2dm");
  ASSERT_TRUE(daWrite2DMeshFile(out));
  const std::string written = Contents(out);
  // Skips the seven characters of "HIDDEN" and its line end.
  const std::string block = written.substr(written.find("HIDDEN\n") + 7);
  std::string forty;
  for (int i = 0; i < 40; ++i) forty += "1 ";
  EXPECT_EQ(block, forty + "\n" + forty + "\n0 ");
  std::filesystem::remove(out);
}

TEST_F(MeshCardFileTest, NodesAndElementsAreWrittenInIdOrder) {
  // Ids are out of order on purpose. Sorting applies to the cards only: element 9 must keep its
  // own node order 7, 3, 5.
  ASSERT_TRUE(Read2D(Write("MESH2D\nE3T 9 7 3 5 2\nE3T 4 3 5 7 1\nND 7 0 1 0\nND 3 0 0 0\nND 5 1 0 0\n")));
  const std::string out = Path("-out.2dm");
  ASSERT_TRUE(daWrite2DMeshFile(out));
  EXPECT_EQ(Contents(out),
            "MESH2D\nE3T     4     3     5     7     1\nE3T     9     7     3     5     2\n"
            "ND     3 0.0 0.0 0.0\nND     5 1.0 0.0 0.0\nND     7 0.0 1.0 0.0\n");
  std::filesystem::remove(out);
}

// A full disk shows only when the buffered cards reach it: the export must not pass for written.
TEST_F(MeshCardFileTest, AnExportThatCannotBeWrittenToTheEndIsReported) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  ASSERT_TRUE(Read2D(Write("MESH2D\nE3T 1 1 2 3 1\nND 1 0 0 0\nND 2 1 0 0\nND 3 0 1 0\n")));
  ASSERT_TRUE(Read3D(Write("MESH3D\nE4T 1 1 2 3 4 1\nND 1 0 0 0\nND 2 1 0 0\nND 3 0 1 0\nND 4 0 0 1\n")));
  ui_.messages.clear();
  // Both writers have the same signature and answer true for success. Clearing the messages after
  // each one makes the comparison cover that writer alone.
  for (bool (*write)(const std::string&) : {daWrite2DMeshFile, daWrite3DMeshFile}) {
    EXPECT_FALSE(write("/dev/full"));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Error: the file /dev/full could not be written."});
    ui_.messages.clear();
  }
}

TEST_F(MeshCardFileTest, VisibilityFlagCountsThatDoNotMatch) {
  const std::string elements = "MESH2D\nE3T 1 1 2 3 1\nE3T 2 1 2 3 1\nE3T 3 1 2 3 1\nND 1 0 0 0\nND 2 1 0 0\nND 3 0 1 0\n";
  // Five flags for three elements: the last two are ignored.
  ASSERT_TRUE(Read2D(Write(elements + "HIDDEN\n0 1 0 0 0\n")));
  std::vector<bool> shown;
  for (const elementrec* e = me2DMesh().elements.head; e; e = e->next) shown.push_back(e->flags & ELEMENT_SHOWN);
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(Texts().empty());
  // Two flags for three: every element visible, and a warning.
  ASSERT_TRUE(Read2D(Write(elements + "HIDDEN\n0 0\n")));
  // The two flags that were read would have hidden the first two elements; with the count short,
  // they are not applied either.
  for (const elementrec* e = me2DMesh().elements.head; e; e = e->next) EXPECT_TRUE(e->flags & ELEMENT_SHOWN);
  EXPECT_EQ(Texts(), std::vector<std::string>{"The number of visibility flags does not match the number of elements.  "
                                              "All elements will be visible."});
}

TEST_F(MeshCardFileTest, MissingMidsideNodesAreMadeAtTheMiddleOfTheirSides) {
  // Corners and midside nodes alternate, so the midside nodes sit at positions 1, 3 and 5 with ids
  // 11, 12 and 13. Nodes 11 and 13 have no ND card and are made. Node 12 has one at 5 5 5 but
  // still ends at 1 1 1, halfway between 2 0 0 and 0 2 2.
  ASSERT_TRUE(Read2D(Write("MESH2D\nE6T 1 1 11 2 12 3 13 1\nND 1 0 0 0\nND 2 2 0 0\nND 3 0 2 2\nND 12 5 5 5\n")));
  const elementrec* e = me2DMesh().elements.head;
  ASSERT_NE(e, nullptr);
  const Point3d expected[3] = {{1, 0, 0}, {1, 1, 1}, {0, 1, 1}};
  for (int k = 0; k < 3; ++k) {
    const noderec* m = e->nodes[2 * k + 1];
    EXPECT_EQ(m->id, 11 + k);
    EXPECT_EQ(m->x, expected[k].x);
    EXPECT_EQ(m->y, expected[k].y);
    EXPECT_EQ(m->z, expected[k].z);
    EXPECT_TRUE(m->flags & NODE_MIDSIDE);
  }
}

// Numbers read as the C library reads them: an explicit plus sign is a number like any other.
TEST_F(MeshCardFileTest, NumbersWithAPlusSignRead) {
  // The sign is tried on ids, the material, coordinates and an exponent: +2.5e+01 must come out as
  // 25.
  ASSERT_TRUE(Read2D(Write("MESH2D\nE3T +1 +1 2 3 +4\nND +1 +0.5 0 -1\nND 2 1 +2.5e+01 0\nND 3 0 1 +3\n")));
  const elementrec* e = me2DMesh().elements.head;
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->id, 1);
  EXPECT_EQ(e->material, 4);
  EXPECT_EQ(e->nodes[0]->id, 1);
  EXPECT_EQ(e->nodes[0]->x, 0.5);
  EXPECT_EQ(e->nodes[1]->y, 25.0);
  EXPECT_EQ(e->nodes[2]->z, 3.0);
  EXPECT_TRUE(Texts().empty());
}

TEST_F(MeshCardFileTest, BadFilesAreRejectedAndTheMeshKept) {
  // This good mesh has 3 nodes and 1 element. Every bad file below must leave those counts, even
  // when some of its own cards are readable.
  ASSERT_TRUE(Read2D(Write("MESH2D\nE3T 1 1 2 3 1\nND 1 0 0 0\nND 2 1 0 0\nND 3 0 1 0\n")));
  // In the last case 2147483647 is the largest 32-bit int, so adding one to such an id would
  // overflow, and a table indexed by id would be enormous. The file has to be refused with a
  // message like the others.
  struct Case {
    const char* name;
    const char* text;
  } cases[] = {
      {"undefined node", "MESH2D\nE3T 1 1 2 9 1\nND 1 0 0 0\nND 2 1 0 0\n"},
      {"no nodes", "MESH2D\nE3T 1 1 2 3 1\n"},
      {"short element line", "MESH2D\nE3T 1 1 2\nND 1 0 0 0\n"},
      {"node id repeated", "MESH2D\nND 1 0 0 0\nND 1 1 0 0\n"},
      {"coordinate not a number", "MESH2D\nND 1 0 x 0\n"},
      {"two signs", "MESH2D\nND 1 0 +-1 0\n"},
      {"huge ids", "MESH2D\nE3T 2147483647 2147483647 2 3 1\nND 2147483647 0 0 0\nND 2 1 0 0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui_.messages.clear();
    EXPECT_FALSE(Read2D(Write(c.text)));
    // One message per file: an error must neither pass silently nor be reported twice.
    EXPECT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(me2DMesh().nodes.numNodes, 3);
    EXPECT_EQ(me2DMesh().elements.count, 1);
  }
}

TEST_F(MeshCardFileTest, MutatedFilesNeverCrash) {
  const std::string seed =
      "MESH2D\nE3T 1 1 2 3 1\nE4Q 2 2 4 5 3 2\nE6T 3 1 6 2 7 3 8 1\nND 1 0 0 0\nND 2 1 0 0\nND 3 0 1 0\n"
      "ND 4 2 0 0\nND 5 2 1 0\nHIDDEN\n1 0 1\n";
  // The fixed seed gives the same 300 files on every run, so a failure can be repeated.
  std::mt19937 random(46);
  const char bytes[] = "0123456789 -\nE3TNDHIDEN.x";
  for (int run = 0; run < 300; ++run) {
    std::string text = seed;
    // Four edits remove at most 24 characters from a much longer seed, so the text never becomes
    // empty and the remainder by its size stays defined.
    for (int m = 0; m < 4; ++m) {
      const size_t at = random() % text.size();
      switch (random() % 3) {
        // The size less one leaves out the terminating null of the string.
        case 0: text[at] = bytes[random() % (sizeof bytes - 1)]; break;
        case 1: text.erase(at, 1 + random() % 6); break;
        default: text.insert(at, 1, bytes[random() % (sizeof bytes - 1)]);
      }
    }
    // The answer is ignored, since a changed file may still be valid. Read or refused, the mesh in
    // memory must have whole links both ways.
    Read2D(Write(text));
    EXPECT_TRUE(Linked(me2DMesh())) << text;
    // The first line is replaced so that the 3D reader gets past the header to the damaged cards.
    // If the edits removed every line end, find gives npos, and adding one wraps to 0, which keeps
    // the whole text.
    Read3D(Write("MESH3D\n" + text.substr(text.find('\n') + 1)));
    EXPECT_TRUE(Linked(me3DMesh())) << text;
  }
}

}  // namespace
