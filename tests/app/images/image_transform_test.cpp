// An image chosen in the explorer (alone or inside a folder) moves with the explorer's Transform
// command, like the other objects of the selection.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "GdalRasters.h"
#include "app/images/ImageModule.h"
#include "app/transform/TransformTargets.h"
#include "data/tree/FolderItems.h"
#include "data/tree/ImageServices.h"
#include "data/tree/LayerItems.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "gis/coords/CoordState.h"
#include "gis/coords/LocalTransform.h"
#include "gis/images/ImageList.h"
#include "platform/RecordingUserInterface.h"

namespace {

namespace fs = std::filesystem;

// 400 by 200 pixels of one world unit from (100, 700) to (500, 900).
const double kSitePlace[6] = {100, 1, 0, 900, 0, -1};

// One image is reached through two nodes: first a node standing alone outside the tree, then a
// folder holding another node for the same image. Both passes move the same image, so the shifts
// add up.
TEST(ImageTransformTest, AnImageNodeOrAFolderOfItMovesTheImage) {
  RecordingUserInterface ui;
  const fs::path folder = fs::temp_directory_path() / ("zelt-image-transform-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string file = (folder / "site.tif").string();
  ASSERT_TRUE(writeGreyRaster(file, "GTiff", 400, 200, 60, kSitePlace));
  imInstallImages();
  imSetPyramidOptions(false, false, "");
  ETreeImageObject* image = imGetImageServices().OpenImage(file, "site", nullptr);
  ASSERT_NE(image, nullptr);
  // The moved bounds are read back by this id, independently of the nodes handed to the transform.
  const int id = imImageIdOf(image);

  csResetCoordState();
  csLocalTransform.tx = 100;
  csApplyLocalOp(CS_TRANSLATE, 0, 100, 0, 0, 0, 0);
  // Source and target are the same local system, so datum and units change nothing and only the
  // translation by 100 remains.
  ECoordinateSystem local;
  local.horizDatum = CS_LOCAL;
  local.horizUnits = local.vertUnits = CS_METERS;

  ptResetTree();
  ETreeItemImage imageNode(image);
  ETreeItem* holder = ptNewFolder(ptGetOrCreateRootItem(SLOT_IMAGES), false);
  ASSERT_NE(ptInsertItem(holder, std::make_unique<ETreeItemImage>(image), false, nullptr), nullptr);
  // The expected left edge runs through both passes: 100 at the start, 200 after the lone node,
  // 300 after the folder.
  double minX = 100;
  for (ETreeItem* chosen : {static_cast<ETreeItem*>(&imageNode), holder}) {
    SCOPED_TRACE(chosen->GetTypeTag());
    const TransformTargets targets = ptCollectTransformTargets({chosen});
    PlanExtents plan;
    ASSERT_TRUE(ptGetTargetsExtents(targets, plan));
    EXPECT_NEAR(plan.xmin, minX, 1e-9);
    EXPECT_NEAR(plan.xmax, minX + 400, 1e-9);
    EXPECT_NEAR(plan.ymin, 700, 1e-9);
    EXPECT_NEAR(plan.ymax, 900, 1e-9);
    ASSERT_TRUE(ptConvertTargets(targets, local, local));
    // The extents above are checked before the move and the bounds below after it, so the step
    // belongs here. In the first pass x goes from 100..500 to 200..600.
    minX += 100;
    double x0, x1, y0, y1;
    ASSERT_TRUE(imGetImageBounds(x0, x1, y0, y1, id));
    EXPECT_NEAR(x0, minX, 1e-6);
    EXPECT_NEAR(x1, minX + 400, 1e-6);
    EXPECT_NEAR(y0, 700, 1e-6);
  }
  EXPECT_TRUE(ui.messages.empty());
  csResetCoordState();
  // The tree goes first, because its image node was built on the pointer of the image removed
  // next.
  ptResetTree();
  imRemoveImage(id);
  fs::remove_all(folder);
}

}  // namespace
