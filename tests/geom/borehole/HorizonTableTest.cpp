// The horizon table built from boreholes, its operations, and the auto-assignment around it.
#include <limits>
#include <tuple>

#include "core/project/ProjectState.h"
#include "geom/borehole/BoreholeFixture.h"
#include "geom/borehole/HorizonGrid.h"
#include "geom/borehole/horizons/AutoAssignHorizons.h"
#include "geom/borehole/horizons/HorizonTable.h"

// A puts horizon 1 above 2 and B puts 2 above 1, so no row order satisfies both. The higher ID, 2,
// is set to 0 in both boreholes, its contacts become unnamed and get rows of their own, and the
// bottom contacts receive the marker.
TEST_F(HorizonTableTest, ContradictingOrderDropsTheHigherIdAndBuildsTheTable) {
  boreholerec* a = hole("A", 0, {{10, 1, 1}, {5, 2, 2}, {0, 3, 0}});
  boreholerec* b = hole("B", 10, {{10, 1, 2}, {5, 2, 1}, {0, 3, 0}});
  EHorizonTable t;
  t.Build({a, b});
  EXPECT_EQ(t.valid, 1);
  EXPECT_EQ(horizonIds(a), (std::vector<int>{1, 0, HT_BOTTOM_MARKER}));
  EXPECT_EQ(horizonIds(b), (std::vector<int>{0, 1, HT_BOTTOM_MARKER}));
  // B's unnamed top contact needs a row above 1, A's unnamed middle one a row below it.
  EXPECT_EQ(rowIds(t), (std::vector<int>{0, 1, 0, HT_BOTTOM_MARKER}));
  EXPECT_EQ(t.rows.back().value, HT_ROW_BOTTOM);
  ASSERT_EQ(t.columns.size(), 2u);
  EXPECT_TRUE(t.columns[0].cells[0].IsEmpty());
  EXPECT_EQ(t.columns[0].cells[1].contact, a->contacts);
  EXPECT_EQ(t.columns[0].cells[2].value, 5.0);
  EXPECT_EQ(t.columns[1].cells[0].value, 10.0);
  EXPECT_TRUE(t.columns[1].cells[2].IsEmpty());
  EXPECT_EQ(t.columns[1].cells[2].hguId, 2);  // carried down from the contact above
  // The bottom contact takes the HGU of the contact above.
  EXPECT_EQ(a->contacts->below->below->hguId, 2);
  EXPECT_TRUE(ui.messages.empty());
}

// IDs 3 and 7 share no borehole, so no contact order relates them, and each has one contact below.
// The tie is broken by the ID, which puts 7 in the upper row.
TEST_F(HorizonTableTest, EqualCountsBelowPutTheHigherIdAbove) {
  boreholerec* a = hole("A", 0, {{10, 1, 3}, {0, 2, 0}});
  boreholerec* b = hole("B", 10, {{10, 1, 7}, {0, 2, 0}});
  EHorizonTable t;
  t.Build({a, b});
  EXPECT_EQ(rowIds(t), (std::vector<int>{7, 3, HT_BOTTOM_MARKER}));
  EXPECT_EQ(layout(t), (std::vector<std::string>{".1", "1."}));
}

TEST_F(HorizonTableTest, ContactsWithinAnHguRegionStayOutOfTheTable) {
  // The middle contact separates two soils of HGU 1.
  boreholerec* a = hole("A", 0, {{10, 1, 0}, {5, 1, 0}, {0, 2, 0}});
  EHorizonTable t;
  t.Build({a});
  EXPECT_EQ(rowIds(t), (std::vector<int>{0, HT_BOTTOM_MARKER}));
  EXPECT_EQ(t.columns[0].cells[0].contact, a->contacts);
}

namespace {

// Accepts the options and returns the prepared table as the best one, or cancels.
class FakeDialogs : public EAutoHorDialogs {
 public:
  explicit FakeDialogs(bool run) : run_(run) {}
  bool RunOptions(EAutoHorSettings& settings, EHorizonTable&) override {
    seen = settings;
    return run_;
  }
  bool RunOptimizer(EHorizonTable& table, EAutoHorSettings&, EHorizonTable& best) override {
    // Hands the table back unsearched, so the test sees the work of the command around the search.
    best = table;
    return true;
  }
  EAutoHorSettings seen;

 private:
  bool run_;
};

}  // namespace

TEST_F(HorizonTableTest, SuccessfulAutoAssignmentWritesIdsAndMarksTheProjectModified) {
  daResetProjectState();
  boreholerec* a = hole("A", 0, {{10, 1, 0}, {5, 2, 0}, {0, 3, 9}});
  boreholerec* b = hole("B", 10, {{10, 1, 0}, {4, 2, 0}, {0, 4, 0}});
  EAutoHorSettings preferences;
  preferences.gaps = 5;
  FakeDialogs dialogs(true);
  ASSERT_TRUE(bhAutoAssignHorizons({a, b}, preferences, dialogs));
  EXPECT_EQ(dialogs.seen.gaps, 0);
  EXPECT_EQ(dialogs.seen.startFromScratch, 1);
  // Tidying merged the unnamed rows into two horizons numbered from the bottom up.
  EXPECT_EQ(horizonIds(a), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(horizonIds(b), (std::vector<int>{2, 1, 0}));
  for (boreholerec* hole : {a, b}) {
    const contactrec* bottom = hole->contacts->below->below;
    EXPECT_EQ(bottom->hguId, 2) << hole->Name();
  }
  EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 2);
}

TEST_F(HorizonTableTest, CancelledOrFailedAutoAssignmentRestoresEveryId) {
  daResetProjectState();
  // A contradiction that the build resolves by clearing IDs, and a bottom contact that gets the marker.
  boreholerec* a = hole("A", 0, {{10, 1, 1}, {5, 2, 2}, {0, 3, 6}});
  boreholerec* b = hole("B", 10, {{10, 1, 2}, {5, 2, 1}, {0, 3, 0}});
  FakeDialogs cancel(false);
  EXPECT_FALSE(bhAutoAssignHorizons({a, b}, EAutoHorSettings(), cancel));
  // Building the table sets the 2 to 0 and the 6 to the marker; after the cancel all three IDs of
  // A are as given.
  EXPECT_EQ(horizonIds(a), (std::vector<int>{1, 2, 6}));
  EXPECT_EQ(horizonIds(b), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 0);

  // Boreholes without contacts give no rows: the table fails and says so.
  boreholerec* empty = nullptr;
  bhNewBorehole(bhGetBoreholeList(), empty, false, nullptr, nullptr, false);
  FakeDialogs run(true);
  EXPECT_FALSE(bhAutoAssignHorizons({empty}, EAutoHorSettings(), run));
  // One message for both calls: the cancelled one reports nothing.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Could not auto-assign horizon IDs due to problems at or near the following boreholes:\n\n"
            "Refer to Help on the Auto-Assign Horizons command.");
}

TEST_F(HorizonTableTest, CleaningDeletesContactsWithoutThicknessAndRepeatedIds) {
  boreholerec* a = hole("A", 0, {{10, 1, 4}, {10, 2, 0}, {5, 3, 4}, {0, 4, 0}});
  // The two contacts at 10 have no thickness between them, so one goes. ID 4 stays on the contact
  // at 5 and the one left at 10 reads 0, so 4 occurs once.
  bhCleanContacts(a, 2.220446049250313e-16);
  EXPECT_EQ(elevations(a), (std::vector<double>{10, 5, 0}));
  EXPECT_EQ(horizonIds(a), (std::vector<int>{0, 4, 0}));
}

TEST_F(HorizonTableTest, ContactHorizonIdFollowsTheHguRegionRule) {
  daResetProjectState();
  boreholerec* a = hole("A", 0, {{10, 1, 0}, {5, 1, 3}, {0, 2, 0}});
  contactrec* top = a->contacts;
  contactrec* inside = top->below;
  bool askedMixed = false;
  int shown = -1;
  // The callback plays the dialog: it gets the value to show and whether the IDs of the selected
  // contacts differ, here 0 and 3, and changes value in place. Returning true applies it.
  bhSetContactHorizonId({top, inside}, [&](int& value, bool mixed) {
    shown = value, askedMixed = mixed;
    value = 8;
    return true;
  });
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(askedMixed);
  EXPECT_EQ(top->horizonId, 8);
  // The soils above and below this contact are both HGU 1, so it lies within a region: it loses
  // its 3 and takes 0 instead of 8, and one message says so.
  EXPECT_EQ(inside->horizonId, 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "the horizon ID for contacts within HGU regions must be '0'");
  EXPECT_EQ(testProjectModifiedFlags(0x73F), 2);

  // The comma operator stores 99 and still returns false, so the value entered is dropped and the
  // ID stays 8.
  bhSetContactHorizonId({top}, [](int& value, bool) { return value = 99, false; });
  EXPECT_EQ(top->horizonId, 8);
}

// --- Operations

TEST(HorizonTableOperations, ValidateMarksRowsWhoseCellsDisagree) {
  EHorizonTable t = grid({"41", "51", "4."});
  std::vector<std::set<int>> sets;
  // Row 0 holds 4, 5 and 4, which makes the result false. Row 1 holds 1, 1 and an empty cell,
  // which does not count as a disagreement. The sets receive the HGUs found in each row.
  EXPECT_FALSE(t.Validate(&sets));
  EXPECT_EQ(t.rows[0].hguId, -1);
  EXPECT_EQ(t.rows[0].value, HT_ROW_INVALID);
  EXPECT_EQ(t.rows[1].hguId, 1);
  EXPECT_EQ(t.rows[1].value, HT_ROW_VALID);
  EXPECT_EQ(t.rows[2].value, HT_ROW_BOTTOM);
  EXPECT_EQ(sets[0], (std::set<int>{4, 5}));
  // Above the window only: the result stays true.
  EXPECT_TRUE(grid({"14", "15"}).Validate(nullptr, 0));
}

TEST(HorizonTableOperations, TidyMergesRedundantRowsAndRenumbers) {
  // Rows 0 and 1 both hold HGU 3, but in different columns, so they merge into one. The returned 2
  // matches the rows left above the bottom row, whose IDs then count up from the bottom.
  EHorizonTable t = grid({"3.5", ".35"});
  t.Validate();
  EXPECT_EQ(t.Tidy(), 2);
  EXPECT_EQ(layout(t), (std::vector<std::string>{"35", "35"}));
  EXPECT_EQ(rowIds(t), (std::vector<int>{2, 1, HT_BOTTOM_MARKER}));
  EXPECT_EQ(t.columns[0].cells[0].horizonId, 2);
  EXPECT_EQ(t.columns[1].cells[1].horizonId, 1);
  EXPECT_EQ(t.valid, 0);
}

TEST(HorizonTableOperations, SetRowIdRefusesAnotherRowsId) {
  EHorizonTable t = grid({"12", "1."});
  // ID 1 already belongs to row 1, so it is refused, and so is the value that marks empty cells. 0
  // means unnamed and may stand in several rows.
  EXPECT_FALSE(t.SetRowId(0, 1));
  EXPECT_FALSE(t.SetRowId(0, HT_EMPTY_ID));
  EXPECT_TRUE(t.SetRowId(0, 0));
  EXPECT_TRUE(t.SetRowId(1, 0));
  EXPECT_EQ(rowIds(t), (std::vector<int>{0, 0, HT_BOTTOM_MARKER}));
  EXPECT_EQ(t.columns[1].cells[0].horizonId, 0);
  EXPECT_TRUE(t.columns[1].cells[1].IsEmpty());
}

TEST(HorizonTableOperations, RowInsertionAndDeletion) {
  EHorizonTable t = grid({"1.2"});
  EXPECT_FALSE(t.DeleteRows(0, 1));  // holds a contact
  EXPECT_FALSE(t.DeleteRows(3, 2));  // past the end
  EXPECT_TRUE(t.DeleteRows(1, 1));
  EXPECT_EQ(layout(t), (std::vector<std::string>{"12"}));
  EXPECT_TRUE(t.InsertRows(1, 2));
  EXPECT_EQ(layout(t), (std::vector<std::string>{"1..2"}));
  EXPECT_EQ(t.columns[0].cells[1].hguId, 1);  // from the cell above
  EXPECT_FALSE(t.InsertRows(-1, 1));
}

TEST(HorizonTableOperations, MovesAtTheEdgesOfTheTable) {
  EHorizonTable t = grid({"12"});
  int c = 0, r = 0;
  EXPECT_FALSE(t.MoveCellUp(c, r, true));
  EXPECT_EQ(layout(t), (std::vector<std::string>{"12"}));
  // Moving up from the top row needs a new row: with true the move is refused, with false a row is
  // added and the 1 lands in it. r comes back as 1, the row now empty.
  EXPECT_TRUE(t.MoveCellUp(c, r, false));
  EXPECT_EQ(layout(t), (std::vector<std::string>{"1.2"}));
  EXPECT_EQ(r, 1);
  // Just above the bottom row a move down inserts a row before it.
  EXPECT_TRUE(t.MoveCellDown(0, 2, false));
  EXPECT_EQ(layout(t), (std::vector<std::string>{"1..2"}));
  EXPECT_EQ(t.rows.back().horizonId, HT_BOTTOM_MARKER);
  // A move into a filled cell pushes it along.
  EXPECT_TRUE(t.MoveCellDown(0, 0, false));
  // c and r are passed by reference and r still holds 1, so both are set in the call. The move
  // down gave .1.2, and now the 2 goes from row 3 to row 2.
  EXPECT_TRUE(t.MoveCellUp(c = 0, r = 3, false));
  EXPECT_EQ(layout(t), (std::vector<std::string>{".12."}));
}

TEST(HorizonTableOperations, TiedCellsMoveTogether) {
  EHorizonTable t = grid({".1", ".1", ".1", "22"});
  // One group number ties the three cells, so moving the one in column 1 takes those in columns 0
  // and 2 along; the move down from column 0 does the same.
  for (int j = 0; j < 3; ++j) t.columns[j].cells[1].group = 0;
  int c = 1, r = 1;
  EHorizonTable refused = t;
  EXPECT_FALSE(refused.MoveCellUp(c, r, true));
  EXPECT_EQ(layout(refused), layout(t));
  EXPECT_TRUE(t.MoveCellUp(c = 1, r = 1, false));
  EXPECT_EQ(layout(t), (std::vector<std::string>{"1.", "1.", "1.", "22"}));
  EXPECT_EQ(t.GroupColumns(0, 2, -1), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(t.MoveCellDown(0, 0, false));
  EXPECT_EQ(layout(t), (std::vector<std::string>{".1", ".1", ".1", "22"}));
}

TEST(HorizonTableOperations, EvaluateScoresGapsSlopesAndInvalidRows) {
  // Two columns of two rows and the bottom row: 5 gaps at weight 2, no slopes.
  struct Case {
    const char* first;
    const char* second;
    int window;
    bool largest;
  };
  // Row 0 is the invalid one in 12/32, row 1 in 21/23. With window 0 only row 0 decides whether
  // the error becomes the largest double, so 21/23 scores 5 gaps * 2.0 = 10. With window -1 the
  // whole table counts. evalValid is 0 in all four cases, as it is not limited to the window.
  for (Case k : {Case{"12", "32", -1, true}, Case{"12", "32", 0, true}, Case{"21", "23", 0, false},
                 Case{"21", "23", -1, true}}) {
    EHorizonTable t = grid({k.first, k.second});
    t.Validate();
    EAutoHorSettings s;
    s.gapWeight = 2.0;
    t.Evaluate(s, k.window);
    SCOPED_TRACE(std::string(k.first) + " " + k.second + " window " + std::to_string(k.window));
    EXPECT_EQ(s.evalValid, 0);
    EXPECT_EQ(s.gaps, 5);
    if (k.largest)
      EXPECT_EQ(t.error, std::numeric_limits<double>::max());
    else
      EXPECT_DOUBLE_EQ(t.error, 10.0);
  }
  EHorizonTable fine = grid({"12", "12"});
  fine.Validate();
  EAutoHorSettings s;
  fine.Evaluate(s);
  EXPECT_EQ(s.evalValid, 1);
}

TEST_F(HorizonTableTest, SlopesAverageTheHeightDifferencesOfNeighbours) {
  boreholerec* a = hole("A", 0, {{10, 1, 0}, {0, 2, 0}});
  boreholerec* b = hole("B", 10, {{10, 1, 0}, {0, 2, 0}});
  std::vector<EHorizonColumn> columns(2);
  columns[0].borehole = a;
  columns[1].borehole = b;
  auto cell = [](double z) { return EHorizonCell{z, 1, 1, -1, nullptr}; };
  // A lacks row 1, so its next horizon below (4) stands in.
  columns[0].cells = {cell(10), EHorizonCell::Empty(1), cell(4), cell(0)};
  columns[1].cells = {cell(5), cell(2), cell(3), cell(0)};
  EAutoHorSettings s;
  s.pairs.push_back({a, b, 10.0});
  s.averageSlope = 0.5;
  s.ComputeSlopes(columns);
  // Row 0 differs by 10 - 5 = 5, row 1 by 4 - 2 = 2 and row 2 by 4 - 3 = 1. Their sum, divided by
  // the distance 10, the average slope 0.5 and the three rows, is about 0.533; the bottom row is
  // not counted.
  EXPECT_DOUBLE_EQ(s.slopes, (5.0 + 2.0 + 1.0) / 10.0 / 0.5 / 3.0);

  // An average slope of 0 would mean a division by zero; ComputeSlopes raises it to 1e-6 in the
  // settings themselves.
  s.averageSlope = 0.0;
  s.ComputeSlopes(columns);
  EXPECT_EQ(s.averageSlope, 1e-6);
  EXPECT_DOUBLE_EQ(s.slopes, (5.0 + 2.0 + 1.0) / 10.0 / 1e-6 / 3.0);

  s.pairs[0].boreholeB = nullptr;  // a pair without its column counts nothing
  s.ComputeSlopes(columns);
  EXPECT_EQ(s.slopes, 0.0);
}
