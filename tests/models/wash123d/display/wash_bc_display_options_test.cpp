// The WASH123D display options in the settings store: the defaults alone leave the store untouched,
// every attribute comes back as written, the groups' dirty marks are apart, and the pipe highlight
// attributes keep one name each while settings of the one shared name still read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/settings/SettingsStore.h"
#include "models/wash123d/WashBcDisplayOptions.h"
#include "models/wash123d/WashConveyancePipes.h"
#include "models/wash123d/WashPipeDisplay.h"
#include "wingui/draw/Attributes.h"

namespace {

namespace fs = std::filesystem;

// The options under test are shared by the whole process, so TearDown puts them back to their
// defaults. The exchange functions take a mode: 0 reads from the settings store, 1 writes to it
// and 2 resets to the defaults.
class WashDisplaySettingsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    stClearSettings();
    fs::remove(path);
    wsExchangeBcDisplayOptions(2);
    wsExchangePipeDisplayOptions(2);
  }
  // Sends the options through a real file: export, close, then read it again. Afterwards the store
  // holds what the file gave back.
  void write(void (*exchange)(int)) {
    ASSERT_TRUE(stBeginTextExport(path));
    exchange(1);
    stCloseSettings();
    ASSERT_TRUE(stReadSettingsFile(path));
  }
  const std::string path = (fs::temp_directory_path() / "wash_display_settings_test.ini").string();
};

// Each attribute of the three groups changed from its default, so that a lost one shows.
void changeEverything(EWsBcDisplayOptions& o) {
  // The counter gives neighbouring attributes different values. Colours repeat after ten
  // attributes and sizes after nine, so symbols 0 and 10 share colour 20 but differ in size, 1
  // against 2.
  int n = 0;
  for (EWsNamedAtts members : {o.d1.Members(), o.d2.Members(), o.d3.Members()})
    for (const auto& [name, att] : members) {
      // The on flag is inverted, not set, so it differs from the default whichever way that was.
      att->SetOnAndColor(att->IsOn() ? 0 : 1, drGetStandardColorPacked(20 + n % 10));
      if (auto* s = dynamic_cast<EDispAttSymbol*>(att)) s->size = 1 + n % 9, s->id = n % 10;
      if (auto* f = dynamic_cast<EDispAttFontKVX*>(att)) f->precision = 7, f->scientific = 1;
      if (auto* l = dynamic_cast<EDispAttLine*>(att)) l->width = 3, l->style = 1;
      ++n;
    }
  // The well radius is a plain number outside the Members lists, so the loop does not reach it.
  o.d3.wellRadius = 2.25;
}

TEST_F(WashDisplaySettingsTest, WrittenOptionsReadBackEqualAndTheDefaultsLeaveTheStoreAlone) {
  EWsBcDisplayOptions& o = wsBcDisplayOptions();
  changeEverything(o);
  // A copy is kept because the reset below wipes the live options.
  const EWsBcDisplayOptions changed = o;
  write(wsExchangeBcDisplayOptions);
  ASSERT_GT(stCountValues("WASH BC Display Options"), 0);

  // The reset comes before the read, so that equality afterwards can only come from the store.
  wsExchangeBcDisplayOptions(2);
  EXPECT_TRUE(o == EWsBcDisplayOptions()) << "mode 2 resets every member";
  EXPECT_EQ(o.d3.wellRadius, 5.0);
  EXPECT_NE(stFindValue("WASH BC Display Options", "well radius"), nullptr) << "and leaves the store";

  wsExchangeBcDisplayOptions(0);
  // Comparing group by group lets a failure tell which of the three lost a value.
  EXPECT_TRUE(o.d1 == changed.d1);
  EXPECT_TRUE(o.d2 == changed.d2);
  EXPECT_TRUE(o.d3 == changed.d3);
}

TEST_F(WashDisplaySettingsTest, EachGroupIsMarkedOnItsOwn) {
  EWsBcDisplayOptions& o = wsBcDisplayOptions();
  // All marks are cleared first, since a mark left from before would hide one that reaches too
  // far.
  wsSetAllDisplayAttsDirty(0);
  wsSet2DDisplayAttsDirty(1);
  EXPECT_TRUE(o.d2.rain.IsDirty() && o.d2.values.IsDirty());
  EXPECT_FALSE(o.d1.rain.IsDirty() || o.d3.well.IsDirty());
  // Despite its general name, this call marks the 3D group and leaves the 1D marks clear.
  wsSetDisplayAttsDirty(1);
  EXPECT_TRUE(o.d3.wellSuperNode.IsDirty() && o.d3.values.IsDirty()) << "the well line and the font are 3D's";
  EXPECT_FALSE(o.d1.values.IsDirty());
}

TEST_F(WashDisplaySettingsTest, PipeAttributesKeepTheirOwnNamesAndReadTheSharedOneBefore) {
  EWsConveyancePipes& pipes = wsConveyancePipes();
  wsExchangePipeDisplayOptions(2);
  EXPECT_FALSE(pipes.display1D.IsOn());
  EXPECT_EQ(pipes.display2D.radius, 10);
  EXPECT_EQ(pipes.display3D.GetColorRef(), drGetStandardColorPacked(6));

  // The three get different values throughout. Under one common name they would all come back
  // alike.
  pipes.display1D.SetAll(1, drGetStandardColorPacked(3), 4);
  pipes.display2D.SetAll(1, drGetStandardColorPacked(4), 5);
  pipes.display3D.SetAll(0, drGetStandardColorPacked(5), 6);
  const EDispAttPoint one = pipes.display1D, two = pipes.display2D, three = pipes.display3D;
  write(wsExchangePipeDisplayOptions);
  wsExchangePipeDisplayOptions(0);
  EXPECT_TRUE(pipes.display1D == one && pipes.display2D == two && pipes.display3D == three)
      << "no attribute takes another's values";

  // The separate names written above must be gone from the store, or they would supply the values
  // instead of the shared ones.
  stClearSettings();
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before it is read.
  std::ofstream(path) << "[Conveyance Pipe Display Options]\nDisplay Node=1\nNode Point Radius=7\n";
  ASSERT_TRUE(stReadSettingsFile(path));
  wsExchangePipeDisplayOptions(0);
  for (const EDispAttPoint* att : {&pipes.display1D, &pipes.display2D, &pipes.display3D}) {
    EXPECT_TRUE(att->IsOn());
    EXPECT_EQ(att->radius, 7) << "settings of the shared name are read";
  }
}

}  // namespace
