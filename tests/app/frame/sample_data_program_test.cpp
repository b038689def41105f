// Contacts and sample data in the running program: Contacts -> TIN triangulates the picked contacts,
// Sample Data -> Stratigraphy shows the profile with its contact lines and both stratigraphy columns,
// and Sample Data -> 3D Scatter Points previews how many scatter points a borehole gives.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <string>

#include "RunningProgramFixture.h"
#include "app/scatter/ui/DlgBhSampleDataToScatterPoints.h"
#include "data/materials/MaterialList.h"
#include "edit/selection/BoreholeSelections.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/ui/CDlgBhSampleDataToStratigraphy.h"
#include "geom/borehole/ui/EPlotSampleToStrat.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/Tin.h"
#include "uikit/ui/CanvasWindowZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kContactsToTin = 37859, kContactsToScatter = 37294, kSampleDataToStratigraphy = 38667,
              kSampleDataToScatter = 37302;

class SampleDataProgramTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    // Three boreholes; "a" has eleven samples, 1 to 11 down from 10 to 0.
    std::string text = "BHOLE\nDSETS 1 \"cpt\"\nACTDS \"cpt\"\n";
    const char* names[] = {"a", "b", "c"};
    const int xs[] = {0, 50, 0}, ys[] = {0, 0, 50};
    for (int i = 0; i < 3; ++i) {
      text += "BEGH\nBNAM \"" + std::string(names[i]) + "\"\nCONT 2\n";
      text += "  " + std::to_string(xs[i]) + "\t" + std::to_string(ys[i]) + "\t10\t1\t1\t0\n";
      text += "  " + std::to_string(xs[i]) + "\t" + std::to_string(ys[i]) + "\t0\t2\t2\t0\n";
      if (i == 0) {
        text += "SAMPPTS 11\n";
        for (int k = 0; k <= 10; ++k) text += "0\t0\t" + std::to_string(10 - k) + "\t" + std::to_string(k + 1) + "\n";
      }
      text += "ENDH\n";
    }
    std::ofstream(file) << text;
    start({"zelt", "-f", file.string()});
    ASSERT_TRUE(processUntil([] { return bhCountBoreholes(bhGetBoreholeList()) == 3; }));
  }
  void TearDown() override {
    RunningProgramFixture::TearDown();
    std::filesystem::remove(file);
  }
  static QAbstractButton* button(QWidget* dialog, int id) {
    return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id));
  }
  // True when the canvas paints something other than white inside its frame.
  static bool paintsColour(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    const int inset = CANVAS_FRAME_WIDTH;
    for (int y = inset; y < image.height() - inset; ++y)
      for (int x = inset; x < image.width() - inset; ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
  }
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("zelt-sampledata-" + std::to_string(QCoreApplication::applicationPid()) + ".bor");
};

TEST_F(SampleDataProgramTest, ContactsToTinMakesOneTriangleOfThreeContacts) {
  for (boreholerec* b = bhGetBoreholeList(); b; b = b->next)
    seInsertInterfaceIntoSelectedInterfaces(b->contacts, false);
  ASSERT_EQ(seCountSelectedInterfaces(), 3);
  ASSERT_TRUE(processUntil([this] { return command(kContactsToTin)->isEnabled(); }));
  triggerWhenAccepted(kContactsToTin);
  ASSERT_TRUE(processUntil([] { return tnGetFirstTin() != nullptr; }));
  const tinrec* tin = tnGetFirstTin();
  EXPECT_EQ(tin->name, "tin (1)");
  EXPECT_EQ(tin->triangles.count, 1);
  EXPECT_NE(tin->treeItem, nullptr);
  EXPECT_EQ(seCountSelectedInterfaces(), 0);
}

TEST_F(SampleDataProgramTest, ContactsToScatterRefusesTwoContactsOfOneBorehole) {
  tnSetCurrentModule(MODULE_BOREHOLE);  // before selecting: a change of module clears the selections
  boreholerec* a = bhGetBoreholeList();
  seInsertInterfaceIntoSelectedInterfaces(a->contacts, false);
  seInsertInterfaceIntoSelectedInterfaces(a->contacts->below, false);
  seInsertInterfaceIntoSelectedInterfaces(a->next->contacts, false);
  QStringList shown;
  whenModal([&shown](QWidget* box) {
    shown << qobject_cast<QMessageBox*>(box)->text();
    QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
  });
  runInModule(MODULE_BOREHOLE, kContactsToScatter);
  ASSERT_TRUE(processUntil([&shown] { return !shown.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(shown, QStringList{"There are multiple contacts selected on the same borehole.  Unable to make scatter "
                               "point set."});
  EXPECT_EQ(scGet2DScatterList().count, 0) << "no set made";
  EXPECT_EQ(seCountSelectedInterfaces(), 3) << "the selection stays";
}

TEST_F(SampleDataProgramTest, StratigraphyShowsTheProfileContactLinesAndBothColumns) {
  // The contacts' materials exist, and values above the line fall into a default material of their own.
  mlEnsureMaterial(1);
  mlEnsureMaterial(2);
  mlAddMaterial(mlNewMaterialId(nullptr));
  ASSERT_TRUE(processUntil([this] { return command(kSampleDataToStratigraphy)->isEnabled(); }));
  bool checked = false;
  whenModal([&checked](QWidget* modal) {
    auto* dialog = dynamic_cast<CDlgBhSampleDataToStratigraphy*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Sample Data -> Stratigraphy");
    ASSERT_NE(dialog->Plot()->Chart(), nullptr);
    ASSERT_GE(dialog->Plot()->Chart()->series.size(), 1u);
    EXPECT_EQ(dialog->Plot()->Chart()->series[0].x.size(), 11u) << "the first borehole's samples";
    const int rows = dialog->RowCount();
    button(dialog, 124)->click();  // New Contact
    EXPECT_EQ(dialog->RowCount(), rows + 1);
    const plSeries& line = dialog->Plot()->Chart()->series[EPlotSampleToStrat::LineSeries(rows + 1)];
    EXPECT_EQ(line.x, (std::vector<double>{6, 6})) << "half the maximum, 11";
    for (int canvas : {82, 81}) {
      QWidget* column = kitDialogItem(dialog, canvas);
      ASSERT_NE(column, nullptr);
      EXPECT_TRUE(column->isVisible());
      EXPECT_TRUE(paintsColour(column)) << canvas;
    }
    checked = true;
    button(dialog, 1)->click();
  });
  triggerWhenAccepted(kSampleDataToStratigraphy);
  ASSERT_TRUE(processUntil([&checked] { return checked && !QApplication::activeModalWidget(); }));
  // Samples 1..6 lie at or below the line, 7..11 above it: one contact, where sample 6 meets the line.
  EXPECT_EQ(bhCountBoreholeContacts(bhGetBoreholeList()), 3);
  EXPECT_EQ(bhGetBoreholeList()->contacts->below->z, 5.0);
}

TEST_F(SampleDataProgramTest, ScatterPreviewCountsThePointsKept) {
  ASSERT_TRUE(processUntil([this] { return command(kSampleDataToScatter)->isEnabled(); }));
  bool checked = false;
  whenModal([&checked](QWidget* modal) {
    auto* dialog = dynamic_cast<CDlgBhSampleDataToScatterPoints*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->SampleCount(), 11);
    EXPECT_EQ(dialog->ScatterCount(), 11) << "the defaults keep every point";
    button(dialog, 42)->click();  // Reduce by skipping points
    // Typed as the user does: the edit takes its text when it loses the focus.
    auto* skip = qobject_cast<QLineEdit*>(kitDialogItem(dialog, 61));
    ASSERT_TRUE(skip->isEnabled());
    skip->setFocus(Qt::MouseFocusReason);
    skip->selectAll();
    QTest::keyClicks(skip, "1");
    QTest::keyClick(skip, Qt::Key_Tab);
    EXPECT_EQ(dialog->ScatterCount(), 6);
    EXPECT_EQ(qobject_cast<QLabel*>(kitDialogItem(dialog, 58))->text().toStdString(), "6");
    checked = true;
    button(dialog, 2)->click();
  });
  triggerWhenAccepted(kSampleDataToScatter);
  EXPECT_TRUE(processUntil([&checked] { return checked && !QApplication::activeModalWidget(); }));
}

// The arrows beside the counts step them and preview at once; they follow their edit's enabling.
TEST_F(SampleDataProgramTest, ScatterPreviewArrowsStepTheCountsAtOnce) {
  ASSERT_TRUE(processUntil([this] { return command(kSampleDataToScatter)->isEnabled(); }));
  bool checked = false;
  whenModal([&checked](QWidget* modal) {
    auto* dialog = dynamic_cast<CDlgBhSampleDataToScatterPoints*>(modal);
    ASSERT_NE(dialog, nullptr);
    // A failed check still closes the dialog, so that the command ends.
    [dialog] {
      QWidget* averageSpin = kitDialogItem(dialog, 53);
      QWidget* skipSpin = kitDialogItem(dialog, 62);
      ASSERT_NE(averageSpin, nullptr);
      ASSERT_NE(skipSpin, nullptr);
      const QList<QToolButton*> arrows = skipSpin->findChildren<QToolButton*>();  // up, then down
      ASSERT_EQ(arrows.size(), 2);
      EXPECT_TRUE(averageSpin->isEnabled()) << "averaging is the default method";
      EXPECT_FALSE(skipSpin->isEnabled());
      button(dialog, 42)->click();  // Reduce by skipping points
      EXPECT_FALSE(averageSpin->isEnabled());
      ASSERT_TRUE(skipSpin->isEnabled());
      struct Step {
        int which;
        const char* skip;
        int scatter;  // of eleven samples, both ends kept
      } steps[] = {{0, "1", 6}, {0, "2", 5}, {1, "1", 6}};
      for (const Step& s : steps) {
        arrows.at(s.which)->click();
        EXPECT_EQ(qobject_cast<QLineEdit*>(kitDialogItem(dialog, 61))->text().toStdString(), s.skip);
        EXPECT_EQ(dialog->ScatterCount(), s.scatter) << s.skip;
      }
    }();
    checked = true;
    button(dialog, 2)->click();
  });
  triggerWhenAccepted(kSampleDataToScatter);
  EXPECT_TRUE(processUntil([&checked] { return checked && !QApplication::activeModalWidget(); }));
}

}  // namespace
