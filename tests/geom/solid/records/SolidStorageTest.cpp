/*
 * Checks how solids and their triangle lists travel between memory and HDF5 files. Saving writes
 * the solids into a module group and drops their lists from memory, after which a list is loaded
 * again on demand through the file name and group path it keeps. The helpers save the solids or
 * read one group back, and some tests damage or move the file in between to see what the readers
 * accept, compute or refuse. Group paths are known only after a save and must be copied before the
 * solids are deleted.
 */
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "SolidFixture.h"
#include "geom/solid/records/SolidGroups.h"
#include "geom/solid/records/SolidStorage.h"
#include "geom/solid/records/TriListGroups.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQCheckedMeshes.h"
#include "zopa/ZQWholeArrays.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaGroups.h"

namespace {

using SolidStorage = SolidTest;

herr_t closeGroup(hid_t id) { return H5Gclose(id); }

// A project file with "SolidModule" holding every solid; the module group's children afterwards.
std::vector<std::string> saveSolids(const std::string& path) {
  hid_t file = -1;
  zqCreateFile(path, &file, true);
  EXPECT_TRUE(soWriteSolidModule(file, 1, path));
  std::vector<std::string> names;
  H5Handle module(H5Gopen2(file, "SolidModule", H5P_DEFAULT), closeGroup);
  H5G_info_t info{};
  H5Gget_info(module.get(), &info);
  // Links come in name order, which is text order: a name ending in 10 sorts before one ending in
  // 9.
  for (hsize_t i = 0; i < info.nlinks; ++i) {
    char name[64] = {};
    H5Lget_name_by_idx(module.get(), ".", H5_INDEX_NAME, H5_ITER_INC, i, name, sizeof name, H5P_DEFAULT);
    names.push_back(name);
  }
  // HDF5 can keep a file open while an object in it is open, so the group is closed before the
  // file.
  module.close();
  zqCloseFile(file);
  return names;
}

// Reads the solid group at groupPath of the file the given number of times; false at the first failure.
bool readSolidGroup(const std::string& path, const std::string& groupPath, int times) {
  hid_t f = -1;
  zqOpenFile(path, &f, true);
  H5Handle group(H5Gopen2(f, groupPath.c_str(), H5P_DEFAULT), closeGroup);
  bool read = true;
  // Each successful pass adds another solid from the same group, so times = 2 acts as a second
  // import.
  for (int n = 0; n < times && read; ++n) read = daiReadHdf5Solid(group.get(), path);
  group.close();
  zqCloseFile(f);
  return read;
}

// Skips a prefix of five characters and converts the rest, so five letters followed by 12 give 12.
// std::stoi throws if no digits follow.
int groupNumber(const std::string& name) { return std::stoi(name.substr(5)); }

TEST_F(SolidStorage, PageOutWritesAScratchFileOnceAndTheTrianglesComeBack) {
  solidrec* solid = newBox("box", 2);
  soPageOutSolidTriList(solid, false);
  EXPECT_EQ(solid->triangles.InMemory(), nullptr);
  const std::string scratch = solid->triangles.FileName();
  ASSERT_TRUE(std::filesystem::exists(scratch));
  // Asking for the count brings the dropped list back from the scratch file; the volume is then 2
  // * 2 * 2 = 8.
  EXPECT_EQ(soGetSolidTriangleCount(solid), 12);
  EXPECT_NEAR(soTriListVolume(soGetSolidTriList(solid)), 8.0, 1e-9);
  // The list is in memory again but already has a file, so the name must not change.
  soPageOutSolidTriList(solid, false);
  EXPECT_EQ(solid->triangles.FileName(), scratch) << "a stored list is dropped, not written again";
  // This path was chosen by the page-out and not by file(), so the test removes it itself.
  std::filesystem::remove(scratch);
}

TEST_F(SolidStorage, SavesNumberGroupsOnAndTheTrianglesStayReachable) {
  for (const char* name : {"one", "two", "three"}) newBox(name, 1);
  const std::vector<std::string> first = saveSolids(file("first.zelt"));
  const std::vector<std::string> second = saveSolids(file("second.zelt"));
  ASSERT_EQ(first.size(), 3u);
  ASSERT_EQ(second.size(), 3u);
  // The first name need not carry the lowest number, because the names are sorted as text; hence
  // the search through all three.
  int lowest = groupNumber(first[0]);
  for (const std::string& name : first) lowest = std::min(lowest, groupNumber(name));
  std::set<int> numbers;
  for (const auto& names : {first, second})
    for (const std::string& name : names) numbers.insert(groupNumber(name));
  // Numbering runs on from one save to the next, so only consecutive numbers are expected and no
  // fixed start. If the first save used 4 to 6, the second must use 7 to 9.
  EXPECT_EQ(numbers, (std::set<int>{lowest, lowest + 1, lowest + 2, lowest + 3, lowest + 4, lowest + 5}));

  for (solidrec* solid : soGetSolids()) {
    EXPECT_EQ(solid->triangles.InMemory(), nullptr) << "a save drops the lists it wrote";
    // The count of 12 can only come from loading the list again, since the check above found
    // nothing in memory.
    EXPECT_EQ(soGetSolidTriangleCount(solid), 12) << solid->name;
  }
}

TEST_F(SolidStorage, ASolidReadBackKeepsItsAttributesAndComputesWhatTheFileLacks) {
  solidrec* box = newBox("box", 3);
  // The values differ from a new solid's defaults, so an attribute that was not read back would
  // show.
  box->material = 4, box->beginLayer = 2, box->endLayer = 5, box->useTopCellBias = 1;
  box->topCellBias = 0.25, box->minCellThickness = 0.5;
  soSetSolidVisible(box, false, true);
  const Guid guid = box->guid;
  const std::string path = file("attributes.zelt");
  saveSolids(path);
  // An older file: no "Volume", no "Min z".
  {
    hid_t f = -1;
    zqOpenFile(path, &f, false);
    std::string group = box->triangles.GroupPath() + "/PROPERTIES";
    H5Handle properties(H5Gopen2(f, group.c_str(), H5P_DEFAULT), closeGroup);
    zqRemoveDataset(properties.get(), "Volume");
    zqRemoveDataset(properties.get(), "Min z");
    properties.close();
    zqCloseFile(f);
  }
  // Copied now, because deleting the solids ends the life of box; the GUID was copied above for
  // the same reason.
  const std::string groupPath = box->triangles.GroupPath();
  soDeleteAllSolids();

  ASSERT_TRUE(readSolidGroup(path, groupPath, 1));
  solidrec* read = soGetFirstSolid();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->name, "box");
  EXPECT_TRUE(read->guid == guid);
  EXPECT_EQ(read->material, 4);
  EXPECT_EQ(read->visible, 0);
  EXPECT_EQ(read->beginLayer, 2);
  EXPECT_EQ(read->endLayer, 5);
  EXPECT_EQ(read->useTopCellBias, 1);
  EXPECT_EQ(read->topCellBias, 0.25);
  EXPECT_EQ(read->minCellThickness, 0.5);
  // With "Volume" gone the reader has to work it out from the triangles: 3 * 3 * 3 = 27. The lower
  // z is found the same way.
  EXPECT_NEAR(read->volume, 27.0, 1e-9) << "computed, not the marker";
  EXPECT_EQ(read->min.z, 0.0);
  EXPECT_EQ(read->max.z, 3.0);
  EXPECT_EQ(soGetSolidTriangleCount(read), 12);
}

// Importing a project into one that holds its solids already: the second copy cannot share the GUID
// that the explorer and the cross sections find the first by.
TEST_F(SolidStorage, ASolidReadWhileAnotherCarriesItsGuidGetsANewOne) {
  solidrec* box = newBox("box", 1);
  const Guid guid = box->guid;
  const std::string path = file("twice.zelt");
  saveSolids(path);
  const std::string groupPath = box->triangles.GroupPath();
  // With the list emptied, the first read meets no solid that already has the stored GUID; only
  // the second one does.
  soDeleteAllSolids();

  ASSERT_TRUE(readSolidGroup(path, groupPath, 2));
  std::vector<Guid> guids;
  for (const solidrec* solid : soGetSolids()) guids.push_back(solid->guid);
  ASSERT_EQ(guids.size(), 2u);
  EXPECT_EQ(std::count(guids.begin(), guids.end(), guid), 1) << "the first read keeps the stored GUID";
  EXPECT_FALSE(guids[0] == guids[1]);
}

// Writes a list into a fresh mesh group and lets the test spoil it before reading it back.
class TriListGroupTest : public SolidTest {
 protected:
  // Spoiling happens between write and read while the group is still open, so a test can replace
  // single datasets or attributes by name.
  bool roundTrip(trilistrec& written, trilistrec& read, const std::function<void(hid_t group)>& spoil = {}) {
    const std::string path = file("list.h5");
    hid_t f = -1;
    zqCreateFile(path, &f, true);
    hid_t opened = -1;
    zqCreateMeshGroup(f, "list", &opened);
    H5Handle group(opened, closeGroup);
    daiWriteHdf5Trilist(group.get(), written, false, 1);
    if (spoil) spoil(group.get());
    bool result = false;
    // The reader may refuse by returning false or by throwing. Both become false here, and the
    // group and file are closed either way.
    try {
      result = daiReadHdf5Trilist(group.get(), read);
    } catch (const ZQexception&) {
      result = false;
    }
    group.close();
    zqCloseFile(f);
    return result;
  }
};

TEST_F(TriListGroupTest, NormalsComeBackOnlyWhenTheirThreeArraysAgree) {
  trilistrec* box = sgTestBox({}, 1, 1, 1);
  box->normals = soAveragePartNormals(box->triangles, box->points, box->numTriangles, box->numPoints, box->numNormals);
  ASSERT_GT(box->numNormals, 0);
  trilistrec whole;
  ASSERT_TRUE(roundTrip(*box, whole));
  EXPECT_EQ(whole.numNormals, box->numNormals);
  EXPECT_EQ(whole.numTriangles, 12);
  EXPECT_EQ(whole.triangles[5].faceNormal, box->triangles[5].faceNormal);
  // One flag for each of the box's 8 points, with -1 in every place.
  EXPECT_EQ(whole.pointFlags, std::vector<int>(8, -1));

  trilistrec uneven;
  ASSERT_TRUE(roundTrip(*box, uneven, [](hid_t group) {
    H5Handle properties(H5Gopen2(group, "PROPERTIES", H5P_DEFAULT), closeGroup);
    // One Y value no longer matches the X and Z arrays. The read must still succeed with its 12
    // triangles and drop just the normals.
    const double shorter[1] = {0.0};
    zqRemoveDataset(properties.get(), "Y Normals");
    zqWriteDoubleArray(properties.get(), "Y Normals", 1, shorter, -1);
  }));
  EXPECT_EQ(uneven.numNormals, 0);
  EXPECT_TRUE(uneven.normals.empty());
  EXPECT_EQ(uneven.numTriangles, 12);
  soFreeTriList(box);
}

TEST_F(TriListGroupTest, CountsAndCornersFromOutsideAreCheckedBeforeUse) {
  struct Case {
    const char* name;
    std::function<void(hid_t group)> spoil;
  } cases[] = {
      {"NumNodes far above the stored points",
       [](hid_t group) {
         H5Handle nodes(H5Gopen2(group, "Nodes", H5P_DEFAULT), closeGroup);
         // The old attribute goes first, because HDF5 refuses to create one under a name already
         // in use.
         H5Adelete(nodes.get(), "NumNodes");
         const int huge = 2000000000;
         H5Handle space(H5Screate(H5S_SCALAR), H5Sclose);
         H5Handle attribute(H5Acreate2(nodes.get(), "NumNodes", H5T_NATIVE_INT, space.get(), H5P_DEFAULT, H5P_DEFAULT),
                            H5Aclose);
         H5Awrite(attribute.get(), H5T_NATIVE_INT, &huge);
       }},
      {"a corner beyond the points",
       [](hid_t group) {
         H5Handle elements(H5Gopen2(group, "Elements", H5P_DEFAULT), closeGroup);
         // 12 triangles of 3 corners make 36 ids. Entry 7 is corner 1 of triangle 2, and with 8
         // points the valid ids are 0 to 7, so 8 is the first one out of range.
         std::vector<int> ids(36, 0);
         ids[7] = 8;
         zqRemoveDataset(elements.get(), "Nodeids");
         zqWriteIntArray2D(elements.get(), "Nodeids", ids.data(), 12, 3, -1);
       }},
  };
  trilistrec* box = sgTestBox({}, 1, 1, 1);
  for (const Case& c : cases) {
    trilistrec read;
    EXPECT_FALSE(roundTrip(*box, read, c.spoil)) << c.name;
    // A refused list must leave the output empty, not half filled.
    EXPECT_EQ(read.numTriangles, 0) << c.name;
    EXPECT_TRUE(read.points.empty()) << c.name;
  }
  soFreeTriList(box);
}

TEST_F(SolidStorage, AListThatCannotBeLoadedWarnsOnceRetriesAndFailsTheSave) {
  solidrec* solid = newBox("lost", 1);
  const std::string path = file("gone.zelt");
  saveSolids(path);
  // Moving the file away makes the load fail while the solid keeps its old file name.
  std::filesystem::rename(path, path + ".away");

  // The second failed access must stay silent, which the message count below shows.
  EXPECT_EQ(soGetSolidTriList(solid), nullptr);
  EXPECT_EQ(soGetSolidTriList(solid), nullptr);
  ASSERT_EQ(ui.messages.size(), 1u) << "warned once";
  EXPECT_NE(ui.messages[0].text.find("\"lost\""), std::string::npos) << ui.messages[0].text;

  hid_t f = -1;
  zqCreateFile(file("next.zelt"), &f, true);
  EXPECT_FALSE(soWriteSolidModule(f, 1, file("next.zelt"))) << "an empty solid is not saved over a lost one";
  zqCloseFile(f);
  // The failed save must not move the reference to the new file, or the triangles could no longer
  // be found once the old one is back.
  EXPECT_EQ(solid->triangles.FileName(), path) << "the solid still points at its triangles";

  // With the file in place again, the earlier failure must not stop a new attempt.
  std::filesystem::rename(path + ".away", path);
  EXPECT_EQ(soGetSolidTriangleCount(solid), 12) << "the next access tries again";
}

}  // namespace
