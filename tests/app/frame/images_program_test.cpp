// Images in the running program: a project whose image card names a GeoTIFF written by GDAL shows the
// image at its world place under a TIN in plan view; the image root's Transparency... washes it,
// Export World File... writes a world file that gives GDAL the GeoTIFF's own placement, and the collar
// and zoom commands reach the image.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RunningProgramFixture.h"
#include "core/view/ViewFit.h"
#include "core/view/ViewTransform.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/tin/Tin.h"
#include "gis/images/ImageList.h"
#include "gis/map/ui/CDlgArcGISTransparency.h"
#include "uikit/ui/SliderCtrlZELT.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kFileOpen = 37447;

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
  whenModal([this](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(file("site.kvj")));
    static_cast<QDialog*>(dialog)->accept();
  });
  triggerWhenAccepted(kFileOpen);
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
  chooseFromMenu(ptGetParentItem(images.front()), "Transparency...");
  ASSERT_TRUE(processUntil([] { return imGetImageTransparency() == 0.3; }));
  const QRgb washed = colourAt(settledPicture(), 120, 500);
  EXPECT_NE(washed, open) << "30 % of the drawing colour over the image";
  EXPECT_GT(qRed(washed), qGreen(washed));

  whenModal([this](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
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
  chooseFromMenu(images.front(), "Crop Collar");
  ASSERT_TRUE(processUntil([] { return imGetCropCollar(imageList().front().id); }));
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

}  // namespace
