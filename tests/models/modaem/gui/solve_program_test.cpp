// Map > MODAEM > Solve (F5) in the running program: the run dialog on ModAEM itself and on a stand-in
// writing fixed results, the results read back and drawn; the debug marker beside the executable;
// and the enable rules of the two commands that turn results into arcs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "RunningProgramFixture.h"
#include "core/view/ViewFit.h"
#include "data/tree/TreeKinds.h"
#include "display/ui/DlgDisplayOptions.h"
#include "uikit/ui/TabDialogZELT.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "models/modaem/AemBackgroundMesh.h"
#include "models/modaem/AemDisplayItems.h"
#include "models/modaem/AemGlobal.h"
#include "models/modaem/AemParticleSets.h"
#include "models/modaem/AemSolution.h"
#include "models/modaem/ui/CDlgAemWrapper.h"
#include "platform/process/FakeProgram.h"
#include "support/KeptModelExecutables.h"
#include "support/Simulators.h"
#include "uikit/ui/KitControl.h"
#include "wingui/redraw/RedrawRequests.h"
#include "wingui/os/TempFolder.h"

namespace {

// Ids under which the tests look the frame's actions up; solveFromMenu waits for the item of
// kSolve in the menu bar, so an id the menu does not hold ends in a failed wait.
constexpr int kDisplayOptions = 37768, kSolve = 37769, kPathlinesToArcs = 37876, kContoursToArcs = 37878;

// The tests share one small model from buildModel and one route through the menu, solveFromMenu.
// Solve keeps its settings and results in globals outside the fixture, so each test starts from
// what TearDown leaves behind.
class ModaemSolveProgram : public RunningProgramFixture {
 public:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    kept.emplace(std::initializer_list<int>{MODEL_MODAEM});
  }
  void TearDown() override {
    // Results, settings and the debug flag outlive the fixture object; without these three lines
    // the next test in the same process would begin with the heads, the flow or the zero offset of
    // this one.
    aemClearResults();
    aemGetGlobal().SetDefaults();
    aemDebugMode = false;
    kept.reset();
    RunningProgramFixture::TearDown();
  }
  // The type is a column of the point table, so the row is looked up by the feature's id first.
  // The point must already exist and its coverage's tables must have been built.
  static void setType(coveragerec* c, fpointrec* p, const std::string& type) {
    EAttTable& table = *fcGetCoverageAtts(c)->GetTable(FK_POINT);
    table.SetStringValueByName(table.FindRowById(p->info->id), "Type", type);
  }
  // The model: a reference head of 100 at the origin in a flow of 1 towards +x, one pumping well
  // and one observation point of heads, in the plan view of the box around them.
  void buildModel() {
    ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
    // This model name, together with the coverage being made under the model, is what lets Solve
    // accept the coverage: one made without a model is refused in ASolveThatCannotRunSaysWhy.
    model->GetModel()->m_model = "MODAEM";
    feNewFeatureCoverage(&coverage, &feCoverageList, true, model);
    ECovAtts& atts = *fcGetCoverageAtts(coverage);
    // The types are chosen before RebuildTables, and the points are made and filled after it, so
    // that the fields they set belong to the rebuilt tables.
    atts.SetBcTypes({"Wells"});
    atts.SetObsTypes({"Head"});
    atts.RebuildTables();
    const Point3d wellAt{200.0, 0.0, 0.0}, observedAt{100.0, 100.0, 0.0};
    feNewFeaturePoint(coverage, &well, 'p', &wellAt);
    setType(coverage, well, "well");
    // The script writes flow rates with the opposite sign: -100 here becomes 100.0 on the well's
    // card, which is pumping to MODAEM.
    atts.SetDoubleValue(FK_POINT, well->info->id, "Flow rate", -100.0);
    atts.SetDoubleValue(FK_POINT, well->info->id, "Radius", 0.5);
    feNewFeaturePoint(coverage, &observation, 'p', &observedAt);
    setType(coverage, observation, "obs. pt");
    // Solve works from the active coverage, so the model has to be made active before the command
    // is used.
    feSetActiveCoverage(coverage, true);
    EAemGlobal& g = aemGetGlobal();
    g.useRefPointAndFlow = true;
    g.refX = g.refY = 0.0;
    g.refHead = 100.0;
    // With 0 the flow comes from magnitude and azimuth, and flowX and flowY are not used. The
    // azimuth counts from +y, so magnitude 1 at 90 degrees gives the flow (1, 0).
    g.flowAsComponents = 0;
    g.flowMagnitude = 1.0;
    g.flowAzimuth = 90.0;
    aemDisplayFlag(kAemBackgroundMesh) = 1;
    maSetStandardView(2);
    // The box runs from -300 to 500 in x and from -300 to 300 in y, so the origin, the well at
    // (200, 0) and the observation point at (100, 100) all lie inside it.
    maSetViewBounds(1, 0, -300.0, -300.0, 0.0, 500.0, 300.0, 0.0, 0);
  }
  // Solve from the menu; the run dialog's title and lines once it has ended, closed with Close.
  QStringList solveFromMenu(QString& title) {
    tnSetCurrentModule(MK_MAP);
    QAction* item = nullptr;
    // The enabled state is brought up to date on every pass, because the item may be disabled
    // until the change of module and the new model have been taken in.
    EXPECT_TRUE(processUntil([&] {
      app->frame()->actions().updateCommands();
      item = findMenuItem(app->frame()->menuBar(), kSolve);
      return item && item->isEnabled() && FrameAcceptsCommands();
    }));
    QStringList lines;
    bool seen = false;
    // The handler is set before the trigger, since a modal dialog can hold trigger() in its own
    // event loop until it is closed; set afterwards, it would come too late.
    whenModal([&](QWidget* dialog) {
      seen = true;
      title = dialog->windowTitle();
      auto* close = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, CDlgAemWrapper::IDC_ABORT_CLOSE));
      auto* output = qobject_cast<QListWidget*>(kitDialogItem(dialog, CDlgAemWrapper::IDC_OUTPUT));
      // One button serves for both Abort and Close. Its text turns to "Close" when the run has
      // ended, so a click before that would abort the solver.
      EXPECT_TRUE(processUntil([&] { return close->text() == "Close"; }, std::chrono::seconds(120)));
      // The lines are copied before the click, while the dialog and its list surely still exist.
      for (int i = 0; i < output->count(); ++i) lines << output->item(i)->text();
      close->click();
    });
    if (item) item->trigger();
    // Without `seen` the wait could end at once, before the dialog opens, as no modal widget is up
    // then either. Its limit of 150 seconds is longer than the 120 the handler may spend on the
    // run.
    EXPECT_TRUE(processUntil([&] { return seen && FrameAcceptsCommands() && !QApplication::activeModalWidget(); },
                             std::chrono::seconds(150)));
    return lines;
  }
  double computedHead() const {
    // The start value of 0.0 lies outside the range of 50 to 150 that the test accepts, so a head
    // that is never filled in fails there.
    double value = 0.0;
    fcGetCoverageAtts(coverage)->GetDoubleValue(FK_POINT, observation->info->id, "Computed Head", value);
    return value;
  }
  static ETreeItem* reportItem() {
    std::vector<ETreeItem*> texts;
    ptFindItemsOfKind(ptGetMapRoot(), TI_TXTFILE, texts);
    // Exactly one text file item passes: a missing report, a second one beside it or another name
    // all give null.
    return texts.size() == 1 && texts[0]->GetName() == "modaem.out.html" ? texts[0] : nullptr;
  }

  // Optional, because it may only be made after the base SetUp and must be dropped before the base
  // TearDown. It spans every call of SetModelExecutablePath in a test.
  std::optional<KeptModelExecutables> kept;
  FakeProgramFolder programs;
  // Plain pointers to features that belong to the map; they are null until buildModel has run.
  coveragerec* coverage = nullptr;
  fpointrec* well = nullptr;
  fpointrec* observation = nullptr;
};

TEST_F(ModaemSolveProgram, SolveRunsModaemAndDrawsItsResults) {
  const std::string modaem = testModaemPath();
  if (modaem.empty()) GTEST_SKIP() << "ModAEM 1.8 is not installed (ZELT_MODAEM): Solve is not run on it";
  start({"zelt"});
  SetModelExecutablePath(MODEL_MODAEM, modaem);
  buildModel();
  QString title;
  const QStringList lines = solveFromMenu(title);
  EXPECT_EQ(title, "MODAEM");
  EXPECT_TRUE(lines.join("\n").contains("EOD Encountered -- Job complete")) << lines.join("\n").toStdString();

  const EAemBackgroundMesh& mesh = aemGetBackgroundMesh();
  // An assertion rather than an expectation, because the loop below indexes the heads by point
  // number.
  ASSERT_EQ(mesh.GetHeads().size(), static_cast<std::size_t>(mesh.GetNumPoints()));
  EXPECT_EQ(mesh.GetNumCols(), 101);
  for (int k = 0; k < mesh.GetNumPoints(); ++k)
    if (mesh.IsActive(k)) { ASSERT_TRUE(std::isfinite(mesh.GetHeads()[k])) << "point " << k; }
  // The reference head is 100 and the disturbance by flow and well is moderate, so the check only
  // asks for a head within 50 of it.
  EXPECT_GT(computedHead(), 50.0);
  EXPECT_LT(computedHead(), 150.0);
  EXPECT_TRUE(aemDryWells().empty()) << "the well is not dry";
  ETreeItem* report = reportItem();
  ASSERT_NE(report, nullptr);
  EXPECT_GT(std::filesystem::file_size(ouGetTempDirectory() + "modaem.out.html"), 0u);

  // The picture has to be drawn first: the display lists and the contours asked for below come
  // into being while drawing.
  settledPicture();
  EXPECT_TRUE(displayListShown("Modaem grid"));
  EXPECT_TRUE(displayListShown("Modaem cont"));
  ASSERT_TRUE(aemGetBackgroundMesh().GetContours()) << "the contours were made when drawn";

  // Contours -> Arcs makes a coverage of the lines the mesh holds.
  ASSERT_TRUE(processUntil([&] {
    app->frame()->actions().updateCommands();
    return command(kContoursToArcs)->isEnabled() && FrameAcceptsCommands();
  }));
  command(kContoursToArcs)->trigger();
  // The command makes its new coverage the active one, so the name tells it from the well coverage
  // that was active until then.
  ASSERT_TRUE(processUntil([] { return feGetActiveCoverage() && feGetActiveCoverage()->GetName() == "MODAEM Contours"; }));
  EXPECT_GT(feGetActiveCoverage()->arcs.count, 0);
}

// Solve that cannot run says why: the active coverage is not a MODAEM one, or MODAEM's program is missing.
TEST_F(ModaemSolveProgram, ASolveThatCannotRunSaysWhy) {
  start({"zelt"});
  buildModel();
  coveragerec* plain = nullptr;
  feNewFeatureCoverage(&plain, &feCoverageList, true, nullptr);
  struct Case {
    coveragerec* active;
    const char* message;
  };
  // The executable path is empty in both cases, yet the first reports the coverage: Solve checks
  // the active coverage before it looks for the program.
  for (const Case& c :
       {Case{plain, "The active coverage is not a coverage of a MODAEM conceptual model.  Make one active to solve."},
        Case{coverage, "Can't find MODAEM.  Check the location of the model executable in the Preferences dialog."}}) {
    feSetActiveCoverage(c.active, true);
    SetModelExecutablePath(MODEL_MODAEM, "");
    tnSetCurrentModule(MK_MAP);
    ASSERT_TRUE(processUntil([&] {
      app->frame()->actions().updateCommands();
      // The command stays enabled in both cases; the refusal comes as a message after the click,
      // not as a greyed item.
      return command(kSolve)->isEnabled() && FrameAcceptsCommands();
    }));
    std::string shown;
    whenModal([&shown](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      // For a dialog other than a message box the title is taken instead, so the failed comparison
      // names what came up.
      shown = box ? box->text().toStdString() : modal->windowTitle().toStdString();
      static_cast<QDialog*>(modal)->accept();
    });
    command(kSolve)->trigger();
    ASSERT_TRUE(processUntil(
        [&] { return !shown.empty() && FrameAcceptsCommands() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(shown, c.message);
  }
}

// "Display values" writes the heads of the background mesh at its points on the picture.
TEST_F(ModaemSolveProgram, TheMeshHeadsShowOnThePicture) {
  startAndShowGraphics();
  buildModel();
  // buildModel switched the mesh on. It is switched off here so that the two pictures differ by
  // the written values alone.
  aemDisplayFlag(kAemBackgroundMesh) = 0;
  EAemBackgroundMesh& mesh = aemGetBackgroundMesh();
  mesh.SetMinCorner({-200.0, -200.0, 0.0});
  mesh.SetMaxCorner({400.0, 200.0, 0.0});
  mesh.SetNumRows(3);
  mesh.SetNumCols(3);
  // One head for each point, 3 rows x 3 columns = 9. The corners lie inside the view of
  // buildModel, so the numbers fall on the picture.
  mesh.SetHeads(std::vector<double>(9, 88.0));
  drRequestRedraw(0);
  const QImage without = settledPicture();
  aemDisplayFlag(kAemNodeValues) = 1;
  drRequestRedraw(0);
  const QImage with = settledPicture();
  // Display flags are not reset by TearDown, so the test puts this one back itself, before the
  // check that may fail.
  aemDisplayFlag(kAemNodeValues) = 0;
  EXPECT_TRUE(with != without) << "the heads are written";
}

TEST_F(ModaemSolveProgram, DisplayOptionsOpensOnTheModaemPage) {
  start({"zelt"});
  buildModel();
  tnSetCurrentModule(MK_MAP);
  QString shown;
  whenModal([&](QWidget* modal) {
    auto* dialog = dynamic_cast<CDlgDisplayOptions*>(modal);
    ASSERT_NE(dialog, nullptr);
    CTabDialogZELT* tab = dialog->TabOf(" Map Data");
    ASSERT_NE(tab, nullptr);
    // No page is asked for, so the current tab is the one the dialog picked by itself with a
    // coverage of a MODAEM model active.
    shown = tab->tabText(tab->currentIndex());
    qobject_cast<QDialog*>(modal)->reject();
  });
  runInModule(MK_MAP, kDisplayOptions);
  EXPECT_TRUE(processUntil([&] { return !shown.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(shown, "MODAEM");
}

TEST_F(ModaemSolveProgram, TheDebugMarkerKeepsTheOffsetAtZeroAndEveryFile) {
  start({"zelt"});
  // A stand-in that answers every point with a head of zero.
  const std::string program = programs.script(
      "modaem",
      "head -c $(( $(stat -c %s mypoints.dat) / 2 )) /dev/zero > mypoints.out\n"
      "echo '<html>done</html>' > modaem.out.html\n");
  programs.file("modaem_debug.txt");
  SetModelExecutablePath(MODEL_MODAEM, program);
  buildModel();
  // A trace of an earlier run: MODAEM would not shorten it, so Solve deletes it before running.
  std::ofstream(ouGetTempDirectory() + "modaem.tr0") << "START 1 2 3 0 0 0 7\nEND 1 4 3 2 0 1 0 0 0\n";
  QString title;
  solveFromMenu(title);
  EXPECT_TRUE(aemParticleSets().forward.particles.empty()) << "no old trace passes for new";
  EXPECT_TRUE(aemDebugMode);
  const std::string folder = ouGetTempDirectory();
  std::ifstream script(folder + "modaem.aem");
  std::vector<std::string> lines;
  for (std::string line; std::getline(script, line);) lines.push_back(line);
  // Normally the offset is the centre of the model; at zero the coordinates in the script are
  // those of the map.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "  OPT OFFSET 0.0 0.0 0.0 1.0"), lines.end());
  for (const char* kept : {"modaem.aem", "modaem.nam", "mypoints.dat", "mypoints.out", "myobs.dat"})
    EXPECT_TRUE(std::filesystem::exists(folder + kept)) << kept;
  // Comparing whole vectors checks the count too: the head of the observation point must not end
  // up among those of the mesh.
  EXPECT_EQ(aemGetBackgroundMesh().GetHeads(), std::vector<double>(aemGetBackgroundMesh().GetNumPoints(), 0.0));
}

TEST_F(ModaemSolveProgram, ResultArcsCommandsFollowTheirDisplayItems) {
  start({"zelt"});
  tnSetCurrentModule(MK_MAP);
  const auto enabled = [this](int id) {
    app->frame()->actions().updateCommands();
    return command(id)->isEnabled();
  };
  // No model is built and nothing is solved here: the two commands depend on the display items
  // alone. Both are set off explicitly, since an earlier test may have left them on.
  aemPathlineAtt().SetOn(0);
  aemDisplayFlag(kAemContours) = 0;
  EXPECT_TRUE(processUntil([&] { return !enabled(kPathlinesToArcs) && !enabled(kContoursToArcs); }));
  aemPathlineAtt().SetOn(1);
  // Only pathlines are on at this point, which shows that each command follows its own item and
  // not the other's.
  EXPECT_TRUE(processUntil([&] { return enabled(kPathlinesToArcs) && !enabled(kContoursToArcs); }));
  aemDisplayFlag(kAemContours) = 1;
  EXPECT_TRUE(processUntil([&] { return enabled(kContoursToArcs); }));
  aemPathlineAtt().SetOn(0);
  aemDisplayFlag(kAemContours) = 0;
}

}  // namespace
