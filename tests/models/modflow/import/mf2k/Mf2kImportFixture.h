#pragma once
// The small MODFLOW-2000 set written as text into the import fixture's folder; a test replaces the
// files it is about.
#include <map>
#include <string>

#include "geom/grid/GridDeletion.h"
#include "models/modflow/import/ImportFixture.h"
#include "models/modflow/import/mf2k/ModflowFileImport.h"
#include "models/modflow/import/mf2k/Mf2kSmallSet.h"

class Mf2kImportFixture : public ImportFixture {
 protected:
  void SetUp() override {
    ImportFixture::SetUp();
    files = defaultFiles();
  }
  static std::map<std::string, std::string> defaultFiles() { return mf2kSmallSet(); }
  // Back to no simulation, no grid and the default files, between the cases of a table.
  void reset() {
    mfDeleteSimulation(true);
    mfModelData().reset();
    daDelete3DGridData(0);
    files = defaultFiles();
    ui.messages.clear();
  }
  void writeAll() const {
    for (const auto& [name, text] : files) write(name, text);
  }
  // Writes the set and imports its name file; the messages shown.
  std::string importSet() {
    writeAll();
    ui.messages.clear();
    mfImportModflowFile(path("m.mfn"));
    return messages();
  }

  std::map<std::string, std::string> files;
};
