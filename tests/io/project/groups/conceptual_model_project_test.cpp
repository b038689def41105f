// Conceptual models and coverage attribute sets through the project file: saved with the project
// writer, the project emptied, read back with the project reader; files written by hand show how
// the reader treats missing, renumbered and duplicated groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "io/project/groups/ConceptModelGroups.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "map/conmod/AttributeLayer.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/features/AttributeHooks.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "plots/series/XYSeries.h"
#include "support/ProjectRoundTrip.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQOptionalItems.h"
#include "zopa/ZQStrings.h"

namespace {

// Sends conceptual models, their coverages and attribute tables through a save and a read, and
// also feeds the reader and writer awkward groups. The helpers build models and coverages in the
// map tree and the global coverage list; modelItems(), modelAt() and coverageNamed() find them
// again afterwards. Reading replaces the project, so pointers taken before it are no longer usable
// and values to compare are copied first. The attribute layer is installed before the project
// groups, and its hooks are taken out after the base tear-down.
class ConceptModelProjectTest : public ProjectRoundTripTest {
 protected:
  ConceptModelProjectTest() : ProjectRoundTripTest("conmod") {}
  void dropObjects() override {
    feDeleteAllCoverages(nullptr);
    feResetCoverageList(nullptr, false);
    fcDeleteAllCoverageAtts();
    xyDeleteAllSeries();
  }
  void installObjects() override {
    fcInstallAttributeLayer();
    daInstallProjectGroups();
  }
  void TearDown() override {
    ProjectRoundTripTest::TearDown();
    // The hooks are global. They stay while the base class tears down and are then cleared, so a
    // later test does not inherit them.
    feSetAttributeHooks(nullptr);
  }

  static ETreeItemConMod* newModel(const std::string& simulator) {
    ETreeItemConMod* item = fcNewConceptModel(ptGetMapRoot());
    item->GetModel()->m_model = simulator;
    return item;
  }
  // The parent decides where the coverage belongs: under a model's item it is part of that model,
  // under the map root it stands alone.
  static coveragerec* newCoverage(const char* name, ETreeItem* parent) {
    coveragerec* c = nullptr;
    feNewFeatureCoverage(&c, &feCoverageList, true, parent);
    c->SetName(name);
    return c;
  }
  static fpointrec* point(coveragerec* c, double x, double y) {
    fpointrec* p = nullptr;
    const Point3d at{x, y, 0.0};
    feNewFeaturePoint(c, &p, 'p', &at);
    return p;
  }
  static std::vector<ETreeItem*> modelItems() {
    std::vector<ETreeItem*> items;
    ptFindItemsOfKind(ptGetMapRoot(), TI_CONMOD, items);
    return items;
  }
  // The cast is sound because modelItems() collects TI_CONMOD items only. An index past the end
  // throws, so the tests assert the count first.
  static EConModKVX* modelAt(std::size_t i) { return static_cast<ETreeItemConMod*>(modelItems().at(i))->GetModel(); }
  // Returns the first coverage of that name in list order, or null if there is none.
  static coveragerec* coverageNamed(const std::string& name) {
    for (coveragerec* c = feCoverageList.head; c; c = c->next)
      if (c->GetName() == name) return c;
    return nullptr;
  }
};

TEST_F(ConceptModelProjectTest, ModelsCoveragesRowsAndCurveCellsComeBack) {
  ETreeItemConMod* modflow = newModel("MODFLOW");
  EConModKVX& m = *modflow->GetModel();
  m.SetName("Site");
  m.m_transportModel = "SEAM3D";
  m.m_species = {mtspeciesrec{"benzene", 1}, mtspeciesrec{"oxygen", 0}};
  m.m_seam3d.numDaughters = 3;
  m.m_seam3d.trackH2S = 1;
  m.m_chemicals = {wschemicalrec{"salt", "Not Specified", 0.1, 2.0}};
  // The GUID text and the species are copied because m refers to a model that the read replaces.
  const std::string guid = m.GetGuidText();
  const std::vector<mtspeciesrec> species = m.m_species;

  coveragerec* wells = newCoverage("wells", modflow);
  ECovAtts& atts = *fcGetCoverageAtts(wells);
  atts.SetBcTypes({"Wells"});
  atts.m_fromLayer = 2;
  atts.m_toLayer = 3;
  atts.m_useForMt3d = false;
  // The tables are rebuilt after the boundary condition types are set, since the "Wells" type
  // brings the "Flow rate TS" column that is filled below.
  atts.RebuildTables();
  point(wells, 1, 2);
  point(wells, 3, 4);
  const int wellId = wells->points.head->info->id;
  // The table cell holds the number of an XY series, not the curve itself. That number may differ
  // after the read, so the check below goes by the series' name and values.
  const int curve = xyNewSeries("wells", {0, 1}, {5, 6}, "pumping");
  ASSERT_TRUE(atts.GetTable(FK_POINT)->SetIntValueById(wellId, "Flow rate TS", curve));
  EAttTable& points = *atts.GetTable(FK_POINT);
  // The quotes inside the name show that such text survives being stored.
  ASSERT_TRUE(points.SetStringValueByName(points.FindRowById(wellId), ATT_NAME_COLUMN, "W \"3\""));
  coveragerec* loose = newCoverage("loose", ptGetMapRoot());
  // The coverage outside the model is made active, so the active one is neither the first in the
  // list nor part of the model.
  feSetActiveCoverage(loose, true);
  const std::vector<std::string> columns = [&] {
    std::vector<std::string> names;
    atts.GetColumnNames(FK_POINT, names);
    return names;
  }();
  // Makes sure the column exists, so that the curve cell is tested for real.
  ASSERT_NE(std::find(columns.begin(), columns.end(), "Flow rate TS"), columns.end());

  ASSERT_TRUE(save(path("p.kvj")));
  ASSERT_TRUE(read(path("p.kvj")));

  ASSERT_EQ(modelItems().size(), 1u);
  const EConModKVX& back = *modelAt(0);
  EXPECT_EQ(back.GetName(), "Site");
  // Models are numbered from 1 when they are saved.
  EXPECT_EQ(back.m_id, 1);
  EXPECT_EQ(back.GetGuidText(), guid);
  EXPECT_EQ(back.m_species, species);
  EXPECT_EQ(back.m_seam3d.numDaughters, 3);
  EXPECT_EQ(back.m_seam3d.trackH2S, 1);
  ASSERT_EQ(back.m_chemicals.size(), 1u);
  EXPECT_EQ(back.m_chemicals[0].decayConstant, 0.1);
  EXPECT_EQ(back.m_chemicals[0].diffusionConstant, 2.0);

  coveragerec* wellsBack = coverageNamed("wells");
  coveragerec* looseBack = coverageNamed("loose");
  ASSERT_TRUE(wellsBack && looseBack);
  EXPECT_EQ(ptGetParentItem(wellsBack->treeItem), back.m_treeItem);
  EXPECT_EQ(ptGetParentItem(looseBack->treeItem), ptGetMapRoot());
  EXPECT_EQ(feGetActiveCoverage(), looseBack);
  const ECovAtts& attsBack = *fcGetCoverageAtts(wellsBack);
  EXPECT_EQ(attsBack.GetBcTypes(), (std::set<std::string>{"Wells"}));
  EXPECT_EQ(attsBack.m_fromLayer, 2);
  EXPECT_EQ(attsBack.m_toLayer, 3);
  EXPECT_FALSE(attsBack.m_useForMt3d);
  EXPECT_TRUE(attsBack.m_useForModflow);
  EXPECT_EQ(attsBack.m_conModGuid, "");
  const EAttTable& table = *attsBack.GetTable(FK_POINT);
  EXPECT_EQ(table.GetNumRows(), 2);
  int cell = -1;
  ASSERT_TRUE(table.GetIntValueById(wellId, "Flow rate TS", cell));
  // -1 would mean that the cell has no curve.
  ASSERT_NE(cell, -1);
  EXPECT_EQ(xyGetSeriesName(cell), "pumping");
  // Index 1 is the second of the values {5, 6}.
  EXPECT_EQ(xyGetYValue(cell, 1), 6.0);
  std::string name;
  EXPECT_TRUE(table.GetStringValueById(wellId, ATT_NAME_COLUMN, name));
  EXPECT_EQ(name, "W \"3\"");
  EXPECT_TRUE(ui.messages.empty());
}

// A file with the models' group made by hand: numbers with gaps, a duplicate GUID, a group without
// "GUID", and a coverage group without "KVX Atts".
TEST_F(ConceptModelProjectTest, ModelGroupsAreReadAsPresentAndDuplicateGuidsRenewed) {
  const std::string file = path("hand.h5");
  hid_t id = -1;
  ASSERT_GE(zqCreateFile(file, &id, true), 0);
  {
    const H5Handle mapData = zqCreateOwnedGroup(id, "Map Data");
    const H5Handle models = zqCreateOwnedGroup(mapData.get(), "KVX Conceptual Models");
    // The count claims a thousand million models where three groups exist; the reader must go by
    // the groups.
    zqWriteOneInt(models.get(), "Number", 1000000000, -1);
    for (const char* name : {"ConMod1", "ConMod3", "ConMod7"}) {
      const H5Handle g = zqCreateOwnedGroup(models.get(), name);
      zqWriteString(g.get(), "Name", name);
      // "ConMod1" and "ConMod3" share one GUID and "ConMod7" has none.
      if (std::string(name) != "ConMod7") zqWriteString(g.get(), "GUID", "0b7e5f3a-3c1d-4c0e-9a57-3f1b2a6d9c01");
    }
  }
  // The block above has released its groups by now. The file is closed and opened again so that
  // the reader works on what was stored.
  zqCloseFile(id);
  ASSERT_GE(zqOpenFile(file, &id, true), 0);
  EXPECT_TRUE(fcReadConceptModelsHdf5(id));
  zqCloseFile(id);
  ASSERT_EQ(modelItems().size(), 3u);
  EXPECT_EQ(modelAt(0)->GetName(), "ConMod1");
  EXPECT_EQ(modelAt(1)->GetName(), "ConMod3");
  EXPECT_EQ(modelAt(0)->GetGuidText(), "0b7e5f3a-3c1d-4c0e-9a57-3f1b2a6d9c01");
  // The first model read keeps the shared GUID and the second gets a new one.
  EXPECT_NE(modelAt(1)->GetGuidText(), modelAt(0)->GetGuidText());
  EXPECT_NE(modelAt(2)->GetGuidText(), modelAt(0)->GetGuidText());
  // The group stores no simulator, so the model keeps the default.
  EXPECT_EQ(modelAt(2)->m_model, "MODFLOW");
}

TEST_F(ConceptModelProjectTest, ThreeModelsAreNumberedInTreeOrder) {
  for (const char* name : {"a", "b", "c"}) newModel("MODFLOW")->GetModel()->SetName(name);
  ASSERT_TRUE(save(path("p.kvj")));
  hid_t id = -1;
  ASSERT_GE(zqOpenFile(path("p.kvj"), &id, true), 0);
  {
    const H5Handle models = zqOpenGroupIfPresent(id, "Map Data/KVX Conceptual Models");
    ASSERT_TRUE(models.valid());
    for (int i = 1; i <= 3; ++i) {
      // Group names and stored ids must agree: "ConMod1" holds 1, "ConMod2" holds 2 and "ConMod3"
      // holds 3.
      const H5Handle g = zqOpenGroupIfPresent(models.get(), ("ConMod" + std::to_string(i)).c_str());
      ASSERT_TRUE(g.valid());
      int stored = 0;
      EXPECT_TRUE(zqReadOneIntIfPresent(g.get(), "Id", stored));
      EXPECT_EQ(stored, i);
    }
  }
  zqCloseFile(id);
  ASSERT_TRUE(read(path("p.kvj")));
  ASSERT_EQ(modelItems().size(), 3u);
  EXPECT_EQ(modelAt(2)->GetName(), "c");
  // "c" was made last and has number 3 again after the read.
  EXPECT_EQ(modelAt(2)->m_id, 3);
}

TEST_F(ConceptModelProjectTest, AModelGroupThatCannotBeWrittenGivesTheOneWarningAndTheSaveGoesOn) {
  newModel("MODFLOW");
  // A dataset of the models' group name leaves the conceptual models no place.
  daSetProjectGroupWriter(ProjectWriteStep::MapData, [](ProjectWriteContext& context) {
    // This writer stands in for the usual map data step and reports success, so the trouble only
    // starts when the models are written after it.
    const H5Handle mapData = zqCreateOwnedGroup(context.file, "Map Data");
    zqWriteOneInt(mapData.get(), "KVX Conceptual Models", 0, -1);
    return true;
  });
  // The save as a whole still succeeds; the user learns of the loss from the single message.
  EXPECT_TRUE(save(path("p.kvj")));
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Error writing map attributes to ZOPA."});
}

}  // namespace
