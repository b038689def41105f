// The output control record: its file names follow the basic-transport file.
#include <gtest/gtest.h>

#include <tuple>

#include "models/mt3d/TransportSimulation.h"

namespace {

// Builds the output control record twice, once from a basic-transport file name with an extension
// and once from one without, then deletes it.
TEST(OutputControlRecordTest, NamesFollowTheBasicTransportFile) {
  for (auto [btn, list, mass] : {std::tuple{"filename.btn", "filename.out", "filename.mas"},
                                 {"model", "model.out", "model.mas"}}) {
    mtSimulation().basic = std::make_unique<mtbasicrec>();
    mtSimulation().basic->btnFile = btn;
    // The old record goes first, so each pass derives its names from the btnFile just set;
    // "filename.btn" loses its extension, "model" has none to lose.
    mtDeleteOutput();
    ASSERT_TRUE(mtInitializeOutput());
    EXPECT_EQ(mtSimulation().outputControl->listFile, list);
    EXPECT_EQ(mtSimulation().outputControl->massFile, mass);
    EXPECT_EQ(mtSimulation().outputControl->concExtension, "con");
  }
  mtDeleteOutput();
  EXPECT_FALSE(mtSimulation().outputControl);
  mtSimulation().basic.reset();
}

}  // namespace
