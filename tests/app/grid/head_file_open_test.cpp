// File > Open of a MODFLOW head file: its extension names its kind, and the reader puts its heads on
// the 3D grid under the grid's root.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/grid/GridFiles.h"
#include "app/grid/ModflowBasicFileReader.h"
#include "data/DataSet.h"
#include "geom/grid/GridFixture.h"
#include "io/project/OpenFile.h"
#include "io/project/kinds/FileKinds.h"
#include "models/modflow/import/ExternalArrays.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"

namespace {

// One test writes a small binary head file and opens it through the dispatcher that picks a reader
// by file kind, which works once the grid's readers are installed. The other fills the list of
// external array files by hand and checks that deleting the simulation empties it.
class HeadFileOpenTest : public GridFixture {};

TEST_F(HeadFileOpenTest, AHeadFileOpensAsHeadsOfTheGrid) {
  build3D(2, 1, 1);
  fdiInstallGridFiles();
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "zelt_head_file_open.hed";
  {
    // The enclosing block closes the stream, so the whole file is on disk before it is read.
    std::ofstream out(file, std::ios::binary);
    auto word = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto real = [&](float f) {
      std::uint32_t v;
      std::memcpy(&v, &f, 4);
      word(v);
    };
    // Time step 1 of stress period 1, then the time within the period and the total time.
    word(1), word(1), real(4.0f), real(4.0f);
    // The label fills a fixed 16 characters: 12 blanks and HEAD.
    out << "            HEAD";
    // Two columns, one row, layer 1, then one head per cell, matching the 2 x 1 x 1 grid; the
    // step's maximum is therefore 8.
    word(2), word(1), word(1), real(7.0f), real(8.0f);
  }
  EXPECT_EQ(daGetFileKindFromExtension("hed"), FK_MODFLOW_HEAD);
  EXPECT_EQ(daGetFileKindFromExtension("DRW"), FK_MODFLOW_DRAWDOWN);
  ASSERT_TRUE(daReadFileByType(file.string(), FK_MODFLOW_HEAD, file.filename().string(), "", 0));
  const functionrec* heads = ge3DGrid().scalarData.head();
  ASSERT_NE(heads, nullptr);
  EXPECT_EQ(heads->GetName(), "Head");
  EXPECT_EQ(heads->GetTimestepMax(0), 8.0);
  std::filesystem::remove(file);
}

TEST_F(HeadFileOpenTest, DeletingASimulationFreesTheImportsExternalArrayFiles) {
  build3D(1, 1, 1);
  mfInstallModflowBasicFileReader();
  mfGetExternalArrayFiles().push_back({"arrays.dat", nullptr, 40});
  mfSimulation() = std::make_unique<EMfSimulation>("old");
  mfDeleteSimulation(true);
  EXPECT_TRUE(mfGetExternalArrayFiles().empty()) << "a later import must not find the old units";
  mfSetServices({});
  daResetFileReaders();
}

}  // namespace
