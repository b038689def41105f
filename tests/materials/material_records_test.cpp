// Property records: built-in defaults, the template's settings, property keys and the MP1 card.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/settings/SettingsStore.h"
#include "data/materials/MP1Card.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialPropertyKeys.h"
#include "data/materials/MaterialSettings.h"
#include "data/materials/MaterialTemplate.h"

namespace {

// The doubles are compared exactly, which works because each default is stored as the same literal
// and never computed. The three WASH curve numbers start at -1, so a test for zero would not find
// an unset one.
TEST(MaterialRecords, NewMaterialsStartWithTheBuiltInDefaults) {
  const materialrec m(1, nullptr, 0);
  EXPECT_EQ(m.femwater->kxx, 0.03);
  EXPECT_EQ(m.femwater->kzz, 0.01);
  EXPECT_EQ(m.femwater->tortuosity, 1.0);
  EXPECT_EQ(m.femwater->effPorosityRatio, 1.0);
  EXPECT_EQ(m.seep2d->k1, 1.0);
  EXPECT_EQ(m.seep2d->k2, 1.0);
  EXPECT_EQ(m.seep2d->ho, -1.0);
  EXPECT_EQ(m.seep2d->kro, 0.0001);
  EXPECT_EQ(m.modflow->horizAnisotropy, 1.0);
  EXPECT_EQ(m.modflow->vertAnisotropy, 3.0);
  EXPECT_EQ(m.modflow->porosity, 0.3);
  EXPECT_EQ(m.wash->moistureCurve, -1);
  EXPECT_EQ(m.wash->relCondCurve, -1);
  EXPECT_EQ(m.wash->waterCapCurve, -1);
}

// The copy takes the id along with the fields, so target changes from material 2 to material 1.
// The values set in source differ from the defaults, which lets the second half show that each
// init function puts its own record back.
TEST(MaterialRecords, InitRestoresTheDefaultsAndCopyTakesEveryField) {
  materialrec source(1, nullptr, 0), target(2, nullptr, 0);
  source.modflow->flags[3] = 1;
  source.modflow->porosity = 0.25;
  source.wash->moistureCurve = 7;
  source.seep2d->angle = 30;
  mlCopyMaterial(source, target);
  EXPECT_EQ(target.id, 1);
  EXPECT_EQ(target.modflow->flags[3], 1);
  EXPECT_EQ(target.modflow->porosity, 0.25);
  EXPECT_EQ(target.wash->moistureCurve, 7);
  EXPECT_EQ(target.seep2d->angle, 30);
  // If the copy shared the source's records, the value checks above would pass just the same. Only
  // this comparison tells the two apart, and without separate records the init calls below would
  // reset source too.
  EXPECT_NE(target.modflow.get(), source.modflow.get()) << "records of its own";
  mlInitModflowMatRec(*target.modflow);
  mlInitWASHMatRec(*target.wash);
  EXPECT_EQ(target.modflow->flags[3], 0);
  EXPECT_EQ(target.modflow->porosity, 0.3);
  EXPECT_EQ(target.wash->moistureCurve, -1);
  // The init function returns the record it was given, so the angle, 30 after the copy, can be
  // read in the same expression.
  EXPECT_EQ(mlInitSeep2DMatRec(*target.seep2d).angle, 0);
}

// mlNextColorNumber returns the current index and then advances it. The index runs from 0 to 19
// but starts at 1 for an empty list, so twenty calls give 1 to 19 and then 0, and the next call
// gives 1 again. Setting it to 19 shows the wrap directly: 19 is handed out and 0 is next.
TEST(MaterialRecords, TheColourCycleTurnsOverAfterTwentyMaterials) {
  mlDeleteAllMaterials();
  EXPECT_EQ(mlGetNextMaterialColorIndex(), 1);
  for (int k = 0; k < 20; ++k) mlNextColorNumber();
  EXPECT_EQ(mlNextColorNumber(), 1) << "the twenty-first takes the first one's colour";
  EXPECT_EQ(mlSetNextMaterialColorIndex(19), 19);
  EXPECT_EQ(mlNextColorNumber(), 19);
  EXPECT_EQ(mlGetNextMaterialColorIndex(), 0);
  mlDeleteAllMaterials();
}

// The template material and the settings store are shared by the whole process, so a test that
// changes them must put them back. New materials take their values from the template, and a
// leftover change would show up as a wrong default elsewhere.
class MaterialSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { saved = mlGetTemplateMaterial(); }
  // This runs even when a failed ASSERT ends the test early. Removing the path is no error for a
  // test that never wrote the file, since remove then just returns false.
  void TearDown() override {
    mlGetTemplateMaterial() = saved;
    stClearSettings();
    std::filesystem::remove(path);
  }
  // The stream is a temporary that is destroyed at the end of its statement, so the text is
  // flushed and the file closed before it is read back. A failed ASSERT leaves only this helper,
  // and the calling test goes on.
  void readSettings(const std::string& text) {
    std::ofstream(path) << text;
    ASSERT_TRUE(stReadSettingsFile(path));
  }

  // The value given here is only there to construct the member, as SetUp overwrites it with the
  // template before each test body.
  materialrec saved{1, nullptr, 0};
  // One file per process: the tests of this fixture run side by side as separate processes.
  std::string path =
      (std::filesystem::temp_directory_path() / ("material_settings_test-" + std::to_string(getpid()) + ".txt"))
          .string();
};

// Settings reach a material in three steps: the file is read into the store, mlMaterialSettings(0)
// carries the store into the template, and a material constructed later starts from the template.
// Kxx is therefore 5 in the later material and still 0.03 in the earlier one.
TEST_F(MaterialSettingsTest, ReadSettingsChangeOnlyMaterialsMadeAfterwards) {
  // This one has to be constructed before the settings are applied, because it is the proof that
  // existing materials keep their values.
  const materialrec before(1, nullptr, 0);
  readSettings(
      "[FEMWATER Material Properties]\nKxx (permeability)=5\n"
      "[SEEP2D Material Properties]\nk1=2.5\nk2=0.5\n"
      "[Materials]\nMaterial Pattern Scale=30\nDisplay Material Color Legend=1\n");
  mlMaterialSettings(0);

  const materialrec after(2, nullptr, 0);
  EXPECT_EQ(after.femwater->kxx, 5.0);
  EXPECT_EQ(after.femwater->kyy, 0.03) << "a value the settings lack keeps its default";
  EXPECT_EQ(after.seep2d->k1, 2.5);
  EXPECT_EQ(after.seep2d->k2, 0.5);
  EXPECT_EQ(before.femwater->kxx, 0.03);
  EXPECT_EQ(mlGetMaterialPatternScale(), 30);
  EXPECT_TRUE(mlIsLegendOn());

  // Mode 2 puts the pattern scale back from 30 to 50 and turns the legend off. Neither belongs to
  // the template, so restoring the template in TearDown would not undo them.
  mlMaterialSettings(2);
  EXPECT_EQ(mlGetMaterialPatternScale(), 50);
  EXPECT_FALSE(mlIsLegendOn());
}

// Mode 1 writes to the export that is open at that moment, so it has to stand between
// stOpenTextExport and stCloseSettings. The file is read only after the close, when its content is
// complete.
TEST_F(MaterialSettingsTest, WrittenSettingsReadBack) {
  mlGetTemplateMaterial().modflow->vertAnisotropy = 7.0;
  mlGetTemplateMaterial().wash->effPorosity = 0.25;
  ASSERT_TRUE(stOpenTextExport(path));
  mlMaterialSettings(1);
  stCloseSettings();

  mlGetTemplateMaterial() = materialrec(1, nullptr, 0);
  ASSERT_TRUE(stReadSettingsFile(path));
  mlMaterialSettings(0);
  EXPECT_EQ(mlGetTemplateMaterial().modflow->vertAnisotropy, 7.0);
  EXPECT_EQ(mlGetTemplateMaterial().wash->effPorosity, 0.25);
}

// Settings files written by earlier sessions carry these exact keys: each must reach its own field.
TEST_F(MaterialSettingsTest, EveryStoredKeyReachesItsField) {
  constexpr const char* kModflow = "MODFLOW Material Properties";
  constexpr const char* kFemwater = "FEMWATER Material Properties";
  constexpr const char* kWash = "WASH Material Properties";
  constexpr const char* kSeep2d = "SEEP2D Material Properties";
  // This is a reference to the live template, and the table below stores the addresses of its
  // fields. The pointers hold only as long as the template keeps the same records, so nothing
  // between here and the last check may assign a new material to it.
  materialrec& t = mlGetTemplateMaterial();
  struct Case {
    const char* section;
    const char* key;
    const double* field;
  };
  // Rows of one section must stay together, because the loop below starts a section header
  // whenever the section changes. Several keys, such as Bulk Density, occur in two sections and
  // are told apart by the section alone. The key text need not match the field name: Leakance
  // fills vertK, and the spelling Hydrolic is part of its key.
  const Case cases[] = {
      {kModflow, "MT3D Top Elevation", &t.modflow->mt3dTopElevation},
      {kModflow, "Thickness", &t.modflow->thickness},
      {kModflow, "Porosity", &t.modflow->porosity},
      {kModflow, "Primary Storage Coefficient", &t.modflow->specificStorage},
      {kModflow, "Transmissivity", &t.modflow->transmissivity},
      {kModflow, "Hydrolic Conductivity", &t.modflow->horizK},
      {kModflow, "Bottom Elevation", &t.modflow->bottomElevation},
      {kModflow, "Leakance", &t.modflow->vertK},
      {kModflow, "Top Elevation", &t.modflow->topElevation},
      {kModflow, "Secondary Storage Coefficient", &t.modflow->specificYield},
      {kModflow, "Wet Dry Flag", &t.modflow->wetDryFlag},
      {kModflow, "Horiz Anis", &t.modflow->horizAnisotropy},
      {kModflow, "Vert Anis", &t.modflow->vertAnisotropy},
      {kFemwater, "Kxx (permeability)", &t.femwater->kxx},
      {kFemwater, "Kyy (permeability)", &t.femwater->kyy},
      {kFemwater, "Kzz (permeability)", &t.femwater->kzz},
      {kFemwater, "Kxy (permeability)", &t.femwater->kxy},
      {kFemwater, "Kxz (permeability)", &t.femwater->kxz},
      {kFemwater, "Kyz (permeability)", &t.femwater->kyz},
      {kFemwater, "Bulk Density", &t.femwater->bulkDensity},
      {kFemwater, "Tortuosity", &t.femwater->tortuosity},
      {kFemwater, "Compressibility", &t.femwater->compressibility},
      {kFemwater, "Longitudinal Disper.", &t.femwater->longDispersivity},
      {kFemwater, "Lateral Disper.", &t.femwater->latDispersivity},
      {kFemwater, "Molec Diffsn Coeff.", &t.femwater->molecularDiffusion},
      {kFemwater, "Decay Constant", &t.femwater->decayConstant},
      {kFemwater, "Distribution Coeff.", &t.femwater->distributionCoeff},
      {kFemwater, "Frnd N or Lang SMAX", &t.femwater->freundlichOrLangmuir},
      {kFemwater, "Rate Const. Dissolved", &t.femwater->rateDissolved},
      {kFemwater, "Rate Const. Adsorbed", &t.femwater->rateAdsorbed},
      {kFemwater, "Effective Porosity Ratio", &t.femwater->effPorosityRatio},
      {kWash, "Kxx (permeability)", &t.wash->kxx},
      {kWash, "Kyy (permeability)", &t.wash->kyy},
      {kWash, "Kzz (permeability)", &t.wash->kzz},
      {kWash, "Kxy (permeability)", &t.wash->kxy},
      {kWash, "Kxz (permeability)", &t.wash->kxz},
      {kWash, "Kyz (permeability)", &t.wash->kyz},
      {kWash, "Compressibility", &t.wash->compressibility},
      {kWash, "Ponding Depth", &t.wash->pondingDepth},
      {kWash, "Min. Pressure Head", &t.wash->minPressureHead},
      {kWash, "Bulk Density", &t.wash->bulkDensity},
      {kWash, "Tortuosity", &t.wash->tortuosity},
      {kWash, "Longitudinal Disper.", &t.wash->longDispersivity},
      {kWash, "Trans./Long. Disper. Ratio", &t.wash->transLongDispRatio},
      {kWash, "Effective Porosity", &t.wash->effPorosity},
      {kWash, "Mann. Roughness Coeff.", &t.wash->manning2D},
      {kWash, "XX-eddy Viscosity", &t.wash->xxEddyViscosity2D},
      {kWash, "XY-eddy Viscosity", &t.wash->xyEddyViscosity2D},
      {kSeep2d, "k1", &t.seep2d->k1},
      {kSeep2d, "k2", &t.seep2d->k2},
      {kSeep2d, "angle", &t.seep2d->angle},
      {kSeep2d, "alpha", &t.seep2d->vgAlpha},
      {kSeep2d, "n", &t.seep2d->vgN},
      {kSeep2d, "ho", &t.seep2d->ho},
      {kSeep2d, "kro", &t.seep2d->kro},
  };
  // Every key gets a value of its own, so a key that lands in another field shows too.
  const auto valueOf = [&cases](const Case& c) { return 100.0 + static_cast<double>(&c - cases); };
  std::string text, section;
  // valueOf works out the row number from the address of the row, so the loops must take the rows
  // by reference; a copy would give a meaningless distance. The first row gets 100 and the second
  // 101. These are whole numbers, so the six decimals that std::to_string prints lose nothing and
  // the exact comparison below holds.
  for (const Case& c : cases) {
    if (section != c.section) text += "[" + (section = c.section) + "]\n";
    text += std::string(c.key) + "=" + std::to_string(valueOf(c)) + "\n";
  }
  readSettings(text);
  mlMaterialSettings(0);

  for (const Case& c : cases) EXPECT_EQ(*c.field, valueOf(c)) << c.section << ": " << c.key;
  // These two fields are in no row of the table. A value of 100 or more here would mean that some
  // key had been stored in the wrong place.
  EXPECT_EQ(t.modflow->longDispersivity, 0.0) << "the dispersivity has no key";
  EXPECT_EQ(t.wash->yyEddyViscosity2D, 0.0) << "the YY viscosity has no key";
}

// Reading by key never fails visibly: an unknown key and a null material both give 0.0, which a
// caller cannot tell from a stored zero. VANI was not set here, so its 3.0 is the built-in
// default.
TEST(MaterialPropertyKeys, KeysReachTheirModflowFields) {
  materialrec m(1, nullptr, 0);
  m.modflow->porosity = 0.25;
  m.modflow->longDispersivity = 4.0;
  struct Case {
    const char* key;
    double value;
  };
  for (const Case& c : {Case{"POR", 0.25}, Case{"LONGDISP", 4.0}, Case{"VANI", 3.0}, Case{"XYZ", 0.0}})
    EXPECT_EQ(mlGetModflowProperty(&m, c.key), c.value) << c.key;
  EXPECT_EQ(mlGetModflowProperty(nullptr, "POR"), 0.0);

  for (const char* key : {"HK", "VK", "HANI", "VANI", "SS", "SY"}) {
    mlSetModflowProperty(&m, key, 9.0);
    EXPECT_EQ(mlGetModflowProperty(&m, key), 9.0) << key;
  }
  // Writing a key that can only be read is ignored without any report, so the 0.25 set at the top
  // of the test is still there.
  mlSetModflowProperty(&m, "POR", 9.0);
  EXPECT_EQ(m.modflow->porosity, 0.25) << "porosity is read-only by key";
  // There is nothing to compare afterwards; the call passes by returning normally for a null
  // material.
  mlSetModflowProperty(nullptr, "HK", 1.0);
}

// The flag is shared state that the writer picks up, so it is set before each write. Both values
// are tried, since a card with a fixed digit would pass with one of them.
TEST(MP1Card, TheCardCarriesTheFlag) {
  for (int flag : {1, 0}) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    mlSetMP1Flag(flag);
    ASSERT_TRUE(mlWriteMP1Card(file));
    // The same stream is written and then read, and C requires a repositioning call between the
    // two. It also takes the read back to the start of the card.
    std::rewind(file);
    char text[32] = {};
    ASSERT_NE(std::fgets(text, sizeof text, file), nullptr);
    std::fclose(file);
    // fgets keeps the line end, so the comparison covers the whole card, including the two blanks
    // after MP1 and the newline.
    EXPECT_EQ(std::string(text), "MP1  " + std::to_string(flag) + "\n");
  }
}

}  // namespace
