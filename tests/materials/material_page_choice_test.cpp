// The page the materials editor opens on.
#include "data/materials/MaterialPageChoice.h"

#include <gtest/gtest.h>

namespace {

// The expected number is a position in the shown list, not a page constant. A WASH3D request finds
// the second WASH3D page at 2, and falls back to 0 when the list has none, as SEEP2D does on a
// list with MODFLOW alone. With -1 the FEMWATER pair opens on its flow page at 2, not on transport
// at 3, whereas the WASH3D pair opens on transport. An unknown request such as 7 gives the same
// page as -1 there.
TEST(MaterialPageChoice, OpensOnTheRequestedModelOrTheLastModelAdded) {
  const std::vector<int> modflowOnly{MATPAGE_MODFLOW};
  const std::vector<int> seepAndFemwater{MATPAGE_MODFLOW, MATPAGE_SEEP2D, MATPAGE_FEMWATER_FLOW,
                                         MATPAGE_FEMWATER_TRANSPORT};
  const std::vector<int> withWash{MATPAGE_MODFLOW, MATPAGE_WASH3D_FLOW, MATPAGE_WASH3D_TRANSPORT};
  const struct {
    int request;
    const std::vector<int>* shown;
    int expected;
  } cases[] = {
      {OPEN_MODFLOW, &seepAndFemwater, 0},    {OPEN_SEEP2D, &seepAndFemwater, 1},
      {OPEN_SEEP2D, &modflowOnly, 0},         {OPEN_FEMWATER_FLOW, &seepAndFemwater, 2},
      {OPEN_LAST_WASH, &withWash, 2},         {OPEN_LAST_WASH, &seepAndFemwater, 0},
      {-1, &modflowOnly, 0},                  {-1, &seepAndFemwater, 2},
      {-1, &withWash, 2},                     {7, &seepAndFemwater, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(mlStartPageIndex(c.request, *c.shown), c.expected) << "request " << c.request;
}

}  // namespace
