// Build Horizon Coverages... in the running program: the conceptual model's menu opens the wizard,
// whose three pages are walked with Next, Back and Finish; Cancel builds nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <QAbstractButton>
#include <QApplication>

#include "app/frame/RunningProgramFixture.h"
#include "core/commands/UpdateRules.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "geom/borehole/Borehole.h"
#include "map/autobuild/ui/CDlgAutoBuildWiz.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/features/CoverageBuilder.h"
#include "map/topology/PolygonBuilding.h"
#include "support/EventWaits.h"

namespace {

// Drives the running program from the explorer's context menu through the modal wizard and back to
// the project tree. Each test starts the program, adds a concept model and sets its kind string;
// the wizard test first fills the borehole and coverage lists through addProject. runFromMenu
// selects the model, waits for the command to be enabled, registers a handler for the modal window
// and only then runs the command. The handler clicks buttons by caption, and the test afterwards
// looks at the coverage items under the model.
enum { kBuildHorizonCoverages = 38421 };

// Ampersands are stripped before comparing, so a caption with a mnemonic still matches its plain
// text. Hidden buttons are skipped, so a null result means that the dialog shows no such button at
// the moment.
QAbstractButton* button(QWidget* dialog, const QString& text) {
  for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
    if (b->text().remove('&') == text && b->isVisible()) return b;
  return nullptr;
}

class AutoBuildProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    RunningProgramFixture::TearDown();
    CoverageBuilder::FreeCoverageList();
    bhDeleteAllBoreholes();
  }
  // Boreholes with horizon 1 below and horizon 2 above, inside a square boundary coverage.
  static void addProject() {
    // Two holes for each of two horizon IDs, all within the 0 to 100 square below. The two
    // distinct IDs are where the wizard test gets its expected count of two coverages.
    const struct {
      double x, y;
      int horizon;
    } holes[] = {{20, 20, 1}, {80, 22, 1}, {25, 80, 2}, {78, 83, 2}};
    for (const auto& h : holes) {
      boreholerec* b = nullptr;
      bhNewBorehole(bhGetBoreholeList(), b, true, nullptr, nullptr, false);
      // The horizon ID sits on the upper contact at elevation 100; the lower one at 0 carries
      // horizon 0. The end points are set only once both contacts exist.
      bhAddContact(b, h.x, h.y, 100, 1, 1, h.horizon);
      bhAddContact(b, h.x, h.y, 0, 3, 3, 0);
      bhSetEndPoints(b);
    }
    coveragerec* boundary = nullptr;
    feNewFeatureCoverage(&boundary, &feCoverageList, true, ptGetMapRoot());
    boundary->SetName("boundary");
    std::vector<fpointrec*> nodes;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}, {0.0, 100.0}}) {
      fpointrec* p = nullptr;
      const Point3d at{x, y, 0};
      feNewFeaturePoint(boundary, &p, 'n', &at);
      nodes.push_back(p);
    }
    // The modulo closes the ring: with four nodes the last arc runs from node 3 back to node 0.
    // Both end nodes are set before the arc is linked to them, and the polygon is built after all
    // four arcs are in place.
    for (size_t i = 0; i < nodes.size(); ++i) {
      farcrec* arc = nullptr;
      feNewFeatureArc(boundary, &arc);
      arc->startNode = nodes[i];
      arc->endNode = nodes[(i + 1) % nodes.size()];
      feLinkArcToNodes(arc);
    }
    feBuildPolygonsFromArcs(true, boundary);
  }
  static int coveragesUnder(ETreeItem* item) {
    std::vector<ETreeItem*> items;
    ptFindItemsOfKind(item, TI_COVER, items);
    return static_cast<int>(items.size());
  }
  // Runs the command from the model's menu; the wizard is walked by the handler.
  void runFromMenu(ETreeItemConMod* model, std::function<void(CDlgAutoBuildWiz*)> walk) {
    CDlgTreeKVX* explorer = app->frame()->explorerTree();
    explorer->Tree()->SelectByClick(explorer->EntryOf(model), Qt::NoModifier);
    // An unset enabled state counts as not enabled here, so the wait goes on until the update rule
    // says yes for the new selection. The menu is prepared only after that.
    ASSERT_TRUE(processUntil([] { return cmUpdateCommand(kBuildHorizonCoverages).enabled.value_or(false); }));
    const ContextMenu menu = ptPrepareContextMenu(model, 0, 0);
    ASSERT_TRUE(std::any_of(menu.entries.begin(), menu.entries.end(), [](const MenuEntry& e) {
      return e.id == kBuildHorizonCoverages && e.text == "Build Horizon Coverages...";
    }));
    // Registered before the command runs, because the dialog is modal and the clicks have to come
    // from inside its run. The walk is captured by value, so the handler holds its own copy.
    whenModal([walk](QWidget* modal) {
      auto* wizard = dynamic_cast<CDlgAutoBuildWiz*>(modal);
      ASSERT_NE(wizard, nullptr);
      walk(wizard);
    });
    ptRunContextCommand(menu, kBuildHorizonCoverages);
    ASSERT_TRUE(processUntil([] { return QApplication::activeModalWidget() == nullptr; }));
  }
};

// Which of Back, Next and Finish the page enables.
std::string enabledButtons(QWidget* wizard) {
  std::string on;
  // A button that is hidden or disabled adds nothing; the rest are joined by one space, so a
  // middle page gives "< Back Next >".
  for (const char* text : {"< Back", "Next >", "Finish"})
    if (QAbstractButton* b = button(wizard, text); b && b->isEnabled())
      on += on.empty() ? text : std::string(" ") + text;
  return on;
}

TEST_F(AutoBuildProgramTest, TheExplorerMenuOffersTheCommandOnlyOnHorizonsModels) {
  start({"zelt"});
  CDlgTreeKVX* explorer = app->frame()->explorerTree();
  for (const char* kind : {"MODFLOW", "Horizons"}) {
    SCOPED_TRACE(kind);
    ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
    model->GetModel()->m_model = kind;
    explorer->Tree()->SelectByClick(explorer->EntryOf(model), Qt::NoModifier);
    const bool horizons = std::string(kind) == "Horizons";
    // This compares an optional with a bool, and an empty optional equals neither value. For
    // MODFLOW the wait therefore needs an explicit false, not just a missing answer.
    ASSERT_TRUE(processUntil([horizons] { return cmUpdateCommand(kBuildHorizonCoverages).enabled == horizons; }));
    const ContextMenu menu = ptPrepareContextMenu(model, 0, 0);
    const auto entry = std::find_if(menu.entries.begin(), menu.entries.end(),
                                    [](const MenuEntry& e) { return e.id == kBuildHorizonCoverages; });
    // The entry has to be in the menu for both kinds; what differs between them is whether it is
    // enabled.
    ASSERT_NE(entry, menu.entries.end());
    EXPECT_EQ(entry->enabled, horizons);
  }
}

TEST_F(AutoBuildProgramTest, TheWizardWalksItsThreePagesAndFinishBuildsOneCoveragePerHorizon) {
  start({"zelt"});
  addProject();
  ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
  model->GetModel()->m_model = "Horizons";

  std::vector<std::string> pages;
  // The handler writes to pages by reference, which works because runFromMenu waits until no modal
  // window is left before the vector is read.
  runFromMenu(model, [&pages](CDlgAutoBuildWiz* wizard) {
    EXPECT_EQ(wizard->windowTitle(), "Auto-Build Wizard");
    pages.push_back(enabledButtons(wizard));
    button(wizard, "Next >")->click();
    pages.push_back(enabledButtons(wizard));
    // The page index goes 0, 1, 0, 1, 2 over the clicks, so Back is tried once before the last
    // page is reached.
    button(wizard, "< Back")->click();
    EXPECT_EQ(wizard->GetActiveIndex(), 0);
    button(wizard, "Next >")->click();
    button(wizard, "Next >")->click();
    pages.push_back(enabledButtons(wizard));
    EXPECT_EQ(wizard->GetActiveIndex(), 2);
    button(wizard, "Finish")->click();
  });
  EXPECT_EQ(pages, (std::vector<std::string>{"Next >", "< Back Next >", "< Back Finish"}));
  EXPECT_EQ(coveragesUnder(model), 2);
  std::vector<ETreeItem*> items;
  ptFindItemsOfKind(model, TI_COVER, items);
  std::vector<std::string> names;
  for (ETreeItem* item : items) names.push_back(item->GetName());
  // Sorted so that the comparison does not depend on the order in which the coverages stand in the
  // tree.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"horizon 1", "horizon 2"}));
  for (ETreeItem* item : items) EXPECT_NE(app->frame()->explorerTree()->EntryOf(item), nullptr);

  // The model already holds the two coverages from the first run, so a cancelled run has to leave
  // the count at 2.
  runFromMenu(model, [](CDlgAutoBuildWiz* wizard) { button(wizard, "Cancel")->click(); });
  EXPECT_EQ(coveragesUnder(model), 2);
}

}  // namespace
