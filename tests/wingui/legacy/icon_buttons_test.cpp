/*
 * Checks how icon buttons get their pictures, value range and look from the program. A picture is
 * registered under a resource id, the button is named by dialog and item number, and the results
 * are read from its control record, its binding and the fake control's look. Registered pictures
 * outlast a single call, so the tear-down resets them before the base fixture cleans up.
 */
#include <gtest/gtest.h>

#include "FakeControls.h"
#include "wingui/legacy/ControlLooks.h"
#include "wingui/legacy/IconButtons.h"
#include "wingui/legacy/LegacyResources.h"
#include "wingui/legacy/ResourceBitmaps.h"

namespace {

constexpr int kIconButtonsDialog = 4;
constexpr int kButton = 50;

class IconButtonsTest : public BindingTest {
 protected:
  void TearDown() override {
    wnResetResources();
    BindingTest::TearDown();
  }
};

TEST_F(IconButtonsTest, ABitmapResourceJoinsTheListOfMemoryPicturesOnlyWhenItExists) {
  wnAddPicture(5, ControlPicture{2, 1, {0x00FF0000u, 0x0000FF00u}});
  std::vector<drBitmap> records;
  EXPECT_EQ(drLoadBitmapRecord(5, &records), 0);
  // Here 0 means loaded and 1 means not found; a failed load appends nothing, so the list still
  // has one record.
  EXPECT_EQ(drLoadBitmapRecord(6, &records), 1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].width, 2);
  EXPECT_EQ(records[0].pixels, (std::vector<uint32_t>{0x00FF0000u, 0x0000FF00u}));
}

TEST_F(IconButtonsTest, TheProgramGivesAButtonItsPictureValuesAndLook) {
  wnAddPicture(5, ControlPicture{1, 1, {0xFF00FF00u}});
  FakeControl& button = add(kIconButtonsDialog, kButton, LegacyClass::IconButton);
  controlrec* record = wnDialogControl(kIconButtonsDialog, kButton);
  ASSERT_EQ(wnSetIconButton(kIconButtonsDialog, kButton, 5, 3, 9, true), 0);
  const ControlBinding* b = wnControlBinding(record);
  EXPECT_TRUE(wnShowsPicture(record));
  EXPECT_EQ(button.look(), ICON_UP);
  EXPECT_EQ((std::vector<double>{b->minimum, b->maximum}), (std::vector<double>{3, 9}));
  EXPECT_TRUE(b->binding & BIND_ICON_FLAG_SET) << "the flag outlives the picture's binding";

  EXPECT_EQ(wnSetIconButtonBitmap(kIconButtonsDialog, kButton, false), 0);
  EXPECT_EQ(button.look(), ICON_LATCHED);
  // Id -1 takes the picture away, and the false flag swaps BIND_ICON_FLAG_SET for
  // BIND_ICON_FLAG_CLEAR.
  wnSetIconButton(kIconButtonsDialog, kButton, -1, 0, 0, false);
  EXPECT_FALSE(wnShowsPicture(record)) << "no picture for id -1";
  EXPECT_TRUE(b->binding & BIND_ICON_FLAG_CLEAR);
  EXPECT_FALSE(b->binding & BIND_ICON_FLAG_SET);

  // An unknown item and an unknown dialog are both answered with 1.
  EXPECT_EQ(wnSetIconButton(kIconButtonsDialog, kButton + 1, 5, 0, 0, true), 1);
  EXPECT_EQ(wnSetIconButtonBitmap(77, kButton, true), 1);
}

}  // namespace
