// The WASH123D display pages and the conveyance pipe window on screen: "Check None" of the 3D page
// spares its last three boxes, OK marks the 3D group alone or all three, and the pipe window opens
// once, only with sites, fills its rows by name and adds each pair of sites once on OK.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

#include "core/project/ProjectState.h"
#include "display/ui/DlgDisplayOptions.h"
#include "geom/mesh/display/ui/MeshDisplayOptionsPages.h"
#include "models/wash123d/WashMeshes.h"
#include "models/wash123d/WashBcDisplayOptions.h"
#include "models/wash123d/WashConveyancePipes.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/ui/CDlgDispOptsWash.h"
#include "models/wash123d/ui/CDlgMagicPipeLinkages.h"
#include "platform/RecordingUserInterface.h"
#include "support/EventWaits.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/PropertySheetZELT.h"
#include "uikit/ui/TabDialogZELT.h"

namespace {

// Gives null if the control is missing or is no button. The callers use the result without a
// check, so the id has to be that of a button on this page.
QAbstractButton* box(QWidget* page, int id) { return qobject_cast<QAbstractButton*>(kitDialogItem(page, id)); }

// Runs the event loop until the condition holds, for 30 seconds at most, and returns false if it
// never does.
bool processUntil(const std::function<bool()>& done) { return QTest::qWaitFor(done, 30000); }

bool anyDirty(EWsNamedAtts members) {
  for (const auto& member : members)
    if (member.second->IsDirty()) return true;
  return false;
}

// The display options are shared by the whole program, so the tests work on references to them and
// the tear-down runs after each test. Widgets need the application object, which is created once
// for the suite.
class WashDisplayPagesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void TearDown() override { wsExchangeBcDisplayOptions(2); }
  // Shows the page in a sheet, runs the action once its controls hold the copy, then presses OK.
  template <class Page, class Group>
  void onPage(Group& group, std::function<void(Page*)> action) {
    CPropertySheetZELT sheet("Display Options", 0);
    auto* page = new Page;
    // The options are read into the page before it is shown, and the boxes show them once the page
    // has been activated.
    page->ExchangeRecord(kToDialog, group);
    sheet.AddPage(page);
    sheet.show();
    // A failed assertion leaves only this helper: the action and the OK are skipped, but the
    // calling test goes on with its own checks.
    ASSERT_TRUE(processUntil([page] { return page->WasActivated(); }));
    action(page);
    // accept is virtual, so the call through the base class still runs the sheet's own handling of
    // OK.
    static_cast<QDialog&>(sheet).accept();
    // Only this step writes to the group, so changes made by the action reach the options after OK
    // and not before.
    page->ExchangeRecord(kFromDialog, group);
  }
};

TEST_F(WashDisplayPagesTest, CheckNoneOnThe3DPageSparesItsLastThreeBoxes) {
  EWsBcDisplayOptions& o = wsBcDisplayOptions();
  // The values box has to be on beforehand, or a box that was spared could not be told from one
  // that was cleared.
  o.d3.values.SetOn(1);
  using P = CDlgDispOptsWash3D;
  onPage<P>(o.d3, [](P* page) {
    box(page, P::IDC_CHECK_NONE)->click();
    for (int id : {P::IDC_WELL, P::IDC_WELL_SUPER_NODE, P::IDC_HEAD, P::IDC_VAR_CONC})
      EXPECT_FALSE(box(page, id)->isChecked()) << id;
    // Nothing above switches the first two on, so this check also relies on their being on by
    // default.
    for (int id : {P::IDC_ENFORCED_HEAD_INIT, P::IDC_XSECT, P::IDC_BC_VALUES})
      EXPECT_TRUE(box(page, id)->isChecked()) << id << " keeps its state";
  });
  EXPECT_FALSE(o.d3.well.IsOn()) << "the boxes reach the options on OK";
  EXPECT_TRUE(o.d3.xsect.IsOn());

  using P2 = CDlgDispOptsWash2D;
  onPage<P2>(o.d2, [](P2* page) {
    box(page, P2::IDC_CHECK_NONE)->click();
    EXPECT_FALSE(box(page, P2::IDC_BC_VALUES)->isChecked()) << "the 2D page clears every box";
  });
}

// Display Options opens each mesh's tab on the mesh's own page; only the WASH123D page code brings
// the 3D page to the front.
TEST_F(WashDisplayPagesTest, MeshTabsOpenOnTheMeshPageUnlessTheWashPageIsAskedFor) {
  mdRegisterDisplayOptionsPages();
  wsInstallDisplayOptionsPages();
  wsSimulation = std::make_unique<EWsSimulation>();
  wsSimulation->initialised = true;
  makeWashFan2DMesh();
  makeWashMesh(me3DMesh(), {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{1, {0, 1, 2, 3}}});
  makeWash1DMesh({{0, 0, 0}, {1, 0, 0}}, {{0, 1}}, {1});
  // Kinds 3, 6 and 11 lead to the 2D, 3D and 1D tabs. Page code 10 brings the WASH123D page
  // forward only together with kind 6; the last case shows that the 2D tab ignores it.
  const struct {
    int kind, pageCode;
    const char* entry;
    bool washInFront;
  } cases[] = {{3, 0, " 2D Mesh Data", false}, {6, 0, " 3D Mesh Data", false}, {11, 0, " 1D Mesh Data", false},
               {6, 10, " 3D Mesh Data", true},  {3, 10, " 2D Mesh Data", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + " page code " + std::to_string(c.pageCode));
    CDlgDisplayOptions dialog(c.kind, c.pageCode);
    dialog.show();
    CTabDialogZELT* tabs = dialog.TabOf(c.entry);
    ASSERT_NE(tabs, nullptr);
    // Must hold before the next check, because a tab without the WASH123D page would pass every
    // case that expects it not to be in front.
    ASSERT_EQ(tabs->count(), 2) << "the mesh's page and the WASH123D page";
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()) == "WASH123D", c.washInFront);
  }
  // The simulation and the three meshes are global and the fixture does not clear them, so they
  // are removed here to keep them out of later tests.
  wsSimulation.reset();
  me2DMesh().Reset();
  me3DMesh().Reset();
  meDelete1DMesh();
}

TEST_F(WashDisplayPagesTest, OkOnThe3DPageMarksOnly3DAndOnThe1DPageAllThree) {
  EWsBcDisplayOptions& o = wsBcDisplayOptions();
  // Clears the marks first, so that whatever is dirty afterwards was marked by the page.
  wsSetAllDisplayAttsDirty(0);
  // The action is empty on purpose: pressing OK marks the group even when no box was changed.
  onPage<CDlgDispOptsWash3D>(o.d3, [](CDlgDispOptsWash3D*) {});
  EXPECT_TRUE(o.d3.head.IsDirty() && o.d3.values.IsDirty());
  EXPECT_FALSE(anyDirty(o.d2.Members()) || anyDirty(o.d1.Members()));

  wsSetAllDisplayAttsDirty(0);
  onPage<CDlgDispOptsWash1D>(o.d1, [](CDlgDispOptsWash1D*) {});
  // One member from each group stands for the whole group here.
  EXPECT_TRUE(o.d1.rain.IsDirty() && o.d2.stage.IsDirty() && o.d3.well.IsDirty());
}

// The simulation, the pipes, the highlight flags and the open window are all global, so each test
// starts from empty ones and the window is closed before they are cleared again.
class PipeLinkageDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    daResetProjectState();
    wsSimulation = std::make_unique<EWsSimulation>();
    wsConveyancePipes() = EWsConveyancePipes();
    wsPipeHighlightFlags().clear();
  }
  void TearDown() override {
    if (CDlgMagicPipeLinkages* open = wsPipeLinkageDialog()) open->OnCancel();
    // Cancelling does not remove the window at once; it goes while events are processed. The wait
    // keeps it from outliving the pipes and the simulation it was opened on.
    processUntil([] { return wsPipeLinkageDialog() == nullptr; });
    wsConveyancePipes() = EWsConveyancePipes();
    wsSimulation.reset();
  }
  static std::vector<std::pair<std::string, std::string>> rows(CSpreadSheetZELT* grid) {
    std::vector<std::pair<std::string, std::string>> r;
    // Row 0 is the heading, so an empty grid still has a row count of 1.
    for (int row = 1; row < grid->GetRowCount(); ++row)
      r.push_back({grid->GetItemText(row, CDlgMagicPipeLinkages::COLUMN_SITE1),
                   grid->GetItemText(row, CDlgMagicPipeLinkages::COLUMN_SITE2)});
    return r;
  }
  // Collects the messages the command raises, so a test can read their texts.
  RecordingUserInterface ui;
};

TEST_F(PipeLinkageDialogTest, WithoutSitesTheCommandSaysWhyAndWithThemOpensOneWindow) {
  wsShowPipeLinkageDialog();
  EXPECT_EQ(ui.takeMessageTexts(),
            (std::vector<std::string>{"No conveyance pipe sites have been defined. Conveyance pipescan be defined "
                                      "using a WASH conceptual model. Aborting."}));
  // The command stops after the message, so no window may be left registered.
  EXPECT_EQ(wsPipeLinkageDialog(), nullptr);

  wsConveyancePipes().AddSite("Pump1", WS_SITE_2D, {1});
  wsShowPipeLinkageDialog();
  CDlgMagicPipeLinkages* first = wsPipeLinkageDialog();
  ASSERT_NE(first, nullptr);
  wsShowPipeLinkageDialog();
  EXPECT_EQ(wsPipeLinkageDialog(), first) << "opening twice leaves one window";
  EXPECT_TRUE(first->isVisible());
}

TEST_F(PipeLinkageDialogTest, AutoPopulateAppendsNamePairsThenOutsideRowsAndOkAddsEachPairOnce) {
  EWsConveyancePipes& pipes = wsConveyancePipes();
  // The names cover each rule: a numbered pair added in reverse order, OUT at the start, OUT at
  // the end, and Lone1, which has no partner and must not produce a row.
  for (const char* name : {"OUTA", "Pump2", "Pump1", "TANKOUT", "Lone1"}) pipes.AddSite(name, WS_SITE_2D, {1});
  wsShowPipeLinkageDialog();
  CDlgMagicPipeLinkages* dialog = wsPipeLinkageDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(processUntil([dialog] { return dialog->Grid()->GetRowCount() >= 1; }));
  dialog->OnAutoPopulate();
  // Name pairs come first and are sorted by number, so Pump1 leads although Pump2 was added
  // earlier. OUT at the start puts the outside site first, OUT at the end puts it second.
  const std::vector<std::pair<std::string, std::string>> once{
      {"Pump1", "Pump2"}, {kWsOutsideSite, "OUTA"}, {"TANKOUT", kWsOutsideSite}};
  EXPECT_EQ(rows(dialog->Grid()), once);
  dialog->OnAutoPopulate();
  dialog->OnNewRow();
  // Filling in again appends without looking for duplicates: 3 + 3 rows and the new empty one make
  // 7.
  EXPECT_EQ(rows(dialog->Grid()).size(), 7u) << "twice the rows and an empty one";

  dialog->OnOK();
  // The dialog pointer must not be used after this wait; the pipes are global and stay valid.
  ASSERT_TRUE(processUntil([] { return wsPipeLinkageDialog() == nullptr; }));
  // Duplicates are dropped only on OK, where six filled rows become three linkages.
  ASSERT_EQ(pipes.linkages.size(), 3u) << "each pair once; the empty row is ignored";
  // A linkage stores places in the site list, and the outside site has a place there too although
  // the test never added it.
  EXPECT_EQ(pipes.sites[pipes.linkages[1].site1].name, kWsOutsideSite);
  EXPECT_EQ(pipes.sites[pipes.linkages[1].site2].name, "OUTA");
  EXPECT_GE(wsPipeHighlightFlags().size(), 3u) << "a flag for every pipe";
}

}  // namespace
