// Zone and multiplier arrays of the parameters, and the scratch key-array files.
#include <gtest/gtest.h>

#include <filesystem>

#include "Mf2kFileFixture.h"
#include "models/modflow/mf2kfiles/ArrayReader.h"
#include "models/modflow/mf2kfiles/DataLines.h"
#include "models/modflow/mf2kfiles/ParameterArrays.h"

namespace {

// Gives each test a fresh set of parameter arrays whose zone and multiplier output goes to
// temporary files. Tests read these back directly, without a complete model.
class Mf2kParameterArrays : public Mf2kFileFixture {
 protected:
  void SetUp() override {
    Mf2kFileFixture::SetUp();
    // Side files are named from this prefix, an underscore and the array's name, as in
    // site_HK.arr.
    arrays.target.filePrefix = path("site");
    arrays.zoneFile = std::tmpfile();
    arrays.multFile = std::tmpfile();
  }
  void TearDown() override {
    std::fclose(arrays.zoneFile);
    std::fclose(arrays.multFile);
    // Removes the folder that holds each scratch file and not just the file. This has to work from
    // the list in arrays, which also covers files a test has already deleted.
    for (const auto& [name, file] : arrays.scratchFiles) std::filesystem::remove_all(std::filesystem::path(file).parent_path());
    Mf2kFileFixture::TearDown();
  }
  mfparameterarrays arrays;
};

TEST_F(Mf2kParameterArrays, ZonesKeepKnownKeysOnly) {
  // The value -10.5 is cut to the key -10 and kept. The ordinary 3.0 and the key -20, which is not
  // in the map, both become -999.
  WriteZoneArray(arrays, {{-10.5, 3.0}, {-20.0, -10.0}}, "KHLAY1", {{-10, 1}}, "");
  // No cell matches a known key, so the layer collapses to one CONSTANT line. It still counts as a
  // zone array.
  WriteZoneArray(arrays, {{1.0, 2.0}}, "KHLAY2", {{-10, 1}}, "");
  EXPECT_EQ(contents(arrays.zoneFile), "KHLAY1\nINTERNAL 1 (free) -1\n-10 -999 \n-999 -10 \nKHLAY2\nCONSTANT -999\n");
  EXPECT_EQ(arrays.zoneCount, 2);
}

TEST_F(Mf2kParameterArrays, MultipliersByKey) {
  const mfRealLayer layer = {{-10.0, 2.5}, {-20.0, -20.0}};
  // The factors of a key are listed cell by cell along the rows. The two cells of row 2 are
  // entries 2 and 3, so they get 0.5 and 0.25. Key -10 has no factors and gives 1.0, while the
  // plain 2.5 passes through.
  const mfparamkeyvalues values = {{-20, {0, 0, 0.5f, 0.25f}}};
  WriteMultArray(arrays, layer, "HK", {{-10, 1}, {-20, 1}}, "", &values, false);
  EXPECT_EQ(contents(arrays.multFile), "HK\nINTERNAL 1.0 (free) -1\n1.0 2.5 \n0.5 0.25 \n");
  EXPECT_TRUE(arrays.scratchFiles.empty()) << "the scratch file goes when no external file is needed";

  std::fclose(arrays.multFile);
  // A new empty file replaces the closed one, so the next check sees only the second write;
  // TearDown closes this one.
  arrays.multFile = std::tmpfile();
  // Mapping -20 to 2 instead of 1 is what moves the array into a side file. The main file then
  // holds only a reference to it.
  WriteMultArray(arrays, layer, "HK", {{-10, 1}, {-20, 2}}, "", &values, false);
  EXPECT_EQ(contents(arrays.multFile), "HK\nOPEN/CLOSE site_HK.arr 1.0 (free) -1\n");
  EXPECT_EQ(read("site_HK.arr"), "1.0 2.5 \n0.5 0.25 \n");
  EXPECT_EQ(arrays.multCount, 2);
  mfRealLayer back;
  // The scratch file keeps the layer as it was passed in, with its keys, and not the multipliers
  // worked out from it.
  ASSERT_TRUE(LoadKeyArrayFile(arrays, back, "HK", 2, 2));
  EXPECT_EQ(back, layer);
}

TEST_F(Mf2kParameterArrays, ScratchFilesThatGoMissingWarn) {
  SaveKeyArrayFile(arrays, {{1.0, 2.0}}, "A");
  mfRealLayer back;
  // A name that was never saved is simply not found, and no message is shown.
  EXPECT_FALSE(LoadKeyArrayFile(arrays, back, "B", 1, 2));
  EXPECT_TRUE(ui.messages.empty());
  // The array was saved as one row of two, so asking for two rows runs out of data and warns. The
  // removed file below gives the second warning.
  EXPECT_FALSE(LoadKeyArrayFile(arrays, back, "A", 2, 2)) << "short";
  std::filesystem::remove(arrays.scratchFiles.at("A"));
  EXPECT_FALSE(LoadKeyArrayFile(arrays, back, "A", 1, 2));
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "Couldn't read binary array file.");
}

TEST_F(Mf2kParameterArrays, AnExternalFileThatCannotBeMadeWarns) {
  // The folder "gone" does not exist, so the side file cannot be created.
  arrays.target.filePrefix = path("gone/site");
  const mfparamkeyvalues values = {{-20, {0.5f}}};
  WriteMultArray(arrays, {{-20.0}}, "RCH", {{-20, 2}}, "", &values, true);
  // Nothing goes into the multiplier file either, so it never refers to a side file that is not
  // there.
  EXPECT_EQ(contents(arrays.multFile), "");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Could not create the multiplier array file " + path("gone/site_RCH.arr") + ".");
}

// The flow and areal package writers name a layer's multiplier array and its zone array alike; with
// binary arrays each must still read back from its own side file.
TEST_F(Mf2kParameterArrays, BinaryZoneAndMultiplierArraysOfOneNameReadBackApart) {
  arrays.binaryArrays = true;
  const mfRealLayer layer = {{-10.0, 2.5}, {-10.0, 4.0}};
  const mfparamkeymap keys = {{-10, 1}};
  WriteMultArray(arrays, layer, "HK_1", keys, "HK_1", nullptr, false);
  WriteZoneArray(arrays, layer, "HK_1", keys, "HK_1");
  mfarraysource source;
  // References in the array files carry no folder, so the reader has to be told where the side
  // files are.
  source.folder = folder.string();
  std::string name;
  // The file was just written through the same handle, so it must be rewound before reading. The
  // array's name is the first line and has to be read off before the array itself.
  std::rewind(arrays.multFile);
  ASSERT_TRUE(mf2kReadDataLine(name, arrays.multFile));
  mfRealLayer multipliers;
  double multiplier = 0.0;
  ASSERT_TRUE(mf2kRead2DRealArray(arrays.multFile, multipliers, 2, 2, multiplier, source)) << contents(arrays.multFile);
  EXPECT_EQ(multipliers, (mfRealLayer{{1.0, 2.5}, {1.0, 4.0}}));
  std::rewind(arrays.zoneFile);
  ASSERT_TRUE(mf2kReadDataLine(name, arrays.zoneFile));
  mfIntLayer zones;
  int zoneMultiplier = 0;
  ASSERT_TRUE(mf2kRead2DIntArray(arrays.zoneFile, zones, 2, 2, zoneMultiplier, source)) << contents(arrays.zoneFile);
  // The key -10 comes back as the zone number, and the plain values 2.5 and 4.0 as -999. The
  // multipliers above kept those two values and had 1.0 for the key, so a shared side file would
  // fail one of the checks.
  EXPECT_EQ(zones, (mfIntLayer{{-10, -999}, {-10, -999}}));
}

}  // namespace
