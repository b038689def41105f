// The PEST page of "Parameter Estimation": PHIMACCEPT follows a changed PHIMLIM and may not fall to
// it, the prior-information power factor stays within 0.1 to 10, and OK stores what the rules leave.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QTest>

#include "models/modflow/mf2kfiles/ui/CMf2kParamEstOptions.h"
#include "models/modflow/simulation/ModflowFixture.h"
#include "models/modflow/simulation/Simulation.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { kPhimlim = 2133, kPhimaccept = 2135, kPower = 2164 };

class ParamEstOptionsTest : public ModflowFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }

  static CEditZELTFloat* edit(QWidget* page, int id) { return dynamic_cast<CEditZELTFloat*>(kitDialogItem(page, id)); }
  // Enters the edit, types the text over its own and leaves it, as tabbing through the page does.
  static void typeAndLeave(QWidget* page, int id, const char* text) {
    CEditZELTFloat* field = edit(page, id);
    ASSERT_TRUE(field);
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason), out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &in);
    field->selectAll();
    QTest::keyClicks(field, text);
    QApplication::sendEvent(field, &out);
  }
};

TEST_F(ParamEstOptionsTest, RegularisationAndPowerFactorRules) {
  struct Step {
    int id;
    const char* typed;
    double phimaccept, power;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"PHIMACCEPT below PHIMLIM is raised to 1.1 PHIMLIM", {{kPhimaccept, "0.0005", 0.0011, 1.0}}},
      {"PHIMACCEPT equal to PHIMLIM is raised too", {{kPhimaccept, "0.001", 0.0011, 1.0}}},
      {"PHIMACCEPT above PHIMLIM stays", {{kPhimaccept, "0.005", 0.005, 1.0}}},
      {"a changed PHIMLIM moves PHIMACCEPT", {{kPhimlim, "0.002", 0.0022, 1.0}}},
      {"PHIMLIM typed again unchanged leaves PHIMACCEPT",
       {{kPhimaccept, "0.005", 0.005, 1.0}, {kPhimlim, "0.001", 0.005, 1.0}}},
      {"a power factor below 0.1 becomes 0.1", {{kPower, "0.05", 0.0011, 0.1}}},
      {"a power factor above 10 becomes 10", {{kPower, "12", 0.0011, 10.0}}},
      {"a power factor of 10 stays", {{kPower, "10", 0.0011, 10.0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newSimulation(2, 2, 1);
    EMfSimulation& s = *mfSimulation();
    CDlgMf2kParamEstPEST page(s);
    page.show();
    page.OnSetActive();
    for (const Step& step : c.steps) {
      typeAndLeave(&page, step.id, step.typed);
      EXPECT_DOUBLE_EQ(edit(&page, kPhimaccept)->GetDouble(), step.phimaccept) << step.typed;
      EXPECT_DOUBLE_EQ(edit(&page, kPower)->GetDouble(), step.power) << step.typed;
    }
    page.OnOK();
    EXPECT_DOUBLE_EQ(s.estimation.regulSecond, c.steps.back().phimaccept);
    EXPECT_DOUBLE_EQ(s.estimation.priorpow, c.steps.back().power);
    mfDeleteSimulation(true);
  }
}

// OK applies the PHIMACCEPT and power-factor rules also to values the user never left.
TEST_F(ParamEstOptionsTest, OkCorrectsValuesStoredOutOfRange) {
  newSimulation(2, 2, 1);
  EMfSimulation& s = *mfSimulation();
  s.estimation.regulSecond = 0.0002;
  s.estimation.priorpow = 50.0;
  CDlgMf2kParamEstPEST page(s);
  page.show();
  page.OnSetActive();
  page.OnOK();
  EXPECT_DOUBLE_EQ(s.estimation.regulFirst, 0.001);
  EXPECT_DOUBLE_EQ(s.estimation.regulSecond, 0.0011);
  EXPECT_DOUBLE_EQ(s.estimation.priorpow, 10.0);
  mfDeleteSimulation(true);
}

}  // namespace
