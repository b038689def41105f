// File > Open of a settings file or a plot file: each goes to the reader its text-project card uses,
// and only the settings file marks the open for a rebuild of the whole display.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "io/project/OpenFile.h"
#include "io/project/groups/ProjectCardReaders.h"
#include "io/project/kinds/FileKinds.h"
#include "platform/RecordingUserInterface.h"

namespace {

TEST(SettingsAndPlotOpenTest, EachKindIsReadByItsReader) {
  struct Case {
    const char* name;
    const char* text;
    bool settingsRead;
  };
  const Case cases[] = {
      {"zelt_open_settings.ini", "[Version]\nversion=1\n", true},
      {"zelt_open_plots.plt", "", false},
  };
  RecordingUserInterface ui;
  daInstallProjectCardReaders();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / c.name;
    std::ofstream(path, std::ios::binary) << c.text;
    daSetSettingsRead(false);
    const int kind = daGetFileKind(path.string());
    ASSERT_TRUE(daHasFileReader(kind));
    EXPECT_TRUE(daReadFileByType(path.string(), kind, c.name, "", OPEN_NO_RECENT_FILE));
    EXPECT_EQ(daSettingsRead(), c.settingsRead);
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
    std::filesystem::remove(path);
  }
  daResetFileReaders();
  daSetSettingsRead(false);
}

}  // namespace
