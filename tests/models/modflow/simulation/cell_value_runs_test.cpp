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
  for (std::size_t slot = 0; slot < reference.size() + 3; ++slot) {
    const double expected = slot < reference.size() ? reference[slot] : runs.Initial();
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

TEST(CellValueRunsTest, AssignedValuesAreHeldAsRunsOrBySlotAndClearedBackToTheInitialValue) {
  for (const std::size_t period : {std::size_t{25}, std::size_t{1}}) {
    std::vector<double> values(4000);
    for (std::size_t slot = 0; slot < values.size(); ++slot) values[slot] = static_cast<double>(slot / period % 2);
    CellValueRuns runs(3.0);
    runs.Set(9000, 4.0);
    runs.Assign(values);
    expectHolds(runs, values, "assigned, period " + std::to_string(period));
    EXPECT_EQ(runs.HeldBySlot(), period == 1);
    runs.Clear();
    expectHolds(runs, {}, "cleared");
    EXPECT_FALSE(runs.HeldBySlot());
  }
}

class ApartValuesTest : public ModflowFixture {};

TEST_F(ApartValuesTest, ValuesKeptApartFollowTheirRecordThroughCopiesRenumberingsAndNewRecords) {
  newSimulation(2, 2, 1);
  const std::vector<gridcellrec*>& cells = ge3DGrid().cells;
  for (std::size_t c = 0; c < cells.size(); ++c) {
    mfcellrec& r = *mfCellRecord(cells[c]);
    mfSetCellTransmissivity(r, 10.0 + static_cast<double>(c));
    mfSetCellEighth(r, 20.0 + static_cast<double>(c));
    mfSetCellWetDry(r, 30.0 + static_cast<double>(c));
  }
  const auto values = [&cells](std::size_t c) {
    const mfcellrec& r = *mfCellRecord(cells[c]);
    return std::vector<double>{mfCellTransmissivity(r), mfCellEighth(r), mfCellWetDry(r)};
  };
  mfCopyCellRecord(cells[0], cells[3]);
  EXPECT_EQ(values(3), (std::vector<double>{10.0, 20.0, 30.0})) << "a copy takes the source's values";
  // Cell 1 takes cell 2's old record, cell 2 the first cell's, cells 0 and 3 none.
  mfRenumberCellRecords({-1, 2, 0, -1});
  EXPECT_EQ(mfCellRecord(cells[0]), nullptr);
  EXPECT_EQ(values(1), (std::vector<double>{12.0, 22.0, 32.0}));
  EXPECT_EQ(values(2), (std::vector<double>{10.0, 20.0, 30.0}));
  mfNewCellRecord(cells[1]);
  EXPECT_EQ(values(1), (std::vector<double>{0.0, 1.0, 0.0})) << "a new record starts at the initial values";
  mfClearCellRecords();
  mfNewCellRecord(cells[2]);
  EXPECT_EQ(values(2), (std::vector<double>{0.0, 1.0, 0.0})) << "cleared records leave no values behind";
}

}  // namespace
