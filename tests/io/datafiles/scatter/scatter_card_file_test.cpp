// SCAT2D and SCAT3D card files: what is written reads back, the readers' card rules, and every error
// of the reader with its line number.
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "base/text/GuidText.h"
#include "data/DataSet.h"
#include "ScatterFilesFixture.h"

namespace {

using ScatterCardFileTest = ScatterFilesTest;

// Follows the next pointers from the head, so the names come in list order; an empty list gives an
// empty vector.
std::vector<std::string> setNames(const scatterlisttype& list) {
  std::vector<std::string> names;
  for (const scatterrec* s = list.head; s; s = s->next) names.push_back(s->name);
  return names;
}

TEST_F(ScatterCardFileTest, A2DRoundTripKeepsEveryFieldAndZBecomesTheDefaultElevation) {
  scatterlisttype& list = scGet2DScatterList();
  scatterrec* first = scCreateScatterSet(list, false);
  scSetScatterSetName(first, "wells");
  first->defaultElevation = 12.5;
  first->symbolAtt.id = 7;
  first->symbolAtt.size = 9;
  first->symbolAtt.SetColor({10, 20, 30, 0});
  const struct {
    const char* label;
    double x, y, z;
    int material;
    bool fixed;
  } points[] = {{"w1", 1.25, -2, 99, 3, true}, {"", 1e7, 0.1, 5, 2, false}};
  // The z values 99 and 5 are there to be lost: an IXY line holds label, x, y, material and fixed
  // flag, so after reading both points must have the default elevation 12.5 instead.
  for (const auto& p : points) {
    vertexrec* v = nullptr;
    vrAddVertex(first->points, v, true);
    v->name = p.label, v->x = p.x, v->y = p.y, v->z = p.z, v->materialId = p.material;
    if (p.fixed) v->flags |= VERTEX_FIXED;
  }
  scatterrec* second = scCreateScatterSet(list, false);
  scSetScatterSetName(second, "hidden one");
  scSetScatterSetVisible(second, false, false);
  // Decides which set gets the ACTIVESET card; the second, hidden set must be written without one.
  scSetActiveScatterSet(list, first);
  const std::string file = path("a.xy");
  daWrite2DScatterPointFile(file, {first, second});
  const std::string written = contents(file);
  // Whole numbers keep a decimal, so -2 becomes -2.0 and 1e7 becomes 10000000.0 with no exponent.
  // An empty label is still written as a pair of quotes, otherwise x would be read as the label.
  // Spaces and tabs between the fields are part of the comparison.
  EXPECT_NE(written.find("SCAT2D\nBEGSET\nACTIVESET\nNAME  \"wells\"\nID   1\nSYMBOLID    7\nCOLOR\t10\t20\t30\n"
                         "SIZE    9\nDELEV 12.5\nIXY 2\n\"w1\" 1.25 -2.0 3 1\n\"\" 10000000.0 0.1 2 0\nENDSET\n"),
            std::string::npos)
      << written;
  EXPECT_NE(written.find("BEGSET\nHIDDEN\nNAME  \"hidden one\"\nID   2\n"), std::string::npos) << written;

  // Empties the lists so that the sets checked below can only come from the file. From here on
  // first and second no longer point to live sets, while list still refers to the module's list.
  scResetScatterModule();
  read2D(file);
  ASSERT_EQ(setNames(list), (std::vector<std::string>{"wells", "hidden one"}));
  const scatterrec* back = list.head;
  EXPECT_EQ(list.active, back);
  EXPECT_EQ(back->visible, 1);
  EXPECT_EQ(back->next->visible, 0);
  EXPECT_EQ(back->symbolAtt.id, 7);
  EXPECT_EQ(back->symbolAtt.size, 9);
  EXPECT_EQ(drColorToRGB(back->symbolAtt.GetColor()), drColorToRGB({10, 20, 30, 0}));
  EXPECT_EQ(back->defaultElevation, 12.5);
  ASSERT_EQ(back->points.count, 2);
  // The points are compared in step with the array above, which also checks that their order
  // survives.
  const vertexrec* v = back->points.head;
  for (const auto& p : points) {
    EXPECT_EQ(v->name, p.label);
    EXPECT_EQ(v->x, p.x);
    EXPECT_EQ(v->y, p.y);
    EXPECT_EQ(v->z, 12.5);
    EXPECT_EQ(v->materialId, p.material);
    EXPECT_EQ((v->flags & VERTEX_FIXED) != 0, p.fixed);
    v = v->next;
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ScatterCardFileTest, A3DRoundTripKeepsZAndAnEmptyExportIsOneLine) {
  // No 3D set exists yet, so the file holds the header card alone.
  daWrite3DScatterPointFile(path("empty.xyz"));
  EXPECT_EQ(contents(path("empty.xyz")), "SCAT3D\n");
  scatterrec* set = scCreate3DScatterSet(scGet3DScatterList(), false);
  vertexrec* v = nullptr;
  vrAddVertex(set->points, v, true);
  // Labels are written between double quotes, so quotes inside one become single quotes. Such a
  // name does not come back as it was: say "hi" returns as say 'hi'.
  v->name = "say \"hi\"", v->x = 1, v->y = 2, v->z = -3.5, v->materialId = 4;
  daWrite3DScatterPointFile(path("one.xyz"));
  // A 3D point line carries label, x, y, z and material, with no fixed flag at its end.
  EXPECT_NE(contents(path("one.xyz")).find("IXYZ 1\n\"say 'hi'\" 1.0 2.0 -3.5 4\nENDSET\n"), std::string::npos);
  scResetScatterModule();
  read3D(path("one.xyz"));
  const vertexrec* back = scGet3DScatterList().head->points.head;
  EXPECT_EQ(back->name, "say 'hi'");
  EXPECT_EQ(back->z, -3.5);
  EXPECT_EQ(back->materialId, 4);
}

TEST_F(ScatterCardFileTest, AnExportThatCannotBeWrittenToTheEndIsReported) {
  // On Linux this device can be opened but refuses every write as if the disk were full, so the
  // error shows up only while writing or closing. Systems without it skip the test.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  scCreate3DScatterSet(scGet3DScatterList(), false);
  daWrite3DScatterPointFile("/dev/full");
  // Taking the texts also empties the list, which is why the second check again expects exactly
  // one message.
  EXPECT_EQ(ui.takeMessageTexts(), (std::vector<std::string>{"Error: the file /dev/full could not be written."}));
  // With no sets at all, the header line alone must be enough to bring out the failure.
  daWrite2DScatterPointFile("/dev/full", {});
  EXPECT_EQ(ui.takeMessageTexts(), (std::vector<std::string>{"Error: the file /dev/full could not be written."}));
}

TEST_F(ScatterCardFileTest, TheReadersCardRules) {
  // The cards are written in mixed case on purpose, the header included, since their names are
  // matched without regard to case.
  read2D(write("rules.xy",
               "scat2d\n"
               "ixy 3\n"                 // no NAME yet: a GUID names the set
               "1 2 3 4\n"               // four numbers: label 1, x 2, y 3, material 4
               "b 5 6 7 2\n"             // fixed flag 2 is not fixed
               "c 8 9\n"                 // default material, not fixed
               "name second\n"
               "SymbolId 8\n"
               "activeset\n"
               "xy 1 plain\n"            // XY keeps the automatic symbol and passes ACTIVESET on
               "3 4 extra fields\n"
               "IXY 0\n"                 // takes NAME "second", symbol 8, size 3, and ACTIVESET
               "\n"
               "unknown card\n"
               "ixy 1\n"
               "d 1 1 1 1\n"));
  scatterlisttype& list = scGet2DScatterList();
  ASSERT_EQ(list.count, 4);
  // Copied into a vector so that the four sets can be reached by index, in the order of their
  // cards.
  std::vector<scatterrec*> sets = scGetScatterSets(list);
  // The generated name is different in each run, so the test only checks that it parses to a GUID
  // other than the null one.
  EXPECT_NE(utParseGuid(sets[0]->name), Guid{});
  const vertexrec* p = sets[0]->points.head;
  EXPECT_EQ(p->name, "1");
  EXPECT_EQ(p->x, 2.0);
  EXPECT_EQ(p->y, 3.0);
  EXPECT_EQ(p->materialId, 4);
  EXPECT_EQ(p->next->flags & VERTEX_FIXED, 0);
  EXPECT_EQ(p->next->next->materialId, vrGetDefaultMaterialId());
  EXPECT_EQ(sets[0]->symbolAtt.id, 0);
  // An IXY set takes the reader's current symbol and size, which are 0 and 3 until a card changes
  // them. The XY set below keeps the size 6 it was created with.
  EXPECT_EQ(sets[0]->symbolAtt.size, 3);
  EXPECT_EQ(sets[1]->name, "plain");
  EXPECT_EQ(sets[1]->symbolAtt.size, 6);  // a new set's own
  EXPECT_EQ(sets[1]->points.head->x, 3.0);
  EXPECT_EQ(sets[2]->name, "second");
  EXPECT_EQ(sets[2]->symbolAtt.id, 8);
  EXPECT_EQ(sets[2]->points.count, 0);
  EXPECT_EQ(sets[3]->name, "second");  // NAME holds for the following IXY cards
  // ACTIVESET waits for the next IXY card: it passes over the XY set "plain" and lands on sets[2],
  // and the IXY set read later does not take it away.
  EXPECT_EQ(list.active, sets[2]);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ScatterCardFileTest, SetsReadFollowTheSetsThereInFileOrder) {
  // Creating a set puts it at the front of the list, so "old 2" stands before "old 1". The reader
  // instead appends at the end, which keeps the file's order.
  scatterlisttype& list = scGet2DScatterList();
  scSetScatterSetName(scCreateScatterSet(list, false), "old 1");
  scSetScatterSetName(scCreateScatterSet(list, false), "old 2");
  read2D(write("two.xy", "SCAT2D\nNAME a\nIXY 0\nNAME b\nIXY 0\n"));
  EXPECT_EQ(setNames(list), (std::vector<std::string>{"old 2", "old 1", "a", "b"}));
  // Without an ACTIVESET card the last set read becomes active, here the fourth one, "b".
  EXPECT_EQ(list.active, list.head->next->next->next);
}

TEST_F(ScatterCardFileTest, DataCardsMakeOneDatasetPerColumn) {
  // The XYD card reads as 2 points, set name "wells", 2 values per point, then the names "head"
  // and "conc". Each line after it is x, y and one value per name, so 1.5 and 2.5 belong to
  // "head", 10 and 20 to "conc".
  read2D(write("data.xy", "SCAT2D\nDELEV 4\nXYD 2 wells 2 head conc\n0 0 1.5 10\n1 0 2.5 20\n"));
  scatterrec* set = scGet2DScatterList().head;
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->points.scalars.count(), 2);
  functionrec* active = set->points.scalars.GetActive(false);
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->GetName(), "conc");  // the last one made stays active
  std::vector<float> values;
  std::vector<unsigned char> flags;
  // The data sets stand in column order here, so the head of the list is "head".
  ASSERT_TRUE(set->points.scalars.head()->GetScalarValues(0, values, flags));
  EXPECT_EQ(values, (std::vector<float>{1.5f, 2.5f}));
  // Comes from the active set "conc", not from the first column.
  EXPECT_EQ(set->points.head->scalarValue, 10.0f);
  // The value 20 from "conc" replaces the default elevation 4 given by DELEV.
  EXPECT_EQ(set->points.head->next->z, 20.0);  // a 2D set's z carries the active values
}

TEST_F(ScatterCardFileTest, ADataCardWithoutPointsStillMakesItsDatasets) {
  // The data sets come from the names on the card and must be made even though no value line
  // follows.
  read2D(write("empty.xy", "SCAT2D\nXYD 0 empty 2 head conc\n"));
  scatterrec* set = scGet2DScatterList().head;
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->points.count, 0);
  ASSERT_EQ(set->points.scalars.count(), 2);
  EXPECT_EQ(set->points.scalars.head()->GetName(), "head");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ScatterCardFileTest, EachErrorNamesItsLineStopsTheReadAndKeepsTheSetsBefore) {
  const struct Case {
    const char* name;
    bool is2D;
    const char* body;  // after a first set "keep" on lines 2-3
    const char* message;
    // 3 stands for an error and 2 for a warning; it selects both the icon and the beep count
    // expected below.
    int type;
  } cases[] = {
      {"xy count", true, "XY\n", "XY card on line 4 requires number of points and name", 3},
      {"ixy count", true, "IXY x\n", "IXY card on line 4 requires number of points and name", 3},
      {"xyd count", true, "XYD 1 a\n",
       "XYD card on line 4 requires number of points, a name, and number of data values for each point.", 3},
      {"xyd names", true, "XYD 1 a 2 b\n",
       "XYD card on line 4 requires number of data set names to match number of data values.", 3},
      {"xy premature", true, "XY 3 a\n1 2\n",
       "Premature end of file on line 6. Current XY card requires 3 data points.", 3},
      {"xyd premature", true, "XYD 2 a 1 v\n1 2 3\n",
       "Premature end of file on line 6.  Current XYD card requires 2 data points.", 3},
      {"xy coordinate", true, "XY 2 a\n1 2\n1\n",
       "Current XY card needs 2 data points. Line 6 requires both an x and a y value.", 3},
      {"xyd value", true, "XYD 1 a 1 v\n1 2\n",
       "Current XYD card needs 1 data points. Line 5 requires an x, y, and d value.", 3},
      {"ixy label only", true, "IXY 1\nlabel\n",
       "Current IXY card needs 1 data points. Line 5 requires both an x and a y value.", 3},
      {"delev", true, "DELEV\n", "DELEV card on line 4 requires a value for the default elevation.", 3},
      {"id", true, "ID\n", "ID card on line 4 requires a value for the id.", 2},
      {"huge count", true, "IXY 2000000000\na 1 2\n",
       "Premature end of file on line 6. Current XY card requires 2000000000 data points.", 3},
      {"negative count", true, "IXY -5\n", "IXY card on line 4 requires number of points and name", 3},
      {"negative data count", true, "XYD 1 a -3\n",
       "XYD card on line 4 requires number of points, a name, and number of data values for each point.", 3},
      {"xyz coordinate", false, "XYZ 1 a\n1 2\n",
       "Current XYZ card requires 1 data points. Line 5 requires an x, y, and z value.", 3},
      {"ixyz premature", false, "IXYZ 2\na 1 2 3\n",
       "Premature end of file on line 6. Current XYZ file requires 2 data points.", 3},
      {"xyzd names", false, "XYZD 1 a 2 b\n",
       "XYZD card on line 4 requires number of data set names to match number of data values for each point.", 3},
      {"xyzd value", false, "XYZD 1 a 1 v\n1 2 3\n",
       "Current XYZD card requires 1 data points. Line 5 requires an x, y, z and d value.", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share the module's lists and the recorded messages, so each round has to start
    // from nothing.
    scResetScatterModule();
    ptResetTree();
    ui.messages.clear();
    ui.beeps = 0;
    // The count of 0 completes the "keep" set before the faulty card is reached, which makes it a
    // set that must survive the error.
    const std::string head = c.is2D ? "SCAT2D\nNAME keep\nIXY 0\n" : "SCAT3D\nNAME keep\nIXYZ 0\n";
    // A set after the error is never read; a premature end has nothing after it.
    const bool premature = std::string(c.message).rfind("Premature", 0) == 0;
    const std::string tail = premature ? "" : c.is2D ? "NAME after\nIXY 0\n" : "NAME after\nIXYZ 0\n";
    const std::string file = write("bad.txt", head + c.body + tail);
    if (c.is2D)
      read2D(file);
    else
      read3D(file);
    // Fatal, because the next lines index the first message. It also ensures that one fault does
    // not set off further reports.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(ui.messages[0].icon, c.type == 3 ? MessageIcon::Error : MessageIcon::Warning);
    // Every error beeps first, except a card short of its data set names; warnings never do.
    const bool namesShort = std::string(c.message).find("data set names") != std::string::npos;
    EXPECT_EQ(ui.beeps, c.type == 3 && !namesShort ? 1 : 0);
    // Seeing only "keep" proves two things: the faulty set was not left behind half read, and
    // "after" was not reached. This holds for the ID card too, although it gives only a warning.
    EXPECT_EQ(setNames(scGetScatterList(c.is2D ? SCATTER_KIND_2D : SCATTER_KIND_3D)),
              (std::vector<std::string>{"keep"}));
  }
}

// A short COLOR card is no error: the missing components are 0 and the sets after it are read.
TEST_F(ScatterCardFileTest, AShortColorCardLeavesTheMissingComponentsZero) {
  // The card gives red 10 and green 20, so blue has to come out as 0.
  read2D(write("color.xy", "SCAT2D\nNAME a\nCOLOR 10 20\nIXY 0\nNAME b\nIXY 0\n"));
  EXPECT_TRUE(ui.messages.empty());
  const std::vector<scatterrec*> sets = scGetScatterSets(scGet2DScatterList());
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(drColorToRGB(sets[0]->symbolAtt.GetColor()), drColorToRGB({10, 20, 0, 0}));
  EXPECT_EQ(sets[1]->name, "b");
}

TEST_F(ScatterCardFileTest, WarningsOnNamelessCardsLetTheReadGoOn) {
  read2D(write("warn.xy", "SCAT2D\nNAME\nSYMBOLID\nSIZE\nIXY 0\n"));
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[0].text, "No name given on line 2 of " + path("warn.xy"));
  EXPECT_EQ(ui.messages[1].text, "SYMBOLID card on line 3 requires a value for the id.");
  EXPECT_EQ(ui.messages[2].text, "SIZE card on line 4 requires a value for the size.");
  EXPECT_EQ(scGet2DScatterList().count, 1);
}

// Mutated copies of a written file never crash or leak: every outcome is a set list or a message.
TEST_F(ScatterCardFileTest, MutatedFilesAreReadSafely) {
  // Holds the optional cards as well as an IXY and an XYD block, so that the edits can hit counts,
  // quoted labels, names and values.
  const std::string seed =
      "SCAT2D\nBEGSET\nACTIVESET\nNAME  \"a\"\nID   1\nSYMBOLID    4\nCOLOR\t1\t2\t3\nSIZE    6\nDELEV 0.0\n"
      "IXY 3\n\"p\" 1.0 2.0 1 0\n\"q\" 3.0 4.0 1 1\n\"\" 5.0 6.0 2 0\nENDSET\nXYD 2 d 2 u v\n1 2 3 4\n5 6 7 8\n";
  // A fixed seed gives the same 300 files in every run, so a failing round can be repeated.
  std::mt19937 random(7);
  // Limited to characters that mean something to the card format, such as digits, signs, quotes,
  // separators and card letters. The damaged text thus stays close to a valid file and gets deeper
  // into the reader.
  const std::string alphabet = "0123456789 -\n\"eE.,\tXYDIxyd";
  for (int round = 0; round < 300; ++round) {
    std::string text = seed;
    // One to six edits, each replacing a character, erasing up to eight or inserting one.
    const int edits = 1 + static_cast<int>(random() % 6);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = random() % text.size();
      switch (random() % 3) {
        case 0: text[at] = alphabet[random() % alphabet.size()]; break;
        // Erasing stops at the end of the string, so a count that reaches beyond it does no harm.
        case 1: text.erase(at, 1 + random() % 8); break;
        default: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
      }
      if (text.empty()) text = "SCAT2D\n";
    }
    scResetScatterModule();
    ptResetTree();
    read2D(write("mutated.xy", text));
    for (const scatterrec* s = scGet2DScatterList().head; s; s = s->next) {
      // The stored point count must equal the number of linked points, even when the read broke
      // off inside a block; code that relies on the count would otherwise run past the list or
      // miss points.
      int count = 0;
      for (const vertexrec* v = s->points.head; v; v = v->next) ++count;
      EXPECT_EQ(count, s->points.count);
    }
  }
}

}  // namespace
