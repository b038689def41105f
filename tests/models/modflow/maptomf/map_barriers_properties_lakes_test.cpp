// Barrier arcs become flow barriers along the grid lines, polygon attributes become cell
// properties, and lake polygons carve lakes out of the grid down to their bathymetry.
#include "MapToModflowFixture.h"

#include <algorithm>

#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/LakeRecord.h"
#include "map/conmod/SimulatorServices.h"
#include "models/modflow/checker/ModflowMessages.h"
#include "models/modflow/maptomf/BarrierArcs.h"
#include "models/modflow/maptomf/FlowPropertyColumns.h"
#include "models/modflow/maptomf/PolygonCellProperties.h"
#include "models/modflow/simulation/ModflowCellStore.h"

namespace {

// Each test builds a grid and a coverage, sets the attributes, runs the mapping and reads the
// results back from the cell store. The helpers here do the reading back and make lake polygons.
// The coverages have to be complete before the run, since a change made later reaches the cells
// only through another run.
class MapBarriersPropertiesLakes : public MapToModflowFixture {
 protected:
  // Layer, row and column count from 1. The result refers to the store's own record, so tests also
  // write through it to prepare a cell before a run. Nothing is checked for null here, so the
  // indices must lie inside the grid.
  static mfcellrec& cell(int layer, int row, int column) { return *mfCellRecord(mfCellAt(layer, row, column)); }
  // Every barrier as (layer, row, column, row, column) of its two cells.
  static std::set<std::vector<int>> barriers() {
    // A set drops equal entries, so a barrier stored twice would not show here; tests that care
    // compare numBarriers as well. The order of the two cells counts: (1, 4, 5, 4, 6) and (1, 4,
    // 6, 4, 5) are different entries.
    std::set<std::vector<int>> out;
    // Layer entries are numbered from 1, and the first null entry ends the loop. The layer number
    // written out is taken from the first cell of each pair.
    for (int k = 1; const mfhfblayerrec* layer = mfHFBLayerEntry(k); ++k)
      for (const mfbarrierrec* b = layer->first.get(); b; b = b->next.get())
        out.insert({b->cell1->k(), b->cell1->i(), b->cell1->j(), b->cell2->i(), b->cell2->j()});
    return out;
  }
  fpolyrec* lake(coveragerec* c, double x0, double y0, double x1, double y1, const std::string& name,
                 const std::string& bathymetry) {
    fpolyrec* p = polygonOf(c, x0, y0, x1, y1, "lake", {});
    // The row looked up below exists already, because polygonOf goes through box, which adds the
    // attribute row for the new polygon's id.
    EAttTable& table = *atts(c).GetTable(FK_POLYGON);
    EXPECT_TRUE(table.SetStringValueByName(table.FindRowById(p->id), "Name", name));
    EXPECT_TRUE(table.SetStringValueByName(table.FindRowById(p->id), "Bathymetry", bathymetry));
    return p;
  }
};

TEST_F(MapBarriersPropertiesLakes, ABarrierArcAlongAGridLineSeparatesTheTwoColumnsOnceOnEachLayer) {
  simulation(10, 10, 3);
  coveragerec* c = sources({"Barrier"});
  // The grid has three layers and the range stops at 2, so a barrier on layer 3 would break the
  // comparison below.
  layerRange(c, 1, 2);
  // With cells 10 wide, x = 50 is the line between columns 5 and 6. The arc spans all ten rows,
  // which gives 10 pairs on each of two layers, 20 in all.
  arcOf(c, 50.0, 0.0, 50.0, 100.0, "barrier", {{"Hyd. char.", 0.25}});
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  std::set<std::vector<int>> expected;
  for (int k = 1; k <= 2; ++k)
    for (int row = 1; row <= 10; ++row) expected.insert({k, row, 5, row, 6});
  EXPECT_EQ(barriers(), expected);
  ASSERT_TRUE(mfBarrierData());
  // The set comparison cannot see duplicates; this count can.
  EXPECT_EQ(mfBarrierData()->numBarriers, 20);
  EXPECT_DOUBLE_EQ(mfHFBLayerEntry(1)->first->hydraulicCharacteristic, 0.25);
  EXPECT_EQ(mfHFBLayerEntry(1)->first->text, arcKey(c, c->arcs.head));
  EXPECT_NE(mfPackages().basic->iunit[mfIunitSlots().hfb1], 0);

  // The same arc once more adds no pair twice.
  mfiMapBarrierArcs(*c, atts(c));
  // The call above went straight to the barrier step, without the rest of a run, so the barriers
  // of the first run were still in place and had to be recognised.
  EXPECT_EQ(mfBarrierData()->numBarriers, 20);
  // A new run replaces the barriers of the last.
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  EXPECT_EQ(mfBarrierData()->numBarriers, 20);
}

TEST_F(MapBarriersPropertiesLakes, ADiagonalBarrierArcFollowsTheGridLinesAsAStaircase) {
  simulation(4, 4, 1);  // 40 x 40 units
  coveragerec* c = sources({"Barrier"});
  // From corner to corner the walk takes four edges across and four down. The two border edges
  // have a cell on one side only and so make no pair: 8 - 2 = 6.
  arcOf(c, 0.0, 40.0, 40.0, 0.0, "barrier", {{"Hyd. char.", 1.0}});
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  const std::set<std::vector<int>> found = barriers();
  // A staircase from the top left to the bottom right corner along eight grid edges, the first and
  // the last on the grid's border.
  EXPECT_EQ(found.size(), 6u);
  // The row and column differences add up to 1 just when the two cells share an edge; diagonal
  // neighbours would give 2.
  for (const std::vector<int>& b : found) EXPECT_EQ(std::abs(b[1] - b[3]) + std::abs(b[2] - b[4]), 1);
}

TEST_F(MapBarriersPropertiesLakes, AWalkAmongNodesAtEqualDistancesEndsWhenItComesBack) {
  simulation(4, 4, 1);
  coveragerec* c = sources({"Barrier"});
  // Symmetric about the centre of cell (3, 2): its four corners lie at one distance from the arc.
  arcOf(c, 14.0, 15.0, 16.0, 15.0, "barrier", {{"Hyd. char.", 1.0}});
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  const std::set<std::vector<int>> found = barriers();
  // The cell has four walls, so four pairs is the upper bound. The exact number is left open; what
  // matters is that the run returns and that no barrier strays to another cell.
  EXPECT_LE(found.size(), 4u);
  for (const std::vector<int>& b : found)
    EXPECT_TRUE((b[1] == 3 && b[2] == 2) || (b[3] == 3 && b[4] == 2)) << "only the walls of the cell it circles";
}

TEST_F(MapBarriersPropertiesLakes, AnArcShorterThanHalfThePointSpacingStillWalksFromItsStart) {
  simulation(4, 4, 1);  // cells 10 wide: the arc is re-spaced at 2.0
  coveragerec* c = sources({"Barrier"});
  // 0.8 long on the grid line x = 20, centred on the middle of a cell edge: both ends of that edge
  // lie at one distance from it, so the walk steps along the edge.
  arcOf(c, 20.0, 14.6, 20.0, 15.4, "barrier", {{"Hyd. char.", 1.0}});
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  const std::set<std::vector<int>> found = barriers();
  // This has to be an ASSERT: the next line dereferences begin(), which is undefined for an empty
  // set.
  ASSERT_EQ(found.size(), 1u);
  const std::vector<int>& b = *found.begin();
  EXPECT_EQ(b[1], b[3]) << "the two cells of one row";
  EXPECT_EQ(std::abs(b[2] - b[4]), 1) << "on either side of the grid line";
}

TEST_F(MapBarriersPropertiesLakes, PolygonAttributesSetTheCellsOfTheirLayerRange) {
  simulation(10, 10, 3);  // tops 30, 20, 10
  // The assertion guards the indexing below, where layers[0] is layer 1 and layers[1] is layer 2.
  ASSERT_GE(mfBcfRecord()->layers.size(), 3u);
  mfBcfRecord()->layers[0].layvka = 0;
  mfBcfRecord()->layers[1].layvka = 1;
  coveragerec* c = sources({});
  // The types decide which columns the tables have, so they are set and the tables rebuilt before
  // any attribute is written.
  atts(c).SetArealTypes({"Layer range", "Top elev.", "Vertical K", "Vertical anis.", "MODPATH zone code"});
  atts(c).RebuildTables();
  // Makes a polygon over exactly one cell of row 1: column 2 gives x from 10 to 20 and y from 90
  // to 100. The id is returned so that the caller can set further attributes on it.
  auto polygon = [&](int column, int from, int to) {
    fpolyrec* p = box(c, 10.0 * (column - 1), 90.0, 10.0 * column, 100.0);  // row 1
    setInt(c, FK_POLYGON, p->id, "From layer", from);
    setInt(c, FK_POLYGON, p->id, "To layer", to);
    return p->id;
  };
  set(c, FK_POLYGON, polygon(1, 3, 3), "Grid Top elev.", 12.0);
  // One polygon carries both vertical values over layers 1 and 2, so the difference between the
  // two cells can come only from the LAYVKA of their layers.
  const int vertical = polygon(2, 1, 2);
  set(c, FK_POLYGON, vertical, "Vertical K", 0.5);
  set(c, FK_POLYGON, vertical, "Vertical anis.", 4.0);
  setInt(c, FK_POLYGON, polygon(3, 1, 2), "MODPATH zone code", 3);
  // The fixed head must be in place before the run, which combines its sign with the zone code 3
  // to give -3.
  cell(1, 1, 3).ibound = -1;
  ASSERT_TRUE(mfiRunMapToModflow({c}));

  EXPECT_DOUBLE_EQ(cell(3, 1, 1).top, 12.0);
  EXPECT_DOUBLE_EQ(cell(2, 1, 1).bottom, 12.0) << "the layer above stays joined";
  EXPECT_DOUBLE_EQ(cell(2, 1, 1).top, 20.0);
  EXPECT_DOUBLE_EQ(mfCellVerticalConductivity(cell(1, 1, 2)), 0.5) << "LAYVKA 0: vertical K";
  EXPECT_DOUBLE_EQ(mfCellVerticalConductivity(cell(2, 1, 2)), 4.0) << "LAYVKA 1: vertical anisotropy";
  EXPECT_DOUBLE_EQ(mfCellVerticalConductivity(cell(3, 1, 2)), 1.0) << "outside the range: the new simulation's";
  EXPECT_EQ(ibound(1, 1, 3), -3) << "a fixed head keeps its sign";
  EXPECT_EQ(ibound(2, 1, 3), 3);
  EXPECT_EQ(ibound(3, 1, 3), 1);
}

TEST_F(MapBarriersPropertiesLakes, TheFlowPackageChoosesWhichPolygonColumnsReachTheCells) {
  // Every column gets a value of its own; the fields it may reach start at 0.
  const std::vector<std::pair<std::string, double>> values{
      {"Transmissivity", 2.0}, {"Hyd. cond.", 3.0},     {"Leakance", 4.0},        {"Primary storage", 5.0},
      {"Secondary storage", 6.0}, {"Horizontal K", 13.0}, {"Horizontal anis.", 17.0}, {"Spec. storage", 15.0},
      {"Spec. yield", 16.0}, {"Grid Bot. elev.", 11.5}, {"Wet/dry flag", 0.25}, {"Porosity", 0.3}};
  // Under LPF the conductivity field takes 13 from "Horizontal K", not 3 from "Hyd. cond."; under
  // BCF it is the other way round. The vertical field stays 0 under LPF because no vertical K
  // column is ticked, while BCF fills it with the leakance of 4.
  const struct {
    const char* package;
    double transmissivity, conductivity, vertical, primary, secondary, anisotropy;
    int material;
  } cases[] = {
      {"LPF", 0.0, 13.0, 0.0, 15.0, 16.0, 17.0, 7},
      {"BCF", 2.0, 3.0, 4.0, 5.0, 6.0, 0.0, 1},
      {"HUF", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1},
  };
  simulation(2, 2, 2);
  for (const auto& k : cases) {
    SCOPED_TRACE(k.package);
    coveragerec* c = sources({});
    atts(c).GetConMod()->m_flowPackage = k.package;
    atts(c).SetArealTypes({"Transmissivity", "Hydraulic conductivity", "Leakance", "Primary storage",
                           "Secondary storage", "Horizontal K", "Horizontal anis.", "Specific storage",
                           "Specific yield", "Bottom elev.", "Wet/dry flags", "Porosity", "Zone budget ID",
                           "Material"});
    atts(c).RebuildTables();
    fpolyrec* polygon = box(c, 0.0, 0.0, 10.0, 10.0);
    for (const auto& [column, value] : values) set(c, FK_POLYGON, polygon->id, column, value);
    setInt(c, FK_POLYGON, polygon->id, "Zone budget ID", 9);
    setInt(c, FK_POLYGON, polygon->id, "Material", 7);
    gridcellrec* target = mfCellAt(2, 1, 1);
    // A known start value shows whether the polygon's 7 arrived; without LPF the 1 must survive.
    target->material = 1;
    // The grid is shared by all the cases, so the fields are set back to 0 for each; otherwise a
    // value left by LPF could pass for one written under BCF.
    mfcellrec& r = *mfCellRecord(target);
    for (MfApartValue field : {MfApartValue::Transmissivity, MfApartValue::HorizontalConductivity,
                               MfApartValue::VerticalConductivity, MfApartValue::PrimaryStorage,
                               MfApartValue::SecondaryStorage, MfApartValue::Eighth})
      mfSetCellApartValue(r, field, 0.0);
    std::vector<int> ibound(ge3DGrid().cells.size(), 1), zones(ge3DGrid().cells.size(), 0);

    // The cells are handed over directly, so the polygon's position plays no part: its box covers
    // row 2, while the target lies in row 1.
    mfiAssignPolygonCellProperties(atts(c), *polygon, {target}, ibound, zones);
    EXPECT_DOUBLE_EQ(mfCellTransmissivity(r), k.transmissivity);
    EXPECT_DOUBLE_EQ(mfCellHorizontalConductivity(r), k.conductivity);
    EXPECT_DOUBLE_EQ(mfCellVerticalConductivity(r), k.vertical);
    EXPECT_DOUBLE_EQ(mfCellPrimaryStorage(r), k.primary);
    EXPECT_DOUBLE_EQ(mfCellSecondaryStorage(r), k.secondary);
    EXPECT_DOUBLE_EQ(mfCellEighth(r), k.anisotropy);
    EXPECT_EQ(target->material, k.material) << "materials come only with the LPF";
    // Every flow package takes the elevations, wet/dry flag, porosity and zone.
    EXPECT_DOUBLE_EQ(r.bottom, 11.5);
    EXPECT_DOUBLE_EQ(mfCellWetDry(r), 0.25);
    EXPECT_DOUBLE_EQ(r.porosity, 0.3);
    EXPECT_EQ(zones[target->id() - 1], 9);
    EXPECT_EQ(std::count(zones.begin(), zones.end(), 9), 1) << "only the polygon's cells";

    // A zone array too short for the cell leaves the zones, not the other properties.
    std::vector<int> shortZones(target->id() - 1, 0);
    set(c, FK_POLYGON, polygon->id, "Porosity", 0.35);
    mfiAssignPolygonCellProperties(atts(c), *polygon, {target}, ibound, shortZones);
    EXPECT_EQ(std::count(shortZones.begin(), shortZones.end(), 9), 0);
    EXPECT_DOUBLE_EQ(r.porosity, 0.35);
  }
}

// The checker's text of a finding on a cell (by id) or a layer.
std::string checkerText(int code, int number) {
  mcLineSlot slot{};
  mfGetModflowCheckMessage(code, number, -1, slot);
  return slot.data();
}

TEST_F(MapBarriersPropertiesLakes, ATickedConductivityStartsFromTheGridsAndAZeroOneIsWarnedOf) {
  double value = 0.0;
  // Asked before simulation() is called, so there is no grid to take the value from.
  ASSERT_TRUE(mfFlowPropertyStartValue("Horizontal K", value));
  EXPECT_DOUBLE_EQ(value, 1.0) << "without a grid: what a new simulation's layer arrays hold";
  EXPECT_FALSE(mfFlowPropertyStartValue("Porosity", value));
  simulation(10, 10, 2);
  for (gridcellrec* cell : ge3DGrid().cells) mfSetCellHorizontalConductivity(*mfCellRecord(cell), 7.5);
  mfSimulation()->usesLpf = true;
  // The source must be set before the polygons are made: their rows take the start value on
  // creation, as the check of 7.5 shows.
  fcSetFlowPropertySource(mfFlowPropertyStartValue);
  // A cell takes one polygon of a coverage: the corner's is a coverage of its own.
  std::vector<coveragerec*> coverages;
  for (int n = 0; n < 2; ++n) {
    coveragerec* c = sources({});
    atts(c).GetConMod()->m_flowPackage = "LPF";
    atts(c).SetArealTypes({"Layer range", "Horizontal K"});
    atts(c).RebuildTables();
    coverages.push_back(c);
  }
  coveragerec* const c = coverages[0];
  const int corner = box(c, 0.0, 90.0, 10.0, 100.0)->id;  // row 1, column 1 of layer 2
  coveragerec* const all = coverages[1];
  const int whole = box(all, 0.0, 0.0, 100.0, 100.0)->id;  // all of layer 1
  double started = 0.0;
  EXPECT_TRUE(atts(c).GetTable(FK_POLYGON)->GetDoubleValueByName(
      atts(c).GetTable(FK_POLYGON)->FindRowById(corner), "Horizontal K", started));
  EXPECT_DOUBLE_EQ(started, 7.5) << "ticked and untyped: the grid's value";
  fcSetFlowPropertySource(nullptr);
  // The polygons get different layers, so they do not compete for the cell at row 1, column 1.
  for (const auto& [coverage, id, layer] : {std::tuple{c, corner, 2}, {all, whole, 1}}) {
    setInt(coverage, FK_POLYGON, id, "From layer", layer);
    setInt(coverage, FK_POLYGON, id, "To layer", layer);
  }
  const int cornerCell = mfCellAt(2, 1, 1)->id();
  // A bad value in the single corner cell is reported with that cell's id, whereas a zero over the
  // whole of layer 1 is reported once with the layer number.
  const struct {
    double corner, whole;
    std::string warning;  // empty: none
  } cases[] = {
      {7.5, 7.5, ""},
      {0.0, 7.5, checkerText(85, cornerCell)},
      {-2.0, 7.5, checkerText(95, cornerCell)},
      {7.5, 0.0, checkerText(86, 1)},
  };
  for (const auto& k : cases) {
    set(all, FK_POLYGON, whole, "Horizontal K", k.whole);
    set(c, FK_POLYGON, corner, "Horizontal K", k.corner);
    // Messages add up over runs, so those of the previous case are dropped; the first case expects
    // none at all.
    ui.messages.clear();
    ASSERT_TRUE(mfiRunMapToModflow(coverages));
    std::string warned;
    for (const MessageBoxRequest& m : ui.messages) warned += m.text;
    if (k.warning.empty()) {
      EXPECT_EQ(warned, "") << k.corner << " " << k.whole;
    } else {
      EXPECT_NE(warned.find(k.warning), std::string::npos) << warned;
    }
  }
}

TEST_F(MapBarriersPropertiesLakes, UnderLpfEveryTopFollowsTheBottomAboveAfterARun) {
  simulation(10, 10, 3);  // tops 30, 20, 10
  coveragerec* c = sources({});
  atts(c).SetArealTypes({"Bottom elev."});
  atts(c).RebuildTables();
  set(c, FK_POLYGON, box(c, 0.0, 90.0, 10.0, 100.0)->id, "Grid Bot. elev.", 15.0);  // layer 1 of column (1, 1)
  const struct {
    bool lpf;
    double layer2Top;
  } cases[] = {{false, 20.0}, {true, 15.0}};
  for (const auto& k : cases) {
    // The simulation's flag and the conceptual model's package are switched together so that both
    // name the same flow package.
    mfSimulation()->usesLpf = k.lpf;
    atts(c).GetConMod()->m_flowPackage = k.lpf ? "LPF" : "BCF";
    cell(2, 1, 1).top = 20.0;
    // Cleared just before the run, so a flag set afterwards comes from this run and not from
    // building the grid or the previous case.
    ge3DGrid().geometryChanged = 0;
    ASSERT_TRUE(mfiRunMapToModflow({c}));
    EXPECT_DOUBLE_EQ(cell(1, 1, 1).bottom, 15.0);
    EXPECT_DOUBLE_EQ(cell(2, 1, 1).top, k.layer2Top) << (k.lpf ? "LPF" : "BCF");
    // The joined layers moved the nodes: the node elevation function is rebuilt before its next use.
    EXPECT_EQ(ge3DGrid().geometryChanged != 0, k.lpf) << (k.lpf ? "LPF" : "BCF");
  }
}

TEST_F(MapBarriersPropertiesLakes, ALakeReachesDownToItsBathymetry) {
  // The field lowest is the last layer that belongs to the lake, 0 for none. Layer 3 reaches from
  // 10 down to 0: a bottom at 5 takes it in, one at 9 leaves it out. With adjust on, the face
  // between layers 2 and 3 then moves from 10 to 9.
  const struct Case {
    double bottom;
    int adjust, lowest;
    double layer3Top, layer2Bottom;
  } cases[] = {
      {5.0, 0, 3, 10.0, 10.0},    // halfway down the layer-3 cell: down to it
      {9.0, 1, 2, 9.0, 9.0},      // just below its top: the layers above it, the grid moved to the bottom
      {9.0, 0, 2, 10.0, 10.0},
      {35.0, 0, 0, 10.0, 10.0},  // above the grid: no cell
  };
  simulation(10, 10, 3);
  for (const Case& k : cases) {
    // An earlier case may have moved faces and marked lake cells, so the whole grid is put back.
    // For layer 3 the formulas give a top of 10 and a bottom of 0.
    for (gridcellrec* g : ge3DGrid().cells) {  // tops 30, 20, 10
      mfCellRecord(g)->top = 10.0 * (4 - g->k());
      mfCellRecord(g)->bottom = 10.0 * (3 - g->k());
      mfCellRecord(g)->ibound = 1;
      mfCellRecord(g)->lakeNumber = 0;
    }
    coveragerec* c = sources({"Lake"});
    // The box covers columns 3 and 4 and, counted from the top at y = 100, rows 3 and 4.
    const fpolyrec* p = lake(c, 20.0, 60.0, 40.0, 80.0, "pond", flatTin(k.bottom));
    setInt(c, FK_POLYGON, p->id, "Adjust Cell Elevations", k.adjust);
    set(c, FK_POLYGON, p->id, "Precipitation", 0.002);
    ASSERT_TRUE(mfiRunMapToModflow({c}));
    for (int row : {3, 4})
      for (int column : {3, 4})
        for (int layer = 1; layer <= 3; ++layer) {
          const bool inLake = layer <= k.lowest;
          EXPECT_EQ(ibound(layer, row, column), inLake ? 0 : 1) << k.bottom << " layer " << layer;
          EXPECT_EQ(cell(layer, row, column).lakeNumber, inLake ? 1 : 0) << k.bottom << " layer " << layer;
        }
    EXPECT_DOUBLE_EQ(cell(3, 3, 3).top, k.layer3Top) << k.bottom;
    EXPECT_DOUBLE_EQ(cell(2, 3, 3).bottom, k.layer2Bottom) << k.bottom;
    EXPECT_EQ(ibound(1, 1, 1), 1);
    ASSERT_NE(mfGetLakeData(), nullptr);
    // The lake is counted in every case, even when its bottom lies above the grid and it holds no
    // cell.
    ASSERT_EQ(mfGetLakeData()->GetNumLakes(), 1);
    EXPECT_EQ(mfGetLakeData()->GetNames()[0], "pond");
    // The next case must not find this lake's coverage or TIN. The pointers c and p are not to be
    // used after this.
    CoverageBuilder::FreeCoverageList();
    fcDeleteAllCoverageAtts();
    tnResetTinModule();
  }
}

TEST_F(MapBarriersPropertiesLakes, LakesWithoutBathymetryAreNamedOnceAndFluxesFillEveryPeriod) {
  simulation(10, 10, 3, {{1.0, 1}, {2.0, 1}, {3.0, 1}});
  coveragerec* c = sources({"Lake"});
  lake(c, 0.0, 0.0, 20.0, 20.0, "A", "");
  // No TIN with this id has been made here, so lake B is reported just like A, which has no
  // bathymetry text.
  lake(c, 40.0, 0.0, 60.0, 20.0, "B", "{00000000-0000-0000-0000-00000000000b}");
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  // One message names both lakes; a separate warning for each would not match this text.
  EXPECT_EQ(warnings("The bathymetry is not defined for the following lake(s): A, B. These lakes will not be "
                     "assigned to the MODFLOW grid."),
            1);
  EXPECT_EQ(mfGetLakeData(), nullptr);

  // C joins the same coverage as A and B. The second run therefore also shows that lakes left out
  // do not keep a valid one from being assigned.
  const fpolyrec* wet = lake(c, 60.0, 60.0, 80.0, 80.0, "C", flatTin(15.0));
  set(c, FK_POLYGON, wet->id, "Precipitation", 0.002);
  ASSERT_TRUE(mfiRunMapToModflow({c}));
  ASSERT_NE(mfGetLakeData(), nullptr);
  ASSERT_EQ(mfGetLakeData()->GetNumLakes(), 1);
  // The polygon holds a single precipitation value, and the lake's series repeats it for each of
  // the three periods.
  EXPECT_EQ(mfGetLakeData()->GetFluxes().precipitation[0], std::vector<double>(3, 0.002));
  EXPECT_EQ(mfPackages().basic->iunit[mfIunitSlots().lak3], 26);
}

}  // namespace
