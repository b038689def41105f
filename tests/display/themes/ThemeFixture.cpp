/*
 * Brings the global display state, the settings exchanges and the temporary folder to a known
 * start for each theme test and clears them afterwards. The theme editor is replaced by a callback
 * that answers from the fixture's fields, so a test steers it by setting those before the call.
 */
#include "display/themes/ThemeFixture.h"

#include <memory>

#include "app/shell/DisplaySettings.h"
#include "core/view/ViewRecord.h"
#include "data/tree/TreeLookups.h"
#include "display/ColorRampSettings.h"
#include "display/PlotAxes.h"
#include "display/contour/ContourOptionSlots.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Lighting.h"
#include "wingui/os/TempFolder.h"
#include "zopa/ZQFileRegistry.h"

namespace {
drDrawingRecord record;
}

void ThemeTest::SetUp() {
  PrefsFixture::SetUp();
  drResetDrawState();
  drResetLighting();
  maResetViewRecord();
  record.width = 400;
  record.height = 200;
  drState().current = &record;
  shInstallDisplaySettingsExchanges();
  // Mode 2 loads the defaults through the exchanges, so they must be installed first.
  ExchangeDisplaySettings(2);
  wnSetTempDirectory(dir.folder());
  dpSetDisplayThemeEditor([this](std::string& name, EDisplayThemeData& data) {
    ++dialogRuns;
    if (!dialogAnswersOk) return false;
    // An empty dialogName keeps the name the theme came with.
    if (!dialogName.empty()) name = dialogName;
    data = dialogChoice;
    return true;
  });
}

void ThemeTest::TearDown() {
  // Deleting a theme deletes its file, so this comes before the temporary folder is reset.
  ptDeleteAllRoots();
  dpSetDisplayThemeEditor({});
  zqCloseAllFiles();
  ouResetTempFolder();
  cnResetContourOptions();
  dpResetPlotAxes();
  drResetDrawState();
  PrefsFixture::TearDown();
}

EDisplayTheme* ThemeTest::capturedTheme(const std::string& name) {
  EDisplayTheme* theme = EDisplayTheme::CreateTreeItem(std::make_unique<EDisplayTheme>(name, ""), nullptr);
  theme->UpdateFromDisplay();
  return theme;
}

EDisplayThemeData ThemeTest::nothingChosen() {
  EDisplayThemeData data;
  // A new choice starts with flags on, so they are cleared explicitly.
  data.generalFlags.fill(0);
  data.moduleFlags.fill(0);
  data.datasetFlags.fill(0);
  return data;
}

int ThemeTest::errorCount() const {
  int count = 0;
  for (const MessageBoxRequest& m : ui.messages) count += m.icon == MessageIcon::Error;
  return count;
}
