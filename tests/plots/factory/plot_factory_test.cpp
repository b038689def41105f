// The plot factory by type name and the wizard's plot types with their unavailable reasons.
#include <gtest/gtest.h>

#include <typeinfo>

#include "plots/factory/EPlotDataSetTimeseries.h"
#include "plots/factory/PlotFactory.h"
#include "plots/factory/PlotTypeEntries.h"
#include "plots/widget/EPlotBar.h"
#include "plots/widget/PlotTestCharts.h"

namespace {

// Registered classes outlive a case, so TearDown empties the one entry these tests add.
class PlotFactoryTest : public PlotTest {
 protected:
  void TearDown() override {
    // Registering an empty pair of makers takes the class out again; the type name itself still
    // works and gives a plain plot.
    plRegisterPlotClass("Flow Budget", {});
    PlotTest::TearDown();
  }
};

// A class of a later module, registered under its type name.
class TestFlowBudget : public EPlot {
 public:
  using EPlot::EPlot;
  // Must equal the name the class is registered under, because a stored plot is made again from
  // this text.
  std::string GetTypeName() const override { return "Flow Budget"; }
};

TEST_F(PlotFactoryTest, TypeNamesGiveTheirKindAndClass) {
  struct Case {
    const char* name;
    int kind;
    bool bar;
  } cases[] = {
      {"Plot Summary", PLOT_KIND_BAR, false}, {"Plot Timeseries", PLOT_KIND_XY, false},
      {"Plot Sensitivity", PLOT_KIND_BAR, false}, {"Plot Bar", PLOT_KIND_BAR, true},
      {"plot bar", PLOT_KIND_XY, false},  // names are compared exactly
      {"Anything", PLOT_KIND_XY, false},
  };
  for (const Case& c : cases) {
    EPlot* plot = NewPlotWindowByType(c.name, "");
    ASSERT_NE(plot, nullptr) << c.name;
    EXPECT_EQ(plot->Kind(), c.kind) << c.name;
    EXPECT_EQ(dynamic_cast<EPlotBar*>(plot) != nullptr, c.bar) << c.name;
    // A plot in its own window has no dialog control and reports -1, whereas one made for a dialog
    // reports the id it was given.
    EXPECT_EQ(WindowOf(*plot).request.controlId, -1) << "in a plot window";
    // This plot belongs to the caller and goes at the end of each round, while the window plots
    // stay in the plot list.
    const std::unique_ptr<EPlot> inDialog = NewPlotByType(c.name, "Preview", 1038, 3357, nullptr);
    EXPECT_EQ(inDialog->Kind(), c.kind) << c.name;
    EXPECT_EQ(inDialog->PlotId(), 1038);
    EXPECT_EQ(WindowOf(*inDialog).request.controlId, 1038);
  }
  // The front of the list is still the first plot of the loop, hence number 1.
  EXPECT_EQ(WindowOf(*plPlotList().Plots().front()).request.title, "Plot 1") << "an empty title numbers the plot";
}

TEST_F(PlotFactoryTest, EachClassComesBackAsItselfThroughEitherFactory) {
  // A class is registered with two makers: the first serves plot windows and returns a bare
  // pointer, the second serves dialogs and hands ownership to the caller. Both must make the same
  // class, or a plot would change its class between a window and a dialog.
  plRegisterPlotClass("Flow Budget", {[](int kind, const std::string&, const std::string& title) -> EPlot* {
                                        return new TestFlowBudget(kind, title);
                                      },
                                      [](int kind, const std::string&, const std::string& title, int id,
                                         void* host) -> std::unique_ptr<EPlot> {
                                        return std::make_unique<TestFlowBudget>(kind, title, id, host, id);
                                      }});
  // typeid compares the exact class of the objects, where a dynamic_cast would also accept a class
  // derived from it.
  const auto sameClass = [](const EPlot& a, const EPlot& b) { return typeid(a) == typeid(b); };
  for (const char* name : {"Flow Budget", "Data Set Time Series"}) {
    EPlot* stored = NewPlotWindowByType(name, "");
    ASSERT_NE(stored, nullptr) << name;
    EXPECT_EQ(stored->GetTypeName(), name);
    // The round trip a stored plot makes: its own type name goes back into the factory.
    EXPECT_TRUE(sameClass(*NewPlotWindowByType(stored->GetTypeName(), ""), *stored)) << name;
    EXPECT_TRUE(sameClass(*NewPlotByType(stored->GetTypeName(), "", 5, 0, nullptr), *stored)) << name;
  }
  EXPECT_NE(dynamic_cast<EPlotDataSetTimeseries*>(NewPlotWindowByType("Data Set Time Series", "")), nullptr);
  plRegisterPlotClass("Flow Budget", {});
  EXPECT_EQ(dynamic_cast<TestFlowBudget*>(NewPlotWindowByType("Flow Budget", "")), nullptr)
      << "unregistered, the row makes a plain plot";
}

TEST_F(PlotFactoryTest, WithoutAChartNoPlotIsMade) {
  // With no chart factory the maker answers null and adds nothing to the plot list, so callers
  // have to check the pointer.
  plSetChartFactory({});
  EXPECT_EQ(NewPlotWindowByType("Plot Bar", ""), nullptr);
  EXPECT_TRUE(plPlotList().Plots().empty());
}

TEST(PlotTypeEntries, AnEmptyProjectOffersOnlyTheDataSetAndFlowTimeSeries) {
  std::vector<EPlotTypeEntry> entries;
  plBuildPlotTypeEntries(entries);
  ASSERT_EQ(entries.size(), 13u);
  const std::string both = "No observation coverage exists.\nNo measurement types have been defined.\n";
  // rfind from position 0 finds the text only at the very start, so this tests a prefix. The first
  // nine types lack both things, and further reasons follow on lines of their own.
  for (std::size_t i = 0; i <= 8; ++i) EXPECT_EQ(entries[i].reason.rfind(both, 0), 0u) << i;
  EXPECT_EQ(entries[5].reason,
            both + "No solutions have been created or read in.\nNo feature objects are being observed.");
  EXPECT_EQ(entries[6].reason, both + "No feature objects are being observed.\nNo transient data exists.");
  EXPECT_EQ(entries[4].reason,
            both + "No feature objects are being observed.\nNo Sensitivity data exists.\nMeasurment model is not MODFLOW.");
  EXPECT_EQ(entries[3].reason, both + "No feature objects are being observed.\nMeasurment model is not MODFLOW.");
  EXPECT_EQ(entries[11].reason, "MODFLOW not initialized.");
  for (std::size_t i : {9u, 10u, 12u}) EXPECT_TRUE(entries[i].reason.empty()) << i;
  EXPECT_EQ(entries[12].description, "Shows ");
  EXPECT_EQ(entries[0].title, "Computed vs. Observed Data");
  EXPECT_EQ(entries[0].nextPage, 3358);
  EXPECT_EQ(entries[9].nextPage, -1);
  EXPECT_EQ(entries[11].nextPage, 4492);
}

TEST(PlotTypeEntries, AProjectWithEverythingLeavesNoReason) {
  // Two modules, each holding part of what the types need.
  plAddPlotSourceFinder([] { return plPlotSources{true, true, true, true, false, false, false}; });
  // The answers of the finders are joined flag by flag: the first gives four and the second the
  // other three, so neither alone would clear the reasons.
  plAddPlotSourceFinder([] { return plPlotSources{false, false, false, false, true, true, true}; });
  std::vector<EPlotTypeEntry> entries;
  plBuildPlotTypeEntries(entries);
  // The finders are shared by the program, and the case of the empty project needs them gone.
  plResetPlotSourceFinders();
  for (const EPlotTypeEntry& entry : entries) EXPECT_TRUE(entry.reason.empty()) << entry.typeName;
}

}  // namespace
