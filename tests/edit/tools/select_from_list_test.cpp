// Edit > Select From List: each select tool with a list names its objects with their selection, and
// applying the ticks selects the ticked objects and lets the others go.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/shell/ToolIds.h"
#include "data/tree/ProjectTree.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/SelectFromList.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/solid/records/Solid.h"
#include "geom/tin/Tin.h"

namespace {

// Checks the list behind Select From List by making objects, applying ticks and reading the list
// again. listed() turns the rows into a map from name to selection, and ticksFor() turns wanted
// names into ticks in row order, the form edApplyTicks takes along with the rows. One table runs
// the same steps for TINs, solids and both kinds of scatter set.
class SelectFromListTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  // Also runs between the table's rows, so each kind starts from an empty list. The selection goes
  // first, while the objects it points to still exist.
  static void reset() {
    seUnselectAll(true);
    tnResetTinModule();
    soDeleteAllSolids();
    scResetScatterModule();
    ptResetTree();
  }
};

// Name -> ticked, as the list shows them.
std::map<std::string, bool> listed(int tool) {
  std::map<std::string, bool> rows;
  // Equal names would fold into one entry, so the objects under test need distinct names.
  for (const ListedObject& object : edObjectsOfSelectTool(tool)) rows[object.name] = object.selected;
  return rows;
}

// Ticks by name, in the list's order.
std::vector<unsigned char> ticksFor(int tool, const std::map<std::string, bool>& wanted) {
  std::vector<unsigned char> ticks;
  // at() throws for a name that wanted lacks, so an unexpected row fails the test instead of
  // passing as unticked.
  for (const ListedObject& object : edObjectsOfSelectTool(tool)) ticks.push_back(wanted.at(object.name) ? 1 : 0);
  return ticks;
}

void makeScatterSets(int kind) {
  for (const char* name : {"one", "two", "three"})
    scNewScatteredDataSet(scGetScatterList(kind), kind)->name = name;
}

TEST_F(SelectFromListTest, EachToolListsItsObjectsAndTheTicksDecideTheSelection) {
  struct Case {
    const char* what;
    int tool;
    // Held as a function because reset() runs at the start of each pass and would delete objects
    // made while the table is built.
    std::function<void()> make;  // three objects named one, two and three
  };
  const Case cases[] = {
      {"TINs", kToolSelectTinsId,
       [] {
         for (const char* name : {"one", "two", "three"}) tnNewTin(false, nullptr, name);
       }},
      {"solids", kToolSelectSolids,
       [] {
         for (const char* name : {"one", "two", "three"}) soSetSolidName(soNewSolid(false, "", "", nullptr), name);
       }},
      {"2D scatter sets", kToolSelectScatterSet2D, [] { makeScatterSets(SCATTER_KIND_2D); }},
      {"3D scatter sets", kToolSelectScatterSets3D, [] { makeScatterSets(SCATTER_KIND_3D); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset();
    EXPECT_TRUE(edSelectToolHasList(c.tool));
    EXPECT_TRUE(edObjectsOfSelectTool(c.tool).empty()) << "nothing to list yet";
    c.make();
    edApplyTicks(edObjectsOfSelectTool(c.tool), ticksFor(c.tool, {{"one", false}, {"two", true}, {"three", false}}));
    const std::map<std::string, bool> second{{"one", false}, {"two", true}, {"three", false}};
    EXPECT_EQ(listed(c.tool), second);

    // Moves the tick from two to three, which shows that applying also unselects: two was selected
    // by the first round.
    edApplyTicks(edObjectsOfSelectTool(c.tool), ticksFor(c.tool, {{"one", false}, {"two", false}, {"three", true}}));
    const std::map<std::string, bool> third{{"one", false}, {"two", false}, {"three", true}};
    EXPECT_EQ(listed(c.tool), third);
  }
}

TEST_F(SelectFromListTest, AToolWithoutAListListsNothing) {
  // With a TIN present, the empty list comes from the tool and not from an empty project.
  tnNewTin(false, nullptr, "one");
  EXPECT_FALSE(edSelectToolHasList(kToolSelectVertices));
  EXPECT_TRUE(edObjectsOfSelectTool(kToolSelectVertices).empty());
}

}  // namespace
