// The TIN card file: what is written reads back the same, TINs keep file order behind those already
// there, and a bad count or corner drops only the TIN it belongs to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "base/Messages.h"
#include "base/text/GuidText.h"
#include "data/tree/ObjectGuidRegister.h"
#include "data/tree/TreeKinds.h"
#include "geom/tin/Tin.h"
#include "io/datafiles/tin/TinCardFile.h"
#include "platform/RecordingUserInterface.h"
#include "support/SilentProgressBar.h"
#include "support/SmallTins.h"

namespace {

// The TIN list, the active TIN and the object GUIDs are global state, so the fixture resets them
// around each test. A test makes TINs or writes card text, reads it through the helpers and then
// inspects the global list and the messages held in ui.
class TinCardFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tnResetTinModule();
    // The register maps the ids of a file to GUIDs; entries left by an earlier test could answer a
    // lookup that this test's read should have filled.
    ptClearObjectGuids();
  }
  void TearDown() override { tnResetTinModule(); }

  std::string path(const std::string& name) const {
    // The process id keeps test processes that run at the same time from writing to each other's
    // files. Within one process the same name gives the same file, so a later write replaces the
    // earlier text.
    return (std::filesystem::temp_directory_path() / ("zelt-tincards-" + std::to_string(::getpid()) + name)).string();
  }
  std::string write(const std::string& text) {
    const std::string file = path(".tin");
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  // True when the read failed.
  bool read(const std::string& file) {
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    const bool failed = daiReadTINData(stream, file);
    std::fclose(stream);
    return failed;
  }
  static std::string contents(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Every triangle as the 1-based places of its corners in the vertex list, in list order.
  static std::vector<std::array<int, 3>> cornerPlaces(const tinrec* tin) {
    // Vertices are new records after a read, so pointers cannot be compared across it; places in
    // the list can. A corner that is not in the list gets the vertex count plus one, for example 5
    // in a TIN of four vertices.
    std::vector<std::array<int, 3>> result;
    for (const tintrianglerec* t = tin->triangles.head; t; t = t->next) {
      std::array<int, 3> places{};
      for (int k = 0; k < 3; ++k) {
        int place = 1;
        // Stops at the matching vertex or at the end of the list, having counted the vertices
        // passed on the way.
        for (const vertexrec* v = tin->vertices.head; v && v != t->corner[k]; v = v->next) ++place;
        places[k] = place;
      }
      result.push_back(places);
    }
    return result;
  }

  static std::vector<std::string> names() {
    std::vector<std::string> result;
    for (tinrec* tin : tnGetTins()) result.push_back(tin->name);
    return result;
  }

  RecordingUserInterface ui;
};

// The four corners have different z values, so a vertex that is lost, doubled or out of order
// shows up in the comparison of z.
const std::vector<Point3d> kSquare{{1000, 0, 0}, {2000, 0, 5}, {2000, 1000, 10}, {1000, 1000, 2.5}};

TEST_F(TinCardFileTest, WrittenTinsReadBackTheSame) {
  tinrec* first = makeSmallTin("ground surface", kSquare, {{1, 2, 3}, {1, 3, 4}});
  first->horizonId = 7;
  first->materialId = 3;
  tinrec* second = makeSmallTin("hidden one", {{0.1, 0.2, 1e-7}, {5, 0, 1e15}, {0, 5, -3}}, {{1, 2, 3}});
  tnSetTinVisible(second, false, false);
  tnSetActiveTin(first);
  tnSetLockAllVertices(1);
  // The records are deleted before the file is read back, so what the checks need from them is
  // copied here.
  const Guid firstGuid = first->guid, secondGuid = second->guid;
  const auto firstTriangles = cornerPlaces(first);

  bool failed = false;
  const std::string file = path(".tin");
  daWriteTINFile(file, {first, second}, failed);
  ASSERT_FALSE(failed);
  const std::string text = contents(file);
  // Searching backwards from position 0 can only match at the very start, which makes this a test
  // of the file's first lines and of the order of their cards.
  EXPECT_EQ(text.rfind("TIN\nBEGT\nACTIVETIN\nID  1\nTNAM \"ground surface\"\nTHORID \"7\"\nMAT 3\nGUID ", 0), 0u)
      << text;
  EXPECT_NE(text.find("BEGT\nHIDDEN\nID  2\n"), std::string::npos) << text;
  EXPECT_NE(text.find("1000.0\t0.0\t0.0\t1\n"), std::string::npos) << text;

  // The GUIDs have to be free again before the read: a TIN whose GUID is still in use would be
  // given a new one, and the GUID checks below would fail.
  tnDeleteAllTins();
  ASSERT_FALSE(read(file));
  ASSERT_EQ(names(), (std::vector<std::string>{"ground surface", "hidden one"}));
  tinrec* readFirst = tnGetTinByIndex(0);
  tinrec* readSecond = tnGetTinByIndex(1);
  EXPECT_EQ(readFirst->guid, firstGuid);
  EXPECT_EQ(readSecond->guid, secondGuid);
  // The second TIN was written with ID 2, and the read enters that id in the register with the
  // GUID from the file.
  EXPECT_EQ(ptLookupObjectGuid(TI_TIN, 2), secondGuid);
  EXPECT_EQ(readFirst->horizonId, 7);
  EXPECT_EQ(readFirst->materialId, 3);
  EXPECT_TRUE(readFirst->flags & TIN_VISIBLE);
  EXPECT_FALSE(readSecond->flags & TIN_VISIBLE);
  EXPECT_EQ(tnGetActiveTin(), readFirst);
  std::vector<Point3d> points;
  for (const vertexrec* v = readFirst->vertices.head; v; v = v->next) points.push_back({v->x, v->y, v->z});
  ASSERT_EQ(points.size(), kSquare.size());
  // Exact comparison, since full digits in the text must give back the same double.
  for (size_t i = 0; i < points.size(); ++i) EXPECT_EQ(points[i].z, kSquare[i].z) << i;
  EXPECT_EQ(cornerPlaces(readFirst), firstTriangles);
  // The second vertex holds the largest coordinate of the test, next to 1e-7 in the first one; a
  // fixed number of decimals or digits could spoil one of the two.
  EXPECT_EQ(readSecond->vertices.head->next->z, 1e15);
  // x runs from 1000 to 2000 in the square, so its middle is 1500. The file text holds no card
  // checked for it here; the value has to be there once the read is done.
  EXPECT_DOUBLE_EQ(readFirst->centroid.x, 1500);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TinCardFileTest, ThePrecisionSwitchSetsTheDigitsOfVertexCoordinates) {
  makeSmallTin("t", {{412345.6789, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 2, 3}});
  const std::string file = path(".tin");
  bool failed = false;
  // The same TIN is written twice to the same file: with the switch on, 412345.6789 keeps its
  // digits, with it off it is rounded to 412345.7. The line break and tab around the number make
  // sure that the whole field is matched.
  for (const auto& [full, expected] : {std::pair{true, "\n412345.6789\t"}, std::pair{false, "\n412345.7\t"}}) {
    tnSetWritePrecision(full);
    daWriteTINFile(file, tnGetTins(), failed);
    EXPECT_NE(contents(file).find(expected), std::string::npos) << contents(file);
  }
}

TEST_F(TinCardFileTest, TinsOfAFileFollowThoseThereInFileOrderAndClockwiseBecomesCounterClockwise) {
  makeSmallTin("old", kSquare, {});
  // TIN a lists its corners clockwise: (0,0), (0,1), (1,0) give a doubled signed area of 0*0 - 1*1
  // = -1. The read swaps the last two corners, so places 1 2 3 become 1 3 2 and the area turns
  // positive. TINs b and c have neither vertices nor triangles and still count.
  const std::string file = write(
      "TIN\n"
      "BEGT\nTNAM \"a\"\nVERT 3\n0 0 0 1\n0 1 0 1\n1 0 0 1\nTRI 1\n1 2 3\nENDT\n"
      "BEGT\nTNAM \"b\"\nENDT\n"
      "BEGT\nTNAM \"c\"\nENDT\n");
  ASSERT_FALSE(read(file));
  EXPECT_EQ(names(), (std::vector<std::string>{"old", "a", "b", "c"}));
  const tinrec* a = tnGetTinByIndex(1);
  EXPECT_GT(trSignedArea2(*a->triangles.head), 0);
  EXPECT_EQ(cornerPlaces(a), (std::vector<std::array<int, 3>>{{1, 3, 2}}));
  // Links from vertices back to their triangles are not in the file, so the read must have built
  // them.
  for (const vertexrec* v = a->vertices.head; v; v = v->next) EXPECT_NE(v->triangleLinks, nullptr);
}

TEST_F(TinCardFileTest, AGuidAlreadyInUseGivesTheNewTinItsOwn) {
  tinrec* existing = makeSmallTin("existing", kSquare, {});
  const std::string guid = utGuidToText(existing->guid);
  // The block asks for the GUID of a TIN that is still there. The read succeeds, and id 4 must
  // lead to the GUID the new TIN was really given, not to the one in the text.
  ASSERT_FALSE(read(write("TIN\nBEGT\nID 4\nGUID " + guid + "\nENDT\n")));
  ASSERT_EQ(tnGetTinCount(), 2);
  const tinrec* added = tnGetTinByIndex(1);
  EXPECT_NE(added->guid, existing->guid);
  EXPECT_EQ(ptLookupObjectGuid(TI_TIN, 4), added->guid);
}

TEST_F(TinCardFileTest, ABadCountOrCornerDropsOnlyItsTin) {
  // This block comes first in each file and must survive. The block after the bad one is well
  // formed but must not appear, which shows that the read stops at the first bad TIN.
  const std::string good = "BEGT\nTNAM \"kept\"\nVERT 3\n0 0 0 1\n1 0 0 1\n0 1 0 1\nTRI 1\n1 2 3\nENDT\n";
  // Corners count from 1 in this format, so with eight vertices 1 to 8 are valid; the cases take 0
  // and 9, the nearest values on either side.
  const std::string eight = "VERT 8\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n2 0 0\n2 1 0\n0 2 0\n1 2 0\n";
  const struct {
    const char* name;
    std::string bad;
  } cases[] = {
      {"corner 9 under VERT 8", "BEGT\n" + eight + "TRI 1\n1 2 9\nENDT\n"},
      {"corner 0", "BEGT\n" + eight + "TRI 1\n0 2 3\nENDT\n"},
      {"corner that is no number", "BEGT\n" + eight + "TRI 1\n1 x 3\nENDT\n"},
      {"file ends inside the triangles", "BEGT\n" + eight + "TRI 2\n1 2 3\n"},
      {"vertex count beyond the file", "BEGT\nVERT 2000000000\n0 0 0\n"},
      {"negative vertex count", "BEGT\nVERT -5\n"},
      {"triangle count beyond the file", "BEGT\n" + eight + "TRI 999999999\n1 2 3\n"},
      {"triangles without vertices", "BEGT\nTRI 1\n1 2 3\nENDT\n"},
  };
  for (const auto& c : cases) {
    // Clears the TIN kept from the previous case, which would otherwise stand beside this one in
    // the list of names.
    tnResetTinModule();
    ui.messages.clear();
    EXPECT_TRUE(read(write("TIN\n" + good + c.bad + "BEGT\nTNAM \"never read\"\nENDT\n"))) << c.name;
    EXPECT_EQ(names(), std::vector<std::string>{"kept"}) << c.name;
    ASSERT_EQ(ui.messages.size(), 1u) << c.name;
    EXPECT_EQ(ui.messages[0].text, "Could not read tin triangles.") << c.name;
  }
}

TEST_F(TinCardFileTest, CardsOutsideABlockWarnAndAnIdWithoutValueStopsTheRead) {
  // The three cards ahead of the first BEGT each give a warning and the read goes on. The ID
  // without a value ends it: TIN a stays, b is not reached, and the result is still not a failure.
  ASSERT_FALSE(read(write("TIN\nTNAM \"x\"\nMAT 2\nID 3\nBEGT\nTNAM \"a\"\nID\nBEGT\nTNAM \"b\"\nENDT\n")));
  std::vector<std::string> texts;
  for (const auto& m : ui.messages) texts.push_back(m.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"TNAM cards must be inside a BEGT/ENDT TIN definition.",
                                             "MAT cards must be inside a BEGT/ENDT TIN definition.",
                                             "ID cards must be inside a BEGT/ENDT TIN definition.",
                                             "ID card requires a value for the id."}));
  EXPECT_EQ(names(), std::vector<std::string>{"a"});
}

// The bar of a large file follows the reading through the vertex and the triangle lines; a small file
// shows none.
TEST_F(TinCardFileTest, ALargeFileShowsHowFarTheReadingHasGot) {
  SilentProgressBar bar;
  utSetProgressWindow(&bar);
  std::string lines = "TIN\nBEGT\nVERT 3000\n";
  for (int i = 0; i < 3000; ++i) lines += std::to_string(i) + " " + std::to_string(i % 7) + " 0 1\n";
  lines += "TRI 2000\n";
  // Triangle i takes the vertices i+1 to i+3, so the highest corner is 2002, well inside the 3000
  // vertices.
  for (int i = 0; i < 2000; ++i) lines += std::to_string(i + 1) + " " + std::to_string(i + 2) + " " + std::to_string(i + 3) + "\n";
  lines += "ENDT\n";
  const struct {
    const char* name;
    std::string text;
    int lowestLastPercent;  // -1: no progress shown at all
  } cases[] = {
      {"large file", lines, 90},
      {"small file", "TIN\nBEGT\nVERT 3\n0 0 0 1\n1 0 0 1\n0 1 0 1\nTRI 1\n1 2 3\nENDT\n", -1},
  };
  for (const auto& c : cases) {
    tnResetTinModule();
    ui.statusTexts.clear();
    const std::string file = write(c.text);
    ASSERT_FALSE(read(file)) << c.name;
    // The status text is this caption followed by the percentage, so a text that starts with it
    // can be cut at its length and the number read from there. Other status texts are passed over.
    const std::string caption = "Reading TIN file (" + file + ") (";
    std::vector<int> percents;
    for (const auto& status : ui.statusTexts)
      if (status.text.rfind(caption, 0) == 0) percents.push_back(std::stoi(status.text.substr(caption.size())));
    if (c.lowestLastPercent < 0) {
      EXPECT_TRUE(percents.empty()) << c.name;
      continue;
    }
    // More than two values are needed to tell a moving bar from one that only shows its start and
    // its end.
    ASSERT_GT(percents.size(), 2u) << c.name << ": the bar must move while the lines are read";
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end())) << c.name;
    EXPECT_GE(percents.back(), c.lowestLastPercent) << c.name;
  }
  // The bar is a local of this test, so the global pointer to it is taken back before it goes out
  // of scope.
  utSetProgressWindow(nullptr);
}

TEST_F(TinCardFileTest, AFileThatCannotBeWrittenIsReported) {
  const struct {
    std::string file, message;
  } cases[] = {
      {"/nonexistent-folder/out.tin",
       "Error: Could not open the file, /nonexistent-folder/out.tin, for writing.  Check permission."},
      // Opens, but every write fails: a full disk.
      {"/dev/full", "Error: the file /dev/full could not be written."},
  };
  tinrec* tin = makeSmallTin("square", kSquare, {{1, 2, 3}, {1, 3, 4}});
  for (const auto& c : cases) {
    // Not each platform has this device; where it is absent only the case that cannot open its
    // file is run.
    if (c.file == "/dev/full" && !std::filesystem::exists(c.file)) continue;
    ui.messages.clear();
    bool failed = false;
    daWriteTINFile(c.file, {tin}, failed);
    EXPECT_TRUE(failed) << c.file;
    ASSERT_EQ(ui.messages.size(), 1u) << c.file;
    EXPECT_EQ(ui.messages[0].text, c.message);
  }
}

// Mutated copies of a valid file: any of them may fail the read, none may crash it, and every TIN left
// has triangles whose corners are vertices of its own list.
TEST_F(TinCardFileTest, MutatedFilesLeaveOnlySoundTins) {
  makeSmallTin("a", kSquare, {{1, 2, 3}, {1, 3, 4}});
  makeSmallTin("b", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 2, 3}});
  bool failed = false;
  const std::string file = path(".tin");
  daWriteTINFile(file, tnGetTins(), failed);
  const std::string valid = contents(file);
  // An array of single characters, not a string, so the final NUL is one of the choices and sizeof
  // gives their number, 8.
  const char replacements[] = {'0', '9', '-', '\n', ' ', '"', 'x', '\0'};
  // A fixed seed makes each run produce the same 400 files, so a round number in a failure message
  // leads back to the same input.
  unsigned seed = 12345;
  // A linear congruential generator that relies on unsigned wrap-around. The comma stores the new
  // seed first and then returns 24 of its upper bits, because the low bits of such a generator
  // repeat after short periods.
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xffffff; };
  for (int round = 0; round < 400; ++round) {
    std::string mutated = valid;
    const int edits = 1 + static_cast<int>(next() % 4);
    // A cut at position 0 leaves the text empty; a further edit would then take a remainder by
    // zero.
    for (int e = 0; e < edits && !mutated.empty(); ++e) {
      const size_t at = next() % mutated.size();
      switch (next() % 3) {
        case 0:
          mutated[at] = replacements[next() % sizeof(replacements)];
          break;
        case 1:
          mutated.insert(at, std::to_string(next() % 100000));
          break;
        default:
          mutated.resize(at);
          break;
      }
    }
    tnResetTinModule();
    // The result is ignored on purpose, since a mutation may or may not break the file; what
    // counts is the state of the TINs left behind.
    read(write(mutated));
    for (const tinrec* tin : tnGetTins()) {
      int count = 0;
      for (const tintrianglerec* t = tin->triangles.head; t; t = t->next, ++count) {
        for (const vertexrec* corner : t->corner) {
          const vertexrec* v = tin->vertices.head;
          while (v && v != corner) v = v->next;
          // v is null when the walk ran off the end, meaning that the corner belongs to no vertex
          // of this TIN.
          ASSERT_NE(v, nullptr) << "round " << round;
        }
      }
      // The stored count must agree with the list itself, also after a read that gave up half way.
      ASSERT_EQ(count, tin->triangles.count) << "round " << round;
    }
  }
}

}  // namespace
