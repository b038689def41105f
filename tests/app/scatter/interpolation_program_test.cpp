// Interpolate -> Active TIN, -> 2D Mesh and -> 2D Grid in the running program: a SCAT2D file with a
// dataset, a TIN file and a mesh file are opened, the commands are answered through their dialogs,
// and the objects get the datasets (the TIN its contours).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <fstream>

#include "app/frame/RunningProgramFixture.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayOptions.h"
#include "support/ModalDialogs.h"

namespace {

constexpr int kInterpolateToTin2D = 37177;
constexpr int kInterpolateToMesh2D = 37173;
constexpr int kInterpolateToGrid2D = 37172;
constexpr int kInterpolationOptions2D = 37169;
constexpr int kCreate2DGrid = 37147;

// The data lie on this plane.
double plane(double x, double y) { return x + 2 * y + 1; }

// Clicks the first button whose caption matches once the & of its shortcut is removed, and records
// a failure when none does.
void press(QWidget* dialog, const QString& text) {
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
    if (button->text().remove('&') == text) return button->click();
  ADD_FAILURE() << "no button " << text.toStdString();
}

// Answers the next message box with OK and keeps its text.
void answerMessage(QString& text) {
  // Only arms the reply, so it has to be called before the action that raises the box. The text is
  // held by reference and must outlive the box.
  whenModal([&text](QWidget* box) {
    auto* message = qobject_cast<QMessageBox*>(box);
    ASSERT_NE(message, nullptr);
    text = message->text();
    message->accept();
  });
}

// Starts the program on three small files whose objects share the same area: the scatter points
// cover [0, 10] x [0, 10], and the TIN vertices and mesh nodes lie inside it, so no target needs
// extrapolation.
class InterpolationProgramTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    gInterpOptions2D() = EInterpOptions(true, false);
    tnGetDisplayOptions().contours.SetOn(0);
    std::ofstream scatter(scatterFile);
    scatter << "SCAT2D\nXYD 9 wells 1 head\n";
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) scatter << 5 * i << ' ' << 5 * j << ' ' << plane(5 * i, 5 * j) << '\n';
    // Closed by hand so that the whole text is written before the program starts; the two streams
    // below are temporaries that close at the end of their statement.
    scatter.close();
    std::ofstream(tinFile) << "TIN\nBEGT\nTNAM \"surface\"\nMAT 1\nVERT 4\n1 1 0 0\n9 2 0 0\n8 9 0 0\n2 7 0 0\nTRI 2\n1 2 3\n1 3 4\nENDT\n";
    std::ofstream(meshFile) << "MESH2D\nE3T 1 1 2 3 1\nND 1 1 1 0\nND 2 9 1 0\nND 3 5 8 0\n";
    start({"zelt", "-f", scatterFile.string(), tinFile.string(), meshFile.string()});
    // The files are opened while events are processed, so the tests must wait until all three
    // objects are there, the mesh with its three nodes.
    ASSERT_TRUE(processUntil([] {
      return scGet2DScatterList().count == 1 && tnGetTinCount() == 1 && me2DMesh().nodes.numNodes == 3;
    }));
  }
  void TearDown() override {
    RunningProgramFixture::TearDown();
    daDelete2DGridData();
    tnGetDisplayOptions().contours.SetOn(0);
    std::filesystem::remove(scatterFile);
    std::filesystem::remove(tinFile);
    std::filesystem::remove(meshFile);
  }
  void run(int id) {
    // A command can be greyed for a while, so it is triggered only once enabled. A timeout here
    // leaves just this helper; the test notices it through its own later waits.
    ASSERT_TRUE(processUntil([this, id] { return command(id)->isEnabled(); }));
    triggerWhenAccepted(id);
  }
  void interpolate() { run(kInterpolateToTin2D); }
  // Runs the command and answers its dialog with OK, keeping the proposed name.
  void runAndAccept(int id, QString& proposed) {
    // Armed before the command runs, since the dialog's own event loop is in control until it is
    // answered.
    whenModal([&proposed](QWidget* dialog) {
      proposed = dialog->findChild<QLineEdit*>()->text();
      press(dialog, "OK");
    });
    run(id);
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path();
  // The process id keeps test programs that run side by side from sharing files. The folder and
  // the tag are declared before the paths because members are initialised in declaration order.
  std::string tag = std::to_string(QCoreApplication::applicationPid());
  std::filesystem::path scatterFile = folder / ("zelt-interp-" + tag + ".xy");
  std::filesystem::path tinFile = folder / ("zelt-interp-" + tag + ".tin");
  std::filesystem::path meshFile = folder / ("zelt-interp-" + tag + ".2dm");
};

TEST_F(InterpolationProgramTest, TheTinGetsTheProposedDataSetAndShowsItsContours) {
  QString proposed, title;
  whenModal([&proposed, &title](QWidget* dialog) {
    proposed = dialog->findChild<QLineEdit*>()->text();
    title = dialog->windowTitle();
    press(dialog, "OK");
  });
  tinrec* tin = tnGetActiveTin();
  const int before = tin->vertices.scalars.count();  // the TIN's elevations
  interpolate();
  // The command finishes while events are processed, and the TIN already holds its elevations, so
  // the test waits for one dataset more than before rather than for a fixed count.
  ASSERT_TRUE(processUntil([tin, before] { return tin->vertices.scalars.count() == before + 1; }));
  EXPECT_EQ(proposed, "head_idw_grad");
  EXPECT_EQ(title, "Interpolate -> Object");
  functionrec* made = tin->vertices.scalars.GetActive(false);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetName(), "head_idw_grad");
  EXPECT_EQ(made->GetNumValues(), 4);
  EXPECT_TRUE(tnGetDisplayOptions().contours.IsOn());
}

TEST_F(InterpolationProgramTest, NaturalNeighboursGiveTheTinThePlaneAndItsContours) {
  whenModal([](QWidget* dialog) {
    for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
      if (radio->text() == "Natural neighbor") radio->click();
    press(dialog, "OK");
  });
  run(kInterpolationOptions2D);
  ASSERT_TRUE(processUntil([] { return gInterpOptions2D().method == IN_NATURAL_NEIGHBOR; }));
  // The method can change before the program takes commands again, so there are two waits: one for
  // the OK to be applied, one for the next command to be accepted.
  ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));

  QString proposed;
  tinrec* tin = tnGetActiveTin();
  const int before = tin->vertices.scalars.count();
  runAndAccept(kInterpolateToTin2D, proposed);
  ASSERT_TRUE(processUntil([tin, before] { return tin->vertices.scalars.count() == before + 1; }));
  EXPECT_EQ(proposed, "head_nn_grad");
  std::vector<float> values;
  std::vector<unsigned char> active;
  tin->vertices.scalars.GetActive(false)->GetScalarValues(0, values, active);
  ASSERT_EQ(values.size(), 4u);
  int i = 0;
  // Values follow the vertex list, so index and vertex advance together; the plane gives 4 at (1,
  // 1) and 14 at (9, 2), for example.
  for (const vertexrec* v = tin->vertices.head; v; v = v->next, ++i) EXPECT_NEAR(values[i], plane(v->x, v->y), 1e-4);
  // The redraw contours the new dataset.
  EXPECT_TRUE(processUntil([tin] { return tin->contours != nullptr; }));
}

TEST_F(InterpolationProgramTest, TheMeshAndTheGridGetTheirDataSets) {
  QString toMesh, toGrid;
  functionlisttype& meshData = me2DMesh().nodes.scalarDataSets;
  const int before = meshData.count();  // the mesh's elevations
  runAndAccept(kInterpolateToMesh2D, toMesh);
  ASSERT_TRUE(processUntil([&meshData, before] { return meshData.count() == before + 1; }));
  EXPECT_EQ(toMesh, "head_idw_grad");
  ASSERT_NE(meshData.GetActive(false), nullptr);
  EXPECT_EQ(meshData.GetActive(false)->GetName(), "head_idw_grad");
  EXPECT_EQ(meshData.GetActive(false)->GetNumValues(), 3);

  ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
  whenModal([](QWidget* dialog) { press(dialog, "OK"); });
  // None of the opened files holds a grid, so one is made here with the settings the dialog
  // proposes.
  run(kCreate2DGrid);
  ASSERT_TRUE(processUntil([] { return ge2DGrid().exists(); }));
  ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
  runAndAccept(kInterpolateToGrid2D, toGrid);
  ASSERT_TRUE(processUntil([] { return ge2DGrid().scalarData.count() == 1; }));
  EXPECT_EQ(toGrid, "head_idw_grad");
  const gridrec& grid = ge2DGrid();
  // The dialog's settings decide the grid type, so the expected count follows it: one value per
  // cell or one per node.
  EXPECT_EQ(grid.scalarData.head()->GetNumValues(), grid.gridType == kCellCentred ? grid.NumCells() : grid.NumNodes());
}

TEST_F(InterpolationProgramTest, TheNameLosesInvalidCharactersAndMustNotBeEmpty) {
  QString warning, refusal, cleaned;
  bool stayedOpen = false;
  whenModal([&](QWidget* dialog) {
    auto* name = dialog->findChild<QLineEdit*>();
    // The warning comes up while setText runs, so its reply must be armed first. The text a/b*c
    // loses two characters under a single warning and leaves abc.
    answerMessage(warning);
    name->setText("a/b*c");
    cleaned = name->text();
    name->clear();
    answerMessage(refusal);
    press(dialog, "OK");
    // Read straight after the refused OK: the dialog must still be showing, so that a name can be
    // typed and confirmed in the same run.
    stayedOpen = dialog->isVisible();
    name->setText("typed");
    press(dialog, "OK");
  });
  tinrec* tin = tnGetActiveTin();
  const int before = tin->vertices.scalars.count();
  interpolate();
  ASSERT_TRUE(processUntil([tin, before] { return tin->vertices.scalars.count() == before + 1; }));
  EXPECT_EQ(cleaned, "abc");
  EXPECT_TRUE(warning.startsWith("You have entered one of the following invalid characters:")) << warning.toStdString();
  EXPECT_TRUE(warning.endsWith("\n\n             It will be removed from the name"));
  EXPECT_EQ(refusal, "Please enter a name");
  EXPECT_TRUE(stayedOpen);
  ASSERT_NE(tin->vertices.scalars.GetActive(false), nullptr);
  EXPECT_EQ(tin->vertices.scalars.GetActive(false)->GetName(), "typed");
}

}  // namespace
