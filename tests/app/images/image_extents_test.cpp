// Images in the data extents: they are drawn under the model in plan view only, so only there do
// they count towards Frame, unless every object is asked for or the images alone are framed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "GdalRasters.h"
#include "app/images/ImageModule.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewFit.h"
#include "core/view/ViewRecord.h"
#include "gis/images/ImageList.h"
#include "gis/images/OpenImage.h"
#include "platform/RecordingUserInterface.h"

namespace {

namespace fs = std::filesystem;

// 400 by 200 pixels of one world unit from (100, 700) to (500, 900).
const double kPlace[6] = {100, 1, 0, 900, 0, -1};

TEST(ImageExtentsTest, ImagesCountInPlanViewOrWhenAskedForThemselves) {
  RecordingUserInterface ui;
  const fs::path folder = fs::temp_directory_path() / ("zelt-image-extents-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::string file = (folder / "site.tif").string();
  ASSERT_TRUE(writeGreyRaster(file, "GTiff", 400, 200, 60, kPlace));
  imInstallImages();
  imSetPyramidOptions(false, false, "");
  int id = 0;
  ASSERT_TRUE(imOpenImage(file, &id, nullptr, true));

  struct Case {
    const char* what;
    int view, options, part;
    bool counts;
  };
  for (const Case& c : {Case{"plan view", kViewPlan, 0, kExtentsAllParts, true},
                        Case{"oblique view", kViewOblique, 0, kExtentsAllParts, false},
                        Case{"front view", kViewFront, 0, kExtentsAllParts, false},
                        Case{"oblique, every object", kViewOblique, kExtentsEveryObject, kExtentsAllParts, true},
                        Case{"oblique, the images alone", kViewOblique, 0, kExtentsImagesOnly, true}}) {
    SCOPED_TRACE(c.what);
    maSetStandardView(c.view);
    bool empty = false;
    ComputeDataExtents(&empty, c.options, c.part);
    EXPECT_EQ(empty, !c.counts);
    if (!c.counts) continue;
    double minX, minY, maxX, maxY;
    GetDataExtents(&minX, &minY, nullptr, &maxX, &maxY, nullptr);
    EXPECT_EQ(minX, 100);
    EXPECT_EQ(minY, 700);
    EXPECT_EQ(maxX, 500);
    EXPECT_EQ(maxY, 900);
  }
  imRemoveImage(id);
  maSetStandardView(kViewPlan);
  fs::remove_all(folder);
}

}  // namespace
