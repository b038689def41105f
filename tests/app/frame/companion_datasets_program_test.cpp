// The companion dataset file in the running program: a 2D mesh card file opened with File > Open (here
// after "-f") brings the binary dataset file beside it along as the mesh's dataset in the explorer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>

#include "RunningProgramFixture.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetNode.h"
#include "geom/mesh/record/MeshRecord.h"
#include "platform/process/FakeProgram.h"

namespace {

std::string littleEndian(std::initializer_list<std::int32_t> values) {
  std::string bytes;
  for (std::int32_t value : values) bytes.append(reinterpret_cast<const char*>(&value), 4);
  return bytes;
}

std::int32_t floatBits(float value) {
  std::int32_t bits = 0;
  std::memcpy(&bits, &value, 4);
  return bits;
}

class CompanionDatasetsProgramTest : public RunningProgramFixture {};

TEST_F(CompanionDatasetsProgramTest, TheMeshFileBringsItsDatasetsAlong) {
  FakeProgramFolder dir;
  const std::string mesh = dir.folder() + "m.2dm";
  std::ofstream(mesh) << "MESH2D\nE3T 1 1 2 3 1\nND 1 0 0 0\nND 2 10 0 0\nND 3 0 10 0\n";
  std::string bytes = littleEndian({3000, 100, 3, 110, 4, 120, 1, 130, 170, 3, 180, 1, 190});
  bytes += std::string("depth") + std::string(35, '\0');
  bytes += littleEndian({200}) + std::string(1, '\0');
  bytes += littleEndian({floatBits(1.0f), floatBits(4.0f), floatBits(5.0f), floatBits(6.0f), 210});
  std::ofstream(dir.folder() + "m2m.dat", std::ios::binary) << bytes;

  start({"zelt", "-f", mesh});
  // Besides the elevations the mesh makes itself.
  const functionrec* depth = me2DMesh().nodes.scalarDataSets.head();
  while (depth && depth->GetName() != "depth") depth = depth->next.get();
  ASSERT_NE(depth, nullptr);
  EXPECT_EQ(depth->NumTimestepRecords(), 1);
  ASSERT_NE(depth->GetTreeItem(), nullptr);
  EXPECT_NE(depth->GetTreeItem()->GetParentItem(), nullptr);
}

}  // namespace
