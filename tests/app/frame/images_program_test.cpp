// Images in the running program: a project whose image card names a GeoTIFF written by GDAL shows the
// image at its world place under a TIN in plan view; the image root's Transparency... washes it,
// Export World File... writes a world file that gives GDAL the GeoTIFF's own placement, and the collar
// and zoom commands reach the image; the zoom frames every image. The TIN and the 2D grid each lay the
// image over their own box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RunningProgramFixture.h"
#include "wingui/draw/CurrentWindow.h"
#include "core/view/ViewFit.h"
#include "core/view/ViewTransform.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "geom/tin/Tin.h"
#include "gis/images/ImageList.h"
#include "gis/images/ui/CDlgRegisterImg.h"
#include "geom/tin/TinDisplayOptions.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"
#include "core/project/ProjectState.h"
#include "gis/map/ui/CDlgArcGISTransparency.h"
#include "uikit/ui/SliderCtrlZELT.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kFileOpen = 37447, kFileSaveAs = 37451, kImagesProgramFileNew = 37445;

// Runs the Python script with the folder as its argument; false without GDAL's bindings.
bool runGdal(const QTemporaryDir& folder, const std::string& script) {
  const std::string file = folder.filePath("script.py").toStdString();
  std::ofstream(file) << "import sys, numpy as np\nfrom osgeo import gdal\ngdal.UseExceptions()\nout = sys.argv[1] + '/'\n"
                      << script;
  const std::string command = "/usr/bin/python3 -c 'import osgeo' 2>/dev/null && /usr/bin/python3 " + file + " " +
                              folder.path().toStdString();
  return std::system(command.c_str()) == 0;
}

class ImagesProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    while (!imageList().empty()) imRemoveImage(imageList().front().id);
    imSetImageTransparency(0.0);
    RunningProgramFixture::TearDown();
  }
  std::string file(const char* name) const { return folder.filePath(name).toStdString(); }
  // File > Open, the file dialog given the file of the test's folder.
  void openThroughFileOpen(const char* name) {
    whenModal([this, name](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(file(name)));
      static_cast<QDialog*>(dialog)->accept();
    });
    triggerWhenAccepted(kFileOpen);
  }
  // The picture's colour at the world point.
  QRgb colourAt(const QImage& picture, double x, double y) {
    const IntPoint2d at = maWorldToScreenRounded({x, y, 0.0});
    return picture.pixel(at.x, at.y);
  }
  QTemporaryDir folder;
};

TEST_F(ImagesProgramTest, AProjectsImageLiesUnderItsTinAndIsWashedAndPlacedByItsWorldFile) {
  // A red image of 40 x 20 pixels of 10 units over x 100 to 500 and y 320 to 520.
  if (!runGdal(folder, R"(ds = gdal.GetDriverByName('GTiff').Create(out + 'geo.tif', 40, 20, 3, gdal.GDT_Byte)
ds.SetGeoTransform([100, 10, 0, 520, 0, -10])
ds.GetRasterBand(1).Fill(255)
ds = None
)"))
    GTEST_SKIP() << "GDAL's Python bindings are not installed";
  std::ofstream(file("t.tin")) << "TIN\nBEGT\nTNAM \"t\"\nVERT 3\n150 350 1 0\n450 350 1 0\n300 500 1 0\nTRI 1\n1 2 3\nENDT\n";
  std::ofstream(file("site.kvj")) << "project\nimage \"geo.tif\"\ntin \"t.tin\"\n";
  startAndShowGraphics();
  openThroughFileOpen("site.kvj");
  ASSERT_TRUE(processUntil([] { return imGetImageCount() == 1; }));
  std::vector<ETreeItem*> images;
  ptFindItemsOfKind(ptGetRootItem(SLOT_IMAGES), TI_IMAGE, images);
  ASSERT_EQ(images.size(), 1u);

  const QImage shown = settledPicture();
  const QRgb open = colourAt(shown, 120, 500);  // image, no TIN
  EXPECT_EQ(qRed(open), 255);
  EXPECT_EQ(qGreen(open), 0);
  EXPECT_EQ(qBlue(open), 0);
  // The TIN's edge along y = 350 is drawn over the image.
  ASSERT_EQ(tnGetTins().size(), 1u);
  const IntPoint2d edge = maWorldToScreenRounded({300, 350, 1});
  bool edgeShown = false;
  for (int dy = -2; dy <= 2; ++dy) edgeShown = edgeShown || shown.pixel(edge.x, edge.y + dy) != open;
  EXPECT_TRUE(edgeShown) << "the TIN is drawn over the image";

  whenModal([](QWidget* modal) {
    auto* dialog = dynamic_cast<CDlgArcGISTransparency*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->Trackbar()->setValue(30);
    static_cast<QDialog*>(dialog)->accept();
  });
  setProjectModifiedFlags(PM_ALL, 0);
  chooseFromMenu(ptGetParentItem(images.front()), "Transparency...");
  ASSERT_TRUE(processUntil([] { return imGetImageTransparency() == 0.3; }));
  EXPECT_NE(testProjectModifiedFlags(PM_DATA), 0) << "the new transparency is a change to save";
  const QRgb washed = colourAt(settledPicture(), 120, 500);
  EXPECT_NE(washed, open) << "30 % of the drawing colour over the image";
  EXPECT_GT(qRed(washed), qGreen(washed));

  whenModal([this](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Save As");
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(file("x.tfw")));
    static_cast<QDialog*>(dialog)->accept();
  });
  chooseFromMenu(images.front(), "Export World File...");
  ASSERT_TRUE(processUntil([this] { return std::ifstream(file("x.tfw")).good(); }));
  // The same pixels without georeferencing, placed by the exported world file alone.
  ASSERT_TRUE(runGdal(folder, R"(src = gdal.Open(out + 'geo.tif')
raw = gdal.GetDriverByName('GTiff').Create(out + 'raw.tif', 40, 20, 3, gdal.GDT_Byte)
raw.WriteRaster(0, 0, 40, 20, src.ReadRaster())
raw = None
import shutil
shutil.copy(out + 'x.tfw', out + 'raw.tfw')
with open(out + 'placed.txt', 'w') as f: f.write(' '.join(repr(v) for v in gdal.Open(out + 'raw.tif').GetGeoTransform()))
)"));
  // Crop Collar reaches the image (a GeoTIFF without a neatline stays whole); Zoom To Image Extents
  // frames it; a transparency of 1 hides it.
  setProjectModifiedFlags(PM_ALL, 0);
  chooseFromMenu(images.front(), "Crop Collar");
  ASSERT_TRUE(processUntil([] { return imGetCropCollar(imageList().front().id); }));
  EXPECT_NE(testProjectModifiedFlags(PM_ALL), 0) << "the cropped collar is a change to save";
  maSetViewBounds(1, 1, 0, 0, -1, 2000, 2000, 1, 0);
  chooseFromMenu(images.front(), "Zoom To Image Extents");
  ASSERT_TRUE(processUntil([] {
    double minX, minY, minZ, maxX, maxY, maxZ;
    maGetViewExtents(&minX, &minY, &minZ, &maxX, &maxY, &maxZ);
    return maxX - minX < 1000;
  }));
  imSetImageTransparency(1.0);
  drRequestRedraw(0);
  EXPECT_NE(qRed(colourAt(settledPicture(), 120, 500)), 255) << "a transparency of 1 draws no image";

  std::ifstream placed(file("placed.txt"));
  std::vector<double> transform;
  for (double v; placed >> v;) transform.push_back(v);
  const std::vector<double> expected{100, 10, 0, 520, 0, -10};
  ASSERT_EQ(transform.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(transform[i], expected[i], 1e-9) << i;
}

// Zoom To Image Extents frames the extents of all the images, as the image part of Frame does, whichever
// image's menu it was chosen from.
TEST_F(ImagesProgramTest, ZoomToImageExtentsFramesEveryImage) {
  if (!runGdal(folder, R"(for name, left in (('west.tif', 100), ('east.tif', 3000)):
    ds = gdal.GetDriverByName('GTiff').Create(out + name, 40, 20, 3, gdal.GDT_Byte)
    ds.SetGeoTransform([left, 10, 0, 520, 0, -10])
    ds = None
)"))
    GTEST_SKIP() << "GDAL's Python bindings are not installed";
  std::ofstream(file("site.kvj")) << "project\nimage \"west.tif\"\nimage \"east.tif\"\n";
  startAndShowGraphics();
  openThroughFileOpen("site.kvj");
  ASSERT_TRUE(processUntil([] { return imGetImageCount() == 2; }));
  std::vector<ETreeItem*> images;
  ptFindItemsOfKind(ptGetRootItem(SLOT_IMAGES), TI_IMAGE, images);
  ASSERT_EQ(images.size(), 2u);
  maSetViewBounds(1, 1, 0, 0, -1, 200, 200, 1, 0);
  chooseFromMenu(images.front(), "Zoom To Image Extents");
  ASSERT_TRUE(processUntil([] {
    double minX, minY, minZ, maxX, maxY, maxZ;
    maGetViewExtents(&minX, &minY, &minZ, &maxX, &maxY, &maxZ);
    return minX <= 100 && maxX >= 3400;
  })) << "both images in view";
}

// The TIN and the 2D grid beside it each lay the image over their own box: the red half of the
// image on the TIN, the blue half on the grid.
TEST_F(ImagesProgramTest, TheTinAndTheGridEachTakeTheImageOverTheirOwnBox) {
  // Red over x 100 to 300, blue over x 300 to 500, y 320 to 520.
  if (!runGdal(folder, R"(ds = gdal.GetDriverByName('GTiff').Create(out + 'halves.tif', 40, 20, 3, gdal.GDT_Byte)
ds.SetGeoTransform([100, 10, 0, 520, 0, -10])
left = np.hstack([np.full((20, 20), 255), np.zeros((20, 20))]).astype(np.uint8)
ds.GetRasterBand(1).WriteArray(left)
ds.GetRasterBand(3).WriteArray(255 - left)
ds = None
)"))
    GTEST_SKIP() << "GDAL's Python bindings are not installed";
  std::ofstream(file("t.tin"))
      << "TIN\nBEGT\nTNAM \"t\"\nVERT 3\n120 340 1 0\n280 340 1 0\n200 500 1 0\nTRI 1\n1 2 3\nENDT\n";
  std::ofstream(file("site.kvj")) << "project\nimage \"halves.tif\"\ntin \"t.tin\"\n";
  startAndShowGraphics();
  openThroughFileOpen("site.kvj");
  ASSERT_TRUE(processUntil([] { return imGetImageCount() == 1 && tnGetTins().size() == 1; }));
  gridcreaterec grid;
  grid.is2D = 1;
  grid.originX = 320, grid.originY = 340;
  grid.numCellsX = grid.numCellsY = 4;
  grid.lengthX = grid.lengthY = 160;
  ASSERT_TRUE(fdiBuild2DGrid(grid, 1, nullptr, nullptr, nullptr, false));

  imSetImageVisible(false, imageList().front().id);
  tnGetDisplayOptions().textureMap.SetOn(1);
  gd2DGridDisp.textureMap.SetOn(1);
  tnGetTins().front()->rebuildFlags = TIN_REBUILD_ALL;
  ge2DGrid().displayDirty = ~0u;
  maSetViewBounds(1, 1, 80, 300, -1, 520, 540, 10, 0);
  drRequestRedraw(0);
  const QImage picture = settledPicture();
  // The texture modulates the lit white of the faces, so its colours come out darker than the image's.
  const auto mostly = [](int main, int other1, int other2) {
    return main > 100 && main > 2 * other1 && main > 2 * other2;
  };
  const QRgb onTin = colourAt(picture, 200, 400), onGrid = colourAt(picture, 420, 400);
  EXPECT_TRUE(mostly(qRed(onTin), qGreen(onTin), qBlue(onTin))) << "the red half on the TIN";
  EXPECT_TRUE(mostly(qBlue(onGrid), qRed(onGrid), qGreen(onGrid))) << "the blue half on the grid";
  gd2DGridDisp.textureMap.SetOn(0);
  tnGetDisplayOptions().textureMap.SetOn(0);
  daDelete2DGridData();
}

// File > Open of a JPEG that nothing places opens "Register Image"; three typed points place it; the
// TIN's texture option lays it on the TIN; the project saved and opened again has both.
TEST_F(ImagesProgramTest, AnUnplacedImageIsRegisteredLaidOnTheTinAndSavedWithTheProject) {
  if (!runGdal(folder, R"(ds = gdal.GetDriverByName('MEM').Create('', 64, 32, 3, gdal.GDT_Byte)
ds.GetRasterBand(1).Fill(255)
gdal.GetDriverByName('JPEG').CreateCopy(out + 'loose.jpg', ds)
)"))
    GTEST_SKIP() << "GDAL's Python bindings are not installed";
  std::ofstream(file("t.tin")) << "TIN\nBEGT\nTNAM \"t\"\nVERT 3\n1100 1750 1 0\n1500 1750 1 0\n1300 1950 1 0\nTRI 1\n1 2 3\nENDT\n";
  startAndShowGraphics();
  // Pixel (c, r) is to lie at (1000 + 10 c, 2000 - 10 r): the default points at 10 % and 90 % of the
  // image, columns 6 and 58 and rows 3 and 29, are given those places.
  const double world[3][2] = {{1060, 1970}, {1060, 1710}, {1580, 1710}};
  bool registered = false;
  whenModal([this, &world, &registered](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(file("loose.jpg")));
    whenModal([&world, &registered](QWidget* next) {
      auto* registration = dynamic_cast<CDlgRegisterImg*>(next);
      ASSERT_NE(registration, nullptr);
      EXPECT_EQ(registration->windowTitle(), "Register Image");
      static_cast<QAbstractButton*>(kitDialogItem(registration, CDlgRegisterImg::kThreePoints))->click();
      const int grids[3] = {CDlgRegisterImg::kGrid1, CDlgRegisterImg::kGrid2, CDlgRegisterImg::kGrid3};
      for (int i = 0; i < 3; ++i) {
        auto* grid = static_cast<CSpreadSheetZELT*>(kitDialogItem(registration, grids[i]));
        grid->SetItemText(1, 1, std::to_string(world[i][0]));
        grid->SetItemText(2, 1, std::to_string(world[i][1]));
      }
      registered = true;
      static_cast<QAbstractButton*>(kitDialogItem(registration, 1))->click();
    });
    static_cast<QDialog*>(dialog)->accept();
  });
  triggerWhenAccepted(kFileOpen);
  ASSERT_TRUE(processUntil([] { return imGetImageCount() == 1 && imageList().front().registration.pointMode == 2; }));
  EXPECT_TRUE(registered);
  int current = -1, currentItem = 0;
  drGetCurrentGraphicsWindow(&current, &currentItem);
  EXPECT_EQ(current, 0) << "the main graphics window draws again once the image is open";
  EXPECT_EQ(currentItem, -1);
  double minX, maxX, minY, maxY;
  ASSERT_TRUE(imGetImageBounds(minX, maxX, minY, maxY, imageList().front().id));
  EXPECT_NEAR(minX, 995, 1e-6);
  EXPECT_NEAR(maxY, 2005, 1e-6);

  // The image hidden, the TIN shows it as its texture, and nothing red lies beside the TIN.
  openThroughFileOpen("t.tin");
  ASSERT_TRUE(processUntil([] { return tnGetTins().size() == 1; }));
  imSetImageVisible(false, imageList().front().id);
  tnGetDisplayOptions().textureMap.SetOn(1);
  tnGetTins().front()->rebuildFlags = TIN_REBUILD_ALL;
  maSetViewBounds(1, 1, 950, 1650, -1, 1650, 2050, 10, 0);
  drRequestRedraw(0);
  const QImage textured = settledPicture();
  // The texture modulates the lit white of the faces, so its red comes out darker than the image's.
  const auto reddish = [](QRgb c) { return qRed(c) > 100 && qRed(c) > 2 * qGreen(c) && qRed(c) > 2 * qBlue(c); };
  EXPECT_TRUE(reddish(colourAt(textured, 1300, 1800))) << "the image on the TIN";
  EXPECT_FALSE(reddish(colourAt(textured, 1020, 1700))) << "the hidden image is not drawn beside the TIN";

  const std::string project = file("site.kvj");
  daSetProjectName(folder.path().toStdString() + "/", "site");
  setProjectModifiedFlags(PM_DATA, 1);
  whenModal([](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    static_cast<QDialog*>(dialog)->accept();
  });
  triggerWhenAccepted(kFileSaveAs);
  ASSERT_TRUE(processUntil([] { return testProjectModifiedFlags(PM_ALL) == 0; }));
  stop();
  while (!imageList().empty()) imRemoveImage(imageList().front().id);
  start({"zelt", "-f", project});
  ASSERT_TRUE(processUntil([] { return imGetImageCount() == 1 && tnGetTins().size() == 1; }));
  EXPECT_EQ(imageList().front().registration.pointMode, 2);
  ASSERT_TRUE(imGetImageBounds(minX, maxX, minY, maxY, imageList().front().id));
  EXPECT_NEAR(minX, 995, 1e-6);
}

// The explorer items that show images, anywhere in the tree.
std::vector<ETreeItem*> imageItems() {
  std::vector<ETreeItem*> items;
  for (ETreeItem* top = ptGetFirstTopLevelItem(); top; top = ptGetNextSiblingItem(top)) {
    if (top->GetKind() == TI_IMAGE) items.push_back(top);
    ptFindItemsOfKind(top, TI_IMAGE, items);
  }
  return items;
}

// File > New starts without the last project's images: the list, the explorer and the extents of
// the data lose them; an image opened afterwards is the only one.
TEST_F(ImagesProgramTest, FileNewLeavesNoImageOfTheLastProject) {
  QImage pixels(8, 4, QImage::Format_RGB32);
  pixels.fill(Qt::red);
  ASSERT_TRUE(pixels.save(QString::fromStdString(file("site.jpg")), "JPEG"));
  std::ofstream(file("site.jgw")) << "10\n0\n0\n-10\n105\n515\n";
  startAndShowGraphics();
  const auto openSite = [this] {
    openThroughFileOpen("site.jpg");
  };
  openSite();
  ASSERT_TRUE(processUntil([] { return imGetImageCount() == 1 && imageItems().size() == 1; }));

  setProjectModifiedFlags(PM_ALL, 0);  // no question to save first
  triggerWhenAccepted(kImagesProgramFileNew);
  EXPECT_TRUE(processUntil([] { return imGetImageCount() == 0; })) << "the list is empty";
  EXPECT_TRUE(imageItems().empty()) << "no explorer item is left to show an image";
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  EXPECT_FALSE(imGetImagesBounds(minX, maxX, minY, maxY, true));

  openSite();
  ASSERT_TRUE(processUntil([] { return imGetImageCount() == 1 && imageItems().size() == 1; }));
  EXPECT_EQ(imageList().front().id, 1) << "ids count from 1 again";
}

}  // namespace
