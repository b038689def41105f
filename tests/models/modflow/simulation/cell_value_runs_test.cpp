// Values by cell slot held as runs of equal values, and the MODFLOW values kept apart from the cell
// records, which follow the records through copies and renumberings.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "ModflowFixture.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/simulation/CellValueRuns.h"
#include "models/modflow/simulation/ModflowCellStore.h"

namespace {

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// Every slot of the reference (and a few beyond it, at the initial value) reads back bit for bit.
void expectHolds(const CellValueRuns& runs, const std::vector<double>& reference, const std::string& name) {
  // The three slots past the end check reading beyond the last write. With an empty reference they
  // are the whole check: slots 0 to 2 must read the initial value.
  for (std::size_t slot = 0; slot < reference.size() + 3; ++slot) {
    const double expected = slot < reference.size() ? reference[slot] : runs.Initial();
    // ASSERT_EQ leaves this helper at the first slot that differs, not the calling test, which
    // goes on with its next step.
    ASSERT_EQ(bits(runs.Get(slot)), bits(expected)) << name << " slot " << slot;
  }
}

struct write {
  std::size_t slot;
  double value;
};

TEST(CellValueRunsTest, WritesReadBackAsSetWhicheverWayTheyAreHeld) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct runcase {
    const char* name;
    double initial;
    std::vector<write> writes;
    bool bySlot;
  };
  std::vector<write> layers, alternating;
  for (std::size_t slot = 0; slot < 40; ++slot) layers.push_back({slot, slot < 20 ? 5.0 : 7.0});
  // Slots 0, 2, 4 up to 2998 are set and the odd ones between stay at 1.0, so no two neighbours
  // are equal and every run would be one slot long.
  for (std::size_t slot = 0; slot < 3000; slot += 2) alternating.push_back({slot, 2.0});
  const std::vector<runcase> cases = {
      {"nothing set", 1.0, {}, false},
      {"layer by layer", 1.0, layers, false},
      {"one slot inside", 1.0, {{5, 2.0}}, false},
      {"the first slot, then its neighbour", 1.0, {{0, 2.0}, {1, 2.0}}, false},
      {"set back to the initial value", 1.0, {{5, 2.0}, {6, 2.0}, {5, 1.0}, {6, 1.0}}, false},
      {"a hole filled joins the runs", 1.0, {{4, 2.0}, {6, 2.0}, {5, 2.0}}, false},
      {"-0.0 and NaN are not the initial value", 0.0, {{3, -0.0}, {4, nan}, {5, 0.0}}, false},
      {"alternating values give each slot its own", 1.0, alternating, true},
  };
  for (const runcase& c : cases) {
    CellValueRuns runs(c.initial);
    std::vector<double> reference;
    for (const write& w : c.writes) {
      // A write past the end fills the gap with the initial value: a first write to slot 5 makes
      // slots 0 to 4 read 1.0, as the container must report them.
      if (w.slot >= reference.size()) reference.resize(w.slot + 1, runs.Initial());
      reference[w.slot] = w.value;
      runs.Set(w.slot, w.value);
    }
    expectHolds(runs, reference, c.name);
    EXPECT_EQ(runs.HeldBySlot(), c.bySlot) << c.name;
  }
}

TEST(CellValueRunsTest, RandomWritesMatchAPlainArrayBeforeAndAfterTheSlotsGetTheirOwnValues) {
  std::mt19937 random(7);
  CellValueRuns runs(0.0);
  std::vector<double> reference(5000, 0.0);
  // With 20000 writes over 5000 slots most slots are written more than once. The values are 0, 1
  // and 2, so some writes put a slot back to the initial 0.0.
  for (int n = 0; n < 20000; ++n) {
    const std::size_t slot = random() % reference.size();
    const double value = static_cast<double>(random() % 3);
    reference[slot] = value;
    runs.Set(slot, value);
    if (n == 300) expectHolds(runs, reference, "after a few writes");
  }
  EXPECT_TRUE(runs.HeldBySlot());
  expectHolds(runs, reference, "after many writes");
}

TEST(CellValueRunsTest, RenumberedSlotsTakeTheirOldValuesHeldAsRunsOrBySlotAndClearGoesBackToTheInitialValue) {
  // Period 25 gives 160 runs of 25 equal slots. Period 1 changes the value at every slot, which
  // forces the other way of holding them.
  for (const std::size_t period : {std::size_t{25}, std::size_t{1}}) {
    const std::string name = "period " + std::to_string(period);
    CellValueRuns runs(3.0);
    std::vector<double> values(4000);
    for (std::size_t slot = 0; slot < values.size(); ++slot) {
      values[slot] = static_cast<double>(slot / period % 2);
      runs.Set(slot, values[slot]);
    }
    // The slots in reverse, every tenth one new.
    std::vector<int> oldSlots;
    std::vector<double> reference;
    for (std::size_t n = 0; n < values.size(); ++n) {
      const bool fresh = n % 10 == 0;
      // Entry n names the old slot whose value new slot n takes, and -1 marks a slot without an
      // old one. New slot 1 takes old slot 3998, while new slot 10 starts at 3.0.
      oldSlots.push_back(fresh ? -1 : static_cast<int>(values.size() - 1 - n));
      reference.push_back(fresh ? 3.0 : values[values.size() - 1 - n]);
    }
    runs.Renumber(oldSlots);
    expectHolds(runs, reference, name);
    // The 400 new slots cut into the runs of period 25, yet these must still be held as runs.
    // Renumbering must not change the representation in either case.
    EXPECT_EQ(runs.HeldBySlot(), period == 1) << name;
    runs.Clear();
    expectHolds(runs, {}, name + ", cleared");
    EXPECT_FALSE(runs.HeldBySlot()) << name;
  }
}

class ApartValuesTest : public ModflowFixture {};

TEST_F(ApartValuesTest, ValuesKeptApartFollowTheirRecordThroughCopiesRenumberingsAndNewRecords) {
  newSimulation(2, 2, 1);
  const GridCellArray& cells = ge3DGrid().cells;
  constexpr int kValues = static_cast<int>(MfApartValue::Count);
  // Cell c's value v is 10 v + c.
  for (std::size_t c = 0; c < cells.size(); ++c)
    for (int v = 0; v < kValues; ++v)
      mfSetCellApartValue(*mfCellRecord(cells[c]), static_cast<MfApartValue>(v), 10.0 * v + static_cast<double>(c));
  // The record is looked up again on every call, because the steps below replace and move the
  // records.
  const auto values = [&cells](std::size_t c) {
    std::vector<double> held;
    for (int v = 0; v < kValues; ++v)
      held.push_back(mfCellApartValue(*mfCellRecord(cells[c]), static_cast<MfApartValue>(v)));
    return held;
  };
  // For c = 2 this gives 2, 12, 22 and so on, so a value that landed in the wrong cell or under
  // the wrong kind shows up.
  const auto numbered = [](double c) {
    std::vector<double> expected;
    for (int v = 0; v < kValues; ++v) expected.push_back(10.0 * v + c);
    return expected;
  };
  // One entry per MfApartValue in enum order. The vectors are compared by size too, so a value
  // added to the enum needs an entry here.
  const std::vector<double> initial{0.0, 0.0, 3.0, 0.0, 0.0, 1.0, 0.0};
  EXPECT_EQ(values(2), numbered(2.0));
  mfCopyCellRecord(cells[0], cells[3]);
  EXPECT_EQ(values(3), numbered(0.0)) << "a copy takes the source's values";
  // Cell 1 takes cell 2's old record, cell 2 the first cell's, cells 0 and 3 none.
  mfRenumberCellRecords({-1, 2, 0, -1});
  EXPECT_EQ(mfCellRecord(cells[0]), nullptr);
  EXPECT_EQ(values(1), numbered(2.0));
  EXPECT_EQ(values(2), numbered(0.0));
  // Cell 1 holds the values 2, 12, 22 and so on at this point, so the new record has to reset
  // them, not just find them unset.
  mfNewCellRecord(cells[1]);
  EXPECT_EQ(values(1), initial) << "a new record starts at the initial values";
  mfClearCellRecords();
  mfNewCellRecord(cells[2]);
  EXPECT_EQ(values(2), initial) << "cleared records leave no values behind";
}

}  // namespace
