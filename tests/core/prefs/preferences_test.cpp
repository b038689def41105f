/*
 * Sends preference and model executable values out to storage and back, and checks what a read, a
 * reset and an absent key do to them. The exchange functions take a mode: here 1 writes, 0 reads
 * and 2 resets. changedRecord() sets the values that expectChangedValues() looks for after the
 * trip, so the two must change together. The fixture gives each test an empty profile and table,
 * but prefsrec() and modelExecutables() are shared by the whole program, so a test sets what it
 * needs there itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/io/ProgramFolders.h"
#include "core/prefs/ModelExecutables.h"
#include "core/prefs/Preferences.h"
#include "core/prefs/PrefsFixture.h"
#include "platform/Profile.h"

namespace {

using PreferencesTest = PrefsFixture;

// A value proves something only if it differs from the factory one, as with compressionFactor 7
// against 1, rowsPerLift 9 against 4 and minLengthRatio 0.75 against 0.97.
PreferencesRecord changedRecord() {
  PreferencesRecord r;
  r.general.useCompression = false;
  r.general.compressionFactor = 7;
  r.general.filledContourTolerance = 0.125;
  r.images.copyBitmapScale = 2.5;
  r.images.showCopyScaleDialog = false;
  r.mesh2d.minimumElementAspectRatio = 0.5;
  r.boreholes.rowsPerLift = 9;
  r.tins.breaklineMethod = 1;
  r.tins.minLengthRatio = 0.75;
  r.scatter3d.defaultZ = -12.25;
  r.scatter2d.confirmDefaultValue = true;
  return r;
}

void expectChangedValues(const PreferencesRecord& r) {
  EXPECT_FALSE(r.general.useCompression);
  EXPECT_EQ(r.general.compressionFactor, 7);
  EXPECT_DOUBLE_EQ(r.general.filledContourTolerance, 0.125);
  EXPECT_DOUBLE_EQ(r.images.copyBitmapScale, 2.5);
  EXPECT_FALSE(r.images.showCopyScaleDialog);
  EXPECT_DOUBLE_EQ(r.mesh2d.minimumElementAspectRatio, 0.5);
  EXPECT_EQ(r.boreholes.rowsPerLift, 9);
  EXPECT_EQ(r.tins.breaklineMethod, 1);
  EXPECT_DOUBLE_EQ(r.tins.minLengthRatio, 0.75);
  EXPECT_DOUBLE_EQ(r.scatter3d.defaultZ, -12.25);
  EXPECT_TRUE(r.scatter2d.confirmDefaultValue);
}

TEST_F(PreferencesTest, ValuesSurviveARestartThroughTheStore) {
  PreferencesRecord written = changedRecord();
  modelExecutables().useModelWrapper = 0;
  // The profile groups go straight to the profile; the settings groups travel in a settings file.
  roundTripThroughSettingsFile([&](int mode) { ExchangePreferences(written, mode); });

  PreferencesRecord read;  // a new run starts from the factory values
  // The opposite of what was written, so the 0 checked below can only have come from the read.
  modelExecutables().useModelWrapper = 1;
  ExchangePreferences(read, 0);
  expectChangedValues(read);
  EXPECT_EQ(modelExecutables().useModelWrapper, 0);
}

// Edit > Preferences writes with no project or settings file open: the groups a settings file carries
// then go to the profile, where the next start reads them; with a file open they go into it alone.
TEST_F(PreferencesTest, SettingsGroupsWrittenWithNoFileOpenComeBackAtTheNextStart) {
  PreferencesRecord written = changedRecord();
  ExchangePreferences(written, 1);
  PreferencesRecord read;
  ExchangePreferences(read, 0);
  expectChangedValues(read);

  // The first profile already holds these groups from the write above, so a second, empty one is
  // needed to show that a write with a file open leaves the profile alone. The fallback "none"
  // comes back because the key is absent.
  ouSetProfileFile(dir.folder() + "second-profile.ini");
  roundTripThroughSettingsFile([&](int mode) { ExchangePreferences(written, mode); });
  EXPECT_EQ(ouGetProfileString("TINS", "Min Length Ratio", "none"), "none");
  EXPECT_EQ(ouGetProfileString("Preferences", "Minimum Element Aspect Ratio", "none"), "none");
}

TEST_F(PreferencesTest, ResetGivesFactoryValuesAndKeepsTheRunOnlyCadChoice) {
  PreferencesRecord r = changedRecord();
  // A reset must pass over this field: the 1 set here is the 1 checked below.
  r.images.cadPointDrawing = 1;
  ExchangePreferences(r, 2);
  EXPECT_TRUE(r.general.useCompression);
  EXPECT_EQ(r.general.compressionFactor, 1);
  EXPECT_DOUBLE_EQ(r.tins.minLengthRatio, 0.97);
  EXPECT_EQ(r.boreholes.rowsPerLift, 4);
  EXPECT_DOUBLE_EQ(r.scatter3d.defaultZ, 0);
  EXPECT_EQ(r.images.cadPointDrawing, 1);
  EXPECT_EQ(modelExecutables().useModelWrapper, 1);
}

TEST_F(PreferencesTest, AbsentKeysLeaveValuesAndSmallQueriesFollowTheRecord) {
  PreferencesRecord r = changedRecord();
  ExchangePreferences(r, 0);  // an empty profile and no table
  expectChangedValues(r);

  // The small queries read the shared record, not r, so that one is put back to factory values
  // first.
  prefsrec() = PreferencesRecord{};
  EXPECT_EQ(GetCompressionFactor(), 1);
  prefsrec().general.useCompression = false;
  // With compression off the answer is -1, although the stored factor is still 1.
  EXPECT_EQ(GetCompressionFactor(), -1);
  double size = 0;
  prefsrec().images.cadSymbolSize = 3.5;
  // The size is filled in even though the answer is false.
  EXPECT_FALSE(GetCadSymbolSize(&size));
  EXPECT_DOUBLE_EQ(size, 3.5);

  bool welcome = false;
  ExchangeWelcomeDialog(2, &welcome);
  EXPECT_TRUE(welcome);
  // The flag is turned round before each call, so the value checked at the end must have been
  // written as false and then read over a true.
  welcome = false;
  ExchangeWelcomeDialog(1, &welcome);
  welcome = true;
  ExchangeWelcomeDialog(0, &welcome);
  EXPECT_FALSE(welcome);
}

using ModelExecutablesTest = PrefsFixture;

TEST_F(ModelExecutablesTest, UndefinedPathsAreNotStoredAndStoredPathsAreReadUnchecked) {
  ExchangeModelExecutables(2);
  const std::string fake = dir.file("bin/mf2k", "x");
  SetModelExecutablePath(MODEL_MODFLOW, fake);
  // This marker is not written, so its key stays absent and the later read leaves the path as it
  // is in memory.
  SetModelExecutablePath(MODEL_SEEP2D, NOT_DEFINED_PATH);
  SetModelExecutablePath(MODEL_ADH, fake);
  ExchangeModelExecutables(1);
  EXPECT_EQ(ouGetProfileString("Model Executables", "ADH", "<absent>"), fake);
  EXPECT_EQ(ouGetProfileString("Model Executables", "SEEP2D", "<absent>"), "<absent>");
  EXPECT_EQ(ouGetProfileString("Model Executables", "MODFLOW", "<absent>"), fake);

  std::filesystem::remove(fake);  // deleted after it was stored: read as it is, the run check reports it
  // Replaced in memory so that the path checked below must come from the profile.
  SetModelExecutablePath(MODEL_MODFLOW, "other");
  SetModelExecutablePath(MODEL_ADH, "other");
  ExchangeModelExecutables(0);
  EXPECT_EQ(GetModelExecutablePath(MODEL_MODFLOW), fake);
  EXPECT_EQ(GetModelExecutablePath(MODEL_SEEP2D), NOT_DEFINED_PATH);
  EXPECT_EQ(GetModelExecutablePath(MODEL_ADH), fake);
  // A code past the end gives an empty path, just as -1 gives an empty name below.
  EXPECT_EQ(GetModelExecutablePath(MODEL_CODE_COUNT), "");
  EXPECT_EQ(GetModelName(MODEL_FIELDGEN), "FIELDGEN");
  EXPECT_EQ(GetModelName(-1), "");
}

TEST_F(ModelExecutablesTest, DefaultsAreTheProgramsModelsFolderWhenTheFileIsThere) {
  const std::filesystem::path models = std::filesystem::path(ouGetProgramDirectory()) / "models";
  // The folder belongs to the program and not to the temporary folder, so it is removed at the end
  // only if it was not there before.
  const bool hadModels = std::filesystem::exists(models);
  std::filesystem::create_directories(models);
  std::ofstream(models / "mt3dms5") << "x";
  ExchangeModelExecutables(2);
  EXPECT_EQ(GetModelExecutablePath(MODEL_MT3D), (models / "mt3dms5").string());
  EXPECT_EQ(GetModelExecutablePath(MODEL_RT3D), NOT_DEFINED_PATH);
  std::filesystem::remove(models / "mt3dms5");
  // remove() throws on a folder that is not empty, so the file has to go first.
  if (!hadModels) std::filesystem::remove(models);
}

}  // namespace
