// The save's offer to Map -> MODFLOW while an imported simulation's map link is pending.
#include "MapToModflowFixture.h"

#include "io/project/MapLinkSaveQuestion.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

class MapLinkSave : public MapToModflowFixture {};

// One well with a constant rate is enough to tell the three answers apart: Cancel returns false,
// No returns true without mapping, and Yes maps first and then returns true.
TEST_F(MapLinkSave, APendingLinkOffersTheCommandAndCancelStopsTheSave) {
  simulation(10, 10, 1);
  coveragerec* c = sources({"Wells"});
  feature(c, 35.0, 35.0, 5.0, "well", {{"Flow rate", -1.0}});
  const std::string question =
      "Computed fluxes won't be available on arcs and points in the Map module unless you use the Map -> MODFLOW "
      "command before saving.  Do you want KVX to Map -> MODFLOW now?";
  EXPECT_TRUE(daiOfferMapToModflowBeforeSave());
  EXPECT_FALSE(asked(question)) << "nothing pending, nothing asked";

  mfSimulation()->mapLinkPending = true;
  const struct {
    int button;
    // Yes has to come last, because its run adds the well's cell and clears the pending link; a
    // round after it would find no link to ask about and a count of 1.
    bool saves, mapped;
  } cases[] = {{IDCANCEL, false, false}, {IDNO, true, false}, {IDYES, true, true}};
  mfSetMapToModelScopeDialog([](int& scope) {
    scope = 1;
    return true;
  });
  feSetActiveCoverage(c, false);
  for (const auto& k : cases) {
    ui.messages.clear();
    ui.queueAnswer(k.button);
    EXPECT_EQ(daiOfferMapToModflowBeforeSave(), k.saves) << k.button;
    EXPECT_TRUE(asked(question));
    EXPECT_EQ(mfModelData()->GetNumBcs(kWell), k.mapped ? 1 : 0) << k.button;
    EXPECT_EQ(mfSimulation()->mapLinkPending, !k.mapped) << "a run clears the pending link";
  }
  mfSetMapToModelScopeDialog({});
}

TEST_F(MapLinkSave, OnlyACoverageOfAModflowModelBringsTheOffer) {
  simulation(10, 10, 1);
  mfSimulation()->mapLinkPending = true;
  fcNewConceptModel(ptGetMapRoot())->GetModel()->m_model = "MODFLOW";  // a model without coverages
  coverage({}, {}, 0, "FEMWATER");
  EXPECT_TRUE(daiOfferMapToModflowBeforeSave());
  EXPECT_TRUE(ui.messages.empty()) << "no arc or point of a MODFLOW model to carry fluxes";

  // The new MODFLOW coverage holds no feature, yet its presence alone brings the question, and No
  // lets the save go on with that single message.
  sources({"Wells"});
  ui.queueAnswer(IDNO);
  EXPECT_TRUE(daiOfferMapToModflowBeforeSave());
  EXPECT_EQ(ui.messages.size(), 1u);
}

}  // namespace
