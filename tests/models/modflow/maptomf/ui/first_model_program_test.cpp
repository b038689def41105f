// A modeller's first MODFLOW model, made from the menus as a new user makes it: a coverage over
// 0-1000 with its boundary polygon ("Horizontal K" ticked, no value typed), a river arc and a
// pumping well -> Map -> 3D Grid (as proposed)
// -> New Simulation -> Map -> MODFLOW -> Run MODFLOW with the real MODFLOW-2000 -> particles at the
// well tracked by the real MODPATH, no dialog value typed but the features' own attributes. The run
// must model something: a budget that balances with nonzero flows, no cell eliminated, the
// iterations plotted, heads read back as contour lines, pathlines drawn, and the saved model
// opening again over the project. A 0 typed for the polygon is warned of, in the checker's words, by
// Map -> MODFLOW and again before the run.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "MapToModflowProgramFixture.h"
#include "core/prefs/ModelExecutables.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "models/modflow/checker/ModflowMessages.h"
#include "models/modflow/simulation/ui/CDlgMfWrapper.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/particles/Particles.h"
#include "platform/process/FakeProgram.h"
#include "plots/widget/ui/PlotWidget.h"
#include "support/KeptModelExecutables.h"
#include "support/ListingBudget.h"
#include "support/Simulators.h"

namespace {

constexpr int kFirstModelProgramMapTo3DGrid = 37399, kRunModflow = 37493, kFileOpen = 37447, kOk = 1;
constexpr int kParticlesAtWells = 37528, kRecomputePathlines = 37802;
enum { kStatus = 2178, kReadSolution = 2246, kAbortClose = 2269 };

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Answers the modal window there is: a question with Yes (or OK), a dialog with its OK button.
void acceptModal(QWidget* modal) {
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    QAbstractButton* yes = box->button(QMessageBox::Yes);
    (yes ? yes : box->button(QMessageBox::Ok))->click();
    return;
  }
  qobject_cast<QAbstractButton*>(kitDialogItem(modal, kOk))->click();
}

class FirstModelProgramTest : public MapToModflowProgramFixture {
 protected:
  void TearDown() override {
    processUntil([] { return commandsAccepted(); });
    mpModflowParticles().Clear();
    mpDeleteSimulation();
    MapToModflowProgramFixture::TearDown();
  }
  // The coverage of the walk: a boundary polygon over 0-1000 whose "Horizontal K" is ticked as in
  // Coverage Setup, a river down x = 200 and a well of -500 at (700, 500).
  static coveragerec* firstCoverage() {
    coveragerec* c = mappedCoverage({"River", "Wells"});
    ECovAtts& atts = *fcGetCoverageAtts(c);
    fpolyrec* boundary = CoverageBuilder::Box(c, 0.0, 0.0, 1000.0, 1000.0);
    boundary->labelPoint = Point3d{500.0, 500.0, 0.0};
    atts.AddFeatureRow(boundary->id, FK_POLYGON);
    atts.SetArealTypes({"Horizontal K"});
    atts.RebuildTables();
    farcrec* river = typedArc(c, {200.0, 50.0, 0.0}, {200.0, 950.0, 0.0}, "river");
    for (const auto& [name, value] : {std::pair{"Cond.", 100.0}, {"Node1 Head-Stage", 100.0},
                                      {"Node2 Head-Stage", 100.0}, {"Node1 Bot. elev.", 95.0},
                                      {"Node2 Bot. elev.", 95.0}})
      atts.SetDoubleValue(FK_ARC, river->id, name, value);
    fpointrec* well = nullptr;
    const Point3d at{700.0, 500.0, 0.0};
    feNewFeaturePoint(c, &well, 'p', &at);
    EAttTable& points = *atts.GetTable(FK_POINT);
    points.SetStringValueByName(points.FindRowById(well->info->id), "Type", "well");
    atts.SetDoubleValue(FK_POINT, well->info->id, "Flow rate", -500.0);
    return c;
  }
  // A command of the module whose windows are all accepted as they come (a timer acts inside their
  // own event loops), until it is done and none is left.
  void runAccepting(int moduleKind, int id, const std::function<bool()>& done) {
    QTimer acceptor;
    acceptor.setInterval(100);
    QObject::connect(&acceptor, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible() || modal == lastAccepted) return;
      lastAccepted = modal;
      accepted.push_back(modal->windowTitle().toStdString());
      if (auto* box = qobject_cast<QMessageBox*>(modal)) told.push_back(box->text().toStdString());
      acceptModal(modal);
    });
    acceptor.start();
    runInModule(moduleKind, id);
    const bool finished = processUntil(
        [&] { return done() && !QApplication::activeModalWidget() && commandsAccepted(); }, std::chrono::seconds(60));
    acceptor.stop();
    std::string seen;
    for (const std::string& title : accepted) seen += "\"" + title + "\" ";
    ASSERT_TRUE(finished) << "accepted: " << seen;
  }
  QPointer<QWidget> lastAccepted;
  std::vector<std::string> accepted, told;  // window titles, message texts
  static CPlotWidget* chartOf(QWidget& dialog) {
    for (QWidget* w : dialog.findChildren<QWidget*>())
      if (auto* chart = dynamic_cast<CPlotWidget*>(w)) return chart;
    return nullptr;
  }
  FakeProgramFolder programs;
};

TEST_F(FirstModelProgramTest, TheChainFromTheMenusModelsTheRiverAndTheWell) {
  const std::string mf2k = testModflow2000Path(), mpath = testModpath4Path();
  if (mf2k.empty() || mpath.empty())
    GTEST_SKIP() << "MODFLOW-2000 or MODPATH 4 is not here: set ZELT_MF2K and ZELT_MPATH or run "
                    "../shared/sim/build modflow-2000 and modpath-4";
  KeptModelExecutables kept({MODEL_MODFLOW, MODEL_MODPATH});
  start({"zelt"});
  firstCoverage();

  ASSERT_NO_FATAL_FAILURE(runAccepting(MK_MAP, kFirstModelProgramMapTo3DGrid, [] { return ge3DGrid().exists(); }));
  EXPECT_GE(ge3DGrid().lengthX, 1000.0) << "the grid covers the coverage";
  EXPECT_LE(ge3DGrid().originX, 0.0);
  ASSERT_NO_FATAL_FAILURE(newSimulationOnTheGridFromMenu());
  ASSERT_NO_FATAL_FAILURE(runAccepting(MK_MAP, kMapToModflow, [] { return mfModelData()->GetNumBcs(0) > 0; }));
  EXPECT_EQ(mfModelData()->GetNumBcs(3), 1);
  EXPECT_EQ(told, std::vector<std::string>{}) << "an untyped Horizontal K is not a zero one";

  SetModelExecutablePath(MODEL_MODFLOW, mf2k);
  modelExecutables().useModelWrapper = 1;
  daSetProjectName(programs.folder(), "site");
  bool ran = false;
  QString status;
  std::size_t plotted = 0;
  whenModal([&](QWidget* question) {
    whenModal([&](QWidget* saveAs) {
      whenModal([&](QWidget* w) {
        auto* dialog = dynamic_cast<CDlgMfWrapper*>(w);
        ASSERT_TRUE(dialog) << "not the run dialog";
        auto* close = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, kAbortClose));
        ASSERT_TRUE(processUntil([&] { return close->text() == "Close"; }, std::chrono::seconds(50)));
        status = qobject_cast<QLabel*>(kitDialogItem(dialog, kStatus))->text();
        if (CPlotWidget* chart = chartOf(*dialog); chart && !chart->Data().series.empty())
          plotted = chart->Data().series[0].y.size();
        EXPECT_TRUE(qobject_cast<QCheckBox*>(kitDialogItem(dialog, kReadSolution))->isChecked());
        ran = true;
        close->click();
      });
      static_cast<QDialog*>(saveAs)->accept();
    });
    acceptModal(question);
  });
  QAction* run = enabledModflowItem(kRunModflow);
  ASSERT_TRUE(run);
  run->trigger();
  ASSERT_TRUE(processUntil([&] { return ran && !QApplication::activeModalWidget() && commandsAccepted(); },
                           std::chrono::seconds(90)));
  EXPECT_EQ(status, "");
  EXPECT_GT(plotted, 0u) << "the iterations are plotted";

  const std::filesystem::path model = programs.path() / "site_MODFLOW";
  const std::string listing = fileText(model / "site.out");
  EXPECT_EQ(listing.find("ISOLATED CELL"), std::string::npos);
  EXPECT_NEAR(listingBudgetRate(listing, "WELLS", true), 500.0, 1e-2) << fileText(model / "site.wel");
  const double in = listingBudgetRate(listing, "TOTAL IN", false), out = listingBudgetRate(listing, "TOTAL OUT", true);
  EXPECT_GT(in, 400.0) << listing;
  EXPECT_NEAR(in, out, 0.01 * in) << "the budget balances";
  // A new simulation saves the computed flows of every source/sink object: the river's come back
  // through its flow-observation file, which holds no measured value.
  EXPECT_NE(fileText(model / "site.mfn").find("RVOB"), std::string::npos) << fileText(model / "site.mfn");

  functionrec* heads = fnFindDataSetByName(&ge3DGrid().scalarData, "Head");
  ASSERT_NE(heads, nullptr);
  ASSERT_EQ(heads->GetNumTimesteps(), 1);  // the solution's heads load on first use
  EXPECT_LT(heads->GetTimestepMin(0), heads->GetTimestepMax(0)) << "the well draws the heads down";
  EXPECT_TRUE(processUntil([this] {
    return displayListShown("3dGrid_LinearContours") || displayListShown("3dGrid_LayerLinearContours");
  })) << "the heads contour as lines";

  // MODPATH on the run's heads and flows: particles at the well, tracked back by the real MODPATH.
  SetModelExecutablePath(MODEL_MODPATH, mpath);
  ASSERT_NO_FATAL_FAILURE(runAccepting(MODULE_3DGRID, kParticlesAtWells, [] {
    return mpModflowParticles().GetNumParticles() > 0;
  }));
  EParticles& particles = mpModflowParticles();
  ASSERT_NO_FATAL_FAILURE(runAccepting(MODULE_3DGRID, kRecomputePathlines, [&particles] {
    return particles.GetNumSets() > 0 && particles.ArePathlinesCurrent(0);
  }));
  const std::string paths = particles.GetSet(0).ListName("paths");
  EXPECT_TRUE(processUntil([&] { return displayListShown(paths.c_str()); })) << "the pathlines are drawn";
  EXPECT_GT(particles.GetSet(0).particles[0].numPoints, 1);

  // The saved model opened again over the project: it replaces the simulation and says so.
  const std::string names = (model / "site.mfn").string();
  std::string question;
  whenModal([&](QWidget* open) {
    whenModal([&](QWidget* box) {
      question = qobject_cast<QMessageBox*>(box)->text().toStdString();
      acceptModal(box);
    });
    qobject_cast<QFileDialog*>(open)->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(names));
    static_cast<QDialog*>(open)->accept();
  });
  const EMfSimulation* before = mfSimulation().get();
  triggerWhenAccepted(kFileOpen);
  ASSERT_TRUE(processUntil([&] { return !question.empty() && mfSimulation() && commandsAccepted(); },
                           std::chrono::seconds(60)));
  EXPECT_EQ(question, "This will delete all current MODFLOW and MODPATH data.");
  EXPECT_NE(mfSimulation().get(), before);
  EXPECT_EQ(mfModelData()->GetNumBcs(3), 1);
  EXPECT_EQ(app->frame()->statusBar()->currentMessage().toStdString(),
            "The MODFLOW simulation was read from " + names + ".");
}

TEST_F(FirstModelProgramTest, AZeroHorizontalKIsWarnedOfByMapToModflowAndBeforeTheRun) {
  KeptModelExecutables kept({MODEL_MODFLOW});
  start({"zelt"});
  coveragerec* c = firstCoverage();
  EAttTable& polygons = *fcGetCoverageAtts(c)->GetTable(FK_POLYGON);
  double started = 0.0;
  ASSERT_TRUE(polygons.GetDoubleValueByName(0, "Horizontal K", started));
  EXPECT_DOUBLE_EQ(started, 1.0) << "before any grid: what a new simulation's layers hold";
  ASSERT_TRUE(polygons.SetDoubleValueByName(0, "Horizontal K", 0.0));
  ASSERT_NO_FATAL_FAILURE(runAccepting(MK_MAP, kFirstModelProgramMapTo3DGrid, [] { return ge3DGrid().exists(); }));
  ASSERT_NO_FATAL_FAILURE(newSimulationOnTheGridFromMenu());
  told.clear();
  ASSERT_NO_FATAL_FAILURE(runAccepting(MK_MAP, kMapToModflow, [] { return mfModelData()->GetNumBcs(0) > 0; }));
  mcLineSlot layer1{};
  mfGetModflowCheckMessage(86, 1, -1, layer1);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find(layer1.data()), std::string::npos) << told[0];

  modelExecutables().checkFlowBeforeRun = 1;
  std::string asked;
  whenModal([&](QWidget* box) {
    asked = qobject_cast<QMessageBox*>(box)->text().toStdString();
    qobject_cast<QMessageBox*>(box)->button(QMessageBox::Cancel)->click();
  });
  QAction* run = enabledModflowItem(kRunModflow);
  ASSERT_TRUE(run);
  run->trigger();
  ASSERT_TRUE(processUntil([&] { return !asked.empty() && !QApplication::activeModalWidget() && commandsAccepted(); }));
  EXPECT_EQ(asked, told[0]) << "the run asks with the same findings first; Cancel leaves it there";
}

}  // namespace
