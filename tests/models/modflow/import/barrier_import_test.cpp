// The HFB1 file read layer by layer into the barrier lists of a 3-row, 3-column, 3-layer simulation.
#include <gtest/gtest.h>

#include <string>

#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/import/BarrierImport.h"
#include "ImportFixture.h"

// Imports small HFB1 texts and checks the barrier counts per layer, the messages and whether the
// barrier data survives a failure. SetUp creates the simulation before the barrier data, and
// import needs that data to exist because it dereferences it.
class BarrierImport : public ImportFixture {
 protected:
  void SetUp() override {
    ImportFixture::SetUp();
    newSimulation(3, 3, 3);
    mfInitializeBarrier();
  }
  int import(const std::string& text) {
    write("m.hfb", text);
    return mfiImportFreeFormattedBarrier(path("m.hfb"), *mfBarrierData());
  }
};

TEST_F(BarrierImport, GroupsOfEveryLayer) {
  // After the total come the layers in turn, each with its own count and that many lines of two
  // cells and a value. Layer 2 has no barriers but still needs its 0: 3 + 0 + 2 makes the 5 of the
  // first line.
  ASSERT_EQ(import("5\n3\n1 1 1 2 0.5\n1 2 1 3 0.5\n2 1 2 2 0.25\n0\n2\n3 1 3 2 1.0\n3 2 3 3 1.0\n"), 1) << messages();
  EXPECT_EQ(mfHFBLayerEntry(1)->numBarriers, 3);
  EXPECT_EQ(mfHFBLayerEntry(2)->numBarriers, 0);
  EXPECT_EQ(mfHFBLayerEntry(3)->numBarriers, 2);
  EXPECT_EQ(mfBarrierData()->numBarriers, 5);
  const mfbarrierrec* first = mfHFBLayerEntry(1)->first.get();
  ASSERT_TRUE(first && first->cell1 && first->cell2);
  EXPECT_DOUBLE_EQ(first->hydraulicCharacteristic, 0.5);
  EXPECT_EQ(mfBarrierData()->fileName, "m.hfb");
}

TEST_F(BarrierImport, MissingGroupsFieldsAndCellsOutsideTheGrid) {
  // The first text already holds both barriers it announces, yet fails because layer 3 has no
  // count. Row 4, column 0 and column 4 lie outside the 3 by 3 grid.
  struct {
    const char* text;
    const char* message;
    bool deleted;
  } cases[] = {
      {"2\n1\n1 1 1 2 0.5\n1\n1 1 1 2 0.5\n", "Error reading m.hfb. Premature end of file. Failed reading NBRLAY.", false},
      {"2\n1\n1 1 1\n", "Error reading m.hfb at line 3. Failed reading J2.", false},
      {"2\n1\n1 1 1 2\n", "Error reading m.hfb at line 3. Failed reading HC.", false},
      {"2\n2\n1 1 1 2 0.5\n", "Error reading m.hfb. Premature end of file. Cannot read line containing I1, J1, I2, J2, HC.",
       false},
      {"", "Error reading m.hfb. Premature end of file. Cannot read line containing NHFB.", false},
      {"1\n1\n4 1 3 1 0.5\n0\n0\n",
       "The horizontal flow barrier package has data that does not correspond to the current simulation.", true},
      {"1\n1\n1 1 0 1 0.5\n0\n0\n",
       "The horizontal flow barrier package has data that does not correspond to the current simulation.", true},
      {"1\n1\n1 1 1 4 0.5\n0\n0\n",
       "The horizontal flow barrier package has data that does not correspond to the current simulation.", true},
  };
  for (const auto& c : cases) {
    ui.messages.clear();
    // Made anew for each case, as a cell outside the grid deletes the data.
    mfInitializeBarrier();
    EXPECT_EQ(import(c.text), 0) << c.text;
    EXPECT_EQ(messages(), std::string(c.message) + "\n") << c.text;
    // A text that cannot be parsed leaves the barrier data in place; a cell outside the grid
    // removes it.
    EXPECT_EQ(mfBarrierData() == nullptr, c.deleted) << c.text;
    mfDeleteBarriers(mfBarrierData());
  }
}
