// Reading projects: text projects read their cards' files (materials first), a damaged HDF5
// project shows the library's messages in one box and keeps the project, and a ".kvj" that is no
// project is refused before anything is deleted.
#include <fcntl.h>
#include <sys/file.h>

#include <filesystem>
#include <map>
#include <set>

#include "ProjectFilesFixture.h"
#include "base/io/ProgramFolders.h"
#include "base/text/PathParts.h"
#include "data/tree/FolderItems.h"
#include "data/tree/ObjectGuidRegister.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "io/project/MeshGroupReaders.h"
#include "io/project/ProjectCards.h"
#include "io/project/kinds/FileKinds.h"
#include "core/project/ProjectFileFlags.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQCheckedMeshes.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZopaFile.h"
#include "zopa/ZopaGroups.h"
#include "zopa/ZopaMesh.h"

namespace {

// Tests run the real project reader on small files and replace only what lies behind it: card
// readers for text projects and group readers for HDF5 ones. The "mat" and "tin" recorders are the
// default, and a test that needs other behaviour registers its own over them.
class ProjectReaderTest : public ProjectFilesFixture {
 protected:
  void SetUp() override {
    ProjectFilesFixture::SetUp();
    daInstallProjectReader();
    for (const char* card : {"mat", "tin"})
      daSetProjectCardReader(card, [this, card](const std::string& path, std::string&) {
        // Only the bare file name is kept, giving entries such as "mat b.mat" that do not depend
        // on the test folder.
        cardsRead.push_back(std::string(card) + " " + std::filesystem::path(path).filename().string());
      });
  }
  // A ZOPA project file with the given number of empty groups.
  std::string writeZopaFile(const std::string& name, int groups) {
    const std::string path = (folder / name).string();
    hid_t file = -1;
    // EXPECT is used because ASSERT returns without a value, which does not compile in a function
    // that returns a string.
    EXPECT_GE(xfCreateFile(path.c_str(), &file, true), 0);
    for (int i = 0; i < groups; ++i) {
      hid_t group = -1;
      EXPECT_GE(xfCreateGenericGroup(file, ("group" + std::to_string(i)).c_str(), &group), 0);
      // Each group id has to be closed: under HDF5's default close degree, an open object id can
      // keep the file open after the file id itself is closed.
      H5Gclose(group);
    }
    xfCloseFile(file);
    return path;
  }

  std::vector<std::string> cardsRead;
};

TEST_F(ProjectReaderTest, TextProjectReadsMaterialsFirstAndReportsMissingFiles) {
  write("a.tin", "TIN\n");
  write("b.mat", "MAT\n");
  // The material card stands last on purpose, so reading in file order would give "tin a.tin"
  // first. The "version" line must pass without a message, as the single message expected below
  // belongs to "gone.tin".
  const std::string project = write("site.kvj", "PROJECT\ntin a.tin\ntin gone.tin\nmat b.mat\nversion 6\n");
  // A card whose file does not exist is reported but does not fail the open.
  ASSERT_TRUE(daOpenFile(project, false));
  EXPECT_EQ(cardsRead, (std::vector<std::string>{"mat b.mat", "tin a.tin"}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error: the file gone.tin does not exist.");
  EXPECT_EQ(daGetProjectPath(), project);
  EXPECT_TRUE(daIsProjectLoaded());
}

TEST_F(ProjectReaderTest, TheIdsOfObjectFilesCountOnlyWithinTheirOwnRead) {
  const Guid earlier{1}, read{2};
  ptRegisterObjectGuid(TI_TIN, 7, earlier);
  // Starts with the value the test must not end with, so a reader that is never called fails the
  // check as well.
  Guid seenDuringRead = earlier;
  // Replaces the fixture's "tin" recorder. It looks up an id registered before the read and
  // registers another during it, which covers both ends of the register's lifetime.
  daSetProjectCardReader("tin", [&](const std::string&, std::string&) {
    seenDuringRead = ptLookupObjectGuid(TI_TIN, 7);
    ptRegisterObjectGuid(TI_TIN, 8, read);
  });
  write("a.tin", "TIN\n");
  ASSERT_TRUE(daOpenFile(write("site.kvj", "PROJECT\ntin a.tin\n"), false));
  EXPECT_EQ(seenDuringRead, Guid{}) << "an id registered before the read names no object of it";
  EXPECT_EQ(ptLookupObjectGuid(TI_TIN, 8), Guid{}) << "the register is emptied when the read ends";
}

// Counts the explorer's requests to fold the whole tree.
class CollapseCounter : public TreeObserver {
 public:
  void itemInserted(ETreeItem*) override {}
  void itemRemoving(ETreeItem*) override {}
  void itemMoved(ETreeItem*) override {}
  void itemChanged(ETreeItem*) override {}
  void selectionChanged() override {}
  void expandItem(ETreeItem*) override {}
  void ensureVisible(ETreeItem*) override {}
  void collapseAll() override { ++collapses; }
  void editLabel(ETreeItem*) override {}
  int collapses = 0;
};

// A project that brought an older MODFLOW simulation warns, when its read ends, that the coverages'
// observations wait for a MODFLOW-2000 run; without such a simulation or without observations it is
// silent.
TEST_F(ProjectReaderTest, AnOlderModflowSimulationWarnsAboutTheCoveragesObservations) {
  const std::string warning =
      "Observation plots and targets associated with models other than MF2K will not display until the file is "
      "saved and rerun with the MF2K executable.  Observation data is now computed inside the MF2K executable.";
  struct Case {
    bool olderSimulation;
    std::set<std::string> measured;
    bool warns;
  };
  // The first two passes raise the flag and the third does not. Since nothing in the loop lowers
  // it, the silent third pass also shows that the flag does not carry over from one read to the
  // next.
  for (const Case& c : {Case{true, {"Head"}, true}, Case{true, {}, false}, Case{false, {"Head"}, false}}) {
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, &feCoverageList, false, nullptr);
    // The attributes have to be created before the next line can fetch them and set the
    // observation types.
    fcNewCoverageAtts(coverage);
    fcGetCoverageAtts(coverage)->SetObsTypes(c.measured);
    // Raising the flag is all this test needs of an older simulation; no MODFLOW file is involved.
    daSetProjectCardReader("tin", [&c](const std::string&, std::string&) {
      if (c.olderSimulation) daSetOldObsDataFlag(true);
    });
    write("t.tin", "TIN\n");
    ui.messages.clear();
    const std::string project = write("p.kvj", "project\ntin t.tin\n");
    std::FILE* file = std::fopen(project.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    // The project reader is called directly with an open file. It does not close that file, so the
    // test does.
    EXPECT_TRUE(daReadProject(file, folder.string(), project, false));
    std::fclose(file);
    // The list is shared between passes. A coverage with "Head" left from the first pass would
    // make the second one warn.
    feDeleteAllCoverages(&feCoverageList);
    // The last message is compared because the warning belongs to the end of the read. The check
    // for an empty list comes first, as back() on an empty vector is undefined.
    const bool warned = !ui.messages.empty() && ui.messages.back().text == warning;
    EXPECT_EQ(warned, c.warns) << c.olderSimulation << " " << c.measured.size();
    if (warned) {
      EXPECT_EQ(ui.messages.back().icon, MessageIcon::Warning);
    }
  }
}

TEST_F(ProjectReaderTest, ATextProjectReadEndsWithTheTreeFolded) {
  CollapseCounter counter;
  ptTree().SetObserver(&counter);
  // "t.tin" is never written, so this read also folds the tree when a card's file is not found.
  // The result is kept in a variable so that the observer, a local object, is detached before the
  // assertion can leave the test.
  const bool read = daOpenFile(write("p.kvj", "project\ntin t.tin\n"), false);
  ptTree().SetObserver(nullptr);
  ASSERT_TRUE(read);
  EXPECT_EQ(counter.collapses, 1);
}

// A read whose tree nodes found no object leaves their roots empty; those go, and so does nothing
// else: a root with a child, and the root that stands for the one 2D mesh.
TEST_F(ProjectReaderTest, RootsLeftEmptyByTheReadAreDeleted) {
  constexpr int kTinSlot = 1, kSolidSlot = 3, kMesh2DSlot = 4;
  daSetProjectCardReader("tin", [](const std::string&, std::string&) {
    // All three roots are created, but only the solid one gets a child. After the read the TIN
    // root is gone, the solid root stays because of its child, and the 2D mesh root stays although
    // it is empty.
    for (int slot : {kTinSlot, kSolidSlot, kMesh2DSlot}) ptGetOrCreateRootItem(slot);
    ptInsertItem(ptGetRootItem(kSolidSlot), std::make_unique<ETreeItemFolder>(0), false, nullptr);
  });
  write("t.tin", "TIN\n");
  ASSERT_TRUE(daOpenFile(write("p.kvj", "project\ntin t.tin\n"), false));
  EXPECT_FALSE(ptRootItemExists(kTinSlot));
  EXPECT_TRUE(ptRootItemExists(kSolidSlot));
  EXPECT_TRUE(ptRootItemExists(kMesh2DSlot));
  // The two surviving roots are removed by hand so that they do not turn up in the tree of a later
  // test.
  for (int slot : {kSolidSlot, kMesh2DSlot})
    if (ETreeItem* root = ptGetRootItem(slot)) ptDeleteItem(root, false);
}

TEST_F(ProjectReaderTest, KvjThatIsNoProjectIsRefusedBeforeAnythingIsDeleted) {
  daSetProjectPath((folder / "mine.kvj").string());
  const std::string other = write("notes.kvj", "just some text\n");
  // OPEN_PATH_GIVEN asks for the current project to be replaced, so the refusal has to come before
  // the old data is touched. The deletion count of 0 and the kept name show that it does.
  EXPECT_FALSE(daReadFileByType(other, 2, "notes.kvj", folder.string() + "/", OPEN_PATH_GIVEN));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Unknown file type.");
  EXPECT_EQ(deletions, 0);
  EXPECT_EQ(daGetProjectFileName(), "mine.kvj");
}

TEST_F(ProjectReaderTest, HalfAProjectFileShowsTheReadErrorsAndKeepsTheProject) {
  const std::string path = writeZopaFile("p.kvj", 20);
  // Cutting off the second half leaves the signature at the start intact. The file is still taken
  // for HDF5, and the failure comes from the library while it reads.
  std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
  daSetProjectPath((folder / "mine.kvj").string());
  EXPECT_FALSE(daReadFileByType(path, 2, "p.kvj", folder.string() + "/", OPEN_IMPORT_INTO_PROJECT));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "File Read Errors");
  // Looking backwards from position 0 can only match at the very start, so this is a prefix test.
  // The library's own messages follow the prefix and are not compared.
  EXPECT_EQ(ui.messages[0].text.rfind(
                "KVX couldn't read the file.  The error message(s) are shown below.\n\nZOPA errors:", 0),
            0u);
  EXPECT_EQ(deletions, 0);
  EXPECT_EQ(daGetProjectFileName(), "mine.kvj");
}

TEST_F(ProjectReaderTest, HdfProjectRunsItsGroupReadersAndLocksTheFile) {
  const std::string path = writeZopaFile("p.kvj", 0);
  std::vector<ProjectReadStep> steps;
  // The steps are registered as Tree, Materials but run as Materials, Tree: the reader's order
  // counts, not that of registration.
  for (ProjectReadStep step : {ProjectReadStep::Tree, ProjectReadStep::Materials})
    daSetProjectGroupReader(step, [&steps, step](ProjectReadContext& context) {
      steps.push_back(step);
      // The material step returns false, which leads to a message but neither stops the later step
      // nor fails the open.
      return context.file >= 0 && step != ProjectReadStep::Materials;
    });
  ASSERT_TRUE(daOpenFile(path, false));
  EXPECT_EQ(steps, (std::vector<ProjectReadStep>{ProjectReadStep::Materials, ProjectReadStep::Tree}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Could not read material data.");
  EXPECT_EQ(daGetProjectPath(), path);
  // Another open of the file (another instance) finds it locked.
  const int other = ::open(path.c_str(), O_RDWR);
  // A flock lock belongs to the open file description, so a second open conflicts even within the
  // same process and behaves like another instance. LOCK_NB makes the call return at once; without
  // it the test would wait for a lock that it holds itself.
  EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
  ::close(other);
}

// The start-up template, in any case of its name, is read into an untitled project and stays free
// for the next instance to read; a project of the same form is locked and names the project.
TEST_F(ProjectReaderTest, TheStartupTemplateLeavesTheProjectUntitledAndItsFileUnlocked) {
  const struct {
    const char* name;
    const char* projectName;
    bool locked;
  } cases[] = {
      {"normal.kvm", "untitled.kvj", false},
      {"NORMAL.KVM", "untitled.kvj", false},
      {"site.kvj", "site.kvj", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each pass starts unlocked and untitled, otherwise the lock or the name from the previous
    // file could decide the result.
    daUnlockProjectFiles();
    daResetProjectState();
    // The three files have the same contents, so the file name alone makes the difference between
    // template and project.
    const std::string path = writeZopaFile(c.name, 0);
    ASSERT_TRUE(daOpenFile(path, false));
    EXPECT_EQ(daGetProjectFileName(), c.projectName);
    const int other = ::open(path.c_str(), O_RDWR);
    // A nonzero result means that the lock was refused, which is the case when the program still
    // holds the file.
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB) != 0, c.locked);
    ::close(other);
  }
  daUnlockProjectFiles();
}

}  // namespace

namespace {

TEST_F(ProjectReaderTest, HdfProjectMakesItsFolderCurrentAfterTheMaterials) {
  const std::string path = writeZopaFile("p.kvj", 0);
  // The current folder is moved away from the project's folder first; otherwise the check on the
  // material step could fail by chance.
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::map<ProjectReadStep, std::string> seen;
  for (ProjectReadStep step : {ProjectReadStep::Materials, ProjectReadStep::DisplayTemplates})
    daSetProjectGroupReader(step, [&seen, step](ProjectReadContext&) {
      // Each step notes the current folder at the moment it runs. A relative path therefore
      // resolves against the old folder in the material step and against the project's folder in
      // the display templates step.
      seen[step] = ouGetCurrentDirectory();
      return true;
    });
  const bool opened = daOpenFile(path, false);
  // Taken before the assertion, and compared at the end to show that the change of folder outlasts
  // the open.
  const std::string after = ouGetCurrentDirectory();
  ASSERT_TRUE(opened);
  const std::string projectFolder = ouGetFilePath(path);
  EXPECT_NE(seen[ProjectReadStep::Materials], projectFolder);
  EXPECT_EQ(seen[ProjectReadStep::DisplayTemplates], projectFolder);
  EXPECT_EQ(after, projectFolder);
}

TEST_F(ProjectReaderTest, SuperFileReadsBareNamesBesideItAndNamesAnUnloadedProject) {
  std::filesystem::create_directories(folder / "sub");
  write("a.tin", "TIN\n");
  write("sub/b.tin", "TIN\n");
  // Three ways to name a file: a bare name beside the super file, a path relative to it, and one
  // that does not exist. The last is reported and the others are still read.
  const std::string super = write("old.sup", "SUPER\ntin a.tin\ntin ./sub/b.tin\ntin missing.tin\n");
  ASSERT_TRUE(daOpenFile(super, false));
  EXPECT_EQ(cardsRead, (std::vector<std::string>{"tin a.tin", "tin b.tin"}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error: the file missing.tin does not exist.");
  // The super file is not itself a project, so the name keeps "old" and takes the project
  // extension.
  EXPECT_EQ(daGetProjectFileName(), "old.kvj");
}

// A project imported into the current one adds its data and leaves the current project its name, so
// that the next save goes to the user's own file, not over the one imported.
TEST_F(ProjectReaderTest, AnImportedProjectLeavesTheCurrentProjectItsName) {
  write("a.tin", "TIN\n");
  // Both forms of project are covered because they are read in different ways, by cards or by
  // groups. The HDF5 one has no cards, hence its empty list.
  const struct {
    const char* form;
    std::string path;
    std::vector<std::string> cards;
  } projects[] = {
      {"text", write("other.kvj", "PROJECT\ntin a.tin\n"), {"tin a.tin"}},
      {"HDF5", writeZopaFile("zopa.kvj", 0), {}},
  };
  for (const auto& project : projects) {
    // The path is set again on each pass, so a name lost in the first import cannot affect the
    // second.
    daSetProjectPath("/somewhere/mine.kvj");
    cardsRead.clear();
    ASSERT_TRUE(daReadFileByType(project.path, FK_PROJECT, ouGetFileName(project.path), folder.string() + "/",
                                 OPEN_IMPORT_INTO_PROJECT))
        << project.form;
    EXPECT_EQ(cardsRead, project.cards) << project.form;
    EXPECT_EQ(daGetProjectPath(), "/somewhere/mine.kvj") << project.form;
  }
}

// Cards of no reader here are named once each in one warning at the end; the gage card warns by itself,
// in a super file too.
TEST_F(ProjectReaderTest, CardsOfNoReaderAreNamedOnceAndTheGageCardWarns) {
  write("a.tin", "TIN\n");
  // The two bodies are identical below the first line. They hold one unknown card twice in
  // different case, a blank line, the gage card and an unknown word, so the summary must merge
  // "femwater" and "FEMWATER" and leave out the blank line and the gage.
  const struct {
    const char* name;
    const char* text;
  } files[] = {
      {"site.kvj", "PROJECT\nfemwater f.3dm\ntin a.tin\nFEMWATER g.3dm\n\ngage g.gag\nwibble\n"},
      {"old.sup", "SUPER\nfemwater f.3dm\ntin a.tin\nFEMWATER g.3dm\n\ngage g.gag\nwibble\n"},
  };
  for (const auto& f : files) {
    ui.messages.clear();
    cardsRead.clear();
    ASSERT_TRUE(daOpenFile(write(f.name, f.text), false)) << f.name;
    EXPECT_EQ(cardsRead, std::vector<std::string>{"tin a.tin"}) << f.name;
    // The order matters: the gage warning comes while the cards are read, the summary once they
    // are all through.
    ASSERT_EQ(ui.messages.size(), 2u) << f.name;
    EXPECT_EQ(ui.messages[0].text, "Gages must be imported through the Gages... Dialog");
    EXPECT_EQ(ui.messages[1].text,
              "These cards of the file were not read (no reader for them in this program): femwater, wibble.");
  }
}

// A solution card goes by its keyword, not its code (femwsol and washsol share one), with its name made
// absolute and not looked for: its reader finds the files the pattern names.
TEST_F(ProjectReaderTest, SolutionCardsReachTheReaderOfTheirKeywordUnchecked) {
  for (const char* keyword : {"femwsol", "washsol"})
    daSetProjectSolutionCardReader(keyword, [this, keyword](const std::string& path, bool& askAgain) {
      // A false flag would add a suffix to the entry and break the comparison below, so the test
      // also proves that the reader may still ask about files.
      cardsRead.push_back(std::string(keyword) + " " + path + (askAgain ? "" : " without asking"));
    });
  const std::string project = write("site.kvj", "PROJECT\nFEMWSOL run.*\nwashsol sub/w.*\n");
  ASSERT_TRUE(daOpenFile(project, false));
  // The capitals of "FEMWSOL" still find the reader registered in lower case, and "sub/w.*" is
  // completed with the project's folder.
  EXPECT_EQ(cardsRead, (std::vector<std::string>{"femwsol " + (folder / "run.*").string(),
                                                 "washsol " + (folder / "sub" / "w.*").string()}));
  // No file matches either pattern, yet nothing is reported, because the existence check is
  // skipped for these cards.
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ProjectReaderTest, CardsAreToldByKeywordAndUnknownLinesStayWhole) {
  // The project and super file codes are two separate numberings: "stngs" is 17 in a project,
  // while 17 is what a super file gives for "nonsense". Several keywords can share one code, as
  // "plv3dm" and "3dfemgeo" do.
  const struct {
    const char* line;
    int project, super;
    const char* rest;  // the line after a known project card
  } cases[] = {
      {"MAT b.mat", 0, 1, "b.mat"},
      {"plv3dm m.3dm", 8, 9, "m.3dm"},
      {"3dfemgeo m.3dm", 8, 9, "m.3dm"},
      {"washsol w.dat", 28, 17, "w.dat"},
      {"shapefile s", 31, 17, "s"},
      {"super x", 37, 0, "super x"},
      {"stngs s.ini", 17, 16, "s.ini"},
      {"nonsense 1 2", 37, 17, "nonsense 1 2"},
      {"", 37, 17, ""},
  };
  for (const auto& c : cases) {
    // Both functions take the line by reference, and the first strips a keyword it knows, so each
    // needs its own copy. "MAT b.mat" gives 0 and leaves "b.mat"; "nonsense 1 2" gives 37 and
    // stays whole.
    std::string line = c.line, superLine = c.line;
    EXPECT_EQ(daiGetProjectCard(line), c.project) << c.line;
    EXPECT_EQ(line, c.rest) << c.line;
    EXPECT_EQ(daiGetSuperFileCard(superLine), c.super) << c.line;
  }
  // Translates between the numberings: super file code 9 and project code 8 both belong to
  // "plv3dm". Code 0 is the "super" card itself, which has no counterpart in a project.
  EXPECT_EQ(daiProjectCodeOfSuperFileCard(9), 8);
  EXPECT_EQ(daiProjectCodeOfSuperFileCard(0), kUnknownProjectCard);
}

TEST_F(ProjectReaderTest, EveryKeywordOfACardReachesItsReader) {
  daSetProjectCardReader("mesh3d", [this](const std::string& path, std::string&) {
    cardsRead.push_back("mesh3d " + std::filesystem::path(path).filename().string());
  });
  write("a.3dm", "MESH3D\n");
  // Three keywords name the same file, and one registration under "mesh3d" must receive all of
  // them, in either case.
  const std::string project = write("site.kvj", "PROJECT\nplv3dm a.3dm\n3dfemgeo a.3dm\nMESH3D a.3dm\n");
  ASSERT_TRUE(daOpenFile(project, false));
  EXPECT_EQ(cardsRead, (std::vector<std::string>(3, "mesh3d a.3dm")));
}

}  // namespace

namespace {

// Object groups go to the reader of their kind, told by "ReadAs", the module path or the element
// type; a group of no known kind goes to the reader of "".
TEST_F(ProjectReaderTest, ObjectGroupsReachTheReaderOfTheirKind) {
  const std::string path = (folder / "p.kvj").string();
  hid_t file = -1;
  ASSERT_GE(xfCreateFile(path.c_str(), &file, true), 0);
  // Builds a mesh group with only the marks a case needs: a null readAs leaves out the property
  // and a type of 0 leaves out the element type, so each way of telling the kind can be tried
  // alone.
  auto meshGroup = [&](const char* name, const char* readAs, int type) {
    hid_t group = -1;
    EXPECT_GE(xfCreateMeshGroup(file, name, &group), 0);
    if (readAs) {
      hid_t properties = -1;
      EXPECT_GE(zqOpenPropertyGroup(group, &properties), 0);
      zqWriteStringList(properties, "ReadAs", {readAs});
      H5Gclose(properties);
    }
    if (type > 0) zqWriteElementTypeSingle(group, type);
    H5Gclose(group);
  };
  hid_t module = -1;
  // The parent group must exist before "2DScatterModule/b" can be created inside it.
  ASSERT_GE(xfCreateGenericGroup(file, "2DScatterModule", &module), 0);
  H5Gclose(module);
  // This group carries an element type as well, and "ReadAs" still decides: it is expected at the
  // TIN reader.
  meshGroup("a", "TIN", 200);
  meshGroup("2DScatterModule/b", nullptr, 0);
  meshGroup("c", nullptr, 300);
  meshGroup("d", nullptr, 0);
  // The stored word and the reader's kind need not be equal: "BHXSec" goes to the reader
  // registered for "XSec".
  meshGroup("e", "BHXSec", 0);
  xfCloseFile(file);

  std::vector<std::string> read;
  for (const char* kind : {"TIN", "Scatterset2D", "Mesh3D", "", "XSec"})
    daSetProjectMeshGroupReader(kind, [&read, kind](hid_t group, ProjectReadContext&) {
      std::string name;
      zqGetObjectPath(group, &name, true);
      read.push_back(std::string(kind) + ":" + name);
      return true;
    });
  ASSERT_TRUE(daOpenFile(path, false));
  // The order in which groups are visited is not under test, so the entries are sorted. The colon
  // sorts before letters, which puts ":d" first.
  std::sort(read.begin(), read.end());
  EXPECT_EQ(read, (std::vector<std::string>{":d", "Mesh3D:c", "Scatterset2D:2DScatterModule/b", "TIN:a", "XSec:e"}));
}

}  // namespace
