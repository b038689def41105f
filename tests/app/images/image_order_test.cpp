// The explorer's order of the images is the program's: after a move in the explorer the first image
// there is the one laid on surfaces, and the list is drawn in that order.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GdalRasters.h"
#include "app/images/ImageModule.h"
#include "data/tree/ImageServices.h"
#include "data/tree/LayerItems.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "gis/images/ImageCopies.h"
#include "gis/images/ImageList.h"
#include "gis/images/ImageTextures.h"
#include "gis/images/OpenImage.h"
#include "platform/RecordingUserInterface.h"

namespace {

namespace fs = std::filesystem;

// 10 by 10 pixels of one world unit from (0, 0) to (10, 10).
const double kTenUnitSquare[6] = {0, 1, 0, 10, 0, -1};

TEST(ImageOrderTest, TheFirstImageInTheExplorerIsDrapedAfterAMove) {
  RecordingUserInterface ui;
  const fs::path folder = fs::temp_directory_path() / ("zelt-image-order-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  ptResetTree();
  imInstallImages();
  imSetPyramidOptions(false, false, "");
  ETreeItem* root = ptGetOrCreateRootItem(SLOT_IMAGES);
  std::vector<ETreeItem*> items;
  for (const char* name : {"first.tif", "second.tif", "third.tif"}) {
    const std::string file = (folder / name).string();
    ASSERT_TRUE(writeGreyRaster(file, "GTiff", 10, 10, 60, kTenUnitSquare));
    ETreeImageObject* image = imGetImageServices().OpenImage(file, name, nullptr);
    ASSERT_NE(image, nullptr);
    ETreeItem* after = items.empty() ? nullptr : items.back();
    items.push_back(ptInsertItem(root, std::make_unique<ETreeItemImage>(image), false, after));
  }
  const auto idOf = [&items](int i) { return imImageIdOf(static_cast<ETreeItemImage*>(items[i])->GetImage()); };
  EXPECT_EQ(txDrapedImageId(), idOf(0));

  ASSERT_TRUE(ptMoveItem(items[2], root, nullptr));  // the third image to the top
  imFollowExplorerOrder();
  EXPECT_EQ(txDrapedImageId(), idOf(2));
  EXPECT_EQ(imGetImageIds(), (std::vector<int>{idOf(2), idOf(0), idOf(1)}));

  ptResetTree();
  while (!imageList().empty()) imDeleteImage(imageList().front().id);
  fs::remove_all(folder);
}

}  // namespace
