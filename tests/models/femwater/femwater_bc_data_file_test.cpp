// The FEMWATER condition data file: a written simulation read back gives the same values, wells and
// curves; equal constants share one series block named after the first well; the reader's warnings
// for cards it cannot place; the cards every file has; write failures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <tuple>

#include "FemwaterFixture.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialZones.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "models/femwater/FemwaterBcDataFile.h"
#include "plots/series/TimeSeriesDatabase.h"
#include "plots/series/XYSeries.h"

namespace {

// Each test works on one tetrahedron whose four corners are the boundary nodes 1 to 4. Tests hang
// values on the boundary nodes, faces and wells, write them with write, and read a file into the
// emptied simulation with readBack or readText.
class FemwaterBcDataFileTest : public FemwaterFixture {
 protected:
  void SetUp() override {
    FemwaterFixture::SetUp();
    // The series and materials are kept in stores shared by the whole process, so they are emptied
    // before and after each test. The test of the kept ids depends on it, since its first two
    // series have to get the ids 1 and 2.
    xyDeleteAllSeries();
    mlDeleteAllMaterials();
    buildTetrahedron(mesh);
    // The lists are made from the elements, so they have to come after the tetrahedron.
    // boundaryNode and face search them.
    bdBuildBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
    fwRecord().exists = true;
  }
  void TearDown() override {
    // The mesh is a member and is destroyed only after TearDown, so it is still there while the
    // values that hang on it are freed.
    fwFreeBcData();
    xyDeleteAllSeries();
    mlDeleteAllMaterials();
    FemwaterFixture::TearDown();
  }
  // Gives null for an id that is not in the boundary list, such as that of a node standing in no
  // element.
  bdnoderec* boundaryNode(int id) {
    for (bdnoderec* b = mesh->boundaryNodes; b; b = b->next)
      if (b->node->id == id) return b;
    return nullptr;
  }
  // The result of the search is used unchecked, so the id must be that of a boundary node.
  noderec* node(int id) { return boundaryNode(id)->node; }
  // The element is not compared, which is enough while the mesh has just one. The index counts
  // from 0 but the cards count from 1: RS1 1 1 9 sets the value of face(0).
  bdfacerec* face(int index) {
    for (bdfacerec* f = mesh->boundaryFaces; f; f = f->next)
      if (f->face == index) return f;
    return nullptr;
  }
  // Makes a well with a constant flow and leaves the concentration for the caller to add. A new
  // well goes to the front of the mesh's list, so the one made last is written first.
  fwwellrec* well(int node, double rate, const std::string& name, bool superNode = false) {
    fwwellrec* w = nullptr;
    fwNewWell(w);
    // The parameter hides the method of the same name, hence the explicit this.
    w->node = this->node(node);
    w->flow = fwNewConstantBc(0, rate);
    w->SetName(name);
    w->SetSuperNode(superNode);
    return w;
  }
  std::string path() const { return modelFolder() + "site.3bc"; }
  std::string write() {
    // A fatal assertion cannot be used in a function that returns a value, so a failed write is
    // noted here and the test goes on with whatever text the file has.
    EXPECT_TRUE(fwWriteBCDataFile(path()));
    return text(path());
  }
  // The file read back into an emptied simulation.
  void readBack() {
    // Emptying first makes sure that the values found afterwards come from the file and are not
    // left over from the set-up.
    fwDeleteFemwaterData();
    std::FILE* file = std::fopen(path().c_str(), "rb");
    ASSERT_NE(file, nullptr);
    // False is the reader's answer for a file it got through. It is expected even for cards that
    // only bring warnings.
    EXPECT_FALSE(daRead3DMeshBCData(file));
    std::fclose(file);
  }
  // The text read as the condition data file, after the 3DFEMWBC line and the cards of the record.
  void readText(const std::string& cards) {
    // The stream is a temporary and is closed at the end of this statement, so the whole text is
    // on disk before readBack opens the file.
    std::ofstream(path(), std::ios::binary) << "3DFEMWBC\n" << cards;
    readBack();
  }
  static std::string card(const char* name, int node, int series) {
    char text[64];
    // Each number is padded to five places, so node 1 with series 12 gives "PS1     1    12". The
    // tests look for the exact text, blanks included.
    std::snprintf(text, sizeof text, "%s %5d %5d\n", name, node, series);
    return text;
  }
  static std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  GlobalMesh mesh{me3DMesh()};
};

// The values are chosen so that each kind has its own mark in the file: two heads, a curve, two
// face conditions, two wells under one name, titles with a blank one between them, and variable
// time steps.
TEST_F(FemwaterBcDataFileTest, AWrittenSimulationReadsBackTheSameValues) {
  boundaryNode(4)->headBc = fwNewConstantBc(0, 10.0);  // node 4 stands at z 10
  boundaryNode(2)->headBc = fwNewConstantBc(0, 5.5);
  const int curve = xyNewSeries("no list", {0.0, 1.0, 3.0}, {1.0, 2.0, 0.5}, "inflow");
  boundaryNode(2)->concBc = fwNewTransientBc(0, curve);
  face(0)->flowBc = fwNewConstantBc(FW_FLUX, -0.25);
  face(1)->concBc = fwNewConstantBc(FW_GRAD_FLUX, 3.0);
  well(3, 7.0, "deep well", true)->conc = fwNewConstantBc(0, 0.5);
  // Made after the well at node 3 but under the same name. As both are super nodes they share one
  // WSN block, with node 1 ahead of node 3.
  well(1, 7.0, "deep well", true);
  // The reference is used again after the read back, so the test relies on the record being
  // emptied and filled in place.
  femwaterrec& r = fwRecord();
  r.modelTitles = {"A model title", "", "third"};
  r.output.variableTimeSteps = 1;
  r.variableTimeStepSeries = xyNewSeries("no list", {1.0, 2.0}, {0.5, 0.25}, "steps");
  const std::string file = write();
  char tc2[32];
  // The id takes three places. The inflow curve is series 1 and the steps are series 2, so the
  // line reads "TC2  1   2".
  std::snprintf(tc2, sizeof tc2, "TC2  1 %3d\n", r.variableTimeStepSeries);
  EXPECT_NE(file.find(tc2), std::string::npos) << "the block of the steps is in the file\n" << file;
  EXPECT_NE(file.find("WSN     2 deep well\n    1\n    3\n"), std::string::npos) << "nodes in list order\n" << file;

  readBack();
  // A head equal to the height of its node comes back as an elevation head: 10.0 at z 10 does,
  // while 5.5 at node 2 stays a constant.
  EXPECT_EQ(boundaryNode(4)->headBc->valueType, FW_ELEVATION_HEAD);
  EXPECT_EQ(boundaryNode(4)->headBc->value, 10.0);
  EXPECT_EQ(boundaryNode(2)->headBc->valueType, FW_CONSTANT);
  EXPECT_EQ(boundaryNode(2)->headBc->value, 5.5);
  const fwbcrec& conc = *boundaryNode(2)->concBc;
  ASSERT_EQ(conc.valueType, FW_TRANSIENT);
  std::vector<double> x, y;
  xyGetXValues(conc.curveId, x);
  xyGetYValues(conc.curveId, y);
  EXPECT_EQ(x, (std::vector<double>{0.0, 1.0, 3.0}));
  EXPECT_EQ(y, (std::vector<double>{1.0, 2.0, 0.5}));
  std::vector<int> listed;
  // The curve was made under "no list". The reader enters it in the list of the boundary curves,
  // and the curve of the time steps must not appear there.
  xyGetSeriesInList("fg_fwBcList", listed);
  EXPECT_EQ(listed, (std::vector<int>{conc.curveId}));
  EXPECT_EQ(face(0)->flowBc->bcType, FW_FLUX);
  EXPECT_EQ(face(0)->flowBc->value, -0.25);
  EXPECT_EQ(face(1)->concBc->bcType, FW_GRAD_FLUX);
  EXPECT_EQ(face(1)->concBc->value, 3.0);
  int wells = 0;
  for (const fwwellrec* w = mesh->fwWells; w; w = w->next, ++wells) {
    EXPECT_EQ(w->flow->value, 7.0);
    EXPECT_EQ(w->GetName(), "deep well") << "a super-node name keeps its blank";
    EXPECT_TRUE(w->superNode);
  }
  EXPECT_EQ(wells, 2);
  EXPECT_EQ(r.modelTitles[0], "A model title");
  EXPECT_EQ(r.modelTitles[2], "third");
  EXPECT_EQ(xyGetNumPoints(r.variableTimeStepSeries), 2);
  EXPECT_EQ(xyGetYValue(r.variableTimeStepSeries, 1), 0.25);
  EXPECT_TRUE(fwSimulationExists());
  // The text behind the check is evaluated only when the check fails, so front is not called on an
  // empty list.
  EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().front();
}

// Opened with its project, whose curves the store already holds under the ids they were saved with,
// the file's curves are those: no copies, the same ids, written so again.
TEST_F(FemwaterBcDataFileTest, CurvesTheProjectHoldsKeepTheirIds) {
  const std::vector<double> x{0.0, 1.0, 3.0}, y{1.0, 2.0, 0.5}, stepX{1.0, 2.0}, stepY{0.5, 0.25};
  boundaryNode(2)->concBc = fwNewTransientBc(0, xyNewSeries("no list", x, y, "inflow"));
  femwaterrec& r = fwRecord();
  r.output.variableTimeSteps = 1;
  r.variableTimeStepSeries = xyNewSeries("no list", stepX, stepY, "steps");
  // These ids are the ground for all that follows; the written file names the curves by them.
  ASSERT_EQ(boundaryNode(2)->concBc->curveId, 1);
  ASSERT_EQ(r.variableTimeStepSeries, 2);
  write();

  // The project's read: an empty store, then its curves under their saved ids, each saved id its file id.
  fwDeleteFemwaterData();
  xyDeleteAllSeries();
  for (const auto& [px, py, name] : {std::tuple{x, y, "inflow"}, std::tuple{stepX, stepY, "steps"}}) {
    const int id = xyNewSeries("no list", px, py, name);
    // The file id tells the reader which stored curve a number in the file means. Here each
    // curve's file id is its own id.
    xySetFileId(id, id);
  }
  // The file is opened here and not through readBack, which would empty the simulation once more
  // after the project's curves have been put in the store.
  std::FILE* file = std::fopen(path().c_str(), "rb");
  ASSERT_NE(file, nullptr);
  EXPECT_FALSE(daRead3DMeshBCData(file));
  std::fclose(file);
  EXPECT_EQ(boundaryNode(2)->concBc->curveId, 1);
  EXPECT_EQ(r.variableTimeStepSeries, 2);
  // Copies made by the reader would bring the count to four.
  EXPECT_EQ(xyGlobalDatabase().NumCurves(), 2);
  const std::string again = write();
  // The number after the id is the count of points: curve 1 has three and curve 2 has two.
  EXPECT_EQ(count(again, "XY1 1 3 "), 1u) << again;
  EXPECT_EQ(count(again, "XY1 2 2 "), 1u) << again;
}

// Six constants are set: three well flows, one concentration and one head that count as equal to
// 1.5, and one face value that does not. That gives two blocks.
TEST_F(FemwaterBcDataFileTest, EqualConstantsShareOneBlockNamedAfterTheFirstWell) {
  well(3, 1.5, "C");
  well(2, 1.5, "B");
  // Made last and so first in the list, which is why the shared block is called "A_others".
  well(1, 1.5, "A")->conc = fwNewConstantBc(0, 1.5);
  // One step of the last digit lies within 1e-16 of the sum at 1.5.
  boundaryNode(4)->headBc = fwNewConstantBc(0, std::nextafter(1.5, 2.0));
  // A difference of 1e-12 is too large to count as equal, so this value gets a block of its own.
  // No well uses it, and its name is plain "constant".
  face(0)->flowBc = fwNewConstantBc(FW_RAIN_SEEP, 1.5 + 1e-12);
  // Constants are numbered on from the last series in the store, so the id of the first block is
  // known before the file is written.
  const int id = xyGetLastSeriesId() + 1;
  const std::string file = write();
  EXPECT_EQ(count(file, "XY1 "), 2u) << file;
  EXPECT_NE(file.find("XY1 " + std::to_string(id) + " 1 0 0 0 0.0 A_others\n0.000 1.5\n"), std::string::npos) << file;
  EXPECT_NE(file.find("XY1 " + std::to_string(id + 1) + " 1 0 0 0 0.0 constant\n"), std::string::npos) << file;
  for (int n : {1, 2, 3}) EXPECT_NE(file.find(card("PS1", n, id)), std::string::npos) << n;
  EXPECT_NE(file.find(card("PS2", 1, id)), std::string::npos) << "the concentration shares it";
  EXPECT_NE(file.find(card("DB1", 4, id)), std::string::npos);
  // Writing also leaves the id of the block in the value itself.
  EXPECT_EQ(boundaryNode(4)->headBc->seriesId, id);
  EXPECT_EQ(face(0)->flowBc->seriesId, id + 1);
}

// Goes through the numbering by hand, starting at 5. The value 1.0 takes 5 with the name A, and
// 3.0 takes 6 without a name until B asks for it. B asking for 1.0 turns A into "A_others", and
// asking again adds nothing more. Zero and negative zero share 7, while each NaN takes a new id.
TEST_F(FemwaterBcDataFileTest, ConstantSeriesIdsMatchAScanFromTheFirstId) {
  fwconstantseries series;
  series.firstId = 5;
  const std::string a = "A", b = "B";
  EXPECT_EQ(fwiGetConstantSeriesId(series, true, 1.0, &a), 5);
  EXPECT_EQ(fwiGetConstantSeriesId(series, false, 3.0, nullptr), 6);
  EXPECT_EQ(fwiGetConstantSeriesId(series, true, 3.0, &b), 6) << "an unnamed series takes the first name";
  EXPECT_EQ(fwiGetConstantSeriesId(series, true, 1.0, &b), 5);
  EXPECT_EQ(fwiGetConstantSeriesId(series, true, 1.0, &b), 5);
  EXPECT_EQ(series.names[5], "A_others");
  EXPECT_EQ(series.names[6], "B");
  EXPECT_EQ(fwiGetConstantSeriesId(series, false, 0.0, nullptr), 7);
  EXPECT_EQ(fwiGetConstantSeriesId(series, false, -0.0, nullptr), 7);
  EXPECT_EQ(fwiGetConstantSeriesId(series, false, std::nan(""), nullptr), 8);
  EXPECT_EQ(fwiGetConstantSeriesId(series, false, std::nan(""), nullptr), 9) << "no NaN equals another";
}

TEST_F(FemwaterBcDataFileTest, AMeshWithoutValuesStillGetsTheClosingCards) {
  fwRecord().icPressureHeadFile = "/elsewhere/start.phd";
  fwRecord().modelFolder = modelFolder();
  const std::string file = write();
  // rfind from position 0 can only match at the very start, so this tests how the file begins.
  EXPECT_EQ(file.rfind("3DFEMWBC\nT1  \nT2  \nT3  \nOP1  10\n", 0), 0u) << file;
  const std::size_t rs3 = file.find("RS3   0.0     0.0\n"),
                    ich = file.find("ICH  0 0.0\nICC  0 0.0\nICS  0\nICT  0.0\nICF  0   0   0\n");
  const std::size_t end = file.find("END\n");
  ASSERT_NE(rs3, std::string::npos) << file;
  ASSERT_NE(ich, std::string::npos) << file;
  EXPECT_LT(rs3, ich);
  // The text is compared to its very end, so the line of the initial head file must be the last
  // one and must hold the name without its folder.
  EXPECT_EQ(file.substr(end), "END\nICHD\t\"start.phd\"\n") << "the file of that name in the model folder";
  fwRecord().icPressureHeadFile.clear();
  // The old position still fits because the text before END is the same in both files; only the
  // line after it has gone.
  EXPECT_EQ(write().substr(end), "END\n") << "no initial head file, no line";
}

// A project saved by an earlier version names the folder it was saved through in the ICHD line: once
// the folder is gone, the file of that name in the model folder is the one meant; a file that is there
// stays named.
TEST_F(FemwaterBcDataFileTest, TheInitialHeadFileOfAGoneFolderIsTakenFromTheModelFolder) {
  fwRecord().modelFolder = modelFolder();
  // The file has to exist beside the model, because the reader falls back on this folder only when
  // the named file is there.
  std::ofstream(modelFolder() + "start.phd") << "heads";
  readText("END\nICHD\t\"/gone/staging/start.phd\"\n");
  EXPECT_EQ(fwRecord().icPressureHeadFile, modelFolder() + "start.phd");
  fwRecord().modelFolder = modelFolder();
  readText("END\nICHD\t\"/gone/staging/other.phd\"\n");
  EXPECT_EQ(fwRecord().icPressureHeadFile, "/gone/staging/other.phd") << "no such file beside the model either";
}

// Covers both directions for material curves with id 0: writing takes it as no curve, and reading
// it leaves the stored curve alone.
TEST_F(FemwaterBcDataFileTest, ANewMaterialWritesZeroCurvesAndPorosity) {
  // The materials were all deleted in SetUp, so making the zone is what brings material 1 back for
  // the next line to use.
  mlNewMaterialzone(mesh->materialZones, mesh->numMaterialZones, 1);
  mlGetMaterialById(1)->femwater->porosity = 0.4;
  const std::string file = write();
  EXPECT_NE(file.find("MP2   1 0.03 0.03 0.01 0.0 0.0 0.0 0.0 0.0 1.0\n"), std::string::npos) << file;
  EXPECT_NE(file.find("SP1   1   0   0   0\n"), std::string::npos) << file;
  // Writing changes the material too: the porosity set to 0.4 above is replaced by what the
  // moisture curve gives, and without a curve that is 0.0.
  EXPECT_EQ(mlGetMaterialById(1)->femwater->porosity, 0.0) << "curve 0 names no series";
  mlGetMaterialById(1)->femwater->moistureCurve = 3;
  readText("SP1 1 0 0 0\n");
  EXPECT_EQ(mlGetMaterialById(1)->femwater->moistureCurve, 3) << "zero ids change nothing";
}

// Each case lists its cards and the exact warnings in their order. In the first, three cards name
// nodes off the boundary: node 5 is reported by its id, node 6 brings the closing message, and
// node 7 is passed over in silence. In the second, the flow from series 9 is on the face already
// when the card for series 8 arrives, so the second one is refused.
TEST_F(FemwaterBcDataFileTest, CardsThatCannotBePlacedAreReportedAndSkipped) {
  const struct {
    const char* cards;
    std::vector<std::string> warnings;
  } cases[] = {
      {"XY1 9 1 0 0 0 0.0 c\n0.0 1\nDB1 5 9\nDB1 6 9\nDB1 7 9\n",
       {"DB card error: node with id 5 is not a boundary node.",
        "DB card error: multiple instances of this message.  Aborting."}},
      {"XY1 9 1 0 0 0 0.0 c\n0.0 1\nXY1 8 1 0 0 0 0.0 c\n0.0 2\nRS1 1 1 9\nCB1 1 1 8\n",
       {"Error: Previous boundary condition exists!"}},
      {"DB1 99 9\nPS1 -1 9\nRS2 5 1 9\nNB1 1 9 9\nCB2 1 0 9\n",
       {"There is apparently an error reading the DB1 card with id 99",
        "There is apparently an error reading the PS1 card with id -1",
        "There is apparently an error reading the RS2 card with id 5",
        "There is apparently an error reading the NB1 card with id 1",
        "There is apparently an error reading the CB2 card with id 1"}},
      {"WSN 1000000 far\n 2\n", {"There is apparently an error reading a WSN card."}},
      {"MP2 1 1 1 1 0 0 0\nMP5 2 0 0 0 0 0 0 0 0 0.1\nRS3 x\n",
       {"Missing ALPHAP value.  A default value will be assigned.", "Missing DECKS value.  A default will be assigned.",
        "There is apparently an error reading the RS3 card."}},
  };
  // Nodes 5 to 7 stand in no element, so they are no boundary nodes.
  mesh.nodes({{5, 5, 5}, {6, 6, 6}, {7, 7, 7}});
  // Gives the new nodes the ids 5 to 7 that the first case names, which the next line makes sure
  // of.
  mesh->UpdateIds();
  ASSERT_EQ(mesh->nodes.last->id, 7);
  for (const auto& c : cases) {
    readText(c.cards);
    // Taking the messages also empties the list, so the next case starts without the warnings of
    // this one.
    EXPECT_EQ(ui.takeMessageTexts(), c.warnings) << c.cards;
  }
  // The second case is read again because the loop compared warnings only and has left the values
  // of the last case in the mesh.
  readText("XY1 9 1 0 0 0 0.0 c\n0.0 1\nXY1 8 1 0 0 0 0.0 c\n0.0 2\nRS1 1 1 9\nCB1 1 1 8\n");
  ASSERT_NE(face(0)->flowBc, nullptr);
  EXPECT_EQ(face(0)->flowBc->bcType, FW_RAIN_SEEP) << "the first value stays";
  // 1.0 is the single point of series 9; series 8 would have given 2.0.
  EXPECT_EQ(face(0)->flowBc->value, 1.0);
}

// The element is replaced by one with the same corners after SetUp has built the boundary lists.
// The reader must then hang the value on a face of the new element.
TEST_F(FemwaterBcDataFileTest, TheValuesHangOnTheElementsAsTheyAreNow) {
  // The lists built before the element was replaced name a freed element.
  elementrec* old = mesh->elements.head;
  // The corners are copied because the list inside the old element goes when it is deleted, and
  // the new element needs them.
  std::vector<noderec*> corners(old->nodes.begin(), old->nodes.begin() + old->numNodes);
  // The nodes are released from the element while it still exists; otherwise they would go on
  // naming it after the deletion.
  for (noderec* n : corners) noRemoveElementFromNode(n, old);
  elDeleteElement(&mesh->elements, &old);
  // The id is set to 1 so that the RS1 card below, which names element 1, finds this element.
  mesh.element(corners, 1)->id = 1;
  readText("XY1 9 1 0 0 0 0.0 c\n0.0 1\nRS1 1 1 9\n");
  ASSERT_NE(face(0), nullptr);
  EXPECT_EQ(face(0)->element, mesh->elements.head);
  ASSERT_NE(face(0)->flowBc, nullptr);
  EXPECT_EQ(face(0)->flowBc->value, 1.0);
}

TEST_F(FemwaterBcDataFileTest, AFileThatCannotBeWrittenFailsNamingItsPath) {
  // On Linux this device can be opened, but every write to it fails for want of space. The failure
  // therefore shows up while writing, unlike the next case, where the folder is missing and the
  // file cannot be opened at all.
  EXPECT_FALSE(fwWriteBCDataFile("/dev/full"));
  EXPECT_EQ(ui.takeMessageTexts(), (std::vector<std::string>{"Error: the file /dev/full could not be written."}));
  EXPECT_FALSE(fwWriteBCDataFile(modelFolder() + "missing/site.3bc"));
  // The first message was taken out of the list above, so the one counted here belongs to the
  // second failure.
  EXPECT_EQ(ui.messages.size(), 1u);
}

}  // namespace
