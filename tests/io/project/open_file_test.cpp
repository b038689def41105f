// The open dispatcher: each reader's result is the open's result, projects replace the project
// and name it, ZOPA files and imports add to it, and other files name only an untitled project.
#include <iterator>
#include <utility>
#include <vector>

#include "ProjectFilesFixture.h"
#include "base/Messages.h"
#include "core/project/ProjectFileEntries.h"
#include "core/project/ProjectFileFlags.h"
#include "core/project/ProjectState.h"
#include "data/tools/items/DataSetItems.h"
#include "display/CadData.h"
#include "io/project/CadFileReader.h"
#include "io/project/ExternalFiles.h"
#include "io/project/PasteText.h"
#include "io/project/ProjectCommands.h"
#include "io/project/kinds/FileKinds.h"
#include "platform/BusyState.h"
#include "support/FakeDesktop.h"
#include "wingui/output/RecentFiles.h"

namespace {

// The recorders installed here take the place of the project, ZOPA and TIN readers, so a test sees
// which kind the dispatcher chose and what it made of the result, without real file contents. A
// call is recorded whether it succeeds or not, and paths sent to the recent-file list collect in
// their own vector.
class OpenFileTest : public ProjectFilesFixture {
 protected:
  void SetUp() override {
    ProjectFilesFixture::SetUp();
    ouSetRecentFileRoutines({[this](const std::string& path) { recent.push_back(path); }, {}, {}});
    // One lambda serves three registrations. The kind is captured by value because the loop
    // variable is gone by the time a reader is called.
    for (int kind : {FK_PROJECT, FK_ZOPA, FK_TIN})
      daSetFileReader(kind, [this, kind](const FileReadRequest& request) {
        read.push_back({kind, request.options});
        // The file name decides the outcome: "bad.tin" fails and "site.tin" succeeds, whatever the
        // file contains.
        return request.fileName.find("bad") == std::string::npos;
      });
  }
  // The recent-file routine captures this test object, so it has to be taken out before the object
  // goes away.
  void TearDown() override {
    ouSetRecentFileRoutines({});
    ProjectFilesFixture::TearDown();
  }

  struct Read {
    int kind;
    unsigned options;
  };
  std::vector<Read> read;
  std::vector<std::string> recent;
};

// The eight signature bytes that open an HDF5 file. The hex escape ends after 89 because H is no
// hex digit. Nothing of a real file needs to follow, since the ZOPA reader that receives it is a
// recorder.
const std::string kHdf5Start = "\x89HDF\r\n\x1a\n";

TEST_F(OpenFileTest, ProjectReplacesTheDataAndNamesTheProjectWhileAZopaFileAddsToIt) {
  // The data is marked modified first so that the two opens can be told apart: adding a ZOPA file
  // leaves the mark at 2, while opening a project clears all marks to 0.
  setProjectModifiedFlags(PM_DATA, 1);
  const std::string h5 = write("site.h5", kHdf5Start);
  // The kind comes from daGetFileKind and not from a constant, so the detection is exercised too;
  // the recorded kinds below show its results.
  ASSERT_TRUE(daReadFileByType(h5, daGetFileKind(h5), "site.h5", folder.string() + "/", OPEN_PATH_GIVEN));
  EXPECT_EQ(deletions, 0);
  EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 2);
  EXPECT_EQ(daGetProjectFileName(), "site.kvj");  // an untitled project takes the name of what was read
  // Having a name is not the same as being loaded. "site.kvj" is only derived from "site.h5", and
  // no project file of that name has been read.
  EXPECT_FALSE(daIsProjectLoaded());

  const std::string kvj = write("site2.kvj", "project\n");
  ASSERT_TRUE(daReadFileByType(kvj, daGetFileKind(kvj), "site2.kvj", folder.string() + "/", OPEN_PATH_GIVEN));
  EXPECT_EQ(deletions, 1);
  EXPECT_EQ(testProjectModifiedFlags(PM_ALL), 0);
  EXPECT_EQ(daGetProjectPath(), kvj);
  EXPECT_TRUE(daIsProjectLoaded());
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].kind, FK_ZOPA);
  EXPECT_EQ(read[1].kind, FK_PROJECT);
  // Both kinds of open add a recent-file entry, with the full path and in the order of opening.
  EXPECT_EQ(recent, (std::vector<std::string>{h5, kvj}));
}

TEST_F(OpenFileTest, ImportingAProjectKeepsTheDataAndTheName) {
  daSetProjectPath("/somewhere/mine.kvj");
  const std::string kvj = write("other.kvj", "project\n");
  ASSERT_TRUE(daReadFileByType(kvj, FK_PROJECT, "other.kvj", folder.string() + "/", OPEN_IMPORT_INTO_PROJECT));
  EXPECT_EQ(deletions, 0);
  EXPECT_EQ(daGetProjectPath(), "/somewhere/mine.kvj");
  ASSERT_EQ(read.size(), 1u);
  // The option word reaches the reader as it was passed in, so a project reader can tell an import
  // from an ordinary open.
  EXPECT_EQ(read[0].options, unsigned(OPEN_IMPORT_INTO_PROJECT));
}

// A project imported into an untitled one gives it no file of its own: the next File > Save still
// asks where it goes instead of writing "untitled.kvj" unasked.
TEST_F(OpenFileTest, ImportingAProjectLeavesAnUntitledProjectToBeAskedWhereItIsSaved) {
  // Both starting states are needed: the untitled pass would catch an import that sets the loaded
  // flag, the other pass one that clears it.
  for (const bool hadFile : {false, true}) {
    SCOPED_TRACE(hadFile ? "project with a file" : "untitled project");
    // The second pass would otherwise start from the state that the first import left behind.
    daResetProjectState();
    daSetProjectHasFile(hadFile);
    daSetProjectLoaded(hadFile);
    if (hadFile) daSetProjectPath("/somewhere/mine.kvj");
    const std::string kvj = write("other.kvj", "project\n");
    ASSERT_TRUE(daReadFileByType(kvj, FK_PROJECT, "other.kvj", folder.string() + "/", OPEN_IMPORT_INTO_PROJECT));
    EXPECT_EQ(daIsProjectLoaded(), hadFile);
  }
}

TEST_F(OpenFileTest, AFailedReadFailsTheOpenAndLeavesNameAndRecentFiles) {
  const std::string tin = write("bad.tin", "TIN\n");
  // False asks for a recent-file entry, so the empty list below is due to the failed read and not
  // to the option.
  EXPECT_FALSE(daOpenFile(tin, false));
  EXPECT_EQ(daGetProjectFileName(), "untitled.kvj");
  EXPECT_TRUE(recent.empty());
  const std::string project = write("bad.kvj", "project\n");
  EXPECT_FALSE(daOpenFile(project, false));
  EXPECT_FALSE(daIsProjectLoaded());
  EXPECT_TRUE(recent.empty());
}

// After a read every module kind's active scalar and vector dataset is applied to its objects again; a
// failed read leaves them.
TEST_F(OpenFileTest, AReadRefreshesTheActiveDataSetsOfEveryKind) {
  struct Case {
    const char* name;
    bool refreshed;
  } const cases[] = {{"site.tin", true}, {"bad.tin", false}};
  // Pairs hold the module kind first and the vector flag second, the reverse of the callback's
  // arguments.
  std::vector<std::pair<int, bool>> refreshes;
  DataSetItemServices services;
  services.refreshActive = [&refreshes](bool vector, int moduleKind) { refreshes.emplace_back(moduleKind, vector); };
  fnSetDataSetItemServices(services);
  std::vector<std::pair<int, bool>> everyKind;
  // The order is part of the expectation: nine kinds for the scalar datasets, then the same nine
  // for the vector ones, 18 pairs from (0, false) to (8, true).
  for (bool vector : {false, true})
    for (int kind : {0, 1, 4, 11, 3, 5, 7, 6, 8}) everyKind.emplace_back(kind, vector);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    refreshes.clear();
    EXPECT_EQ(daOpenFile(write(c.name, "tin\n"), true), c.refreshed);
    const std::vector<std::pair<int, bool>> expected = c.refreshed ? everyKind : std::vector<std::pair<int, bool>>();
    EXPECT_EQ(refreshes, expected);
  }
  // The installed callback refers to a local vector of this test, so it must not stay registered
  // after the return.
  fnSetDataSetItemServices({});
}

TEST_F(OpenFileTest, OnlyTheFirstFileNamesAnUntitledProject) {
  // The first read turns the untitled project into "north.kvj". The second finds a name already
  // given and leaves it, although "south.tin" is read just as well.
  ASSERT_TRUE(daOpenFile(write("north.tin", "tin\n"), true));
  ASSERT_TRUE(daOpenFile(write("south.tin", "tin\n"), true));
  EXPECT_EQ(daGetProjectFileName(), "north.kvj");
  EXPECT_TRUE(recent.empty());  // asked for no recent-file entry
}

TEST_F(OpenFileTest, UnknownAndUnreadableKindsAreRefused) {
  struct Case {
    const char* name;
    const char* text;
    const char* message;
  } const cases[] = {
      {"notes.xyz", "hello\n", "Unknown file type."},
      {"mesh.2dm", "MESH2D\n", "Error: mesh.2dm is not a recognizable file by KVX"},
      {"old.gsd", "samples\n",
       "This file format is no longer supported.  You can import sample data via the Text Import Wizard or use a "
       "previous version of KVX that supports this file format."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptying the messages on each pass makes the checks below speak of this file alone;
    // otherwise a silent refusal could pass on the text of the case before.
    ui.messages.clear();
    EXPECT_FALSE(daOpenFile(write(c.name, c.text), false));
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().text, c.message);
  }
  // The refusals come without a call to any of the three recorders.
  EXPECT_TRUE(read.empty());
}

// Until the program reads drawings, their open fails with that reason, not as an unknown file.
TEST_F(OpenFileTest, DrawingsThatCannotBeReadAreRefusedWithTheirReason) {
  daInstallCADFileReader();
  const std::pair<const char*, const char*> cases[] = {
      {"site.dxf", "Abnormal CAD file."},
      {"plan.DWG", "DWG drawings cannot be read; save the drawing as DXF."},
  };
  // Both files get the same contents, so the different reasons come from the names. The capitals
  // in "plan.DWG" show that the case of the extension does not matter.
  for (const auto& [name, message] : cases) {
    SCOPED_TRACE(name);
    ui.messages.clear();
    const std::string drawing = write(name, "0\nSECTION\n");
    EXPECT_FALSE(daOpenFile(drawing, false));
    // Exactly one message: the reason is not followed by a second, general one about the failed
    // open.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages.back().text, message);
  }
  EXPECT_EQ(daGetProjectFileName(), "untitled.kvj");
  EXPECT_TRUE(recent.empty());

  // A drawing in memory is replaced only after a beep and the user's OK; Cancel keeps it.
  dxNewCADData();
  ui.messages.clear();
  // Earlier opens may have beeped already, so only the difference counts.
  const int beeps = ui.beeps;
  // No answer is queued for the question, and the open ends as a cancelled one does: it returns
  // false and the drawing in memory stays.
  EXPECT_FALSE(daOpenFile(write("next.dxf", "0\nSECTION\n"), false));
  EXPECT_EQ(ui.beeps, beeps + 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages.back().text, "This will delete all CAD data currently in memory.  Proceed?");
  EXPECT_TRUE(dxHaveCADData());
  // The drawing would otherwise outlive this test, and a later open of a drawing would meet the
  // question above.
  dxDeleteCADData();
}

TEST_F(OpenFileTest, TheProgramsFileOpenerIsTheDispatcher) {
  daInstallFileOpener();
  EXPECT_TRUE(daOpenFileByType(write("east.tin", "TIN\n")));
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].kind, FK_TIN);
  // The caller gave only a path; the installed opener supplies OPEN_PATH_GIVEN itself.
  EXPECT_EQ(read[0].options, unsigned(OPEN_PATH_GIVEN));
  daSetFileOpener({});
}

TEST_F(OpenFileTest, MissingFileReportPutsTheWaitCursorsBack) {
  // Two waits are started because a single one could not tell a restored count from one merely set
  // back to 1.
  utWaitCursor(1);
  utWaitCursor(1);
  daReportMissingFile("gone.tin");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error: the file gone.tin does not exist.");
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_EQ(ouBusyCount(), 2);
  utWaitCursor(-1);
}

TEST_F(OpenFileTest, OpeningAListStopsAtTheFirstFileNotReadAndEmptiesTheList) {
  daInstallFileOpener();
  // The middle path is never written to disk. The last one exists, so its absence from the
  // recorded reads shows that the list stops at the gap.
  std::vector<std::string> paths = {write("east.tin", "TIN\n"), (folder / "gone.tin").string(),
                                    write("west.tin", "TIN\n")};
  EXPECT_FALSE(daOpenFiles(paths));
  EXPECT_EQ(read.size(), 1u);
  // The list is used up even when the open fails. A caller that still needs the paths must keep a
  // copy.
  EXPECT_TRUE(paths.empty());
  paths = {write("west.tin", "TIN\n")};
  EXPECT_TRUE(daOpenFiles(paths));
  // The recorder was not emptied in between: one read from the first list and one from the second
  // make 2.
  EXPECT_EQ(read.size(), 2u);
  daSetFileOpener({});
}

// Headless, the browse dialog counts as cancelled, so a Yes finds nothing either.
TEST_F(OpenFileTest, AMissingOutsideFileAsksUntilNoToAll) {
  const std::string there = write("model.mfs", "x");
  // An answer of 0 means that none is queued, because no question is expected. The last three
  // fields are the results: whether the file was found, whether the user was asked, and whether
  // later files may still ask. With IDCANCEL the flag goes from true to false, with IDNO it stays
  // true.
  const struct {
    std::string path;
    bool askAgain;
    int answer;
    bool found, asked, askAgainAfter;
  } cases[] = {
      {there, true, 0, true, false, true},
      {(folder / "gone.mfs").string(), false, 0, false, false, false},
      {(folder / "gone.mfs").string(), true, IDNO, false, true, true},
      {(folder / "gone.mfs").string(), true, IDYES, false, true, true},
      {(folder / "gone.mfs").string(), true, IDCANCEL, false, true, false},
  };
  for (const auto& c : cases) {
    ui.messages.clear();
    if (c.answer) ui.queueAnswer(c.answer);
    // The function takes the flag and the path by reference and may change both, so it works on
    // copies and the table row stays available for comparison.
    bool askAgain = c.askAgain;
    std::string path = c.path;
    EXPECT_EQ(daFindExternalFile(askAgain, path), c.found) << c.path << " " << c.answer;
    EXPECT_EQ(!ui.messages.empty(), c.asked) << c.answer;
    EXPECT_EQ(askAgain, c.askAgainAfter) << c.answer;
    EXPECT_EQ(path, c.path);
  }
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Can not find the external file referenced in the project: \"" +
                                         (folder / "gone.mfs").string() +
                                         "\".\n\nWould you like to browse for the file?");
  // The label explains the table: the Cancel button reads "No to all", which is why IDCANCEL
  // switches further questions off.
  EXPECT_EQ(ui.messages.back().cancelLabel, "No to all");
}

// An outside file the user chose not to look for is listed once the whole open is over, and only once.
TEST_F(OpenFileTest, OpenAnyFileListsTheOutsideFilesLeftUnread) {
  const std::string gone = (folder / "gone.mfs").string();
  // This reader meets a file that is not there and still reports success, so the open returns true
  // and the list is the only trace of what was left out.
  daSetFileReader(FK_TIN, [&](const FileReadRequest&) {
    bool askAgain = true;
    std::string path = gone;
    daFindExternalFile(askAgain, path);
    return true;
  });
  const std::string tin = write("east.tin", "TIN\n");
  ui.queueAnswer(IDNO);
  EXPECT_TRUE(OpenAnyFile(tin));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "The following haven't been read in:\n" + gone);
  ui.messages.clear();
  ui.queueAnswer(IDYES);  // headless, the browse dialog counts as cancelled
  // The same file is left out a second time. If the list of the first open were kept, its path
  // would appear twice in the text expected below.
  EXPECT_TRUE(OpenAnyFile(tin));
  ASSERT_EQ(ui.messages.size(), 2u) << "the question, then the list of this open alone";
  EXPECT_EQ(ui.messages.back().text, "The following haven't been read in:\n" + gone);
}

TEST_F(OpenFileTest, PastedTextIsReadByTheTextImportFromATemporaryFileThatIsThenRemoved) {
  FakeDesktop desktop;
  desktop.clipboard = "x\ty\r\n1\t2\r\n";
  daPasteText();
  // No reader for delimited text is registered yet, and the paste says so instead of failing
  // silently.
  EXPECT_EQ(ui.messages.back().text, "Text import is not available.");

  std::string pasted, pastedPath;
  unsigned options = 0;
  // The contents have to be taken inside the reader, because the temporary file is gone once
  // daPasteText returns.
  daSetFileReader(FK_DELIMITED_TEXT, [&](const FileReadRequest& request) {
    std::ifstream in(request.fullPath, std::ios::binary);
    pasted.assign(std::istreambuf_iterator<char>(in), {});
    pastedPath = request.fullPath;
    options = request.options;
    return true;
  });
  // Line ends and per cent signs go over unchanged; a clipboard without text gives an empty file.
  for (const std::string text : {"x\ty\r\n1\t2\r\n", "100%\t%d%s%n\n", ""}) {
    desktop.clipboard = text;
    // The marker matters for the empty clipboard: with an empty string here, a reader that never
    // ran would look the same as one that read an empty file.
    pasted = "not read";
    pastedPath.clear();
    daPasteText();
    EXPECT_EQ(pasted, text);
    EXPECT_EQ(options, OPEN_NO_RECENT_FILE);
    EXPECT_TRUE(recent.empty());
    EXPECT_EQ(daGetProjectFileName(), "untitled.kvj") << "the temporary file names no project";
    // This check also backs the next one, since an empty path does not exist either and would pass
    // there without proving a removal.
    EXPECT_FALSE(pastedPath.empty()) << "the import runs on every paste";
    EXPECT_FALSE(std::filesystem::exists(pastedPath));
  }
}

}  // namespace
