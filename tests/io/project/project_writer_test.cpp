// Saving projects: the group writers run in order for the save mode, a writer that fails is warned
// about, and the old project file stays byte for byte until the new one is complete.
#include "ProjectFilesFixture.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "core/files/FileFilters.h"
#include "core/project/ProjectFileLocks.h"
#include "core/project/ProjectFileEntries.h"
#include "core/project/ProjectFileFlags.h"
#include "io/project/ProjectSaver.h"
#include "io/project/SaveTempFiles.h"
#include "io/project/kinds/FileKinds.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaFile.h"

namespace {

// Reads in binary mode so that two snapshots can be compared byte for byte. A file that cannot be
// opened gives an empty string, not an error.
std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The real saver runs here with recording writers in place of the data. Tests judge a save by
// three things: the steps recorded, the messages shown, and the exact files left in the folder.
class ProjectWriterTest : public ProjectFilesFixture {
 protected:
  void SetUp() override {
    ProjectFilesFixture::SetUp();
    daInstallProjectSaver();
  }
  // Every step records itself; the step named fails returns false, the one named throws throws.
  void recordSteps(std::vector<ProjectWriteStep> steps, ProjectWriteStep fails = ProjectWriteStep::Count,
                   ProjectWriteStep throws = ProjectWriteStep::Count) {
    // The default for both special steps is Count, which none of the tests registers, so without
    // further arguments every step succeeds.
    for (ProjectWriteStep step : steps)
      daSetProjectGroupWriter(step, [this, step, fails, throws](ProjectWriteContext& context) {
        // Recorded before the outcome is decided, so a step that fails or throws still appears in
        // the list.
        written.push_back(step);
        hid_t group = -1;
        zqCreateGenericGroup(context.file, ("step" + std::to_string(static_cast<int>(step))).c_str(), &group);
        H5Gclose(group);
        if (step == throws) {
          H5Gclose(-7);  // leaves a message in the library's error list
          // The exception ends the save, whereas the plain false below is only warned about.
          throw ZQFileError();
        }
        return step != fails;
      });
  }
  std::vector<std::string> filesInFolder() {
    std::vector<std::string> names;
    // Directory order is unspecified, hence the sort. Temporary files are listed too, which lets
    // the tests notice any that a save leaves behind.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::vector<ProjectWriteStep> written;
};

TEST_F(ProjectWriterTest, ModesWriteTheirStepsInOrder) {
  using S = ProjectWriteStep;
  // Registered in an order that matches none of the expected ones, so the sequence must come from
  // the saver.
  recordSteps({S::Ini, S::Tins, S::Grid2D, S::Materials, S::Tree, S::Mesh3D, S::DisplayTemplates});
  const struct {
    int mode;
    std::vector<S> steps;
  } cases[] = {
      {PW_PROJECT, {S::Grid2D, S::Mesh3D, S::DisplayTemplates, S::Materials, S::Tins, S::Tree, S::Ini}},
      {PW_TEMPLATE, {S::DisplayTemplates, S::Materials, S::Tree, S::Ini}},
      {PW_ZOPA, {S::Grid2D, S::Mesh3D}},
  };
  for (const auto& c : cases) {
    written.clear();
    const std::string path = (folder / ("m" + std::to_string(c.mode) + ".kvj")).string();
    ASSERT_TRUE(daiWriteHdf5Project(path, -1, c.mode));
    EXPECT_EQ(written, c.steps) << "mode " << c.mode;
    hid_t file = -1;
    ASSERT_GE(xfOpenFile(path.c_str(), true, &file), 0);
    // The "Project Type" entry marks projects and templates. A ZOPA export is written without it.
    EXPECT_EQ(H5Lexists(file, "Project Type", H5P_DEFAULT) > 0, c.mode != PW_ZOPA);
    xfCloseFile(file);
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ProjectWriterTest, WriterThatFailsIsWarnedAboutAndTheSaveGoesOn) {
  recordSteps({ProjectWriteStep::Tins, ProjectWriteStep::Materials, ProjectWriteStep::Ini}, ProjectWriteStep::Tins);
  const std::string path = (folder / "p.kvj").string();
  // The save succeeds although the TIN writer returns false: all three steps run, and the loss is
  // reported in one warning.
  ASSERT_TRUE(daiWriteHdf5Project(path, -1, PW_PROJECT));
  EXPECT_EQ(written.size(), 3u);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error writing TIN data to ZOPA.");
}

TEST_F(ProjectWriterTest, ThrowingWriterLeavesTheOldProjectAndKeepsTheProjectModified) {
  const std::string path = (folder / "p.kvj").string();
  // With no writers registered this gives a small but valid project, whose bytes are the reference
  // for the failed save.
  ASSERT_TRUE(daiWriteHdf5Project(path, -1, PW_PROJECT));
  const std::string before = contents(path);
  daSetProjectPath(path);
  daSetProjectLoaded(true);
  setProjectModifiedFlags(PM_DATA, 1);
  recordSteps({ProjectWriteStep::Materials, ProjectWriteStep::Tins, ProjectWriteStep::Ini}, ProjectWriteStep::Count,
              ProjectWriteStep::Tins);

  EXPECT_FALSE(daSaveProject(false));
  // The Ini step comes after the one that throws and must not run.
  EXPECT_EQ(written, (std::vector<ProjectWriteStep>{ProjectWriteStep::Materials, ProjectWriteStep::Tins}));
  EXPECT_EQ(contents(path), before);
  // The unfinished file is gone again, so the folder holds nothing but the old project.
  EXPECT_EQ(filesInFolder(), std::vector<std::string>{"p.kvj"});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "File Write Errors");
  EXPECT_EQ(ui.messages[0].text.rfind("KVX couldn't write the file.  The error message(s) are shown below.", 0), 0u);
  // A failed save must not mark the data as saved. The mark stays and the title keeps its star, so
  // the user is still told of unsaved work.
  EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 2);
  EXPECT_EQ(daWindowTitle(), "p.kvj *");
}

TEST_F(ProjectWriterTest, SaveKilledMidwayLeavesTheOldProject) {
  const std::string path = (folder / "p.kvj").string();
  ASSERT_TRUE(daiWriteHdf5Project(path, -1, PW_PROJECT));
  const std::string before = contents(path);
  daSetProjectGroupWriter(ProjectWriteStep::Tins, [](ProjectWriteContext& context) {
    hid_t group = -1;
    zqCreateGenericGroup(context.file, "TINModule", &group);
    // Forces the partial contents out to disk before the kill, so that a truly half-written file
    // is left behind.
    H5Fflush(context.file, H5F_SCOPE_GLOBAL);
    std::raise(SIGKILL);
    return true;
  });
  // The statement runs in a child process, which is the one that is killed; the test program
  // survives to inspect the folder.
  EXPECT_EXIT(daiWriteHdf5Project(path, -1, PW_PROJECT), ::testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(contents(path), before);
  // SIGKILL cannot be caught, so the save has no chance to remove its temporary file.
  EXPECT_EQ(filesInFolder().size(), 2u);  // the project and the unfinished temporary file
}

TEST_F(ProjectWriterTest, SavingOverAnOldFileKeepsABackupOnlyOfATextProject) {
  const struct {
    bool hdf5;
    std::vector<std::string> files;
  } cases[] = {{true, {"p.kvj"}}, {false, {"p.kvj", "p.kvj.bak"}}};
  for (const auto& c : cases) {
    // An empty folder for each pass keeps files of the first case out of the second case's
    // listing.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "p.kvj").string();
    if (c.hdf5)
      ASSERT_TRUE(daiWriteHdf5Project(path, -1, PW_PROJECT));
    else
      write("p.kvj", "PROJECT\ntin a.tin\n");
    // The save under test. The one above only provides the old file, HDF5 in one case and text in
    // the other.
    ASSERT_TRUE(daiWriteHdf5Project(path, -1, PW_PROJECT));
    EXPECT_EQ(filesInFolder(), c.files);
    EXPECT_GT(H5Fis_hdf5(path.c_str()), 0);
    if (!c.hdf5) { EXPECT_EQ(contents(path + ".bak"), "PROJECT\ntin a.tin\n"); }
  }
}

TEST_F(ProjectWriterTest, SaveOfAnUntitledProjectAsksForTheFileAndKind) {
  std::vector<EFileDialogRequest> asked;
  // The dialog runner captures this by reference, so changing it later switches the file name and
  // the filter of the next dialog.
  int chosenKind = FK_PROJECT;
  fiSetFileDialogRunner([&](EFileDialogRequest& request, const std::string&) {
    asked.push_back(request);
    request.folder = folder.string() + "/";
    request.files = {chosenKind == FK_ZOPA ? "export.h5" : "chosen.kvj"};
    const std::vector<int> codes = fiGetFilterCodes(request.dialogKind);
    // The filter is found by its kind, so the test does not depend on the order in which the
    // dialog lists its filters.
    request.filterIndex = static_cast<int>(std::find(codes.begin(), codes.end(), chosenKind) - codes.begin());
    return true;
  });
  setProjectModifiedFlags(PM_DATA, 1);
  ASSERT_TRUE(daSaveProject(false));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].title, "Save As");
  EXPECT_FALSE(asked[0].openMode);
  EXPECT_EQ(asked[0].files, std::vector<std::string>{"untitled.kvj"});
  EXPECT_EQ(daGetProjectPath(), (folder / "chosen.kvj").string());
  EXPECT_TRUE(daIsProjectLoaded());
  EXPECT_TRUE(daGetProjectHasFile());
  EXPECT_EQ(testProjectModifiedFlags(PM_ALL), 0);

  // Save As a ZOPA file writes that file and leaves the project as it was.
  chosenKind = FK_ZOPA;
  setProjectModifiedFlags(PM_DATA, 1);
  ASSERT_TRUE(daSaveProject(true));
  // Exporting is no save of the project: the path stays on "chosen.kvj" and the data still counts
  // as modified.
  EXPECT_EQ(daGetProjectPath(), (folder / "chosen.kvj").string());
  EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 2);
  EXPECT_GT(H5Fis_hdf5((folder / "export.h5").c_str()), 0);
}

// A template is no file of the project's own: File > Save afterwards goes to the project's own file
// when it has one, and asks where when it has none (rather than writing "untitled.kvj" unasked).
TEST_F(ProjectWriterTest, FileSaveAfterATemplateSaveGoesToTheProjectsOwnFileOrAsks) {
  for (const bool hadFile : {true, false}) {
    SCOPED_TRACE(hadFile ? "project with a file" : "untitled project");
    daResetProjectState();
    daSetProjectHasFile(false);
    // A project saved unasked under its bare name would land in the current folder, so that folder
    // must be the one where the test later looks for "untitled.kvj".
    std::filesystem::current_path(folder);
    std::vector<std::string> asked;
    std::string chosen = "own.kvj";
    fiSetFileDialogRunner([&](EFileDialogRequest& request, const std::string&) {
      asked.push_back(chosen);
      request.folder = folder.string() + "/";
      request.files = {chosen};
      const std::vector<int> codes = fiGetFilterCodes(request.dialogKind);
      const int kind = chosen.ends_with(".kvm") ? FK_TEMPLATE : FK_PROJECT;
      request.filterIndex = static_cast<int>(std::find(codes.begin(), codes.end(), kind) - codes.begin());
      return true;
    });
    // Only this pass gives the project a file of its own, "own.kvj", before the template is saved.
    if (hadFile) { ASSERT_TRUE(daSaveProject(true)); }
    chosen = "layout.kvm";
    ASSERT_TRUE(daSaveProject(true));
    EXPECT_EQ(daIsProjectLoaded(), hadFile) << "only a project with a file of its own is saved to it unasked";
    EXPECT_EQ(testProjectModifiedFlags(PM_ALL), 0);
    chosen = "asked.kvj";
    // The count is taken here so that the checks below see only the dialogs of the last save.
    const std::size_t dialogs = asked.size();
    ASSERT_TRUE(daSaveProject(false));
    if (hadFile) {
      EXPECT_EQ(asked.size(), dialogs) << "File > Save of a project with its own file asks nothing";
      EXPECT_EQ(daGetProjectPath(), (folder / "own.kvj").string());
    } else {
      EXPECT_EQ(asked.size(), dialogs + 1) << "File > Save of a project without a file of its own asks where";
      EXPECT_EQ(daGetProjectPath(), (folder / "asked.kvj").string());
      EXPECT_FALSE(std::filesystem::exists(folder / "untitled.kvj"));
    }
    EXPECT_TRUE(daGetProjectHasFile());
    daUnlockProjectFiles();
    std::filesystem::current_path(startFolder);
    // Removing a name that does not exist is no error, so one list serves both passes although
    // each leaves different files.
    for (const char* name : {"own.kvj", "layout.kvm", "asked.kvj"}) std::filesystem::remove(folder / name);
  }
}

// The simulations' rows the user browsed in the Save As dialog, and only those, are handed on as the
// places of their super files, unless the project folder decides them.
TEST_F(ProjectWriterTest, SaveAsHandsOnTheSuperFilesBrowsedInTheDialog) {
  const struct {
    const char* name;
    bool inProjectFolder;
    bool browse;
    std::vector<std::string> chosen;
  } cases[] = {{"browsed", false, true, {"MT3DMS /b/picked.mts"}},
               {"not browsed", false, false, {}},
               {"project folder decides", true, true, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    daSetSavedModelLister([](std::vector<std::string>& names, std::vector<std::string>& paths) {
      names = {"MODFLOW", "MT3DMS"};
      paths = {"/a/run.mfs", "/a/run.mts"};
    });
    // The marker shows whether the chooser was called at all. When nothing was browsed it must
    // still be called, with empty lists, or "none" would remain.
    std::vector<std::string> chosen{"none"};
    daSetSavedModelChooser([&chosen](const std::vector<std::string>& names, const std::vector<std::string>& paths) {
      chosen.clear();
      for (std::size_t i = 0; i < names.size(); ++i) chosen.push_back(names[i] + " " + paths[i]);
    });
    fiSetFileDialogRunner([&](EFileDialogRequest& request, const std::string&) {
      request.folder = folder.string() + "/";
      request.files = {"chosen.kvj"};
      request.saveModelsInProjectFolder = c.inProjectFolder;
      // Only the second row is changed, so only MT3DMS may be handed on; MODFLOW keeps its listed
      // path and is left out.
      if (c.browse) request.modelPaths[1] = "/b/picked.mts";
      return true;
    });
    ASSERT_TRUE(daSaveProject(true));
    EXPECT_EQ(chosen, c.chosen);
  }
  // Both hooks are taken out again so that a later save does not list these invented simulations.
  daSetSavedModelLister({});
  daSetSavedModelChooser({});
}

TEST_F(ProjectWriterTest, AProjectFileAnotherInstanceHoldsIsNotReplaced) {
  const std::string path = (folder / "p.kvj").string();
  for (bool heldElsewhere : {false, true}) {
    SCOPED_TRACE(heldElsewhere);
    // The second pass prepares its file with a plain save, so the recording step of the first pass
    // must be gone.
    daResetProjectWriters();
    ASSERT_TRUE(daiWriteHdf5Project(path, -1, PW_PROJECT));
    const std::string before = contents(path);
    int other = -1;
    // A save leaves this program holding the lock on the file. It is given up here so that either
    // branch below can take it afresh.
    daUnlockProjectFiles();
    if (heldElsewhere) {
      // Another instance takes the same kind of lock through a descriptor of its own.
      other = ::open(path.c_str(), O_RDWR);
      // Locks taken through separate opens conflict even within one process, so this descriptor
      // has the effect of another program.
      ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    } else {
      // This program's own lock counts as its own under any spelling of the path.
      ASSERT_TRUE(daLockProjectFile((folder / "." / "p.kvj").string()));
    }
    ui.messages.clear();
    written.clear();
    recordSteps({ProjectWriteStep::Tins});
    EXPECT_EQ(daiWriteHdf5Project(path, -1, PW_PROJECT), !heldElsewhere);
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"p.kvj"});
    if (heldElsewhere) {
      // Comparing inside EXPECT_TRUE keeps the binary contents of both files out of the failure
      // output.
      EXPECT_TRUE(contents(path) == before) << "the other instance's project is replaced";
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].text, "The project was not saved to " + path + ": the file is open in another program.");
      ::close(other);
    } else {
      EXPECT_EQ(written.size(), 1u);
      EXPECT_TRUE(ui.messages.empty());
    }
  }
}

TEST_F(ProjectWriterTest, ASaveAsThatFailsKeepsTheLockOfTheProjectsOwnFile) {
  const std::string own = (folder / "p.kvj").string(), other = (folder / "q.kvj").string();
  ASSERT_TRUE(daiWriteHdf5Project(other, -1, PW_PROJECT));
  // The order matters: the project saved last is the one whose lock the program holds, which the
  // assertion below confirms before the failing save starts.
  ASSERT_TRUE(daiWriteHdf5Project(own, -1, PW_PROJECT));
  // Whether a process other than this program's lock holder could take the file's lock.
  const auto lockableElsewhere = [](const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDWR);
    // A lock gained here ends when the descriptor is closed, so the probe changes nothing for
    // later calls.
    const bool lockable = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    ::close(descriptor);
    return lockable;
  };
  ASSERT_FALSE(lockableElsewhere(own));
  // The step throws, so the save to the second file ends after it has begun.
  recordSteps({ProjectWriteStep::Tins}, ProjectWriteStep::Count, ProjectWriteStep::Tins);
  EXPECT_FALSE(daiWriteHdf5Project(other, -1, PW_PROJECT));
  EXPECT_FALSE(lockableElsewhere(own)) << "the open project's file is left to other writers";
  // The target of the failed save must not stay locked, while the open project's own file must.
  EXPECT_TRUE(lockableElsewhere(other));
  daUnlockProjectFiles();
}

TEST_F(ProjectWriterTest, OnlySaveFilesThatNoRunningSaveHoldsAreRemoved) {
  const std::string held = "0f8fad5b-d9cb-469f-a165-70867728950e.tmp";
  // Has the same form of name as the held file but no claim on it, as a killed save would leave
  // it. "notes.tmp" shares only the extension and must survive both calls.
  write("3f2504e0-4f89-11d3-9a0c-0305e82c3301.tmp", "killed save");
  write("notes.tmp", "the user's");
  write("p.kvj", "PROJECT\n");
  // Claiming also creates the file: it is never written here, yet it appears in the listing below.
  const int claim = daClaimSaveFile((folder / held).string());
  ASSERT_GE(claim, 0);
  daRemoveStaleSaveFiles(folder.string());
  EXPECT_EQ(filesInFolder(), (std::vector<std::string>{held, "notes.tmp", "p.kvj"}));
  daReleaseSaveFile(claim);
  // Once the claim is released, the held file is treated like any other leftover and is gone after
  // this call.
  daRemoveStaleSaveFiles(folder.string());
  EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"notes.tmp", "p.kvj"}));
}

}  // namespace
