#include "io/project/groups/ProjectCardReaders.h"

#include <string>

#include "core/prefs/SettingsLoader.h"
#include "core/project/ProjectState.h"
#include "display/PaletteFile.h"
#include "io/datafiles/plots/PlotFiles.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/kinds/FileKinds.h"

namespace {

// A settings file read marks the open, which then rebuilds the whole display.
void readSettingsFile(const std::string& path) {
  LoadDefaults(0, path, -1);
  daSetSettingsRead(true);
}

}  // namespace

void daInstallProjectCardReaders() {
  daSetProjectCardReader("stngs", [](const std::string& path, std::string&) { readSettingsFile(path); });
  daSetProjectCardReader("pal", [](const std::string& path, std::string&) { paOpenPaletteFile(path); });
  daSetProjectCardReader("plt", [](const std::string& path, std::string&) { plReadPlotFile(path); });
  daSetFileReader(FK_SETTINGS, [](const FileReadRequest& request) {
    // Opened into the project, the file changes its options only: edits not yet saved stay so, and
    // quitting still asks to save them.
    const unsigned modified = projectModifiedFlags();
    readSettingsFile(request.fullPath);
    if (modified) setProjectModifiedFlags(modified, 1);
    return true;
  });
  daSetFileReader(FK_PLOT, [](const FileReadRequest& request) { return plReadPlotFile(request.fullPath); });
}
