/*
 * Checks the lists of types a coverage offers and the names and stored values that depend on them.
 * The tests make a coverage for one simulator, set model flags or chosen types, and ask for the
 * lists; these follow the current state of the model, with no table rebuild in between. The last
 * test applies such a list to cells, where a type that is no longer offered gets replaced.
 */
#include <gtest/gtest.h>

#include "SimulatorCoverage.h"

namespace {

using Names = std::vector<std::string>;
using TypeCataloguesTest = SimulatorCoverageTest;

TEST_F(TypeCataloguesTest, OutsideAnyModelOnlyColorIsOffered) {
  MakeCoverage("NONE");
  Names names;
  atts->GetSourceSinkChoices(names);
  EXPECT_TRUE(names.empty());
  atts->GetArealPropertyChoices(names);
  EXPECT_EQ(names, Names{"Color"});
  // The vector still holds "Color" from the call before and has to come back empty: a call
  // replaces the content and does not append.
  atts->GetObservationChoices(names);
  EXPECT_TRUE(names.empty());
  atts->GetFeatureTypes(names, "Points");
  EXPECT_EQ(names, Names{"NONE"});
}

TEST_F(TypeCataloguesTest, ObservationMeasuresAndTheirColumnNames) {
  MakeCoverage("MODFLOW");
  atts->SetObsTypes({"Color", "Cluster Name", "Trans. Head"});
  // "Color" and "Cluster Name" are members of the set but not measures, so one of the three
  // counts, and index 0 means "Trans. Head".
  EXPECT_EQ(atts->GetNumObservationTypes(), 1);
  std::string name;
  EXPECT_TRUE(atts->GetObsMeasureName(0, name));
  EXPECT_EQ(name, "Trans. Head");
  EXPECT_EQ(atts->GetObsValueColumnName(0, name), 1);
  EXPECT_EQ(name, "Obs. Trans. Head");
  atts->GetObsStdDevColumnName(0, name);
  EXPECT_EQ(name, "Obs. Trans. Head std. dev");
  // Index -1 and the index one past the last measure succeed with an empty name; -2 is refused.
  EXPECT_TRUE(atts->GetObsMeasureName(-1, name));
  EXPECT_EQ(name, "");
  EXPECT_TRUE(atts->GetObsMeasureName(1, name));
  EXPECT_EQ(name, "");
  EXPECT_FALSE(atts->GetObsMeasureName(-2, name));
}

TEST_F(TypeCataloguesTest, SorptionChoicesFollowTheTransportModel) {
  MakeCoverage("MODFLOW");
  model->m_transport3d = 1;
  struct Case {
    const char* transportModel;
    Names tail;
  };
  for (const Case& c : {Case{"RT3D",
                             {"Material", "Starting concentration", "1st sorption constant", "2nd sorption constant",
                              "Reaction parameters"}},
                        Case{"MT3DMS",
                             {"Starting concentration", "IC sorbed phase", "1st sorption constant",
                              "2nd sorption constant", "Dissolved rate constant", "Sorbed rate constant"}},
                        Case{"MT3D",
                             {"Starting concentration", "IC sorbed phase", "1st sorption constant",
                              "2nd sorption constant", "Dissolved rate constant", "Sorbed rate constant"}},
                        Case{"SEAM3D", {"Immobile porosity", "Material", "Starting concentration"}}}) {
    model->m_transportModel = c.transportModel;
    Names names;
    atts->GetArealPropertyChoices(names);
    // Keeps the iterator arithmetic in range: with fewer names than the tail has, end() minus its
    // length would lie before begin().
    ASSERT_GE(names.size(), c.tail.size());
    EXPECT_EQ(Names(names.end() - static_cast<std::ptrdiff_t>(c.tail.size()), names.end()), c.tail) << c.transportModel;
  }
}

TEST_F(TypeCataloguesTest, FeatureTypeListsFollowTheChosenTypes) {
  struct Case {
    const char* simulator;
    bool boundary;
    std::set<std::string> bcs;
    const char* kind;
    Names types;
  };
  // "River" and "river" together give one entry. NONE heads the list unless the coverage defines a
  // boundary, where the list can even be empty. One source can give two feature types, as Wells
  // does for FEMWATER.
  const Case cases[] = {
      {"MODFLOW", false, {"Wells", "River", "river"}, "Points", {"NONE", "well", "river"}},
      {"MODAEM", true, {}, "Arcs", {}},
      {"MODAEM", true, {"Specified Flow"}, "Arcs", {"spec. flow"}},
      {"SEEP2D", false, {"Head", "Exit Face"}, "Arcs", {"NONE", "head", "exit face"}},
      {"FEMWATER", false, {"Wells"}, "Points", {"NONE", "well", "well (super node)"}},
  };
  for (const Case& c : cases) {
    CoverageBuilder::FreeCoverageList();
    MakeCoverage(c.simulator);
    atts->m_defineBoundary = c.boundary;
    atts->SetBcTypes(c.bcs);
    Names types;
    atts->GetFeatureTypes(types, c.kind);
    EXPECT_EQ(types, c.types) << c.simulator << " " << c.kind;
  }
}

TEST_F(TypeCataloguesTest, AWash123dCoverageTakesItsDomainFromTheModel) {
  MakeCoverage("WASH123D");
  model->m_flow3d = 0;
  model->m_flow2d = 1;
  std::string type;
  // With 3D flow off and 2D on, the answer is "2D". The call also stores it in the coverage, as
  // the second check shows.
  atts->GetCoverageType(type);
  EXPECT_EQ(type, "2D");
  EXPECT_EQ(atts->m_coverageType, "2D");
}

TEST_F(TypeCataloguesTest, TypesNoLongerOfferedAreReset) {
  MakeCoverage("MODAEM");
  Choose({"Specified Flow"});
  atts->AddFeatureRow(3, FK_ARC);
  EAttTable& arcs = *atts->GetTable(FK_ARC);
  // Written straight into the table: "river" is not among the types of a coverage whose sole
  // source is "Specified Flow".
  arcs.SetStringValueByName(0, "Type", "river");
  // A boundary coverage has no NONE to fall back on, so the reset has to take "spec. flow", the
  // one type offered.
  atts->m_defineBoundary = true;
  atts->ResetInvalidFeatureTypes(FK_ARC);
  std::string type;
  arcs.GetStringValueByName(0, "Type", type);
  EXPECT_EQ(type, "spec. flow");

  // Arc groups have no kind name to check against: a type column there keeps its values.
  EAttTable& groups = *atts->GetTable(FK_ARCGROUP);
  groups.AddColumn(attColumn("Type", ATT_STRING, ATT_EDIT_COMBOBOX));
  atts->AddFeatureRow(1, FK_ARCGROUP);
  groups.SetStringValueByName(0, "Type", "spec. head");
  atts->ResetInvalidFeatureTypes(FK_ARCGROUP);
  groups.GetStringValueByName(0, "Type", type);
  EXPECT_EQ(type, "spec. head");
}

}  // namespace
