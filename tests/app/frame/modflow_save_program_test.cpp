// File > Save of a project with a MODFLOW simulation writes the simulation's package set into the
// model folder beside the project; a folder that takes no files fails the save with one message
// naming it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QDialog>
#include <QMessageBox>
#include <filesystem>
#include <fstream>
#include <string>

#include "ModflowProgramFixture.h"
#include "core/project/ProjectState.h"
#include "geom/mesh/ElementRecords.h"
#include "io/project/groups/ModelFiles.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "platform/process/FakeProgram.h"

namespace {

constexpr int kFileSave = 37450;
constexpr const char* kExtensions[] = {".mfs", ".mfn", ".dis", ".ba6", ".lpf", ".oc", ".pcg"};

class ModflowSaveProgramTest : public ModflowProgramFixture {
 protected:
  // The steady 10 x 10 x 2 model with PCG2, in a project named site in the folder.
  void makeProject(const std::string& folder) {
    start({"zelt", "-dm", "3dgrid"});
    ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({10, 10, 2, 100.0, 100.0, 20.0}));
    mfPackages().basic->iunit[mfIunitSlots().slvr] = 1;
    for (gridcellrec* cell : ge3DGrid().cells) {
      mfcellrec& c = *mfCellRecord(cell);
      c.top = cell->k() == 1 ? 0.0 : -10.0;
      c.bottom = c.top - 10.0;
      mfSetCellHorizontalConductivity(c, 10.0);
      c.ibound = cell->j() == 1 || cell->j() == 10 ? -1 : 1;
      c.startingHead = cell->j() == 1 ? 10.0 : 0.0;
    }
    daSetProjectName(folder, "site");
    setProjectModifiedFlags(PM_MODFLOW, 1);
  }
  // File > Save, its dialog accepted; the texts of the message boxes that follow are collected.
  void save(std::vector<std::string>* messages) {
    whenModal([messages](QWidget* dialog) {
      if (messages)
        whenModal([messages](QWidget* box) {
          auto* message = qobject_cast<QMessageBox*>(box);
          messages->push_back(message ? message->text().toStdString() : "not a message box");
          static_cast<QDialog*>(box)->accept();
        });
      static_cast<QDialog*>(dialog)->accept();
    });
    triggerWhenAccepted(kFileSave);
  }
};

TEST_F(ModflowSaveProgramTest, SaveWritesThePackageSetIntoTheModelFolder) {
  FakeProgramFolder dir;
  ASSERT_NO_FATAL_FAILURE(makeProject(dir.folder()));
  save(nullptr);
  const std::filesystem::path model = std::filesystem::path(dir.folder()) / "site_MODFLOW";
  ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; }));
  for (const char* extension : kExtensions)
    EXPECT_TRUE(std::filesystem::exists(model / (std::string("site") + extension))) << extension;
  EXPECT_EQ(daGetModelSuperFileName(MK_MODFLOW), (model / "site.mfs").string());
  std::ifstream names(model / "site.mfn");
  const std::string text((std::istreambuf_iterator<char>(names)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("PCG          14 site.pcg"), std::string::npos) << text;
}

TEST_F(ModflowSaveProgramTest, AFolderThatTakesNoFilesIsReportedOnce) {
  FakeProgramFolder dir;
  ASSERT_NO_FATAL_FAILURE(makeProject(dir.folder()));
  const std::filesystem::path model = std::filesystem::path(dir.folder()) / "site_MODFLOW";
  std::filesystem::create_directories(model);
  std::filesystem::permissions(model, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  if (::access(model.c_str(), W_OK) == 0) {
    // Permissions do not hold back this user: a plain file in the folder's place takes no files either.
    std::filesystem::remove(model);
    std::ofstream(model) << "not a folder";
  }
  std::vector<std::string> messages;
  save(&messages);
  // A second box would hold the save command open, and the frame would not take commands again.
  ASSERT_TRUE(processUntil([&messages] { return !messages.empty() && FrameAcceptsCommands(); }));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  ASSERT_EQ(messages.size(), 1u);
  // The save fails as a whole, naming the folder, and the project stays unsaved.
  EXPECT_EQ(messages[0].rfind("The project was not saved to " + (std::filesystem::path(dir.folder()) / "site").string(), 0), 0u)
      << messages[0];
  EXPECT_NE(messages[0].find("The folder " + model.string() + " takes no files: "), std::string::npos) << messages[0];
  EXPECT_FALSE(daIsProjectLoaded());
  EXPECT_NE(testProjectModifiedFlags(PM_ALL), 0);
  std::filesystem::permissions(model, std::filesystem::perms::owner_all);
}

}  // namespace
