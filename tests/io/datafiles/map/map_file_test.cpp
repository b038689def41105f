// Map files: the writer's layout, a file read back to the same project, the geometry cards and their
// faults, the frame of the read and the drawing-object and grid-frame cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/progress/Progress.h"
#include "base/text/GuidText.h"
#include "data/tree/TreeLookups.h"
#include "edit/drawing/DrawingObjects.h"
#include "geom/grid/GridFrameItem.h"
#include "map/conmod/ConModFixture.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/conmod/CoverageGuidTranslation.h"
#include "map/features/CoverageList.h"
#include "io/datafiles/map/MapFileReader.h"
#include "io/datafiles/map/MapFileWriter.h"
#include "io/datafiles/map/MapCardTokens.h"
#include "io/datafiles/map/MapReadState.h"
#include "platform/RecordingUserInterface.h"
#include "platform/UserInterface.h"
#include "MapFileFixture.h"

namespace {

namespace fs = std::filesystem;

// Two coverages (the second hidden, with a free point, an arc with vertices, an arc group and a
// polygon with a hole in the universal polygon), each kind of drawing object and a grid frame.
const char* const kSite = R"(MAP
VERSION 5
BEGCOV
COVNAME "wells"
COVELEV 12.5
FCOVID 7
FCOVGUID 0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f9
POINT
XY 1 2 3
ID 40
END
ENDCOV
BEGCOV
ACTCOV
HIDDEN
COVNAME "river reach"
COVELEV 0
FCOVID 9
FCOVGUID 11111111-2222-4333-8444-555555555555
NODE
XY 0 0 0
ID 501
END
NODE
XY 10 0 0
ID 502
END
NODE
XY 10 10 0
ID 503
END
ARC
ID 1
NODES      501      502
END
ARC
ID 2
NODES      502      503
ARCVERTICES 2
10 4 1
10 6 1
END
ARC
ID 3
NODES      503      501
END
ARCGROUP
ARCS 2
2
1
ID 4
END
POLYGON
ARCS 0
HARCS 3
3
2
1
ID 0
END
POLYGON
ARCS 3
1
2
3
ID 1
END
ENDCOV
RECT
C1  0 5 0
C2  0 0 0
C3  5 0 0
C4  5 5 0
THICK  2
STYLE  1
LINECOL  255 0 0
FILLCOL  0 255 0
FILLPAT  3
THETA 10
ALPHA 80
END
OVAL
END
LINE
PT  1 1 0
PT  2 2 0
PT  3 3 0
THICK  3
VERTS  3
ARRHED  1
HEDWID  5
HEDLEN  9
END
TEXT
STRING  "north well"
LOCAL  4 5 6
PCFONT -13 0 0 0 700 1 0 0 0 3 2 1 34 "Arial"
COLOR  1 2 3
FILL  300 0 0
END
GRIDFRAME 1 2 3 100 50 20 30
)";

// A coverage's node list also holds the vertices of its arcs. They carry no info record and are
// skipped, so only real points and nodes appear, as in "n1(0,0,0)n2(1,0,0)" for two nodes and an
// arc with a vertex between them.
std::string points(const fpointlist& list) {
  std::ostringstream out;
  for (const fpointrec* p = list.head; p; p = p->next)
    if (p->info) out << p->type << p->info->id << '(' << p->x << ',' << p->y << ',' << p->z << ')';
  return out.str();
}

std::string text(const Point3d& p) {
  std::ostringstream out;
  out << p.x << ',' << p.y << ',' << p.z;
  return out.str();
}

// Gives the arc ids in list order, each followed by a blank, and an empty string for a null list.
// The direction in which a side runs along its arc is not part of the text.
std::string loop(const farcsiderec* sides) {
  std::ostringstream out;
  for (const farcsiderec* side = sides; side; side = side->next) out << side->arc->id << ' ';
  return out.str();
}

// Everything a map file carries, as text, so that two projects compare in one assertion.
std::string describe() {
  // Numbers go through a default stream, which keeps six significant digits, so smaller
  // differences between two projects do not show in a comparison.
  std::ostringstream out;
  for (const coveragerec* c = feCoverageList.head; c; c = c->next) {
    out << "coverage " << c->name << " #" << c->number << ' ' << utGuidToText(c->guid) << " visible "
        << int(c->visible) << " elev " << c->defaultElevation << (c == feGetActiveCoverage() ? " active" : "") << '\n'
        << " points " << points(c->points) << "\n nodes " << points(c->nodes) << '\n';
    // Both end nodes must have an info record here, as their ids are read without a check. The
    // vertices follow in the order of the arc, so an arc read back the wrong way round changes the
    // text.
    for (const farcrec* a = c->arcs.head; a; a = a->next) {
      out << " arc " << a->id << ' ' << a->startNode->info->id << '-' << a->endNode->info->id;
      for (const fvertexlink* v = a->vertices; v; v = v->next) out << " (" << v->vertex->x << ',' << v->vertex->y << ',' << v->vertex->z << ')';
      out << '\n';
    }
    for (const farcgrouprec* g = c->arcGroups.head; g; g = g->next) {
      out << " group " << g->id << ':';
      for (const farcgrouplink* l = g->arcLinks; l; l = l->next) out << ' ' << l->arc->id;
      out << '\n';
    }
    // The outer loop and each hole are listed side by side with the polygon, so a hole that moved
    // to another polygon or changed its arc order is seen.
    for (const fpolyrec* p = c->polygons.head; p; p = p->next) {
      out << " polygon " << p->id << " outside " << loop(p->outside);
      for (const finsidelooprec* h = p->insideLoops; h; h = h->next) out << "hole " << loop(h->sides);
      out << '\n';
    }
  }
  // The drawing objects must come after all coverages, and shapes first:
  // WrittenFileReadsBackToTheSameProject cuts the text at the first "shape" to compare the
  // coverages alone.
  for (const auto& s : mwDrawingList(DrawingListKind::Shapes)) {
    const drColor line = s->line.GetColor();
    out << "shape " << s->kind << " corners";
    for (const Point3d& p : s->corners) out << ' ' << p.x << ',' << p.y << ',' << p.z;
    out << " line " << s->line.width << '/' << s->line.style << '/' << int(line.red) << ' ' << int(line.green) << ' '
        << int(line.blue) << " fill " << s->fillPattern << ' ' << int(s->fillColor.green) << " angles " << s->theta << ' '
        << s->alpha << '\n';
  }
  for (const auto& l : mwDrawingList(DrawingListKind::Lines)) {
    out << "line";
    for (const DrawingVertex& v : l->vertices) out << ' ' << v.at.x << ',' << v.at.y;
    out << " width " << l->line.width << " arrow " << l->arrowType << ' ' << l->arrowWidth << ' ' << l->arrowLength << '\n';
  }
  for (const auto& t : mwDrawingList(DrawingListKind::Texts)) {
    const drFont* font = drGetFont(t->font);
    // When the font index leads to no font, the bare index is written in place of the face name
    // and weight, so the text still tells two objects apart.
    out << "text " << t->text << " at " << t->anchor.x << ',' << t->anchor.y << ',' << t->anchor.z << " colour "
        << int(t->line.GetColor().blue) << " fill " << t->fillStyle << ' ' << int(t->textFillColor.red) << " font "
        << (font ? font->faceName + " " + std::to_string(font->weight) : std::to_string(t->font)) << '\n';
  }
  // The cast gives null both when there is no frame item and when the item is of another type; no
  // frame line is written then.
  if (const auto* item = dynamic_cast<const ETreeItemGridFrame*>(ptGetGridFrameItem())) {
    const gridframerec& f = *item->Frame();
    out << "frame " << f.origin.x << ',' << f.origin.y << ',' << f.origin.z << ' ' << f.dimensions.x << ','
        << f.dimensions.y << ',' << f.dimensions.z << ' ' << f.angle << '\n';
  }
  return out.str();
}


// A name with the .map extension and one without lead to the same attribute file name: the
// extension is replaced in the first case and added in the second. The attribute file is written
// even for an empty project, and the .partial file must be gone once the write has succeeded.
TEST_F(MapFileTest, EmptyProjectWritesTheHeaderAndTheAttributeFileName) {
  for (const auto& [name, attributes] : {std::pair{"site.map", "site.mapatt"}, std::pair{"site", "site.mapatt"}}) {
    ASSERT_TRUE(feWriteMapFile(Path(name)));
    EXPECT_EQ(Text(name), std::string("MAP\nVERSION 5.0\nMAPATTFILE \"") + attributes + "\"\n") << name;
    EXPECT_TRUE(fs::exists(folder / attributes)) << name;
    EXPECT_FALSE(fs::exists(Path(std::string(name) + ".partial")));
  }
}

TEST_F(MapFileTest, WriterPadsNodeIdsAndSkipsEmptyParts) {
  ASSERT_TRUE(ReadText(kSite));
  ASSERT_TRUE(feWriteMapFile(Path("out.map")));
  const std::string text = Text("out.map");
  // Each node id takes nine columns, a blank and eight for the right-aligned number, so 501 stands
  // behind six blanks.
  EXPECT_NE(text.find("\nNODES      501      502\n"), std::string::npos);
  EXPECT_NE(text.find("\nARRHED  2\n"), std::string::npos);  // read as 1, written for the turned-round points
  // The arc without vertices has no ARCVERTICES card; the first coverage, with only a point, no POLYGON.
  EXPECT_EQ(text.find("ID 1\nNODES      501      502\nARCVERTICES"), std::string::npos);
  // The text up to the first ENDCOV is the block of the first coverage, "wells".
  EXPECT_EQ(text.substr(0, text.find("ENDCOV")).find("POLYGON"), std::string::npos);
}

TEST_F(MapFileTest, WrittenFileReadsBackToTheSameProject) {
  ASSERT_TRUE(ReadText(kSite));
  EXPECT_TRUE(ui.messages.empty());
  // The text is taken before the first write, so it describes what the reader made of the original
  // cards and serves as the reference for both round trips.
  const std::string read = describe();
  ASSERT_TRUE(feWriteMapFile(Path("a.map")));
  ResetProject();
  ASSERT_TRUE(Read("a.map"));
  // Each read puts an object at the head of its list, so one round trip turns the lists round and a
  // line's points with them; its arrow stays at the same end. Two round trips give the project back.
  const std::string once = describe();
  // Coverages, nodes, arcs, groups and polygons keep their order in a single round trip; only the
  // drawing objects need the second one.
  EXPECT_EQ(once.substr(0, once.find("shape")), read.substr(0, read.find("shape")));
  EXPECT_NE(once.find("line 1,1 2,2 3,3 width 3 arrow 2 5 9"), std::string::npos) << once;
  ASSERT_TRUE(feWriteMapFile(Path("b.map")));
  ResetProject();
  ASSERT_TRUE(Read("b.map"));
  EXPECT_EQ(describe(), read);
  // The streamed part is evaluated only when the check fails, so front() is called only when there
  // is a message.
  EXPECT_TRUE(ui.messages.empty()) << Messages().front();
}

TEST_F(MapFileTest, FileReadTwiceGetsNewGuidsWithItsAttributes) {
  ASSERT_TRUE(ReadText(kSite));
  fcGetCoverageAtts(feCoverageList.head)->SetBcTypes({"Specified Head"});
  ASSERT_TRUE(feWriteMapFile(Path("a.map")));
  // The project is not reset before this read, so the file's coverages are added behind those it
  // was written from and find their ids and guids taken.
  ASSERT_TRUE(Read("a.map"));
  std::vector<coveragerec*> coverages;
  for (coveragerec* c = feCoverageList.head; c; c = c->next) coverages.push_back(c);
  ASSERT_EQ(coverages.size(), 4u);
  for (int i = 0; i < 2; ++i) {
    // Entries 0 and 1 come from the first read, 2 and 3 from the second. Entry 2 + i is the copy
    // of entry i, and the attributes must carry the new guid of the copy, not the one in the file.
    EXPECT_NE(coverages[2 + i]->guid, coverages[i]->guid);
    EXPECT_NE(coverages[2 + i]->number, coverages[i]->number);
    const ECovAtts* atts = fcGetCoverageAtts(coverages[2 + i]);
    ASSERT_NE(atts, nullptr);
    EXPECT_EQ(atts->GetCoverageGuid(), utGuidToText(coverages[2 + i]->guid));
  }
  // The types were set on the first coverage before the write, so finding them here shows that the
  // attribute file was matched to the copy although its guid had changed.
  EXPECT_EQ(fcGetCoverageAtts(coverages[2])->GetBcTypes(), std::set<std::string>{"Specified Head"});
}

// An attribute file that cannot be found does not fail the read: ReadText still returns true, and
// the user gets one message with the file's name.
TEST_F(MapFileTest, MissingAttributeFileIsNamedInAWarning) {
  ASSERT_TRUE(ReadText("MAP\nVERSION 5\nBEGCOV\nENDCOV\nMAPATTFILE \"gone.mapatt\"\n"));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("gone.mapatt"), std::string::npos);
}

TEST_F(MapFileTest, ArcNamingAMissingNodeIsDroppedAlone) {
  // Only arc 1 is reported, since it names node 99. Arc 3 starts and ends at node 2 without a
  // vertex, and arc 4 has a single node number; both go without a message. The vertex of arc 2
  // gives no z.
  ASSERT_TRUE(ReadText(
      "MAP\nVERSION 5\nBEGCOV\nNODE\nXY 0 0 0\nID 1\nEND\nNODE\nXY 1 0 0\nID 2\nEND\n"
      "ARC\nID 1\nNODES 1 99\nARCVERTICES 1\n5 5\nEND\nARC\nID 2\nNODES 1 2\nARCVERTICES 1\n5 5\nEND\n"
      "ARC\nID 3\nNODES 2 2\nEND\nARC\nID 4\nNODES 7\nEND\nENDCOV\n"));
  EXPECT_EQ(Messages(), std::vector<std::string>{"Error finding point 99 while creating arc."});
  const coveragerec* c = feCoverageList.head;
  ASSERT_EQ(c->arcs.count, 1);  // the closed arc without vertices and the arc without nodes are gone
  EXPECT_EQ(c->arcs.head->id, 2);
  EXPECT_EQ(c->arcs.head->vertices->vertex->z, 0.0);  // the coverage's default elevation
  EXPECT_EQ(points(c->nodes), "n1(0,0,0)n2(1,0,0)");  // in the file's order
}

// Two nodes share id 5. The node list is searched from its newest node and stops once both ends have
// a match; an end takes the last match met up to there, and only a version-5 read reports a repeat.
TEST_F(MapFileTest, NodesWithOneIdTieTheArcAsTheSearchMeetsThem) {
  const std::string five1 = "NODE\nXY 1 0 0\nID 5\nEND\n", five2 = "NODE\nXY 2 0 0\nID 5\nEND\n";
  const std::string six = "NODE\nXY 0 9 0\nID 6\nEND\n";
  struct Case {
    const char* name;
    std::string version, nodes, nodesCard;
    double fiveX;  // of the node with id 5 that the arc ends at
    std::vector<std::string> messages;
  };
  const std::string multiple = "Multiple points with id 5 found while creating arc.";
  // In the first case the nodes are met as 6, then 5 at x = 2, and the search ends with both
  // matched. In the second they are met as 5 at x = 2, then 5 at x = 1, which replaces it and is
  // reported, then 6. In the third, 5 at x = 2 and 6 come before the older 5 is reached.
  const Case cases[] = {
      {"other end newest: the search stops at the newer 5", "VERSION 5\n", five1 + five2 + six, "5 6", 2, {}},
      {"other end oldest: both 5s are met", "VERSION 5\n", six + five1 + five2, "5 6", 1, {multiple}},
      {"other end between them", "VERSION 5\n", five1 + six + five2, "6 5", 2, {}},
      {"older file: no report", "", six + five1 + five2, "5 6", 1, {}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(ReadText("MAP\n" + c.version + "BEGCOV\n" + c.nodes + "ARC\nID 1\nNODES " + c.nodesCard +
                         "\nARCVERTICES 1\n4 4 0\nEND\nENDCOV\n"))
        << c.name;
    EXPECT_EQ(Messages(), c.messages) << c.name;
    const farcrec* arc = feCoverageList.head->arcs.head;
    ASSERT_NE(arc, nullptr) << c.name;
    // The third case names the nodes as "6 5", so the shared id can be at either end of the arc.
    const fpointrec* five = arc->startNode->info->id == 5 ? arc->startNode : arc->endNode;
    EXPECT_EQ(five->x, c.fiveX) << c.name;
    ResetProject();
    // Each case compares the whole message list, so the report of one case must not be left for
    // the next.
    ui.messages.clear();
  }
}

// An older file's arc on one node without vertices goes at ENDCOV (its node kept) or, in a block
// that ends without ENDCOV, at the end of the read together with the node it leaves alone.
TEST_F(MapFileTest, OlderFilesDropClosedArcsOfEveryCoverage) {
  const std::string loop = "NODE\nXY 0 0 0\nID 5\nEND\nARC\nID 1\nNODES 5 5\nEND\n";
  const std::string bent = "NODE\nXY 0 0 0\nID 6\nEND\nARC\nID 2\nNODES 6 6\nARCVERTICES 2\n1 0\n1 1\nEND\n";
  struct Case {
    const char* name;
    std::string text;
    int arcs, nodes;  // of the first coverage; its node list holds the vertices too
  };
  // With ENDCOV the closed arc goes but node 5 stays, so one node is counted; without it both
  // counts are zero. The bent arc is kept whole, and its node 6 and two vertices make three.
  const Case cases[] = {
      {"block ended by a later BEGCOV", "MAP\nBEGCOV\n" + loop + "BEGCOV\nENDCOV\n", 0, 0},
      {"last block without ENDCOV", "MAP\nBEGCOV\n" + loop, 0, 0},
      {"block with ENDCOV", "MAP\nBEGCOV\n" + loop + "ENDCOV\nBEGCOV\nENDCOV\n", 0, 1},
      {"closed arc with vertices", "MAP\nBEGCOV\n" + bent + "BEGCOV\nENDCOV\n", 1, 3},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(ReadText(c.text)) << c.name;
    const coveragerec* first = feCoverageList.head;
    ASSERT_NE(first, nullptr) << c.name;
    EXPECT_EQ(first->arcs.count, c.arcs) << c.name;
    EXPECT_EQ(first->nodes.count, c.nodes) << c.name;
    ResetProject();
  }
}
TEST_F(MapFileTest, ArcGroupOrderFollowsTheGeneration) {
  // A file without a VERSION card and one of version 4.9 are read alike and give 213; from version
  // 5 on the order is 312. The generation decides, not whether the card is there.
  for (const auto& [version, order] : {std::pair{"", "213"}, std::pair{"VERSION 4.9\n", "213"}, std::pair{"VERSION 5\n", "312"}}) {
    ASSERT_TRUE(ReadText(GroupFile(version)));
    EXPECT_EQ(GroupOrder(), order) << version;
    ResetProject();
  }
}

// Arc groups made one after the other may share an arc; a saved project keeps both whole.
TEST_F(MapFileTest, GroupsSharingAnArcReadBackWhole) {
  std::string text = GroupFile("VERSION 5\n");
  // The last ENDCOV is searched so that the new group lands inside the coverage block, behind the
  // group already there. Arcs 1 and 3 are then members of both groups.
  text.insert(text.rfind("ENDCOV"), "ARCGROUP\nARCS 2\n1\n3\nID 2\nEND\n");
  ASSERT_TRUE(ReadText(text));
  // The first pass looks at the project as read from the text, the second at the project after
  // RoundTrip. Both must show the same groups with their arcs in the same order.
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<std::string> groups;
    for (const farcgrouprec* g = feCoverageList.head->arcGroups.head; g; g = g->next) {
      std::string arcs;
      for (const farcgrouplink* l = g->arcLinks; l; l = l->next) arcs += std::to_string(l->arc->id);
      groups.push_back(std::to_string(g->id) + ":" + arcs);
    }
    EXPECT_EQ(groups, (std::vector<std::string>{"1:312", "2:13"})) << pass;
    ASSERT_TRUE(RoundTrip());
  }
}

TEST_F(MapFileTest, PolygonCardsThatNameMissingArcs) {
  // The second coverage has arcs 1 and 2, which close a loop between its two nodes. The universal
  // polygon first names a hole with the missing arc 8, then a good hole of arcs 1 and 2. Polygon 5
  // names the missing arc 9 in its outer loop.
  ASSERT_TRUE(ReadText(GroupFile("VERSION 5\n") +
                       "BEGCOV\nNODE\nID 1\nEND\nNODE\nXY 1 0 0\nID 2\nEND\nARC\nID 1\nNODES 1 2\nEND\nARC\nID 2\nNODES 2 1\n"
                       "ARCVERTICES 1\n1 1 0\nEND\nPOLYGON\nARCS 0\nHARCS 1\n8\nHARCS 2\n1\n2\nID 0\nEND\n"
                       "POLYGON\nARCS 2\n1\n9\nHARCS 1\n1\nID 5\nEND\nENDCOV\n"));
  // Each missing arc gives one message. A bad hole costs only that hole, but a bad outer loop
  // costs the whole polygon, so polygon 5 and its own HARCS entry leave nothing behind.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Error finding arc 8 while creating polygon.",
                                                  "Error finding arc 9 while creating polygon."}));
  const coveragerec* c = feCoverageList.head->next;
  ASSERT_EQ(c->polygons.count, 1);  // the universal polygon keeps its one good hole
  ASSERT_NE(c->polygons.head->insideLoops, nullptr);
  EXPECT_EQ(c->polygons.head->insideLoops->next, nullptr);
}

TEST_F(MapFileTest, CoverageIdsAndGuidsThatAreTakenGiveWay) {
  const std::string block = "BEGCOV\nFCOVID 3\nFCOVGUID 11111111-2222-4333-8444-555555555555\nENDCOV\n";
  // The same block is read twice, so the second coverage asks for an id and a guid that the first
  // already has. The third card holds no valid guid at all.
  ASSERT_TRUE(ReadText("MAP\n" + block + block + "BEGCOV\nFCOVGUID not-a-guid\nENDCOV\n"));
  const coveragerec* first = feCoverageList.head;
  const coveragerec* second = first->next;
  EXPECT_EQ(first->number, 3);
  EXPECT_NE(second->number, 3);
  EXPECT_EQ(utGuidToText(first->guid), "11111111-2222-4333-8444-555555555555");
  EXPECT_NE(second->guid, first->guid);
  // An unreadable guid card must not leave the coverage with the empty guid, because attributes
  // are tied to their coverage by guid.
  EXPECT_NE(second->next->guid, Guid{});
  // The second coverage must still lead to its attributes after it was given another guid than the
  // one on its card.
  EXPECT_NE(fcGetCoverageAtts(second), nullptr);
}

TEST_F(MapFileTest, OlderFilesGiveEachCoverageAModelAndMergeEqualOnes) {
  // Coverages a, b and c end up with equal models and share one, although only a has a TRUELAYER
  // card. Coverage d has another flow package and keeps a model of its own, so four coverages give
  // two models.
  ASSERT_TRUE(ReadText("MAP\nBEGCOV\nCOVNAME a\nTRUELAYER 0\nFLOWPACKAGE 2\nENDCOV\nBEGCOV\nCOVNAME b\nFLOWPACKAGE 2\n"
                       "ENDCOV\nBEGCOV\nCOVNAME c\nFLOWPACKAGE 2\nENDCOV\nBEGCOV\nCOVNAME d\nFLOWPACKAGE 7\nENDCOV\n"));
  std::vector<ETreeItem*> models;
  ptFindItemsOfKind(ptGetMapRoot(), TI_CONMOD, models);
  ASSERT_EQ(models.size(), 2u);
  const EConModKVX* first = static_cast<ETreeItemConMod*>(models[0])->GetModel();
  EXPECT_EQ(first->GetFlowPackage(), "HUF");
  // FLOWPACKAGE 2 gives HUF, while the number 7 of coverage d gives LPF.
  EXPECT_EQ(static_cast<ETreeItemConMod*>(models[1])->GetModel()->GetFlowPackage(), "LPF");
  std::vector<ETreeItem*> coverages;
  ptFindItemsOfKind(models[0], TI_COVER, coverages);
  EXPECT_EQ(coverages.size(), 3u);
  ResetProject();
  // In a version 5 file the FLOWPACKAGE card makes no conceptual model.
  ASSERT_TRUE(ReadText("MAP\nVERSION 5\nBEGCOV\nFLOWPACKAGE 2\nENDCOV\n"));
  // The vector still holds pointers into the project that was just reset; they must not be counted
  // with the items of the new one.
  models.clear();
  ptFindItemsOfKind(ptGetMapRoot(), TI_CONMOD, models);
  EXPECT_TRUE(models.empty());
}

TEST_F(MapFileTest, DrawingObjectDefaultsAndCards) {
  // RECT has no cards of its own and so shows the defaults. THICK and FILLCOL follow its END, and
  // TEXT has no END before the first GRIDFRAME card.
  ASSERT_TRUE(ReadText(
      "MAP\nRECT\nEND\nTHICK 7\nFILLCOL 1 2 3\nLINE\nPT 1 1 0\nPT 2 2 0\nPT 3 3 0\nEND\n"
      "TEXT\nSTRING \"a b\"\nPCFONT 2\nFILL 300 0 0\nGRIDFRAME 1 1 1 2 2 2 0\nGRIDFRAME 5 6 7 8 9 10 45\n"));
  const DrawingObject& rect = *mwDrawingList(DrawingListKind::Shapes).front();
  EXPECT_EQ(text(rect.corners[0]), "0,5,0");
  EXPECT_EQ(text(rect.corners[2]), "5,0,0");
  EXPECT_EQ(rect.fillPattern, 999);
  EXPECT_EQ(rect.theta, 0.0);
  EXPECT_EQ(rect.alpha, 90.0);
  EXPECT_EQ(rect.line.width, 1);        // THICK after END changes nothing
  EXPECT_EQ(rect.fillColor.blue, 3);    // FILLCOL still reaches the last rectangle
  const DrawingObject& line = *mwDrawingList(DrawingListKind::Lines).front();
  ASSERT_EQ(line.vertices.size(), 3u);
  // Each PT card puts its point at the front of the line, so the last card, 3 3 0, is the first
  // vertex.
  EXPECT_EQ(text(line.vertices.front().at), "3,3,0");
  const DrawingObject& label = *mwDrawingList(DrawingListKind::Texts).front();
  EXPECT_EQ(label.text, "a b");
  EXPECT_EQ(label.font, 1);
  // A colour channel holds eight bits, so 300 is kept as 300 - 256 = 44.
  EXPECT_EQ(label.textFillColor.red, 44);
  EXPECT_EQ(label.fillStyle, 3);
  // There is one grid frame in a project, so the second GRIDFRAME card replaces the values of the
  // first.
  EXPECT_NE(describe().find("frame 5,6,7 8,9,10 45"), std::string::npos);
}

TEST_F(MapFileTest, DrawingCoordinatesGivenInPartKeepTheRestOfTheirFields) {
  ASSERT_TRUE(ReadText("MAP\nRECT\nC1 7\nC3 8 9\nEND\nLINE\nPT 1 2\nEND\nTEXT\nLOCAL 4\nEND\n"));
  const DrawingObject& rect = *mwDrawingList(DrawingListKind::Shapes).front();
  // C1 gives only x, so y and z stay as in the default corner 0,5,0. In the same way C3 8 9 keeps
  // the default z of its corner.
  EXPECT_EQ(text(rect.corners[0]), "7,5,0");
  EXPECT_EQ(text(rect.corners[2]), "8,9,0");
  EXPECT_EQ(text(mwDrawingList(DrawingListKind::Lines).front()->vertices.front().at), "1,2,0");
  EXPECT_EQ(text(mwDrawingList(DrawingListKind::Texts).front()->anchor), "4,0,0");
}

// A progress control that shows nothing. The test needs some control to be installed but judges by
// the status texts that reach the recording user interface.
class SilentProgress : public ProgressControl {
 public:
  void setRange(int, int) override {}
  void setPosition(int) override {}
  bool setVisible(bool) override { return false; }
};

TEST_F(MapFileTest, ProgressShowsOnlyForFilesAboveThirtyThousandBytes) {
  SilentProgress control;
  utSetProgressWindow(&control);
  // The limit is tested from both sides: 30000 bytes show no progress, one byte more does.
  for (const auto& [size, shown] : {std::pair{30000, false}, std::pair{30001, true}}) {
    ui.statusTexts.clear();
    std::string text = "MAP\n";
    // The header takes four bytes and the closing newline one, so 30000 bytes need 29995 filler
    // characters. The filler is one long line that is no card, and the read must still succeed.
    text += std::string(static_cast<std::size_t>(size) - text.size() - 1, 'x') + "\n";
    ASSERT_EQ(text.size(), static_cast<std::size_t>(size));
    ASSERT_TRUE(ReadText(text));
    bool progress = false;
    for (const auto& status : ui.statusTexts) progress = progress || status.text.find("Reading map file") != std::string::npos;
    EXPECT_EQ(progress, shown) << size;
  }
  // The control is a local object, so the progress state is reset and the pointer taken back
  // before it goes out of scope.
  utResetProgress();
  utSetProgressWindow(nullptr);
}

// Inputs the fuzz target found: an arc named by two groups outlived its deletion in one of them.
TEST_F(MapFileTest, InputsThatOnceBrokeTheReaderReadWithoutHarm) {
  for (const char* name : {"map-1.bin"}) {
    std::ifstream in(std::string(ZELT_TEST_DATA) + "/bad-inputs/" + name, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    // A file that cannot be opened gives an empty text, which would read without harm and prove
    // nothing; the check turns that into a failure.
    ASSERT_FALSE(all.str().empty()) << name;
    ReadText(all.str());
    // The reset is part of the test, since a group that still names a deleted arc can also do harm
    // when the features are dropped.
    ResetProject();
  }
}

// The project is not reset between the reads, so coverages pile up and later reads also meet ids
// and guids that are already taken. The results of ReadText do not matter here.
TEST_F(MapFileTest, CutAndDamagedFilesNeverBreakTheReader) {
  const std::string site = kSite;
  for (std::size_t cut = 0; cut < site.size(); cut += 7) {
    ReadText(site.substr(0, cut));
    std::string damaged = site;
    // The changed character is always a different one: a newline becomes a blank and joins two
    // lines, all others become a newline and break their line.
    damaged[cut] = damaged[cut] == '\n' ? ' ' : '\n';
    ReadText(damaged);
  }
}

}  // namespace

// The attribute file of a map names only the features it was written with: the read ends with a row
// for every feature.
TEST_F(MapFileTest, AttributeTablesHoldARowForEveryFeatureRead) {
  // The file names no attribute file at all, so the row for point 4 can come only from the read
  // itself.
  ASSERT_TRUE(ReadText("MAP\nVERSION 5\nBEGCOV\nPOINT\nXY 1 2 0\nID 4\nEND\nENDCOV\n"));
  const ECovAtts* atts = fcGetCoverageAtts(feCoverageList.head);
  ASSERT_NE(atts, nullptr);
  // FindRow gives a row index, and 0 is a valid row, so the check is for zero or more.
  EXPECT_GE(atts->FindRow(0, 4), 0);
}

namespace {

// A set is walked in sorted order, so an expected list must be sorted too. Capitals come before
// small letters, which puts "MODAEM head" before "Mass Loading". Each name ends with a semicolon,
// also the last.
std::string Joined(const std::set<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += name + ";";
  return out;
}

}  // namespace

// An older file's coverage block with the transport cards before it and the COVATTS card given.
TEST_F(MapFileTest, CoverageTypeSetsTheModelTheListsAndTheTransport) {
  const std::string pqr = "tranmod 0\nmt3dspecies 3 1\nspc P 1 0\nspc Q 2 0\nspc R 3 1\n";
  const std::string modflowBcs =
      "Barrier;Drain;General Head;Lake;Layer range;MODAEM head;Mass Loading;Refine points;River;Seepage Face;"
      "Specified Conc.;Specified Flow;Specified Head;Stream;Wells;";
  struct Case {
    std::string before, type, model, bcs, species;
    bool transport, boundary;
    // The defaults stand for the cases that end after the boundary flag: tranmod 0 gives MT3DMS,
    // and the cases with tranmod 1 name RT3D themselves. With RT3D the species marked 1 comes
    // first, so P Q R becomes R P Q.
    std::string transportModel = "MT3DMS", reaction = "No reaction (tracer transport)";
  } cases[] = {
      {pqr, "mflocal", "MODFLOW", modflowBcs, "P Q R ", true, true},
      {pqr, "3", "MODFLOW", modflowBcs, "P Q R ", true, true},
      {"tranmod 1\nmt3dspecies 3 1\nspc P 1 0\nspc Q 2 0\nspc R 3 1\n", "MFLOCAL", "MODFLOW", modflowBcs, "R P Q ",
       true, true, "RT3D"},
      {"tranmod 1\nreacttype 6\n", "mflocal", "MODFLOW", modflowBcs, "PCE TCE DCE VC ", true, true, "RT3D",
       "Sequential Decay Reactions"},  // the reaction's own species
      {"tranmod 1\nreacttype 40\n", "mflocal", "MODFLOW", modflowBcs, "", true, true, "RT3D"},  // no such reaction
      {pqr, "seep2d", "SEEP2D", "Exit Face;Flow Rate;Head;Refinement;", "", false, false},
      {pqr, "2dmesh", "SEEP2D", "Exit Face;Flow Rate;Head;Refinement;", "", false, false},
      {pqr, "FEMWATER", "FEMWATER", "Flow BC;Refinement;Transport BC;Wells;", "", true, false},
      {pqr, "4", "FEMWATER", "Flow BC;Refinement;Transport BC;Wells;", "", true, false},
      {pqr, "MFLAYER", "MODFLOW", "", "P Q R ", true, false},  // the BCS list stays as it was
      {pqr, "mfareal", "MODFLOW", "", "P Q R ", true, false},
      {pqr, "observe", "MODFLOW", "", "", false, false},  // a new model's simulator stays
      {pqr, "GENERAL", "NONE", "", "", false, false},
      {pqr, "2DGRID", "NONE", "", "", false, false},
      {pqr, "unknown", "NONE", "", "", false, false},
      {pqr, "", "NONE", "", "", false, false},
  };
  for (const Case& c : cases) {
    ResetProject();
    // No ENDCOV: it would put the names the block's cards named in place of the lists.
    ASSERT_TRUE(ReadText("MAP\n" + c.before + "BEGCOV\nCOVATTS " + c.type + "\n")) << c.type;
    ECovAtts* atts = fcGetCoverageAtts(feCoverageList.head);
    ASSERT_NE(atts, nullptr);
    const EConModKVX* model = atts->GetConMod();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetModel(), c.model) << c.type;
    EXPECT_EQ(Joined(atts->GetBcTypes()), c.bcs) << c.type;
    EXPECT_EQ(model->m_transport3d != 0, c.transport) << c.type;
    EXPECT_EQ(atts->m_defineBoundary, c.boundary) << c.type;
    std::string species;
    for (const mtspeciesrec& s : model->GetSpecies()) species += s.name + " ";
    EXPECT_EQ(species, c.species) << c.type;
    EXPECT_EQ(model->GetTransportModel(), c.transportModel) << c.type;
    EXPECT_EQ(model->GetReaction(), c.reaction) << c.type;
    // The AREAL list is the model's whole list after the model's switches are set, or empty.
    std::set<std::string> areal;
    // For the model NONE and for the type "observe" the expected list stays empty. For all others
    // it is asked from the attributes after the read, when the model's switches have their final
    // values.
    if (c.model != "NONE" && c.type != "observe") atts->GetAllArealNames(areal);
    EXPECT_EQ(atts->GetArealTypes(), areal) << c.type;
    // The polygon column belongs to the boundary conditions, so MFLAYER and mfareal do not have it
    // although their model is MODFLOW.
    EXPECT_EQ(atts->HasColumn(FK_POLYGON, "Head-Stage"), c.model == "MODFLOW" && !c.bcs.empty()) << c.type;
  }
  ResetProject();
  // FCOVGUID comes after COVATTS here, so the coverage's guid changes when its lists are already
  // set, and the lists must survive that.
  ASSERT_TRUE(ReadText("MAP\nBEGCOV\nCOVATTS seep2d\nFCOVGUID 11111111-2222-4333-8444-555555555555\n"));
  EXPECT_EQ(Joined(fcGetCoverageAtts(feCoverageList.head)->GetBcTypes()), "Exit Face;Flow Rate;Head;Refinement;");
  ResetProject();
  // Without a COVATTS card, TRUELAYER alone decides: 0 gives an areal list with Transmissivity, 1
  // leaves it empty. The second BEGCOV ends the first block, so neither coverage passes an ENDCOV.
  ASSERT_TRUE(ReadText("MAP\nBEGCOV\nTRUELAYER 0\nBEGCOV\nTRUELAYER 1\n"));
  EXPECT_TRUE(fcGetCoverageAtts(feCoverageList.head)->GetArealTypes().contains("Transmissivity"));
  EXPECT_TRUE(fcGetCoverageAtts(feCoverageList.head->next)->GetArealTypes().empty());
  ResetProject();
  // In a version 5 file the COVATTS card sets no boundary-condition list.
  ASSERT_TRUE(ReadText("MAP\nVERSION 5\nBEGCOV\nCOVATTS seep2d\nENDCOV\n"));
  EXPECT_TRUE(fcGetCoverageAtts(feCoverageList.head)->GetBcTypes().empty());
}

TEST_F(MapFileTest, CoverageTypeLaysOutTheNodeTableOfTheBlock) {
  // The cards go straight to the feature-card reader, without a file, because the node table is
  // part of the read state and can be looked at only while a block is open.
  MapReadState state;
  for (std::string line : {"BEGCOV", "COVATTS mflocal"})
    ASSERT_TRUE(feiReadFeatureCard(state, feiReadMapCardToken(line), line));
  ECovAtts* atts = fcGetCoverageAtts(state.curCoverage);
  ASSERT_NE(atts, nullptr);
  EAttTable expected;
  atts->GetNodeTable(expected);
  // This keeps the next comparison from passing on two tables that are nearly empty.
  EXPECT_GT(state.nodeAtts.GetNumColumns(), 1);
  // The reader's own conductance column comes on top of the node view's.
  EXPECT_EQ(state.nodeAtts.GetNumColumns(), expected.GetNumColumns() + 1);
  EXPECT_GE(state.nodeAtts.GetColumnIndex("Head-Stage"), 0);
}
