// Every object kind's display options and every module's saved defaults written into a settings
// file (a display theme's, the saved defaults) go under their own section, whatever section was
// written before them, so that reading the file gives them back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/settings/SettingsStore.h"
#include "data/materials/MaterialSettings.h"
#include "edit/drawing/DrawingObjects.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/MeshModuleSettings.h"
#include "geom/solid/records/SolidDisplay.h"
#include "geom/tin/TinDisplayOptions.h"
#include "geom/xsect/XSectDisplayOptions.h"

namespace {

TEST(DisplaySettingsSections, EachKindsOptionsAreWrittenUnderTheirOwnSection) {
  const struct {
    const char* section;
    void (*exchange)(int mode);
  } kinds[] = {
      {"TIN Display Options", tnExchangeDisplayOptions},
      {"1D Mesh Display Options", mdExchange1DMeshDispOpts},
      {"2D Mesh Display Options", mdExchange2DMeshDispOpts},
      {"3D Mesh Display Options", mdExchange3DMeshDispOpts},
      {"Solids", soSolidDisplaySettings},
      {"Cross Section Options", xsExchangeDisplayOptions},
      {"2D Meshes", mdExchange2DMeshSettings},
      {"3D Meshes", mdExchange3DMeshSettings},
      {"Materials", mlMaterialSettings},
      {"FEMWATER Material Properties", mlMaterialSettings},
      {"SEEP2D Material Properties", mlMaterialSettings},
      {"Map Draw Tools", [](int mode) { mode == 2 ? mwInitDrawingDefaults(2) : mwExchangeDrawingDefaults(mode == 1); }},
  };
  const std::string path =
      (std::filesystem::temp_directory_path() / ("zelt-sections-" + std::to_string(::getpid()) + ".ini")).string();
  for (const auto& kind : kinds) {
    kind.exchange(2);  // the defaults
    stClearSettings();
    ASSERT_TRUE(stOpenTextExport(path)) << kind.section;
    stBeginSection("Written Before");
    stWriteValue("Written Before", "Value", "1", 0);
    kind.exchange(1);
    stCloseSettings();
    ASSERT_TRUE(stReadSettingsFile(path)) << kind.section;
    EXPECT_GT(stCountValues(kind.section), 0) << kind.section;
    EXPECT_EQ(stCountValues("Written Before"), 1) << kind.section;
  }
  stClearSettings();
  std::filesystem::remove(path);
}

}  // namespace
