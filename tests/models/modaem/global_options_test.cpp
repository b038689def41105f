// The global MODAEM options: defaults, the settings section and its key order, the background
// values new polygons take, the model's coverages and the offset computed from them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>

#include "ModaemModel.h"
#include "core/settings/SettingsStore.h"
#include "map/conmod/ModaemAquifer.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/CoverageList.h"
#include "models/modaem/AemInterface.h"
#include "models/modaem/AemSettings.h"

namespace {

using ModaemGlobal = ModaemModel;

// Checks the global options as a round trip through an exported settings file and as the source of
// values for new polygons, and then the offset and size computed from the model's coverages. The
// argument of aemExchangeSettings picks the direction: 1 writes, 2 restores the defaults and 0
// reads. The export's name carries the process id, so test processes running at once don't
// overwrite each other's file.
std::string exportPath() {
  return (std::filesystem::temp_directory_path() / ("aem_settings_" + std::to_string(::getpid()) + ".txt")).string();
}

// The keys of the section "MODAEM" in the order they were written.
std::vector<std::string> writtenKeys(const std::function<std::vector<std::string>(const std::string&)>& read) {
  const std::string path = exportPath();
  EXPECT_TRUE(stBeginTextExport(path));
  aemExchangeSettings(1);
  // Closing comes before the read, so that the export is finished when its lines are fetched.
  stCloseSettings();
  std::vector<std::string> keys;
  // A line is cut at its first equals sign; lines without one are skipped.
  for (const std::string& line : read(path))
    if (const auto equals = line.find('='); equals != std::string::npos) keys.push_back(line.substr(0, equals));
  return keys;
}

TEST_F(ModaemGlobal, DefaultsTravelThroughTheSettingsSectionInItsKeyOrder) {
  const EAemGlobal defaults;
  EXPECT_EQ(defaults.thickness, 100.0);
  EXPECT_EQ(defaults.hydCond, 1.0);
  EXPECT_EQ(defaults.porosity, 0.3);
  EXPECT_EQ(defaults.flowMagnitude, 1.0);
  EXPECT_EQ(defaults.numIterations, 4);
  const std::vector<std::string> keys = writtenKeys(lines);
  const std::vector<std::string> options = {"Background base",       "Background thick",    "Background HK",
                                            "Background porosity",   "Background flow",     "Background flow opt",
                                            "Background flow mag",   "Background flow dir", "Background flow xcomp",
                                            "Background flow ycomp", "Reference point x",   "Reference point y",
                                            "Reference point head",  "Number iterations"};
  // The options are compared as the last 14 keys. With fewer keys the iterator below would start
  // before the beginning, which is undefined.
  ASSERT_GE(keys.size(), options.size());
  EXPECT_EQ(std::vector<std::string>(keys.end() - static_cast<long>(options.size()), keys.end()), options);
  // The display items come first, the reference point's keys with its leading blank.
  EXPECT_EQ(keys.front().rfind("Display Pathline", 0) == 0 || keys.front().find("Pathline") != std::string::npos, true);
  EXPECT_NE(std::find_if(keys.begin(), keys.end(),
                         [](const std::string& k) { return k.find(" Display Ref. Pt.") != std::string::npos; }),
            keys.end());

  EAemGlobal& g = aemGetGlobal();
  g.baseElevation = -20.0;
  g.useRefPointAndFlow = true;
  g.flowAsComponents = 1;
  g.flowY = -2.5;
  g.numIterations = 9;
  feMapModaemBcDisplay().elementCounts[0] = 40;
  EDispAttSymbol& reference = feMapModaemBcDisplay().symbols[MapModaemBcDisplay::kMapSymbols + 1];
  reference.SetAll(1, 0x00ff00, 8, 3);
  writtenKeys(lines);
  // Defaults are restored between writing and reading, so the values checked afterwards must come
  // from the file: the base goes -20, 0, -20 and the count 40, 100, 40.
  aemExchangeSettings(2);
  EXPECT_EQ(g.baseElevation, 0.0);
  EXPECT_EQ(feMapModaemBcDisplay().elementCounts[0], 100);
  ASSERT_TRUE(stReadSettingsFile(exportPath()));
  aemExchangeSettings(0);
  EXPECT_EQ(g.baseElevation, -20.0);
  EXPECT_TRUE(g.useRefPointAndFlow);
  EXPECT_EQ(g.flowAsComponents, 1);
  EXPECT_EQ(g.flowY, -2.5);
  EXPECT_EQ(g.numIterations, 9);
  EXPECT_EQ(feMapModaemBcDisplay().elementCounts[0], 40);
  EXPECT_TRUE(reference.IsOn()) << "the reference point's keys, leading blank and all, read back";
  EXPECT_EQ(reference.size, 8);
  // A section without the keys leaves the defaults.
  stClearSettings();
  // The iteration count was 9 just before, so 4 shows that a missing key sets the default instead
  // of leaving the value in memory.
  aemExchangeSettings(0);
  EXPECT_EQ(g.numIterations, 4);
  std::remove(exportPath().c_str());
}

TEST_F(ModaemGlobal, NewPolygonsTakeTheBackgroundValuesByNameInAnyCase) {
  aemInstallModaemInterface();
  aemGetGlobal().baseElevation = 7.0;
  aemGetGlobal().hydCond = 3.0;
  EXPECT_EQ(aemGetBackgroundProperty("Base"), 7.0);
  EXPECT_EQ(aemGetBackgroundProperty("HK"), 3.0);
  EXPECT_EQ(aemGetBackgroundProperty("hk"), 3.0);
  EXPECT_EQ(aemGetBackgroundProperty("thickness"), 100.0);
  EXPECT_EQ(aemGetBackgroundProperty("other"), 0.0);
  coveragerec* c = coverage({}, {"Aquifer properties", "Initial Head"});
  const fpolyrec* p = box(c, 0.0, 0.0, 10.0, 10.0);
  double head = 0.0;
  EXPECT_TRUE(atts(c).GetDoubleValue(FK_POLYGON, p->id, "Init. Head", head));
  // The initial head is the background base plus its thickness: 7 + 100.
  EXPECT_EQ(head, 107.0);
  aemSetBackgroundSource({});
}

TEST_F(ModaemGlobal, TheOffsetIsTheCentreOfThePointsAndNodesAndTheSizeTheirDiagonal) {
  std::vector<ETreeItem*> found;
  aemGetModelCoverages(found);
  EXPECT_TRUE(found.empty());
  coveragerec* empty = coverage({"Wells"});
  coveragerec* other = coverage({"Barrier"});
  // An inactive coverage still belongs to the model, so both are expected in the list.
  feSetActiveCoverage(empty, false);
  aemGetModelCoverages(found);
  ASSERT_EQ(found, items());
  ASSERT_EQ(found.size(), 2u);

  // Without any point or node the offset stays at 0, but the size comes out huge rather than 0.
  aemComputeOffset(found);
  EXPECT_EQ(aemModelOffset.x, 0.0);
  EXPECT_EQ(aemModelOffset.y, 0.0);
  EXPECT_EQ(aemModelSize, 9.624638193047006e38);

  point(empty, -10.0, 20.0, "well");
  farcrec* a = arc(other, node(other, 30.0, 60.0), node(other, 30.0, 50.0), {{5000.0, 5000.0}});
  ASSERT_TRUE(a);
  // The well and the two nodes span x from -10 to 30 and y from 20 to 60, so the centre is (10,
  // 40) and the diagonal hypot(40, 40), about 56.57. The arc's vertex at (5000, 5000) is left out;
  // it would move both far away.
  aemComputeOffset(found);
  EXPECT_EQ(aemModelOffset.x, 10.0);
  EXPECT_EQ(aemModelOffset.y, 40.0);
  EXPECT_EQ(aemModelOffset.z, 0.0);
  EXPECT_DOUBLE_EQ(aemModelSize, std::hypot(40.0, 40.0));

  // Debug mode overrides the same features with offset 0 and size 1.
  aemDebugMode = true;
  aemComputeOffset(found);
  EXPECT_EQ(aemModelOffset.x, 0.0);
  EXPECT_EQ(aemModelSize, 1.0);
}

}  // namespace
