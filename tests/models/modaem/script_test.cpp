// The MODAEM script written from coverages: the cards of each section, the numbering shared by
// wells and specified heads, the replaced radii, the flow mode, and every model check.
#include <gtest/gtest.h>

#include <cmath>

#include "ModaemModel.h"
#include "base/text/FormatReal.h"
#include "platform/RecordingUserInterface.h"

namespace {

using ModaemScript = ModaemModel;
using Lines = std::vector<std::string>;

// The lines from the first that starts with the card up to and with the first "  end" after it.
Lines block(const Lines& lines, const std::string& card) {
  Lines out;
  bool in = false;
  for (const std::string& line : lines) {
    // A match at position 0 only, and with case: "  wl0" finds the card of the wells but not "
    // WL0", the request for dry wells.
    if (!in && line.rfind(card, 0) == 0) in = true;
    if (!in) continue;
    out.push_back(line);
    // The whole line is compared, so the deeper "    end" that closes the domains within the
    // aquifer section does not end the block early.
    if (line == "  end") break;
  }
  // Empty when no line starts with the card; a caller that indexes the result has to check its
  // size first.
  return out;
}

TEST_F(ModaemScript, AModelWithoutAquiferCoveragesHasTheBackgroundAquiferAndTheFixedSections) {
  coveragerec* wells = coverage({"Wells"});
  // A new point goes to the head of the coverage's list.
  point(wells, 1000.0, 500.0, "well", {{"Flow rate", 5.0}, {"Radius", 0.1}});
  point(wells, 0.0, 0.0, "well", {{"Flow rate", 50.0}, {"Radius", 0.1}});
  const Lines lines = script();
  ASSERT_GE(lines.size(), 5u);
  // The offset is the centre of the wells: (0 + 1000) / 2 = 500 and (0 + 500) / 2 = 250. It is
  // subtracted from every coordinate, so the well at (1000, 500) is written as (500, 250).
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 5),
            (Lines{"# KVX generated MODAEM script file", "aem", "  OPT OFFSET 500.0 250.0 0.0 1.0",
                   "  aqu 1 1 0.0 100.0 1.0 0.3 100.0", "  end"}));
  // The flow rate changes sign on the card, 50 to -50.0, and the last number is the id, given in
  // list order.
  EXPECT_EQ(block(lines, "  wl0"),
            (Lines{"  wl0 2", "    (-500.0,-250.0) -50.0 0.1 1", "    (500.0,250.0) -5.0 0.1 2", "  end"}));
  EXPECT_TRUE(has(lines, "sol 4 1.0"));
  EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{"rpt", "eod"}));
  EXPECT_FALSE(has(lines, "    FLO"));
  // A Solve asks for the dry wells and keeps where each well is.
  EXPECT_TRUE(has(lines, "  WL0"));
  // The kept locations are those of the map, without the offset: well 2 is at 1000 here but at 500
  // on its card.
  EXPECT_EQ(aemWellLocations().at(2).x, 1000.0);
  EXPECT_EQ(aemWellLocations().at(2).y, 500.0);
  std::ifstream names(ouGetTempDirectory() + "modaem.nam");
  std::string first;
  std::getline(names, first);
  EXPECT_EQ(first, "modaem");
}

TEST_F(ModaemScript, WellsAndSpecifiedHeadsShareOneIdSequence) {
  coveragerec* c = coverage({"Wells", "Specified Head"});
  // Listed from the last made: a well, a specified head, a well.
  point(c, 20.0, 0.0, "well", {{"Flow rate", -2.0}, {"Radius", 0.5}});
  point(c, 10.0, 0.0, "spec. head", {{"Head", 19.0}, {"Radius", 0.1}});
  point(c, 0.0, 0.0, "well", {{"Flow rate", 10.0}, {"Radius", 0.5}});
  const Lines lines = script();
  // Ids follow the list across both sections: the wells get 1 and 3 and the specified head between
  // them gets 2. The wells stand at 0 and 20, so the offset is 10 and they are written at -10 and
  // 10.
  EXPECT_EQ(block(lines, "  wl0"),
            (Lines{"  wl0 2", "    (-10.0,0.0) -10.0 0.5 1", "    (10.0,0.0) 2.0 0.5 3", "  end"}));
  // The head is matched one radius off the centre, where the well's edge is.
  EXPECT_EQ(block(lines, "  wl1"), (Lines{"  wl1 1", "    (0.0,0.0) 0.1 (0.1,0.0) 19.0 2", "  end"}));
}

TEST_F(ModaemScript, AZeroOrNegativeRadiusIsWrittenAndStoredAsTheSmallestOneWithAWarning) {
  RecordingUserInterface ui;
  coveragerec* c = coverage({"Wells"}, {}, false, "pumping");
  // Made first and therefore listed last, which is why the message further down names the zero
  // radius before the negative one.
  const fpointrec* negative = point(c, 10.0, 0.0, "well", {{"Flow rate", 1.0}, {"Radius", -3.0}});
  const fpointrec* zero = point(c, 0.0, 0.0, "well", {{"Flow rate", 1.0}, {"Radius", 0.0}});
  const Lines lines = script();
  EXPECT_EQ(block(lines, "  wl0"),
            (Lines{"  wl0 2", "    (-5.0,0.0) -1.0 1.0e-006 1", "    (5.0,0.0) -1.0 1.0e-006 2", "  end"}));
  // The replacement is also stored in the coverage, so the next script starts from valid radii.
  for (const fpointrec* p : {zero, negative}) {
    double radius = 0.0;
    atts(c).GetDoubleValue(FK_POINT, p->info->id, "Radius", radius);
    EXPECT_EQ(radius, 1e-6);
  }
  // One message gathers all replaced points; a warning for each point would give two here.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(ui.messages[0].text,
            "Some of the wells in your MODAEM conceptual have a \"well radius\" equal to zero. This will cause MODAEM "
            "to crash. These values have been replaced by 1.0e-6. The following coverages and points were changed:\n"
            "Coverage: pumping\nPoint IDs:  " +
                std::to_string(zero->info->id) + ", " + std::to_string(negative->info->id) + ".\n");
}

TEST_F(ModaemScript, FlowModeExtractsFlowsAndAsksForNoTracesOrDryWells) {
  coveragerec* c = coverage({"Wells", "Particle"});
  point(c, 0.0, 0.0, "well", {{"Flow rate", 1.0}, {"Radius", 0.1}, {"Pathlines", 1}, {"Num. paths", 8}});
  point(c, 5.0, 5.0, "particle");
  // The same model is written twice, so the differences between the two scripts come from the mode
  // alone.
  const Lines solve = script(false);
  EXPECT_TRUE(has(solve, "tr0"));
  // The fourth field holds the 8 paths asked for, and the 1 before it is the id of the well they
  // start from.
  EXPECT_TRUE(has(solve, "  wl0 1 8 0.0 0 0 0"));
  EXPECT_TRUE(has(solve, "  WL0"));
  const Lines flow = script(true);
  EXPECT_TRUE(has(flow, "# save out the flow info"));
  EXPECT_TRUE(has(flow, "    FLO"));
  EXPECT_TRUE(has(flow, "  OUT BIN myflow.out"));
  // A flow run wants only heads and flows, so neither the particle nor the well's pathlines bring
  // in the trace section.
  EXPECT_FALSE(has(flow, "tr0"));
  EXPECT_FALSE(has(flow, "  WL0"));
}

TEST_F(ModaemScript, AquiferDomainsStringsAndTheBoundaryAreWrittenCardByCard) {
  coveragerec* boundary = coverage({"Specified Head"}, {}, true, "boundary");
  box(boundary, 0.0, 0.0, 1000.0, 1000.0);
  for (farcrec* a = boundary->arcs.head; a; a = a->next) {
    setType(boundary, FK_ARC, a->id, "spec. head");
    set(boundary, FK_ARC, a->id, {{"Node1 Head", 10.0}, {"Node2 Head", 10.0}});
  }
  coveragerec* aquifer = coverage({}, {"Aquifer properties"}, false, "zones");
  box(aquifer, 100.0, 100.0, 300.0, 300.0, {{"Elev.", -5.0}, {"Thickness", 50.0}, {"HK", 3.0}, {"Porosity", 0.2}});
  const Lines lines = script();
  const Lines aqu = block(lines, "  aqu");
  // Stops here when the section is missing, because the lines below index into it.
  ASSERT_FALSE(aqu.empty());
  // One domain and its four arcs: 2 elements and 4 + 1 + 1 lines.
  EXPECT_EQ(aqu[0], "  aqu 2 6 0.0 100.0 1.0 0.3 100.0");
  // box puts a point in the middle of each side, so four sides make 8 segments, and the count on
  // the card is one more than that. The first segment below accordingly runs from -500 to 0, half
  // a side.
  EXPECT_EQ(aqu[1], "    bdy 9");
  EXPECT_EQ(aqu[2], "        (-500.0,-500.0) (0.0,-500.0) 10.0 0.0 1.0 0");
  // Each segment is entered in the map, so a result for a boundary element can be traced to its
  // arc.
  EXPECT_EQ(maps.boundaryArcs.size(), 8u);
  // After the 8 points come base, thickness, conductivity and porosity as set on the polygon, then
  // the top: -5 + 50 = 45.
  const auto dom = std::find(aqu.begin(), aqu.end(), "      dom 8 -5.0 50.0 3.0 0.2 45.0 1");
  ASSERT_NE(dom, aqu.end());
  // The aquifer's outer edge was moved in by a thousandth of the model size along the mean normal
  // while it was written, and is back in place afterwards.
  const double in = 0.001 * aemModelSize / 2.0;
  // aemModelSize holds its value from the write above, so this is worked out after script(). The
  // corner at 100 moves inwards by `in`, then the offset of 500 is taken off.
  const std::string corner = ouFormatReal(100.0 + in - 500.0, -1, 15, 0);
  EXPECT_TRUE(std::find(dom, aqu.end(), "        (" + corner + "," + corner + ")") != aqu.end());
  // Writing must not change the map: the nodes have to be exactly at the corners and the middle
  // again, not merely close.
  for (const fpointrec* p = aquifer->nodes.head; p; p = p->next)
    EXPECT_TRUE(p->x == 100.0 || p->x == 200.0 || p->x == 300.0);
  // An arc of the domain has 3 points, its two ends and the one in the middle of the side.
  EXPECT_TRUE(has(aqu, "      str 3 1 0 F 1"));
  EXPECT_EQ(aqu[aqu.size() - 2], "    end");
}

TEST_F(ModaemScript, TheReferencePointCarriesTheFlowInForceAndRechargePolygonsAreAreaSinks) {
  EAemGlobal& g = aemGetGlobal();
  g.useRefPointAndFlow = true;
  g.refX = 50.0;
  g.refY = 60.0;
  g.refHead = 12.5;
  g.flowMagnitude = 2.0;
  g.flowX = 1.5;
  g.flowY = -0.5;
  coveragerec* c = coverage({}, {"Recharge"});
  box(c, 0.0, 0.0, 100.0, 100.0, {{"Recharge", 0.001}});
  box(c, 200.0, 0.0, 300.0, 100.0, {{"Recharge", 5.0}, {"Volumetric recharge", 1}});
  // With an offset, the reference point and the corners would be written shifted and the fixed
  // coordinates below would not match.
  aemDebugMode = true;  // no offset
  Lines lines = script();
  // Magnitude 2 along the default azimuth gives (0, 2); flowX and flowY are set but not used until
  // flowAsComponents is 1.
  EXPECT_TRUE(has(lines, "    ref (50.0,60.0) 12.5 (0.0,2.0)"));
  const Lines sinks = block(lines, "  as0");
  ASSERT_EQ(sinks.size(), 20u);
  EXPECT_EQ(sinks[0], "  as0 2 0");
  EXPECT_EQ(sinks[1], "    str 8 -0.001 1");
  // Volumetric: over the area of the polygon as written, a little larger than 100 x 100.
  EXPECT_EQ(sinks[10].rfind("    str 8 -0.000499", 0), 0u) << sinks[10];
  EXPECT_EQ(sinks.back(), "  end");
  // The outer edge moved out while it was written and is back in place.
  EXPECT_NE(sinks[2], "      (0.0,0.0)");
  // The nodes of both boxes lie at multiples of 50, so any shift that was not undone leaves a
  // remainder.
  for (const fpointrec* p = c->nodes.head; p; p = p->next) EXPECT_EQ(std::fmod(p->x, 50.0), 0.0);
  g.flowAsComponents = 1;
  lines = script();
  EXPECT_TRUE(has(lines, "    ref (50.0,60.0) 12.5 (1.5,-0.5)"));
  // A global flag that would take the offset out of the scripts of later tests.
  aemDebugMode = false;
}

TEST_F(ModaemScript, LineSinksFollowTheirTypesAndShareOneStringIdSequence) {
  coveragerec* c = coverage({"Specified Flow", "Specified Head", "River", "Drain", "General Head", "Barrier"});
  arc(c, 0.0, 0.0, 10.0, 0.0, "drain", {{"Cond.", 2.0}, {"Node1 Elev.", 4.0}, {"Node2 Elev.", 2.0}});
  arc(c, 0.0, 10.0, 10.0, 10.0, "spec. flow", {{"Flow rate", 30.0}});
  arc(c, 0.0, 20.0, 10.0, 20.0, "river",
      {{"Cond.", 1.0}, {"Node1 Head", 9.0}, {"Node2 Head", 8.0}, {"Node1 Elev.", 7.0}, {"Node2 Elev.", 6.0}});
  farcrec* head = arc(c, 0.0, 30.0, 10.0, 30.0, "spec. head", {{"Node1 Head", 5.0}, {"Node2 Head", 5.0}});
  arc(c, 0.0, 40.0, 10.0, 40.0, "barrier");
  aemDebugMode = true;  // no offset
  const Lines lines = script();
  // The flow rate belongs to the whole arc and is spread over its length with the sign turned: 30
  // / 10 gives -3.0 at each point.
  EXPECT_EQ(block(lines, "  ls0"),
            (Lines{"  ls0 1", "    str 2 1", "      (0.0,10.0) -3.0 ", "      (10.0,10.0) -3.0 ", "  end"}));
  EXPECT_EQ(block(lines, "  ls1"),
            (Lines{"  ls1 1", "    str 2 2", "      (0.0,30.0) 5.0 0.0", "      (10.0,30.0) 5.0 0.0", "  end"}));
  // Rivers and drains share a section and are told apart by the number after the point count, 1
  // for a river and 2 for a drain. A drain has no heads of its own, so its elevations 4.0 and 2.0
  // take their place. The last number is the string id.
  EXPECT_EQ(block(lines, "  ls2"),
            (Lines{"  ls2 2", "    str 2 1 1.0 3", "      (0.0,20.0) 9.0 7.0", "      (10.0,20.0) 8.0 6.0",
                   "    str 2 2 2.0 4", "      (0.0,0.0) 4.0 0.0", "      (10.0,0.0) 2.0 0.0", "  end"}));
  // String ids run on through the sections in the order written: ls0 has 1, ls1 has 2, ls2 has 3
  // and 4, and the barrier gets 5.
  EXPECT_EQ(block(lines, "  hb0"),
            (Lines{"  hb0 1", "    str 2 5", "      (0.0,40.0) ", "      (10.0,40.0) ", "  end"}));
  EXPECT_EQ(maps.lineSinkArcs.at(2), head);
  // Five strings are written, but only 3 enter this map, keyed by string id.
  EXPECT_EQ(maps.lineSinkArcs.size(), 3u);
  aemDebugMode = false;
}

TEST_F(ModaemScript, ModelChecksStopTheWriteWithTheirMessages) {
  // Each case builds its own coverages and returns the message itself, since some messages hold
  // ids that are known only after the features are made.
  struct Case {
    const char* name;
    // Builds the model and gives the expected message, empty when the write succeeds.
    std::function<std::string(ModaemScript&)> build;
  };
  const std::string outside =
      " is outside of the boundary polygon. All boundary conditions must be inside the "
      "boundary polygon.";
  const Values aquifer = {{"Thickness", 100.0}, {"HK", 1.0}, {"Porosity", 0.3}};
  const Case cases[] = {
      {"two boundary polygons",
       [](ModaemScript& t) {
         coveragerec* b = t.coverage({"Specified Head"}, {}, true);
         box(b, 0.0, 0.0, 10.0, 10.0);
         box(b, 20.0, 0.0, 30.0, 10.0);
         return "The boundary coverage can only have 1 polygon. Check your boundary coverage to make sure that you "
                "have only 1 polygon.";
       }},
      {"an open arc without vertices in an aquifer coverage",
       [&](ModaemScript& t) {
         coveragerec* a = t.coverage({}, {"Aquifer properties"});
         box(a, 0.0, 0.0, 10.0, 10.0, aquifer);
         // Two nodes and no vertices make 2 points, one short of the 3 demanded. The arcs of the
         // box pass because of their middle points.
         arc(a, node(a, 2.0, 2.0), node(a, 8.0, 8.0), {});
         return "Modaem requires that all arcs used to make polygons must be made up of at least 3 points. Check to "
                "make sure all of your arcs are made up of at least 3 points.";
       }},
      {"a closed arc of two vertices in an aquifer coverage",
       [&](ModaemScript& t) {
         coveragerec* a = t.coverage({}, {"Aquifer properties"});
         box(a, 0.0, 0.0, 10.0, 10.0, aquifer);
         fpointrec* n = node(a, 2.0, 2.0);
         // A closed arc counts its node at both ends, so with two vertices it has 4 points and is
         // accepted.
         arc(a, n, n, {{4.0, 2.0}, {3.0, 4.0}});
         return "";
       }},
      {"a well outside the boundary",
       [&](ModaemScript& t) {
         box(t.coverage({"Specified Head"}, {}, true), 0.0, 0.0, 1000.0, 1000.0);
         const fpointrec* p = point(t.coverage({"Wells"}), 2000.0, 0.0, "well", {{"Flow rate", 1.0}, {"Radius", 0.1}});
         return "Point id=" + std::to_string(p->info->id) + outside;
       }},
      {"a well on the boundary's edge",
       [](ModaemScript& t) {
         box(t.coverage({"Specified Head"}, {}, true), 0.0, 0.0, 1000.0, 1000.0);
         // x = 1000 is exactly the side of the boundary, and a point on the edge counts as inside.
         point(t.coverage({"Wells"}), 1000.0, 500.0, "well", {{"Flow rate", 1.0}, {"Radius", 0.1}});
         return "";
       }},
      {"an arc reaching out of the boundary",
       [](ModaemScript& t) {
         box(t.coverage({"Specified Head"}, {}, true), 0.0, 0.0, 1000.0, 1000.0);
         // Only the end at x = 1500 is outside; one such point is enough to refuse the arc.
         const farcrec* a = arc(t.coverage({"Barrier"}), 500.0, 500.0, 1500.0, 500.0, "barrier");
         return "A point from Arc id=" + std::to_string(a->id) +
                " is outside of the boundary polygon. All boundary conditions must be inside the boundary polygon.";
       }},
      {"a river without conductance",
       [](ModaemScript& t) {
         // No "Cond." is given, so the conductance is zero, which a river may not have.
         const farcrec* a = arc(t.coverage({"River"}, {}, false, "rivers"), 0.0, 0.0, 5.0, 0.0, "river");
         return "Zero conductance on arc " + std::to_string(a->id) + " in coverage rivers not allowed.";
       }},
      {"a domain whose base lies above its neighbour's top",
       [](ModaemScript& t) {
         coveragerec* a = t.coverage({}, {"Aquifer properties"}, false, "zones");
         // The lower domain reaches from 0 to 10 and the higher one starts at 20, so the two do
         // not overlap in height.
         fpolyrec* low =
             box(a, 0.0, 0.0, 10.0, 10.0, {{"Elev.", 0.0}, {"Thickness", 10.0}, {"HK", 1.0}, {"Porosity", 0.3}});
         fpolyrec* high =
             box(a, 10.0, 0.0, 20.0, 10.0, {{"Elev.", 20.0}, {"Thickness", 10.0}, {"HK", 1.0}, {"Porosity", 0.3}});
         // The two boxes share the side between them.
         for (farcrec* x = a->arcs.head; x; x = x->next)
           if (x->side1.polygon == high && x->startNode->x == 10.0 && x->endNode->x == 10.0) x->side2.polygon = low;
         return "The base of polygon " + std::to_string(high->id) + " in coverage zones is above the top of polygon " +
                std::to_string(low->id) + ".";
       }},
  };
  for (const Case& c : cases) {
    // Coverages and their attributes from the case before have to go first, or a second boundary
    // or an old error would decide this case.
    CoverageBuilder::FreeCoverageList();
    fcDeleteAllCoverageAtts();
    // Evaluated before failure(), which writes the script from whatever coverages exist at that
    // moment and gives the message, or an empty string on success.
    const std::string expected = c.build(*this);
    EXPECT_EQ(failure(), expected) << c.name;
  }
}

TEST_F(ModaemScript, AFileThatCannotBeCreatedStopsTheWrite) {
  point(coverage({"Wells"}), 0.0, 0.0, "well", {{"Flow rate", 1.0}, {"Radius", 0.1}});
  for (const char* name : {"modaem.nam", "modaem.aem"}) {
    const std::string path = ouGetTempDirectory() + name;
    std::filesystem::remove_all(path);
    // A directory of the same name cannot be opened as a file for writing, whatever rights the
    // test runs with.
    std::filesystem::create_directory(path);
    EXPECT_EQ(failure(), "Could not open " + path + " for writing. Aborting.");
    // Removed again, as modaem.nam would otherwise still block the write when it is the turn of
    // modaem.aem.
    std::filesystem::remove_all(path);
  }
}

}  // namespace
