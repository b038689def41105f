// The WASH123D conditions on screen in the running program: after Map -> WASH123D the 2D stage nodes
// and the 3D well draw their symbols in the default colours; the "WASH123D" page of the 2D mesh's
// display options turns the values on; WASH123D > Conveyance Pipe Linkages... lists the pipe that the
// map paired and paints its nodes; and the Reports dialog's "WASH 2D BCs" lists the stages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "RunningProgramFixture.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/project/ProjectState.h"
#include "core/settings/SettingsStore.h"
#include "core/shell/CurrentModule.h"
#include "display/DisplaySettingsExchange.h"
#include "display/DisplayThemeData.h"
#include "display/ui/DlgDisplayOptions.h"
#include "map/features/CoverageBuilder.h"
#include "models/femwater/meshlookups/MeshMappingShapes.h"
#include "models/wash123d/WashBcDisplayOptions.h"
#include "models/wash123d/WashConveyancePipes.h"
#include "models/wash123d/WashPipeDisplay.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/ui/CDlgDispOptsWash.h"
#include "models/wash123d/ui/CDlgMagicPipeLinkages.h"
#include "support/EventWaits.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/TabDialogZELT.h"
#include "wingui/draw/Attributes.h"
#include "wingui/events/EventWait.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Command ids for the menu items, and below them the ids of the controls in the Reports dialog.
constexpr int kMapToMeshModel = 37400, kDisplayOptions = 37322, kPipeLinkages = 38678, kReports = 37824;
constexpr int kReportList = 2776, kReportText = 2133, kCreateReport = 1004;

// What the window layer is asked to draw, kept beside the drawing itself.
struct Drawn {
  // Guards color and calls, which the drawing callbacks fill and the tests read and clear.
  std::mutex lock;
  drColor color;
  std::vector<std::string> calls;
};
// The callbacks capture nothing, so they reach the shared record through this one static object.
Drawn& drawn() {
  static Drawn d;
  return d;
}
// Writes a colour as "red,green,blue", the form in which the recorded calls carry it, so colours
// can be compared as text.
std::string rgb(const drColor& c) {
  return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}
std::string rgb(int standardColour) {
  drColor c;
  drGetStandardColor(standardColour, &c);
  return rgb(c);
}
// Starts from a copy of the window layer's table and replaces four entries. Each replacement notes
// the call and then passes it on, so the drawing still takes place. The table is static because
// its address is handed to dpSetDrawingCallbacks and must stay valid after this function returns.
const dpDrawingCallbacks& watchingCallbacks() {
  static dpDrawingCallbacks table = [] {
    dpDrawingCallbacks t = dpWindowLayerCallbacks();
    t.setColor = [](const drColor* c) {
      {
        // The lock is held only for the note and is released before the call is passed on. A
        // std::mutex cannot be taken twice by one thread, so a callback reached from within the
        // forwarded call would otherwise block.
        std::lock_guard<std::mutex> hold(drawn().lock);
        drawn().color = *c;
      }
      dpWindowLayerCallbacks().setColor(c);
    };
    t.symbol = [](double x, double y, double z, int id, int size) {
      {
        std::lock_guard<std::mutex> hold(drawn().lock);
        // A symbol call carries no colour, so the last one set is added to the note: id 1 in the
        // colour 255,0,0 would read "symbol 1 255,0,0". Position and size are left out.
        drawn().calls.push_back("symbol " + std::to_string(id) + " " + rgb(drawn().color));
      }
      dpWindowLayerCallbacks().symbol(x, y, z, id, size);
    };
    t.point = [](double x, double y, double z, int marker) {
      {
        std::lock_guard<std::mutex> hold(drawn().lock);
        drawn().calls.push_back("point " + rgb(drawn().color));
      }
      dpWindowLayerCallbacks().point(x, y, z, marker);
    };
    t.text = [](const char* text, const Point3d* p, const drColor* fill, const double* angle, FontHandle font, int dx,
                int dy) {
      {
        std::lock_guard<std::mutex> hold(drawn().lock);
        drawn().calls.push_back(std::string("text ") + text);
      }
      dpWindowLayerCallbacks().text(text, p, fill, angle, font, dx, dy);
    };
    return t;
  }();
  return table;
}
// Looks for an exact note, so the caller has to build the whole text, colour included.
bool wasDrawn(const std::string& call) {
  std::lock_guard<std::mutex> hold(drawn().lock);
  return std::find(drawn().calls.begin(), drawn().calls.end(), call) != drawn().calls.end();
}
// Compares only the start of the text, so "3.0" also finds a value drawn as "3.00".
bool textDrawn(const std::string& start) {
  std::lock_guard<std::mutex> hold(drawn().lock);
  for (const std::string& call : drawn().calls)
    if (call.rfind("text " + start, 0) == 0) return true;
  return false;
}

class WashDisplayProgramTest : public RunningProgramFixture, public MeshMappingShapes {
 protected:
  // The simulation, the pipes, the coverages, the meshes and the display options are globals that
  // outlast a test. They are emptied here, once the program takes commands again and before the
  // base class ends the program.
  void TearDown() override {
    dpSetDrawingCallbacks(nullptr);
    processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; });
    setProjectModifiedFlags(PM_ALL, 0);
    wsSimulation.reset();
    wsConveyancePipes() = EWsConveyancePipes();
    CoverageBuilder::FreeCoverageList();
    fcDeleteAllCoverageAtts();
    freeMesh(me3DMesh());
    freeMesh(me2DMesh());
    // Mode 2 drops changed option values; the theme test below relies on the same call between its
    // cases.
    wsExchangeBcDisplayOptions(2);
    RunningProgramFixture::TearDown();
  }
  // Runs the action on the Display Options dialog's " 2D Mesh Data" tabs once the dialog is up.
  void withMeshPages(std::function<void(CDlgDisplayOptions*, CTabDialogZELT*)> action) {
    // Both are static so that the captureless conditions below can read them, and they are set
    // afresh on each call. The QPointer turns null if the dialog is deleted, which the last wait
    // counts as closed.
    static QPointer<CDlgDisplayOptions> shown;
    static bool acted;
    shown = nullptr;
    acted = false;
    // Set up before the command is triggered, because the dialog is modal and the action has to
    // run while it is open.
    whenReady(
        [] {
          for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<CDlgDisplayOptions*>(w); d && d->isVisible()) shown = d;
          return !shown.isNull();
        },
        [action] {
          acted = true;
          action(shown.data(), shown->TabOf(" 2D Mesh Data"));
        },
        "Display Options did not come up");
    ASSERT_TRUE(processUntil([this] { return command(kDisplayOptions)->isEnabled() && FrameAcceptsCommands(); }));
    triggerWhenAccepted(kDisplayOptions);
    // Waits until the action has run and the dialog has gone. A failed assertion here leaves only
    // this helper, so the calling test goes on and needs a check of its own.
    ASSERT_TRUE(
        processUntil([] { return acted && !QApplication::activeModalWidget() && (!shown || !shown->isVisible()); }));
  }
  void redrawAndWaitFor(std::function<bool()> seen) {
    {
      // Old notes are dropped before the redraw is asked for, so a call from an earlier drawing
      // cannot satisfy the wait. The last colour is kept.
      std::lock_guard<std::mutex> hold(drawn().lock);
      drawn().calls.clear();
    }
    drRequestRedraw(0);
    ASSERT_TRUE(processUntil(seen));
  }
};

TEST_F(WashDisplayProgramTest, MappedConditionsShowTheirSymbolsValuesPipesAndReport) {
  start({"zelt"});
  ASSERT_TRUE(wsNewSimulation("site"));
  wsSimulation->model2DFlow = true;
  grid2D(me2DMesh(), 3);
  grid3D(2, {0, 1});
  ETreeItemConMod* model = washModel();
  model->GetModel()->m_flow2d = 1;
  coveragerec* overland = coverage(model, "2D", {"Specified Stage", "Conveyance Pipes"});
  // Runs along the mesh's edge y = 0 through three nodes, which is why the wait after the mapping
  // looks for three stage entries.
  farcrec* stage = arc(overland, {{0, 0}, {2, 0}}, "spec. stage");
  real(overland, FK_ARC, stage->id, "Node1 Stage", 3.0);
  real(overland, FK_ARC, stage->id, "Node2 Stage", 3.0);
  // Both points carry pipe number 1, and so the mapping pairs them into one linkage. Their names
  // are what the dialog's grid lists as the two sites.
  for (const auto& [x, name] : {std::pair{0.0, "Pump1"}, {2.0, "Pump2"}}) {
    const int id = point(overland, x, 2, "NONE")->info->id;
    integer(overland, FK_POINT, id, "Conveyance pipe", 1);
    text(overland, FK_POINT, id, "Pipe name", name);
  }
  coveragerec* subsurface = coverage(model, "3D", {"Wells"});
  fpointrec* well = point(subsurface, 1, 1, "well");
  // The screen from 2.0 down to -1.0 takes in both node layers of the 3D mesh, at z 0 and 1.
  real(subsurface, FK_POINT, well->info->id, "Top scr.", 2.0);
  real(subsurface, FK_POINT, well->info->id, "Bot. scr.", -1.0);
  real(subsurface, FK_POINT, well->info->id, "Flow rate", -5.0);

  dpSetDrawingCallbacks(&watchingCallbacks());
  tnSetCurrentModule(MODULE_MAP);
  ASSERT_TRUE(processUntil([this] { return command(kMapToMeshModel)->isEnabled() && FrameAcceptsCommands(); }));
  triggerWhenAccepted(kMapToMeshModel);
  // The mapping is done when the stages and the pipe linkage are there and the program waits for
  // commands again; the later steps need all three.
  ASSERT_TRUE(processUntil([] {
    return wsSimulation->bc2D.HasKind(WS2D_STAGE) && wsSimulation->bc2D.Entries(WS2D_STAGE).size() == 3 &&
           !wsConveyancePipes().linkages.empty() && (wnWaitFlags() & WN_WAIT_COMMANDS) != 0;
  }));
  // The stage symbol (standard colour 6, symbol 1) and the well symbol (colour 1, symbol 6).
  redrawAndWaitFor([] { return wasDrawn("symbol 1 " + rgb(6)) && wasDrawn("symbol 6 " + rgb(1)); });
  // Checked after the symbols have been seen, so the record is known to hold a drawing; an empty
  // one would prove nothing.
  EXPECT_FALSE(textDrawn("3.0")) << "values are off by default";

  // Stays false if the page or its box is not found. Assertions inside the action end only the
  // action, so the test checks this flag afterwards.
  bool checked = false;
  withMeshPages([&](CDlgDisplayOptions* dialog, CTabDialogZELT* tabs) {
    ASSERT_NE(tabs, nullptr);
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->tabText(i) == "WASH123D") {
        tabs->setCurrentIndex(i);
        // The box is looked up on the page's own widget, not on the whole dialog.
        auto* box = qobject_cast<QAbstractButton*>(kitDialogItem(tabs->widget(i), CDlgDispOptsWash2D::IDC_BC_VALUES));
        ASSERT_NE(box, nullptr);
        // A click toggles the box, so it ends up on only because the values start switched off.
        box->click();
        checked = box->isChecked();
      }
    // Accepting the dialog carries the box's state into the options, which are checked next.
    static_cast<QDialog*>(dialog)->accept();
  });
  ASSERT_TRUE(checked) << "the 2D mesh's options have a WASH123D page";
  EXPECT_TRUE(wsBcDisplayOptions().d2.values.IsOn());
  redrawAndWaitFor([] { return textDrawn("3.0"); });

  ASSERT_TRUE(processUntil([this] { return command(kPipeLinkages)->isEnabled() && FrameAcceptsCommands(); }));
  triggerWhenAccepted(kPipeLinkages);
  ASSERT_TRUE(processUntil([] { return wsPipeLinkageDialog() && wsPipeLinkageDialog()->isVisible(); }));
  CDlgMagicPipeLinkages* pipes = wsPipeLinkageDialog();
  CSpreadSheetZELT* grid = pipes->Grid();
  // One linkage gives two rows here. The pipe stands in row 1, while its highlight flag further
  // down has index 0.
  ASSERT_EQ(grid->GetRowCount(), 2);
  EXPECT_EQ(grid->GetItemText(1, CDlgMagicPipeLinkages::COLUMN_SITE1), "Pump1");
  EXPECT_EQ(grid->GetItemText(1, CDlgMagicPipeLinkages::COLUMN_SITE2), "Pump2");
  {
    // Cleared so that only points drawn after the click can count.
    std::lock_guard<std::mutex> hold(drawn().lock);
    drawn().calls.clear();
  }
  // A click on the row's "Display" box; the box stands at the cell's top left corner.
  const QRect cell = grid->visualRect(grid->model()->index(1, CDlgMagicPipeLinkages::COLUMN_DISPLAY));
  // visualRect gives viewport coordinates, so the click goes to the viewport and not to the grid
  // itself.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(5, 5));
  ASSERT_TRUE(processUntil([] { return wasDrawn("point " + rgb(15)); })) << "the pipe's 2D nodes in its 2D colour";
  EXPECT_TRUE(wsPipeHighlightFlags()[0]);
  pipes->OnCancel();
  ASSERT_TRUE(processUntil([] { return wsPipeLinkageDialog() == nullptr; }));

  QString report;
  bool shown = false;
  // Registered before the command is triggered, since the modal dialog has to be worked and closed
  // from within.
  whenModal([&](QWidget* dialog) {
    auto* list = qobject_cast<QListWidget*>(kitDialogItem(dialog, kReportList));
    auto* text = qobject_cast<QPlainTextEdit*>(kitDialogItem(dialog, kReportText));
    ASSERT_TRUE(list && text);
    // Rows count from 0, so this picks the third report in the list.
    list->setCurrentRow(2);
    qobject_cast<QPushButton*>(kitDialogItem(dialog, kCreateReport))->click();
    // Read straight after the click, so the report has to be complete when the button's handler
    // returns.
    report = text->toPlainText();
    shown = true;
    dialog->close();
  });
  ASSERT_TRUE(processUntil([this] { return command(kReports)->isEnabled() && FrameAcceptsCommands(); }));
  triggerWhenAccepted(kReports);
  ASSERT_TRUE(processUntil([&] { return shown && !QApplication::activeModalWidget(); }));
  EXPECT_TRUE(report.startsWith("WASH 2D Flow BCs")) << report.toStdString();
  EXPECT_TRUE(report.contains("WASH 2D specified stage")) << report.toStdString();
}

// A display theme restores the WASH123D conditions with the 3D mesh's options and the conveyance
// pipes with each mesh's options (1D, 2D and 3D), as the program installs them at start-up.
TEST_F(WashDisplayProgramTest, AThemeRestoresConditionsWithThe3DMeshAndPipesWithEveryMesh) {
  // Places of the three meshes in the theme's moduleFlags.
  constexpr int kMesh2D = 3, kMesh3D = 6, kMesh1D = 11;
  start({"zelt"});
  const std::string path = ::testing::TempDir() + "/wash-display-theme.txt";
  // Two values unlike the defaults, by which a restored set of options can be told from a reset
  // one.
  wsBcDisplayOptions().d3.wellRadius = 9.0;
  wsConveyancePipes().display3D.radius = 13;
  ASSERT_TRUE(stOpenTextExport(path));
  // Mode 1 writes the settings to the open file; mode 0 below reads them back as far as the
  // theme's choice allows.
  dpExchangeDisplaySettings(1, nullptr);
  stCloseSettings();
  // The pipes are written once, however many meshes restore them.
  std::ifstream stored(path);
  int pipeSections = 0;
  // Adds 1 for each line that holds the heading, since a true comparison counts as 1.
  for (std::string line; std::getline(stored, line);)
    pipeSections += line.find("Conveyance Pipe Display Options") != std::string::npos;
  EXPECT_EQ(pipeSections, 1);
  // What each chosen module must bring back. The last case, -1, chooses none, so neither group of
  // options may return.
  const struct {
    int module;
    bool conditions, pipes;
  } cases[] = {{kMesh3D, true, true}, {kMesh2D, false, true}, {kMesh1D, false, true}, {-1, false, false}};
  for (const auto& c : cases) {
    EDisplayThemeData choice;
    // With every flag cleared and at most one set, whatever comes back is due to that one module.
    choice.generalFlags.fill(0);
    choice.moduleFlags.fill(0);
    choice.datasetFlags.fill(0);
    if (c.module >= 0) choice.moduleFlags[c.module] = 1;
    // Both groups are reset before each reading. Without this the 9.0 and 13 set above, or
    // restored by the case before, would pass for restored values.
    wsExchangeBcDisplayOptions(2);
    wsExchangePipeDisplayOptions(2);
    ASSERT_TRUE(stReadSettingsFile(path));
    dpExchangeDisplaySettings(0, &choice);
    stCloseSettings();
    // Compares two truth values: the radius must be 9.0 when the conditions are expected and
    // anything else when they are not.
    EXPECT_EQ(wsBcDisplayOptions().d3.wellRadius == 9.0, c.conditions) << c.module;
    EXPECT_EQ(wsConveyancePipes().display3D.radius == 13, c.pipes) << c.module;
  }
  wsExchangePipeDisplayOptions(2);
  stClearSettings();
  std::filesystem::remove(path);
}

}  // namespace
