// Particle sets stored and shown outside the graphics window: card blocks, HDF5 groups, the
// explorer nodes, the edited copy handed back by the dialog, the pathline report and the export.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "models/modpath/particles/ParticleSetItems.h"
#include "models/modpath/particles/Particles.h"
#include "models/modpath/particles/PathlineReport.h"
#include "platform/RecordingUserInterface.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaFile.h"

namespace {

namespace fs = std::filesystem;

// Turns a point into a vector so that one EXPECT_EQ compares the three coordinates exactly and
// prints them on failure.
std::vector<double> xyz(const Point3d& p) { return {p.x, p.y, p.z}; }

// The two containers here are the fixture's own, apart from the program's mpModflowParticles() and
// mpFemwaterParticles(). A test that fills one of those must empty it itself, since TearDown
// clears only the members.
class ParticleStorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    // The process id keeps test processes that run at the same time out of each other's files.
    folder = fs::temp_directory_path() / ("particle_storage_" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override {
    modflow.Clear();
    femwater.Clear();
    ptResetTree();
    fs::remove_all(folder);
  }
  std::string path(const char* name) const { return (folder / name).string(); }
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // caller opens the file again.
  static void writeText(const std::string& file, const std::string& text) { std::ofstream(file) << text; }
  static std::string readText(const std::string& file) {
    std::ostringstream text;
    // Inserting the buffer of an empty file puts the string stream in a failed state, but str()
    // still gives "". A file that cannot be opened therefore reads as empty too.
    text << std::ifstream(file).rdbuf();
    return text.str();
  }
  std::string cards(const EParticles& container) {
    std::FILE* file = std::fopen(path("cards.txt").c_str(), "w");
    container.WriteCards(file);
    // Closing flushes the buffered output; reading the file before this could miss cards.
    std::fclose(file);
    return readText(path("cards.txt"));
  }
  // Reads the card text into the containers in turn, as the particle file hands each its blocks.
  std::vector<bool> readCards(const std::string& text, std::vector<EParticles*> containers) {
    writeText(path("read.txt"), text);
    std::FILE* file = std::fopen(path("read.txt").c_str(), "r");
    std::vector<bool> results;
    // The containers share one open file, so each starts at the position where the one before it
    // stopped. The order of the list has to match the order of the blocks in the text.
    for (EParticles* c : containers) results.push_back(c->ReadCards(file, "read.txt"));
    std::fclose(file);
    return results;
  }
  // Callers keep the returned reference while they add further sets, so the container behind sets
  // must not move its elements when it grows.
  static EParticleSet& addSet(EParticles& c, const std::string& name) {
    c.NewSet(false, false);
    c.sets.back().SetName(name);
    return c.sets.back();
  }

  RecordingUserInterface ui;
  // Members are destroyed in reverse order, so both particle containers are gone before the mesh,
  // whose nodes FEMWATER particles refer to by id.
  GlobalMesh mesh{me3DMesh()};
  fs::path folder;
  EParticles modflow{kContainerModflow};
  EParticles femwater{kContainerFemwater};
};

TEST_F(ParticleStorageTest, CardsWriteEverySettingAndReadBackTheSame) {
  EXPECT_EQ(cards(modflow), "") << "a container without sets writes no card";
  EParticleSet& toEnd = addSet(modflow, "to end");
  // The numbers after the coordinates are cell, face, node and flags, with -1 for one that does
  // not apply.
  toEnd.particles = {EParticle(0.25, 0.5, 0.75, 7, -1, -1, kParticleModflow)};
  EParticleSet& timed = addSet(modflow, "timed");
  // The settings all differ from those of the first set, so a card that is dropped or read into
  // the wrong set shows up below.
  timed.direction = 1, timed.startTime = 2.5, timed.trackingTimeMode = 1, timed.duration = 40.0, timed.visible = false;
  modflow.activeSet = 1;
  // ACTIVE stands only in the block of set 1, the active one. TRACKTIME carries a duration only
  // for mode 1, and STARTLOC gives the number of particle rows that follow, each with x, y, z and
  // cell.
  EXPECT_EQ(cards(modflow),
            "BEGSET\nDISPLAY 1\nNAME \"to end\"\nDIR 0\nSTARTTIME 0.0\nTRACKTIME 0\nSTARTLOC 1\n0.25 0.5 0.75 7\nENDSET\n"
            "BEGSET\nACTIVE\nDISPLAY 0\nNAME \"timed\"\nDIR 1\nSTARTTIME 2.5\nTRACKTIME 1 40.0\nSTARTLOC 0\nENDSET\n");

  EParticles read(kContainerModflow);
  // An index that fits no set is put in first, so the 1 expected below can only come from the
  // ACTIVE card.
  read.activeSet = 5;
  ASSERT_EQ(readCards(cards(modflow), {&read}), std::vector<bool>{true});
  ASSERT_EQ(read.GetNumSets(), 2);
  EXPECT_EQ(read.GetActiveSet(), 1);
  const EParticleSet& a = read.GetSet(0);
  const EParticleSet& b = read.GetSet(1);
  EXPECT_EQ(a.trackingTimeMode, 0);
  EXPECT_EQ(a.duration, 10.0) << "mode 0 keeps the default duration";
  ASSERT_EQ(a.particles.size(), 1u);
  EXPECT_EQ(xyz(a.particles[0].GetStoredLocation()), (std::vector<double>{0.25, 0.5, 0.75}));
  EXPECT_EQ(a.particles[0].cell, 7);
  // The card row holds no flags; the MODFLOW container sets this one while reading.
  EXPECT_EQ(a.particles[0].flags, kParticleModflow);
  EXPECT_FALSE(b.visible);
  EXPECT_EQ(b.direction, 1);
  EXPECT_EQ(b.startTime, 2.5);
  EXPECT_EQ(b.trackingTimeMode, 1);
  EXPECT_EQ(b.duration, 40.0);
  EXPECT_EQ(b.GetName(), "timed");
}

TEST_F(ParticleStorageTest, FemwaterParticlesKeepTheirFacesAndNodes) {
  const std::vector<noderec*> nodes = mesh.nodes(std::vector<Point3d>(12, Point3d(1.0, 2.0, 3.0)));
  // Twelve nodes start at the same place and the last one is moved away. Ids count from 1, so
  // index 11 is node 12, and the third particle below lies exactly on it.
  nodes[11]->x = 10.0, nodes[11]->y = 20.0, nodes[11]->z = 30.0;
  ASSERT_EQ(nodes[11]->id, 12);
  EParticleSet& s = addSet(femwater, "fw");
  s.particles = {EParticle(5.0, 6.0, 7.0, 4, -1, -1, 0), EParticle(5.0, 6.0, 7.0, 4, 2, -1, 0),
                 EParticle(10.0, 20.0, 30.0, -1, -1, 12, 0)};
  const std::string text = cards(femwater);
  // The fourth number tells the two placements apart: 4 is a cell, optionally followed by a face,
  // while node 12 is written as -12.
  EXPECT_NE(text.find("\n5.0 6.0 7.0 4\n5.0 6.0 7.0 4 2\n10.0 20.0 30.0 -12\n"), std::string::npos) << text;

  // Node particles first at their node, then off it, then one in an element after them.
  const std::string block =
      "BEGSET_FW\nSTARTLOC 4\n10 20 30 -12\n10.5 20 30 -12 3\n5 6 7 4\n5 6\n 7 4 2\nENDSET\n";
  EParticles read(kContainerFemwater);
  // The second row lies 0.5 from node 12 in x, which adds the near-node flag. In the third row the
  // line end after cell 4 means there is no face, yet the fourth particle breaks its line between
  // y and z and still reads as 5 6 7 4 2. Line ends thus count only after the cell or node number.
  ASSERT_EQ(readCards(block, {&read}), std::vector<bool>{true});
  ASSERT_EQ(read.GetNumSets(), 1);
  EXPECT_EQ(read.GetActiveSet(), 0) << "without ACTIVE the first set is active";
  const std::vector<EParticle>& p = read.GetSet(0).particles;
  ASSERT_EQ(p.size(), 4u);
  struct Expect {
    int cell, node, face;
    unsigned char flags;
  } expected[] = {{-1, 12, -1, kParticleAtNode},
                  {-1, 12, 3, kParticleAtNode | kParticleNearNode},
                  {4, -1, -1, 0},
                  {4, -1, 2, 0}};
  for (size_t i = 0; i < p.size(); ++i) {
    EXPECT_EQ(p[i].cell, expected[i].cell) << i;
    EXPECT_EQ(p[i].node, expected[i].node) << i;
    EXPECT_EQ(p[i].face, expected[i].face) << i;
    EXPECT_EQ(p[i].flags, expected[i].flags) << i;
  }
}

TEST_F(ParticleStorageTest, EachContainerReadsItsOwnBlockAndStops) {
  const std::string text =
      "BEGSET\nNAME \"mf\"\nSTARTLOC 1\n0.5 0.5 0.5 3\nENDSET\nBEGSET_FW\nNAME fw\nENDSET\nBEGSET_FW\nENDSET\nEND\n";
  // BEGSET is also the beginning of BEGSET_FW, so the card name has to be matched whole. The
  // MODFLOW container must leave the first BEGSET_FW unread for the next one, which then takes
  // both of its blocks, the one without cards included, and stops at END.
  ASSERT_EQ(readCards(text, {&modflow, &femwater}), (std::vector<bool>{true, true}));
  ASSERT_EQ(modflow.GetNumSets(), 1);
  EXPECT_EQ(modflow.GetSet(0).GetName(), "mf");
  ASSERT_EQ(femwater.GetNumSets(), 2);
  EXPECT_EQ(femwater.GetSet(0).GetName(), "fw");
}

// A name is written between double quotes as it is, so the quotes of its own must come back with it;
// a file with Windows line ends, or a name whose closing quote is missing, gives no line end to it.
TEST_F(ParticleStorageTest, SetNamesReadBackWhole) {
  // Only the outermost quotes belong to the card. The first name is written as "6" screen", and a
  // reader that stopped at the second quote would return just 6. A lone quote becomes three in a
  // row, and the empty name two.
  for (const std::string name : {"6\" screen", "\"quoted\"", "a\"\"b", "two words", "\"", ""}) {
    SCOPED_TRACE(name);
    modflow.Clear();
    EParticleSet& s = addSet(modflow, name);
    s.particles = {EParticle(0.5, 0.5, 0.5, 3, -1, -1, kParticleModflow)};
    // A second set after the odd name shows that the reader is still in step with the cards once
    // the name has been read.
    addSet(modflow, "after");
    EParticles read(kContainerModflow);
    ASSERT_EQ(readCards(cards(modflow), {&read}), std::vector<bool>{true});
    ASSERT_EQ(read.GetNumSets(), 2);
    EXPECT_EQ(read.GetSet(0).GetName(), name);
    EXPECT_EQ(read.GetSet(0).particles.size(), 1u);
    EXPECT_EQ(read.GetSet(1).GetName(), "after");
  }
  const struct {
    const char* text;
    const char* name;
  } files[] = {
      {"BEGSET\r\nNAME \"windows\"\r\nENDSET\r\n", "windows"},
      {"BEGSET\r\nNAME plain\r\nENDSET\r\n", "plain"},
      {"BEGSET\r\nNAME \"open ended\r\nENDSET\r\n", "open ended"},
      {"BEGSET\nNAME \"open ended\nENDSET\n", "open ended"},
  };
  // On POSIX systems a file opened with "r" keeps its carriage returns, so the reader itself has
  // to drop the one before each line feed, also when no closing quote marks the end of the name.
  for (const auto& f : files) {
    EParticles read(kContainerModflow);
    ASSERT_EQ(readCards(f.text, {&read}), std::vector<bool>{true}) << f.text;
    ASSERT_EQ(read.GetNumSets(), 1) << f.text;
    EXPECT_EQ(read.GetSet(0).GetName(), f.name) << f.text;
  }
  // A missing closing quote is accepted silently rather than reported.
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ParticleStorageTest, ABrokenBlockIsReportedWithItsLineAndKeepsTheSets) {
  const struct {
    const char* text;
    const char* line;
  } cases[] = {
      {"DISPLAY 1\nBEGSET\nENDSET\n", "line 1"},
      {"BEGSET\nNAME kept\nSTARTLOC 3\n0 0 0 1\n0 0 0 2\n", "line 5"},
  };
  for (const auto& c : cases) {
    // The recorder is shared by the cases, and the check for exactly one message holds only if it
    // starts empty each time.
    ui.messages.clear();
    modflow.Clear();
    addSet(modflow, "old");
    modflow.activeSet = 0;
    EXPECT_EQ(readCards(c.text, {&modflow}), std::vector<bool>{false}) << c.text;
    // The count stays at one although the second text had already named a set: a block that fails
    // partway adds nothing.
    ASSERT_EQ(modflow.GetNumSets(), 1) << c.text;
    EXPECT_EQ(modflow.GetSet(0).GetName(), "old");
    ASSERT_EQ(ui.messages.size(), 1u) << c.text;
    EXPECT_NE(ui.messages[0].text.find("read.txt, " + std::string(c.line)), std::string::npos) << ui.messages[0].text;
  }
}

TEST_F(ParticleStorageTest, StartingLocationsListOneSet) {
  EParticleSet& s = addSet(modflow, "s");
  s.particles = {EParticle(0.5, 0.25, 1.0, 2, -1, -1, kParticleModflow)};
  std::FILE* file = std::fopen(path("loc.txt").c_str(), "w");
  modflow.WriteStartingLocations(file, true, 0);
  // The single set has index 0, so 3 is out of range. Both calls write to the same file, where
  // output from this one would show after the first row.
  modflow.WriteStartingLocations(file, true, 3);
  std::fclose(file);
  EXPECT_EQ(readText(path("loc.txt")), "0.5 0.25 1.0 2\n") << "a bad index writes nothing";
}

class ParticleHdf5Test : public ParticleStorageTest {
 protected:
  // The handle returned owns the file and closes it with H5Fclose. Tests keep it in an inner scope
  // so that the file is written out and closed before open() is called on the same path.
  H5Handle create() {
    hid_t file = -1;
    xfCreateFile(path("sets.h5").c_str(), &file, true);
    return {file, H5Fclose};
  }
  H5Handle open() {
    hid_t file = -1;
    xfOpenFile(path("sets.h5").c_str(), true, &file);
    return {file, H5Fclose};
  }
};

TEST_F(ParticleHdf5Test, SetsReadBackWithTheirSettingsParticlesAndNodes) {
  EParticleSet& first = addSet(modflow, "first");
  first.particles = {EParticle(0.1, 0.2, 0.3, 5, -1, -1, kParticleModflow)};
  EParticleSet& second = addSet(modflow, "second");
  second.direction = 1, second.startTime = 4.0, second.trackingTimeMode = 1, second.duration = 7.5;
  second.visible = false;
  second.particles = {EParticle(0.9, 0.8, 0.7, 6, -1, -1, kParticleModflow)};
  // The set is given a pathline marked as current, so that the check after the read shows the mark
  // is not carried over.
  second.particles[0].AddPathPoint(1, 2, 3, 0);
  second.pathlinesCurrent = true;
  modflow.activeSet = 1;
  EParticleSet& fw = addSet(femwater, "fw");
  fw.particles = {EParticle(1, 2, 3, 8, 4, -1, 0), EParticle(4, 5, 6, -1, -1, 3, 0)};
  EParticles none(kContainerFemwater);
  {
    H5Handle file = create();
    hid_t particles = -1;
    zqCreateGenericGroup(file.get(), "Particles", &particles);
    // Declared after the file handle and therefore destroyed before it. HDF5 by default keeps a
    // file open as long as a group in it is open.
    const H5Handle owner(particles, H5Gclose);
    modflow.WriteHdf5(particles, -1);
    femwater.WriteHdf5(particles, -1);
    // An empty container of the FEMWATER kind is written after the filled one; the set already
    // stored under the same parent must survive this.
    none.WriteHdf5(particles, -1);
  }
  EParticles readModflow(kContainerModflow), readFemwater(kContainerFemwater);
  {
    H5Handle file = open();
    // H5Lexists returns a negative number on failure, for instance when a group along the path is
    // absent. Expecting exactly 0 below thus also proves that the MODFLOW group and its Set1 exist
    // and only the last name does not.
    EXPECT_GT(H5Lexists(file.get(), "Particles/FEMWATER/Set1/Face Id", H5P_DEFAULT), 0);
    EXPECT_EQ(H5Lexists(file.get(), "Particles/MODFLOW/Set1/Face Id", H5P_DEFAULT), 0) << "MODFLOW particles have no faces";
    EXPECT_EQ(H5Lexists(file.get(), "Particles/MODFLOW/Set1/Duration", H5P_DEFAULT), 0) << "mode 0 has no duration";
    // The temporary group handle lives until the end of the statement, so the group stays open for
    // the whole read.
    readModflow.ReadHdf5(h5OpenGroup(file.get(), "Particles/MODFLOW").get());
    readFemwater.ReadHdf5(h5OpenGroup(file.get(), "Particles/FEMWATER").get());
  }
  ASSERT_EQ(readModflow.GetNumSets(), 2);
  EXPECT_EQ(readModflow.GetActiveSet(), 1);
  // Steps through the read sets alongside the originals; the count asserted above keeps it within
  // range.
  auto a = readModflow.sets.begin();
  for (const EParticleSet& original : modflow.sets) {
    const EParticleSet& read = *a++;
    EXPECT_EQ(read.GetName(), original.GetName());
    // The GUID is kept because the container read into held no set with the same one.
    EXPECT_EQ(read.guid, original.guid);
    EXPECT_EQ(read.visible, original.visible);
    EXPECT_EQ(read.direction, original.direction);
    EXPECT_EQ(read.startTime, original.startTime);
    EXPECT_EQ(read.trackingTimeMode, original.trackingTimeMode);
    EXPECT_EQ(read.duration, original.duration);
    EXPECT_FALSE(read.pathlinesCurrent) << "pathlines are computed again after a read";
    ASSERT_EQ(read.particles.size(), 1u);
    EXPECT_EQ(xyz(read.particles[0].GetStoredLocation()), xyz(original.particles[0].GetStoredLocation()));
    EXPECT_EQ(read.particles[0].cell, original.particles[0].cell);
    EXPECT_EQ(read.particles[0].flags, kParticleModflow);
  }
  ASSERT_EQ(readFemwater.GetNumSets(), 1);
  const std::vector<EParticle>& p = readFemwater.GetSet(0).particles;
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].cell, 8);
  EXPECT_EQ(p[0].face, 4);
  EXPECT_EQ(p[1].node, 3);
  EXPECT_EQ(p[1].face, -1);
  // The particle was created with flags 0; the flag comes from its having a node id when it is
  // read.
  EXPECT_EQ(p[1].flags, kParticleAtNode);

  EXPECT_EQ(ptGetParticleSetFolder(), nullptr) << "only the project's own sets have explorer nodes";
}

// Read into a container that holds the set already (an import of the same project): the edited copy
// of the sets finds each original by its GUID, so the new set gets one of its own.
TEST_F(ParticleHdf5Test, ASetReadWhileAnotherCarriesItsGuidGetsANewOne) {
  addSet(modflow, "first").particles = {EParticle(0.1, 0.2, 0.3, 5, -1, -1, kParticleModflow)};
  const Guid guid = modflow.GetSet(0).guid;
  {
    H5Handle file = create();
    // Written directly under the file's root, so the group is opened below as MODFLOW without a
    // parent folder.
    modflow.WriteHdf5(file.get(), -1);
  }
  {
    H5Handle file = open();
    modflow.ReadHdf5(h5OpenGroup(file.get(), "MODFLOW").get());
  }
  ASSERT_EQ(modflow.GetNumSets(), 2);
  // The set that was there first keeps its GUID, since other copies may already refer to it; only
  // the newcomer's changes.
  EXPECT_EQ(modflow.GetSet(0).guid, guid);
  EXPECT_FALSE(modflow.GetSet(1).guid == guid);
}

TEST_F(ParticleHdf5Test, ASetWhoseArraysDifferInSizeIsRefused) {
  {
    H5Handle file = create();
    for (const char* set : {"Set1", "Set2"}) {
      hid_t group = -1;
      // HDF5 accepts a file id where a group is expected and takes it as the root group, so the
      // sets can be created there and the file itself handed to ReadHdf5.
      zqCreateGenericGroup(file.get(), set, &group);
      const H5Handle owner(group, H5Gclose);
      zqWriteString(group, "Name", set);
      const double xyz[2] = {1, 2};
      const int ids[2] = {1, 2};
      // Set2 gets one Y value against two X, Z and Id values, while Set1 is complete. The read
      // therefore adds Set1 before it throws.
      const bool broken = std::string(set) == "Set2";
      zqWriteDoubleArray(group, "X Locations", 2, xyz, -1);
      zqWriteDoubleArray(group, "Y Locations", broken ? 1 : 2, xyz, -1);
      zqWriteDoubleArray(group, "Z Locations", 2, xyz, -1);
      zqWriteIntArray(group, "Id", 2, ids, -1);
    }
  }
  H5Handle file = open();
  EXPECT_THROW(modflow.ReadHdf5(file.get()), ZQexception);
  ASSERT_EQ(modflow.GetNumSets(), 1) << "the sets read before stay";
  EXPECT_EQ(modflow.GetSet(0).particles.size(), 2u);
}

TEST_F(ParticleStorageTest, ProjectSetsHaveNodesInTheParticleSetsFolder) {
  // Nodes are made for the program's own container only, so this test cannot use the fixture's
  // members.
  EParticles& project = mpModflowParticles();
  project.NewSet(true, true);
  project.NewSet(true, true);
  ETreeItem* folder = ptGetParticleSetFolder();
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(folder->GetName(), "Particle Sets");
  EXPECT_EQ(ptGetParentItem(folder), ptGetRootItem(SLOT_GRID3D));
  ASSERT_EQ(ptCountChildrenOfKind(folder, TI_PARTSET), 2);
  auto* second = static_cast<ETreeItemPartSet*>(project.GetSet(1).treeItem);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Set(), &project.GetSet(1));
  EXPECT_EQ(second->GetName(), "particle set");

  // Unchecking the node has to reach the set it stands for, not just the check mark.
  second->SetVisible(0, true);
  EXPECT_FALSE(project.GetSet(1).visible);
  EXPECT_EQ(second->GetCheckState(), 0);

  ETreeItem* copy = second->Duplicate(folder);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetName(), "Copy of particle set");
  // Duplicating the node also adds a set to the container. With two sets before, the copy has
  // index 2 and becomes the active one.
  EXPECT_EQ(project.GetActiveSet(), 2);

  ETreeItem* doomed = project.GetSet(0).treeItem;
  ptDeleteItemAndObject(doomed, false);
  // Three sets less the one whose node was deleted: removing a node through the tree removes its
  // set as well.
  ASSERT_EQ(project.GetNumSets(), 2);
  EXPECT_EQ(ptCountChildrenOfKind(folder, TI_PARTSET), 2);

  // A FEMWATER read or edit leaves the MODFLOW folder and its nodes alone.
  mpFemwaterParticles().RebuildTreeItems(false);
  EXPECT_EQ(ptGetParticleSetFolder(), folder);
  // Rebuilding while nodes exist must replace them; merely adding would give four.
  project.RebuildTreeItems(true);
  EXPECT_EQ(ptCountChildrenOfKind(ptGetParticleSetFolder(), TI_PARTSET), 2);
  // Passing false takes the folder away and must also reset each set's pointer, which would
  // otherwise refer to a deleted node.
  project.RebuildTreeItems(false);
  EXPECT_EQ(ptGetParticleSetFolder(), nullptr);
  EXPECT_EQ(project.GetSet(0).treeItem, nullptr);

  // Deleting the folder from the explorer takes its sets with their nodes, whatever order they go in.
  project.RebuildTreeItems(true);
  ETreeItem* rebuilt = ptGetParticleSetFolder();
  ptDeleteItemAndObject(rebuilt, false);
  EXPECT_EQ(ptGetParticleSetFolder(), nullptr);
  for (const EParticleSet& s : project.sets) EXPECT_EQ(s.treeItem, nullptr);
  project.Clear();
}

// A set deleted or cleared away takes its node out of the folder; a copy of the container shares
// the nodes and leaves them where they are.
TEST_F(ParticleStorageTest, ASetThatGoesTakesItsNodeWithIt) {
  EParticles& project = mpModflowParticles();
  for (int n = 0; n < 3; ++n) project.NewSet(true, true);
  ETreeItem* folder = ptGetParticleSetFolder();
  ASSERT_NE(folder, nullptr);
  {
    // The copy holds the same node pointers as the original. Deleting one of its sets, clearing it
    // and destroying it must leave the three nodes alone.
    EParticles copy(project);
    copy.DeleteSet(0);
    copy.Clear();
  }
  EXPECT_EQ(ptCountChildrenOfKind(folder, TI_PARTSET), 3);

  project.DeleteSet(0);
  EXPECT_EQ(ptCountChildrenOfKind(folder, TI_PARTSET), 2);
  for (const EParticleSet& s : project.sets) {
    ASSERT_NE(s.treeItem, nullptr);
    // The remaining sets take lower indices after the deletion, and each node must still lead back
    // to its own set.
    EXPECT_EQ(s.treeItem->Set(), &s);
  }
  project.Clear();
  EXPECT_EQ(ptGetParticleSetFolder(), folder) << "the folder stays, empty";
  EXPECT_EQ(ptCountChildrenOfKind(folder, TI_PARTSET), 0);
}

// Whichever way a set becomes the active one, its node is the explorer's active particle set.
TEST_F(ParticleStorageTest, TheActiveSetsNodeIsTheActiveNode) {
  EParticles& project = mpModflowParticles();
  for (int n = 0; n < 3; ++n) project.NewSet(true, true);
  // Gives the index of the set whose node is marked active, or -1 if none is, so that it can be
  // compared with GetActiveSet().
  auto activeNode = [&project] {
    for (int i = 0; i < project.GetNumSets(); ++i)
      if (ptIsActiveItem(project.GetSet(i).treeItem)) return i;
    return -1;
  };
  EXPECT_EQ(activeNode(), 2) << "a new set";
  project.SetActiveSet(0, false);
  EXPECT_EQ(activeNode(), 0) << "chosen by index";
  project.SetActiveSet(2, false);
  ETreeItem* last = project.GetSet(2).treeItem;
  ptDeleteItemAndObject(last, false);
  // Index 2 no longer exists once two sets are left, so the activity moves to index 1.
  ASSERT_EQ(project.GetActiveSet(), 1);
  EXPECT_EQ(activeNode(), 1) << "the new last set after the active last set was deleted";

  // Deleting another set leaves the active one active, and deleting the active one hands the
  // activity to the set that takes its place: the marked node is always the set particles go to.
  const struct {
    const char* deleted;
    int active, doomed;
    const char* nowActive;
  } cases[] = {{"a set above the active one", 1, 0, "b"}, {"the active set", 1, 1, "c"},
               {"a set below the active one", 0, 2, "a"}};
  // With b active, deleting a moves b from index 1 to 0 and the active index must follow. Deleting
  // b itself leaves the index at 1, where c now stands. Deleting c while a is active changes
  // nothing. The result is checked by name because the index alone would not tell which set it is.
  for (const auto& k : cases) {
    project.Clear();
    for (const char* name : {"a", "b", "c"}) {
      project.NewSet(true, true);
      // Index -1 stands for the active set, which right after NewSet is the one just added.
      project.GetSet(-1).SetName(name);
    }
    project.SetActiveSet(k.active, false);
    ETreeItem* node = project.GetSet(k.doomed).treeItem;
    ptDeleteItemAndObject(node, false);
    ASSERT_GE(project.GetActiveSet(), 0) << k.deleted;
    EXPECT_EQ(project.GetSet(-1).GetName(), k.nowActive) << k.deleted;
    EXPECT_EQ(activeNode(), project.GetActiveSet()) << k.deleted;
  }
  project.Clear();
}

TEST_F(ParticleStorageTest, TheFolderWithoutSetsSaysSo) {
  // The folder item is made on its own, outside the tree, and with no sets to show it returns
  // false and gives a message.
  auto folder = std::make_unique<ETreeItemPartSetFolder>();
  EXPECT_FALSE(folder->ShowProperties());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "There are no Particle Sets in memory");
}

TEST_F(ParticleStorageTest, TheEditedCopyReplacesTheSets) {
  EParticleSet& shown = addSet(modflow, "shown");
  EParticleSet& renamed = addSet(modflow, "renamed");
  // Both sets start with a current pathline, so any difference afterwards comes from what was
  // edited.
  for (EParticleSet* s : {&shown, &renamed}) {
    s->particles = {EParticle(0.5, 0.5, 0.5, 1, -1, -1, kParticleModflow)};
    s->particles[0].AddPathPoint(0, 0, 0, 0);
    s->particles[0].AddPathPoint(1, 1, 1, 1);
    s->pathlinesCurrent = true;
  }
  modflow.activeSet = 0;
  EParticles edited = modflow.EditingCopy();
  // One set changes only in visibility, the other in its name. Applying the copy keeps the
  // pathlines of the first and discards those of the second.
  edited.GetSet(0).visible = false;
  edited.GetSet(1).SetName("new name");
  // The second argument becomes the active index, replacing the 0 set above.
  EXPECT_TRUE(modflow.ApplyEditedSets(edited, 1));
  EXPECT_TRUE(modflow.GetSet(0).pathlinesCurrent) << "visibility is no setting of the pathlines";
  EXPECT_TRUE(modflow.GetSet(0).HasPathlines());
  EXPECT_FALSE(modflow.GetSet(1).pathlinesCurrent);
  EXPECT_FALSE(modflow.GetSet(1).HasPathlines());
  EXPECT_EQ(modflow.GetActiveSet(), 1);

  EParticles emptied = modflow.EditingCopy();
  emptied.DeleteSet(0);
  // Index 0 again, because the second set has moved down into the place of the first.
  emptied.DeleteSet(0);
  modflow.ApplyEditedSets(emptied, -1);
  EXPECT_EQ(modflow.GetNumSets(), 0);
  EXPECT_EQ(modflow.GetActiveSet(), -1);
}

TEST_F(ParticleStorageTest, ReportAndExportListEveryPathPoint) {
  EParticleSet& without = addSet(modflow, "without");
  without.particles = {EParticle()};
  EParticleSet& with = addSet(modflow, "with");
  with.particles = {EParticle()};
  EParticle& p = with.particles[0];
  // Gives the points (0, 0, 0.5), (1, 2, 0.5) and (2, 4, 0.5) at times 0, 10 and 20, so each row
  // can be recognised by its x and time.
  for (int i = 0; i < 3; ++i) p.AddPathPoint(i, 2.0 * i, 0.5, 10.0 * i);

  EXPECT_EQ(mpBuildPathlineReportTable({&without}).GetNumRows(), 0) << "a set without pathlines adds no row";
  const EAttTable table = mpBuildPathlineReportTable({&without, &with});
  ASSERT_EQ(table.GetNumRows(), 3);
  for (int row = 0; row < 3; ++row) {
    std::string index, x, t;
    table.GetStringValue(row, 0, index);
    table.GetStringValue(row, 1, x);
    table.GetStringValue(row, 4, t);
    // The first column holds the particle's id, not its position in the set, so the expected value
    // is taken from the particle.
    EXPECT_EQ(index, std::to_string(p.id));
    EXPECT_EQ(x, std::to_string(row) + ".0");
    EXPECT_EQ(t, std::to_string(10 * row) + ".0");
  }

  ASSERT_TRUE(daWriteParticleFile(path("export.txt"), {&without, &with}));
  const std::string id = std::to_string(p.id);
  // Each data row ends with a tab before its line end, while the header does not. The set without
  // pathlines leaves no trace in the file.
  EXPECT_EQ(readText(path("export.txt")), "Particle Index\tX\tY\tZ\tTime\n" + id + "\t0.0\t0.0\t0.5\t0.0\t\n" + id +
                                                "\t1.0\t2.0\t0.5\t10.0\t\n" + id + "\t2.0\t4.0\t0.5\t20.0\t\n");

  // The folder named here is never created, so opening fails whatever rights the test runs with.
  const std::string unwritable = path("missing/export.txt");
  EXPECT_FALSE(daWriteParticleFile(unwritable, {&with}));
  EXPECT_FALSE(fs::exists(unwritable));
  // Exactly one message: the successful export before it reported nothing.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error: Could not open the file, " + unwritable + ", for writing.  Check permission.");
}

}  // namespace
