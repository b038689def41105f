/*
 * Checks conceptual models as entries of the project tree: naming, comparing, finding, filling
 * with coverages, duplicating and deleting them. An ETreeItemConMod gives access to its
 * EConModKVX, and the model points back through m_treeItem, so the tests move between the two and
 * expect both to agree. A coverage finds its model through its place in the tree, which is why the
 * parent passed at creation decides what it reports. Duplicating a model also copies the coverages
 * below it, through a function that the fixture must install beforehand and take out again.
 */
#include <gtest/gtest.h>

#include "ConModFixture.h"
#include "base/text/GuidText.h"
#include "data/tree/FolderItems.h"
#include "data/tree/TreeEditing.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/coverages/CoverageCopy.h"
#include "map/features/CoverageTreeItem.h"

namespace {

class ConceptualModelsTest : public ConModTest {
 protected:
  void SetUp() override {
    ConModTest::SetUp();
    CoverageItemOperations operations;
    // Copying goes through the real feCopyCoverage into the program's list, with the given parent.
    // The cast only drops the const from its result, because the operation has to return a pointer
    // that may be changed.
    operations.duplicate = [](const coveragerec* c, ETreeItem* parent) {
      const coveragerec* copy = feCopyCoverage(c, &feCoverageList, true, parent);
      return const_cast<coveragerec*>(copy);
    };
    feSetCoverageItemOperations(std::move(operations));
  }
  void TearDown() override {
    // The operations are global, so an empty set replaces them before the base fixture takes down
    // the rest.
    feSetCoverageItemOperations({});
    ConModTest::TearDown();
  }
  // Appends a coverage to the program's list and files it under the parent, which settles the
  // conceptual model it belongs to.
  static coveragerec* coverageUnder(ETreeItem* parent, const std::string& name) {
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, &feCoverageList, true, parent);
    coverage->SetName(name);
    return coverage;
  }
};

TEST_F(ConceptualModelsTest, NewModelsTakeTheLowestFreeNumberAmongTheirSiblings) {
  ETreeItem* map = ptGetMapRoot();
  std::vector<std::string> names;
  for (int i = 0; i < 3; ++i) names.push_back(fcNewConceptModel(map)->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"New Model", "New Model (2)", "New Model (3)"}));
  // Numbers are counted among the children of one parent. The folder is still empty, so its first
  // model is plain "New Model" although the map already has one.
  ETreeItem* folder = ptInsertItem(map, std::make_unique<ETreeItemFolder>(-1), true, nullptr);
  ETreeItemConMod* inFolder = fcNewConceptModel(folder);
  EXPECT_EQ(inFolder->GetName(), "New Model");
  EXPECT_EQ(inFolder->GetKind(), TI_CONMOD);
  EXPECT_EQ(inFolder->GetModel()->m_treeItem, inFolder);

  std::vector<ETreeItem*> models;
  ptFindItemsOfKind(map, TI_CONMOD, models);
  // Renaming "New Model (2)" frees the number 2. The next model under the map therefore becomes
  // "New Model (2)" and not "New Model (4)".
  static_cast<ETreeItemConMod*>(models[1])->GetModel()->SetName("Wells");
  EXPECT_EQ(models[1]->GetName(), "Wells");
  EXPECT_EQ(fcNewConceptModel(map)->GetName(), "New Model (2)");
  EXPECT_EQ(fcNewConceptModel(nullptr), nullptr);
}

TEST_F(ConceptualModelsTest, NamesWithNothingValidBecomeAGuidText) {
  EConModKVX model;
  for (const char* bad : {"", "   ", "?*|"}) {
    model.SetName(bad);
    // A GUID text has 32 hexadecimal digits and 4 hyphens, hence 36 characters. Parsing it to
    // something other than the zero GUID shows that it is more than the right length.
    EXPECT_EQ(model.GetName().size(), 36u) << bad;
    EXPECT_NE(utParseGuid(model.GetName()), Guid{}) << bad;
  }
  // Leading blanks stay as long as the name also has something valid in it.
  model.SetName("  lead");
  EXPECT_EQ(model.GetName(), "  lead");
}

TEST_F(ConceptualModelsTest, ADefaultModelAndWhatEquivalenceIgnores) {
  const EConModKVX base;
  EXPECT_EQ(base.m_flow3d, 1);
  // The sum checks three switches at once: it is 0 only if none of them is set.
  EXPECT_EQ(base.m_flow2d + base.m_flow1d + base.m_transport3d, 0);
  EXPECT_EQ(base.m_id, -1);
  EXPECT_EQ(base.GetModel(), "MODFLOW");
  EXPECT_EQ(base.GetGuidText().size(), 36u);
  EXPECT_NE(base.GetGuidText(), EConModKVX().GetGuidText());

  // Each case changes one thing in a copy of the same model. The last column says whether the two
  // still count as equivalent, and both comparison functions have to give that answer.
  const struct {
    const char* change;
    void (*apply)(EConModKVX&);
    bool equivalent;
  } cases[] = {
      {"1D flow", [](EConModKVX& m) { m.m_flow1d = 1; }, true},
      {"name", [](EConModKVX& m) { m.m_name = "other"; }, true},
      {"GUID", [](EConModKVX& m) { m.m_guidText = "x"; }, true},
      {"id", [](EConModKVX& m) { m.m_id = 4; }, true},
      {"species name", [](EConModKVX& m) { m.m_species[0].name = "b"; }, false},
      {"2D flow", [](EConModKVX& m) { m.m_flow2d = 1; }, false},
      {"SEAM3D", [](EConModKVX& m) { m.m_seam3d.includePCE = 1; }, false},
      {"chemical decay", [](EConModKVX& m) { m.m_chemicals.push_back({}); }, false},
  };
  EConModKVX a = base;
  // The species case writes to m_species[0], so the common model needs one entry before it is
  // copied.
  a.m_species.push_back({"a"});
  for (const auto& c : cases) {
    EConModKVX b = a;
    c.apply(b);
    EXPECT_EQ(fcConceptModelsEquivalent(a, b), c.equivalent) << c.change;
    EXPECT_EQ(fcConceptModelsEqual(a, b), c.equivalent) << c.change;
  }
  EConModKVX flow1d = a;
  flow1d.m_flow1d = 1;
  EXPECT_TRUE(flow1d == a);  // the 1D flow flag takes no part in equality either
}

TEST_F(ConceptualModelsTest, UsesMatchesModelTextsAndWash123dSwitches) {
  ETreeItem* map = ptGetMapRoot();
  EConModKVX& modflow = *fcNewConceptModel(map)->GetModel();
  // The transport switch is set on a MODFLOW model to show that it does not count there: "3DTRANS"
  // stays unused until a WASH123D model sets it.
  modflow.m_transport3d = 1;
  EXPECT_TRUE(fcConceptModelUses("MODFLOW"));
  EXPECT_FALSE(fcConceptModelUses("3DTRANS"));
  EConModKVX& wash = *fcNewConceptModel(map)->GetModel();
  wash.m_model = "WASH123D";
  EXPECT_FALSE(fcConceptModelUses("3DTRANS"));
  // No switch was set for this; a new model starts with m_flow3d at 1.
  EXPECT_TRUE(fcConceptModelUses("3DFLOW"));
  wash.m_transport3d = 1;
  EXPECT_TRUE(fcConceptModelUses("3DTRANS"));
  EXPECT_FALSE(fcConceptModelUses("FEMWATER"));
}

TEST_F(ConceptualModelsTest, LookupsFindModelsByGuidAndId) {
  ETreeItem* map = ptGetMapRoot();
  ETreeItemConMod* first = fcNewConceptModel(map);
  ETreeItemConMod* second = fcNewConceptModel(map);
  // New models have the id -1, so 7 can match only this one.
  second->GetModel()->m_id = 7;
  EXPECT_EQ(fcFindConModItemByGuidText(second->GetModel()->GetGuidText()), second);
  EXPECT_EQ(fcFindConModItemByGuid(first->GetGuid()), first);
  EXPECT_EQ(fcFindConModItem(7), second);
  EXPECT_EQ(fcFindConModItem(8), nullptr);
  EXPECT_EQ(fcFindConModItemByGuidText("none"), nullptr);
}

TEST_F(ConceptualModelsTest, ACoverageReportsTheNearestModelAboveIt) {
  ETreeItem* map = ptGetMapRoot();
  ETreeItemConMod* item = fcNewConceptModel(map);
  item->GetModel()->m_model = "FEMWATER";
  // The folder stands between model and coverage, so the search has to go past the direct parent.
  ETreeItem* folder = ptInsertItem(item, std::make_unique<ETreeItemFolder>(-1), true, nullptr);
  coveragerec* inside = coverageUnder(folder, "inside");
  coveragerec* outside = coverageUnder(map, "outside");
  EXPECT_EQ(fcGetCoverageAtts(inside)->GetConMod(), item->GetModel());
  EXPECT_EQ(fcGetCoverageAtts(inside)->GetConModName(), "FEMWATER");
  EXPECT_EQ(fcGetCoverageAtts(outside)->GetConModName(), "NONE");

  bool into = false;
  EXPECT_TRUE(ptDropRule(item, outside->treeItem, into));
  EXPECT_TRUE(into);
  EXPECT_TRUE(item->CanAccept(outside->treeItem));
  // Nothing but the tree changes here. The name turns from "NONE" to "FEMWATER" because it is
  // worked out from the coverage's new place.
  ptMoveItem(outside->treeItem, item, nullptr);
  EXPECT_EQ(fcGetCoverageAtts(outside)->GetConModName(), "FEMWATER");
}

TEST_F(ConceptualModelsTest, DuplicatingCopiesTheSetUpAndTheCoveragesUnderTheirNames) {
  ETreeItem* map = ptGetMapRoot();
  ETreeItemConMod* source = fcNewConceptModel(map);
  EConModKVX& model = *source->GetModel();
  // Values other than the defaults are set, since a new model that copied nothing would otherwise
  // pass as equivalent.
  model.m_model = "WASH123D";
  model.m_flow2d = 1;
  model.m_chemicals.push_back({"salt"});
  model.SetName("Basin");
  coverageUnder(source, "Wells area");
  // This name has two blanks of its own. Cutting it after the second, as is done with "Copy of
  // Wells", would leave just "field".
  coverageUnder(source, "North well field");

  ETreeItemConMod* copy = fcDuplicateConceptModel(source);
  ASSERT_NE(copy, nullptr);
  // The copy is named as a new model and not "Basin". It still counts as equivalent because the
  // comparison ignores names.
  EXPECT_EQ(copy->GetName(), "New Model");
  EXPECT_NE(copy->GetModel()->GetGuidText(), model.GetGuidText());
  EXPECT_EQ(copy->GetModel()->m_treeItem, copy);
  EXPECT_TRUE(fcConceptModelsEquivalent(*copy->GetModel(), model));
  std::vector<std::string> names;
  for (ETreeItem* c = ptGetFirstChildItem(copy); c; c = ptGetNextSiblingItem(c)) names.push_back(c->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"Wells area", "North well field"}));
  // Two originals and two copies.
  EXPECT_EQ(feCoverageList.count, 4);
  EXPECT_EQ(fcDuplicateConceptModel(nullptr), nullptr);
}

// A MODAEM boundary coverage copied beside its original would give the model a second boundary.
TEST_F(ConceptualModelsTest, ABoundaryCopiedBesideItsMODAEMOriginalBecomesOrdinary) {
  ETreeItemConMod* modaem = fcNewConceptModel(ptGetMapRoot());
  modaem->GetModel()->m_model = "MODAEM";
  ETreeItemConMod* modflow = fcNewConceptModel(ptGetMapRoot());
  coveragerec* boundary = coverageUnder(modaem, "boundary");
  ECovAtts& source = *fcGetCoverageAtts(boundary);
  // Both values differ from those of a new set, so it shows whether they were copied or put back
  // to ordinary ones.
  source.m_defineBoundary = true;
  source.SetBcTypes({"Inhomogeneity"});
  const struct {
    const char* where;
    ETreeItem* parent;
    bool ordinary;
  } cases[] = {{"beside", modaem, true}, {"in another model", modflow, false}};
  // Only the parent differs between the rounds. Beside the original, the copy loses the boundary
  // flag and gets the two ordinary types; under the MODFLOW model it keeps both values of the
  // source.
  for (const auto& c : cases) {
    coveragerec* copy = coverageUnder(c.parent, "copy");
    fcCopyCoverageAtts(copy, boundary);
    const ECovAtts& to = *fcGetCoverageAtts(copy);
    EXPECT_EQ(to.m_defineBoundary, !c.ordinary) << c.where;
    const std::set<std::string> expected =
        c.ordinary ? std::set<std::string>{"Specified Head", "Specified Flow"} : std::set<std::string>{"Inhomogeneity"};
    EXPECT_EQ(to.GetBcTypes(), expected) << c.where;
  }
}

TEST_F(ConceptualModelsTest, StripCopyPrefixKeepsTheTextAfterTheSecondBlank) {
  const struct {
    // In "Copy of Wells" the second blank is at index 7, so the text from index 8 remains. One
    // call takes off one prefix, and a name with fewer than two blanks comes back whole.
    const char* name;
    const char* stripped;
  } cases[] = {{"Copy of Wells", "Wells"}, {"Copy of Copy of x", "Copy of x"}, {"One blank", "One blank"},
               {"plain", "plain"}};
  for (const auto& c : cases) EXPECT_EQ(fcStripCopyPrefix(c.name), c.stripped) << c.name;
}

TEST_F(ConceptualModelsTest, DeletingTheObjectLeavesAnItemWithoutModel) {
  ETreeItemConMod* item = fcNewConceptModel(ptGetMapRoot());
  // The entry outlives its model, so its getters have to answer without one: empty name, id -1 and
  // the zero GUID.
  item->DeleteObject();
  EXPECT_EQ(item->GetModel(), nullptr);
  EXPECT_EQ(item->GetName(), "");
  EXPECT_EQ(item->GetObjectId(), -1);
  EXPECT_EQ(item->GetGuid(), Guid{});
  EXPECT_EQ(fcDuplicateConceptModel(item), nullptr);
}

}  // namespace
