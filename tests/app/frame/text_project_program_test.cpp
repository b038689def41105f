// A text project opened in the running program: each card reaches the reader of its object, the gage
// and old plot cards give their warnings, and the cards nothing here reads are named in one warning;
// every card kind a text project may hold has its reader, so none of them is named there.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ModflowProgramFixture.h"
#include "core/prefs/SettingsLoader.h"
#include "core/project/ProjectState.h"
#include "display/Palettes.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "geom/borehole/Borehole.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/Tin.h"
#include "io/datafiles/grid/GridCardFile.h"
#include "io/datafiles/tin/TinCardFile.h"
#include "io/project/OpenFile.h"
#include "io/project/FileSavingDefaults.h"
#include "map/features/CoverageList.h"
#include "platform/process/FakeProgram.h"
#include "support/Flat2DGrid.h"
#include "support/SmallTins.h"

namespace {

class TextProjectProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    daSetModelSubfolders(true);
    RunningProgramFixture::TearDown();
  }
  // Answers the next count message boxes, keeping their texts.
  void keepMessages(int count) {
    if (count == 0) return;
    whenModal([this, count](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      shown.push_back(box ? box->text().toStdString() : "not a message box");
      keepMessages(count - 1);
      static_cast<QDialog*>(modal)->accept();
    });
  }
  std::string file(const std::string& name) const { return dir.folder() + name; }
  // Answers every message box that comes up, keeping its text, and declines every other dialog (the
  // search for a file the project names), until the test ends.
  void keepEveryMessage() {
    QObject::connect(&messagePoll, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible()) return;
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        shown.push_back(box->text().toStdString());
        box->accept();
      } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
      }
    });
    messagePoll.start(10);
  }

  QTimer messagePoll;

  FakeProgramFolder dir;
  std::vector<std::string> shown;
};

TEST_F(TextProjectProgramTest, EveryCardReachesItsReaderAndTheRestAreNamed) {
  // The files of the objects, written by the program's own writers where it has them.
  start({"zelt"});
  bool failed = false;
  daWriteTINFile(file("hill.tin"), {makeSmallTin("hill", {{0, 0, 1}, {10, 0, 2}, {0, 10, 3}}, {{1, 2, 3}})}, failed);
  ASSERT_FALSE(failed);
  ASSERT_TRUE(buildFlat2DGrid(2, 2, 20.0, 20.0));
  ASSERT_TRUE(daWrite2DGridFile(file("flat.2dg")));
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({2, 2, 1, 20.0, 20.0, 5.0}));
  ASSERT_TRUE(daWrite3DGridFile(file("block.3dg")));
  LoadDefaults(1, file("site.ini"), -1);
  stop();
  std::ofstream(file("colours.pal")) << "PALETTE\n1\n\"ocean\" 2\n0 0.0 1.0\n0 0 0 255\n1 255 255 255\n";
  std::ofstream(file("plain.2dm")) << "MESH2D\nE3T 1 1 2 3 1\nND 1 0 0 0\nND 2 10 0 0\nND 3 0 10 0\n";
  std::ofstream(file("solid.3dm")) << "MESH3D\nE4T 1 1 2 3 4 1\nND 1 0 0 0\nND 2 10 0 0\nND 3 0 10 0\nND 4 0 0 10\n";
  std::ofstream(file("wells.bor")) << "BHOLE\nBEGH\nBNAM \"north\"\nCONT 2\n  0\t0\t10\t1\t3\t0\n  0\t0\t0\t2\t4\t0\n"
                                      "ENDH\n";
  std::ofstream(file("sand.mat")) << "MAT\nMN 5 \"sand\"\n";
  std::ofstream(file("wells.xy")) << "SCAT2D\nXYD 2 wells 1 head\n0 0 1.5\n1 0 2.5\n";
  std::ofstream(file("roads.map")) << "MAP\nVERSION 5\nBEGCOV\nCOVNAME \"roads\"\nENDCOV\n";
  std::ofstream(file("site.kvj")) << "PROJECT\nversion 6\ntin hill.tin\nmat sand.mat\nscat2d wells.xy\nmap roads.map\n"
                                     "grid2d flat.2dg\ngrid3d block.3dg\n"
                                     "mesh2d plain.2dm\nplv3dm solid.3dm\nbhole wells.bor\nstngs site.ini\n"
                                     "pal colours.pal\nuseprojname 0\ngage site.gag\nplot old.plt\n"
                                     "wibble site.wbl\nfrobnicate x\nwibble other.wbl\nbegtree\nBEGTREE\nENDTREE\n";

  keepMessages(3);
  start({"zelt", "-f", file("site.kvj")});
  ASSERT_TRUE(processUntil([this] { return shown.size() == 3 && !QApplication::activeModalWidget(); }));
  const struct {
    const char* card;
    std::function<bool()> read;
  } objects[] = {
      {"tin", [] { return tnGetTinCount() == 1; }},
      {"grid2d", [] { return ge2DGrid().exists(); }},
      {"grid3d", [] { return ge3DGrid().exists(); }},
      {"mesh2d", [] { return me2DMesh().elements.count == 1; }},
      {"plv3dm", [] { return me3DMesh().elements.count == 1; }},
      {"bhole", [] { return bhCountBoreholes(bhGetBoreholeList()) == 1; }},
      {"pal", [] { return paFindPalette("ocean") >= 0; }},
      {"mat", [] { return mlFindMaterialById(5) && mlFindMaterialById(5)->name == "sand"; }},
      {"scat2d", [] { return scGet2DScatterList().count == 1; }},
      {"map", [] { return feFindCoverageByName("roads", &feCoverageList) != nullptr; }},
      {"useprojname", [] { return !daGetModelSubfolders(); }},
  };
  for (const auto& object : objects) EXPECT_TRUE(object.read()) << object.card;
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "Gages must be imported through the Gages... Dialog",
                       "Old plotfile version.  Plot file will not be opened",
                       "These cards of the file were not read (no reader for them in this program): wibble, frobnicate.",
                   }));
}

// Each card names a file that is not there: a card with its reader says so (a solution card through
// the search for the project's files), one without would be named among the cards not read.
TEST_F(TextProjectProgramTest, EveryCardKindHasItsReader) {
  const std::vector<std::string> fileCards{
      "mat",     "tin",     "solid",    "xsect",  "bhole",   "mesh2d", "grid2d",  "scat2d", "plv3dm",   "3dfemgeo",
      "mesh3d",  "grid3d",  "matset",   "hufset", "scat3d",  "ptk",    "map",     "maph5",  "mapatt",   "data",
      "image",   "img2",    "img",      "stngs",  "modflow", "modfsol", "mt3d",   "rt3d",   "seam3d",   "modpath",
      "seep2d",  "femwater", "wash123d", "utchem", "dxf",    "pal",    "soldata", "art3d",  "plt",      "gis",
      "shapefile"};
  const std::vector<std::string> solutionCards{"mt3dsol", "rt3dsol", "seam3dsol", "seepsol",
                                               "femwsol", "washsol", "art3dsol"};
  std::string text = "PROJECT\nversion 6\nuseprojname 0\ngage site.gag\nplot old.plt\nplot2 old2.plt\n";
  for (const auto* cards : {&fileCards, &solutionCards})
    for (const std::string& card : *cards) text += card + " gone_" + card + ".x\n";
  text += "begtree\nBEGTREE\nENDTREE\n";
  std::ofstream(file("site.kvj")) << text;

  keepEveryMessage();
  start({"zelt", "-f", file("site.kvj")});
  ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && !QApplication::activeModalWidget(); }));
  EXPECT_FALSE(daGetModelSubfolders()) << "useprojname";
  for (const std::string& message : shown) EXPECT_EQ(message.find("were not read"), std::string::npos) << message;
  for (const std::string& card : fileCards)
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Error: the file gone_" + card + ".x does not exist."), shown.end())
        << card;
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().rfind("The following haven't been read in:", 0), 0u) << shown.back();
  for (const std::string& card : solutionCards)
    EXPECT_NE(shown.back().find("/gone_" + card + "."), std::string::npos) << card << " in " << shown.back();
  for (const char* warning :
       {"Gages must be imported through the Gages... Dialog", "Old plotfile version.  Plot file will not be opened"})
    EXPECT_NE(std::find(shown.begin(), shown.end(), warning), shown.end()) << warning;
}

// File > Open of a settings file into a project with unsaved edits keeps them unsaved, so quitting
// still asks to save them.
TEST_F(TextProjectProgramTest, OpeningASettingsFileKeepsTheProjectsUnsavedEdits) {
  start({"zelt"});
  LoadDefaults(1, file("site.ini"), -1);
  setProjectModifiedFlags(PM_MODFLOW, 1);
  ASSERT_TRUE(daOpenFile(file("site.ini"), true));
  EXPECT_EQ(testProjectModifiedFlags(PM_MODFLOW), 2);
  EXPECT_TRUE(daWindowTitle().ends_with(" *")) << daWindowTitle();
}

}  // namespace
