// The files written for small models run in ModAEM 1.8 to their end without an input error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "ModaemModel.h"
#include "core/prefs/ModelExecutables.h"
#include "map/conmod/ModaemHeads.h"
#include "models/modaem/AemHeadsAndFlows.h"
#include "models/modaem/AemInterface.h"
#include "platform/RecordingUserInterface.h"
#include "support/KeptModelExecutables.h"
#include "support/Simulators.h"

namespace {

// Adds a run of the real program to the model builder: a test builds its coverages, then runModaem
// writes the files, runs ModAEM on them and checks how it ended. Without the program a test skips
// instead of failing.
class ModaemRun : public ModaemModel {
 public:
  // Runs ModAEM on the files written for the model; false when it is not installed.
  bool runModaem() {
    const std::string modaem = testModaemPath();
    if (modaem.empty()) return false;
    // Writes the input files into the temp folder, so all coverages must be complete before
    // runModaem is called.
    script();
    const std::string folder = ouGetTempDirectory();
    // ModAEM finds its input by file name in the working directory, hence the cd. The empty input
    // keeps it from waiting at a prompt, and run.out takes both output streams. With && a failed
    // cd also gives a status other than 0.
    const std::string command = "cd '" + folder + "' && '" + modaem + "' </dev/null >run.out 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::vector<std::string> output = lines(folder + "run.out");
    // The exit status alone does not show that the script was read to its last card; this line of
    // the output does.
    EXPECT_TRUE(std::any_of(output.begin(), output.end(), [](const std::string& l) {
      return l.find("EOD Encountered -- Job complete") != std::string::npos;
    }));
    for (const std::string& line : lines(folder + "modaem.err"))
      EXPECT_EQ(line.find("Assertion failed:"), std::string::npos) << line;
    return true;
  }
};

TEST_F(ModaemRun, OneWellAndOneSpecifiedHeadArcRunToTheEnd) {
  coveragerec* c = coverage({"Wells", "Specified Head"});
  point(c, 500.0, 500.0, "well", {{"Flow rate", 50.0}, {"Radius", 0.1}});
  arc(c, 100.0, 0.0, 100.0, 1000.0, "spec. head", {{"Node1 Head", 20.0}, {"Node2 Head", 20.0}});
  if (!runModaem()) GTEST_SKIP() << "ModAEM 1.8 is not installed (ZELT_MODAEM): the script is not run";
}

TEST_F(ModaemRun, ABoundedModelWithADomainRechargeAndLineSinksRunsToTheEnd) {
  // Everything added below lies inside this box of 1000 x 1000, because a feature outside the
  // boundary stops the script from being written.
  coveragerec* boundary = coverage({"Specified Head"}, {}, true, "boundary");
  box(boundary, 0.0, 0.0, 1000.0, 1000.0);
  for (farcrec* a = boundary->arcs.head; a; a = a->next) {
    // The box's arcs come without a type, so each is made a specified head before its two heads
    // are set.
    setType(boundary, FK_ARC, a->id, "spec. head");
    set(boundary, FK_ARC, a->id, {{"Node1 Head", 30.0}, {"Node2 Head", 30.0}});
  }
  coveragerec* zones = coverage({}, {"Aquifer properties"}, false, "zones");
  box(zones, 200.0, 200.0, 400.0, 400.0, {{"Elev.", 0.0}, {"Thickness", 100.0}, {"HK", 5.0}, {"Porosity", 0.2}});
  coveragerec* recharge = coverage({}, {"Recharge"}, false, "recharge");
  box(recharge, 500.0, 500.0, 800.0, 800.0, {{"Recharge", 0.001}});
  coveragerec* sinks = coverage({"Wells", "River", "Barrier"});
  point(sinks, 600.0, 300.0, "well", {{"Flow rate", 20.0}, {"Radius", 0.2}});
  arc(sinks, 100.0, 600.0, 300.0, 900.0, "river",
      {{"Cond.", 1.0}, {"Node1 Head", 28.0}, {"Node2 Head", 27.0}, {"Node1 Elev.", 20.0}, {"Node2 Elev.", 20.0}});
  // ModAEM takes barrier strings of three points or more.
  farcrec* barrier = arc(sinks, node(sinks, 700.0, 100.0), node(sinks, 900.0, 200.0), {{800.0, 150.0}});
  setType(sinks, FK_ARC, barrier->id, "barrier");
  if (!runModaem()) GTEST_SKIP() << "ModAEM 1.8 is not installed (ZELT_MODAEM): the script is not run";
}

TEST_F(ModaemRun, HeadsAndFlowsAreComputedForMapToModflow) {
  const std::string modaem = testModaemPath();
  if (modaem.empty()) GTEST_SKIP() << "ModAEM 1.8 is not installed (ZELT_MODAEM): no heads are computed";
  // Made before the path is changed and released when the test leaves the scope, also when an
  // ASSERT returns early.
  const KeptModelExecutables kept{MODEL_MODAEM};
  SetModelExecutablePath(MODEL_MODAEM, modaem);
  RecordingUserInterface ui;
  aemInstallModaemInterface();
  // aemComputeHeadsAtPoints finds the model by this name; the last line of the test asks for
  // another name and gets false.
  model->SetName("aem");
  coveragerec* c = coverage({"Wells", "Specified Head", "Observed Flow"});
  point(c, 500.0, 500.0, "well", {{"Flow rate", 50.0}, {"Radius", 0.1}});
  farcrec* head = arc(c, 100.0, 0.0, 100.0, 1000.0, "spec. head", {{"Node1 Head", 20.0}, {"Node2 Head", 20.0}});
  std::vector<double> heads;
  // The arc passed last is the one whose flow is wanted; the result comes back in the arc's own
  // attributes, read below. The points lie 200 and 300 from the well at (500, 500).
  ASSERT_TRUE(aemComputeHeadsAtPoints("aem", {{300.0, 500.0, 0.0}, {800.0, 500.0, 0.0}}, heads, {head}));
  ASSERT_EQ(heads.size(), 2u);
  for (double h : heads) EXPECT_TRUE(std::isfinite(h));
  EXPECT_NE(heads[0], heads[1]) << "the well nearer the first point moves its head more";
  // Both start at zero, which the checks below reject, so values that were never stored do not
  // pass.
  int observed = 0;
  double rate = 0.0;
  atts(c).GetIntValue(FK_ARC, head->id, "Obs. flow", observed);
  atts(c).GetDoubleValue(FK_ARC, head->id, "Obs. flow rate", rate);
  EXPECT_EQ(observed, 1);
  EXPECT_TRUE(std::isfinite(rate));
  EXPECT_NE(rate, 0.0) << "the line exchanges water with the well";
  EXPECT_FALSE(std::filesystem::exists(ouGetTempDirectory() + "mypoints.out")) << "the work files are removed";
  EXPECT_TRUE(ui.messages.empty());
  // Comes after the check for messages, so that nothing reported for the unknown name can count
  // against the successful run.
  EXPECT_FALSE(aemComputeHeadsAtPoints("no such model", {{0.0, 0.0, 0.0}}, heads, {}));
}

}  // namespace
