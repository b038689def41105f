// The material card file: what is written reads back whole, materials named in the file take its order,
// a MODFLOW simulation keeps the properties out of the file, and lines whose values do not read are
// skipped and reported together.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/io/LineReader.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "geom/grid/GridModels.h"
#include "io/datafiles/material/MaterialCardFile.h"
#include "io/datafiles/material/MaterialFileInstall.h"
#include "core/files/FileFilters.h"
#include "core/project/ProjectState.h"
#include "io/project/kinds/FileDialogRequest.h"
#include "io/project/kinds/FileKinds.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/ProjectSaver.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Drives the material card reader and writer through a temporary file and checks the material
// list, which is global. A test fills the list with add(), writes it with daWriteMaterialFile or
// lays down card text with write(), then calls read() and looks at the list again. Message boxes
// land in ui, so a test can check what was reported and also that nothing was. The fixture
// restores the list and the grid model hooks around a test; tests that install file readers, Save
// As writers or a dialog runner must reset those themselves.
class MaterialCardFileTest : public ::testing::Test {
 protected:
  void SetUp() override { mlDeleteAllMaterials(); }
  void TearDown() override {
    mlDeleteAllMaterials();
    // A hook left answering true would make later tests write files without property cards.
    fdiResetGridModelHooks();
    std::filesystem::remove(file);
  }

  // The stream is a temporary that is closed at the end of its statement, so the text is on disk
  // before the path is returned.
  std::string write(const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  // A failed ASSERT here returns from read() only; the calling test carries on.
  void read() {
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    ioSetLineNumber(stream, 0);
    EXPECT_TRUE(daiReadMaterialData(stream));
    std::fclose(stream);
  }
  std::string contents() const {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The reference points at the list's own record, so it must not be used once the list has been
  // emptied.
  static materialrec& add(int id, const std::string& name) {
    materialrec* material = mlAddMaterial(id);
    material->name = name;
    return *material;
  }

  // The process id keeps test programs running at the same time apart; tests of one process share
  // the name, which is why TearDown removes the file.
  std::string file =
      (std::filesystem::temp_directory_path() / ("zelt-materials-" + std::to_string(::getpid()) + ".mat")).string();
  RecordingUserInterface ui;
};

TEST_F(MaterialCardFileTest, WrittenMaterialsReadBackWithNamesColoursPatternsAndProperties) {
  materialrec& gravel = add(3, "coarse gravel");
  // The MC card carries red, green and blue only, so the fourth component is not compared after
  // the read.
  gravel.color = {10, 200, 30, 0};
  gravel.pattern = 4;
  gravel.modflow->horizK = 12.5;
  gravel.modflow->flags[5] = 1;
  gravel.modflow->vertAnisotropy = 7.25;
  gravel.modflow->porosity = 0.35;
  materialrec& clay = add(8, "clay");
  clay.modflow->specificYield = 0.02;
  clay.modflow->flags[9] = 1;
  clay.modflow->longDispersivity = 4.0;
  clay.modflow->flags[2] = 1;
  bool failed = false;
  daWriteMaterialFile(file, failed);
  ASSERT_FALSE(failed);
  // The name, pattern and colour cards are separated by tabs, the property cards by single blanks.
  EXPECT_NE(contents().find("MN\t3\t\"coarse gravel\"\nMS\t3\t4\nMC\t3\t10\t200\t30\n"), std::string::npos);
  EXPECT_NE(contents().find("MHC 3 1 12.5\n"), std::string::npos);

  // With the list emptied, whatever is found below can only have come from the file.
  mlDeleteAllMaterials();
  read();
  ASSERT_EQ(mlGetNumMaterials(), 2);
  const materialrec& first = *mlGetMaterialByIndex(0);
  EXPECT_EQ(first.id, 3);
  EXPECT_EQ(first.name, "coarse gravel");
  EXPECT_EQ(first.color.red, 10);
  EXPECT_EQ(first.color.green, 200);
  EXPECT_EQ(first.color.blue, 30);
  EXPECT_EQ(first.pattern, 4);
  EXPECT_DOUBLE_EQ(first.modflow->horizK, 12.5);
  EXPECT_EQ(first.modflow->flags[5], 1);
  EXPECT_DOUBLE_EQ(first.modflow->vertAnisotropy, 7.25);
  EXPECT_DOUBLE_EQ(first.modflow->porosity, 0.35);
  const materialrec& second = *mlGetMaterialByIndex(1);
  EXPECT_EQ(second.name, "clay");
  EXPECT_DOUBLE_EQ(second.modflow->specificYield, 0.02);
  EXPECT_EQ(second.modflow->flags[9], 1);
  EXPECT_DOUBLE_EQ(second.modflow->longDispersivity, 4.0);
  EXPECT_EQ(second.modflow->flags[2], 1);
  // Clay never set this flag while gravel did, so a 1 here would mean that one material's flags
  // spill into the next.
  EXPECT_EQ(second.modflow->flags[5], 0);
  EXPECT_TRUE(ui.messages.empty());
}

// A name is written between double quotes; one that holds quotes of its own comes back whole too.
TEST_F(MaterialCardFileTest, NamesWithBlanksOrQuotesReadBackWhole) {
  // A reader that ended the name at the first inner quote would turn 6" gravel into 6.
  const std::string names[] = {"coarse gravel", "6\" gravel", "\"quoted\"", "a\"\"b", "\"", ""};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    mlDeleteAllMaterials();
    add(4, name);
    // A second material shows that the reader finds the end of the awkward name and goes on to the
    // next card.
    add(9, "after");
    bool failed = false;
    daWriteMaterialFile(file, failed);
    ASSERT_FALSE(failed);
    mlDeleteAllMaterials();
    read();
    ASSERT_EQ(mlGetNumMaterials(), 2);
    EXPECT_EQ(mlGetMaterialByIndex(0)->name, name);
    EXPECT_EQ(mlGetMaterialByIndex(1)->name, "after");
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MaterialCardFileTest, AModflowSimulationKeepsThePropertiesOutOfTheFile) {
  add(1, "sand");
  // The first hook answering true is what tells the writer that a MODFLOW simulation exists; the
  // second has nothing to do here.
  fdiSetGridModelHooks(GridModel::Modflow, {[] { return true; }, [] {}});
  bool failed = false;
  daWriteMaterialFile(file, failed);
  // The whole file is compared, so a single property card would fail the test. The colour is read
  // from the list because add() does not set one.
  EXPECT_EQ(contents(), "MAT\nMN\t1\t\"sand\"\nMS\t1\t0\nMC\t1\t" + std::to_string(mlGetMaterialByIndex(0)->color.red) +
                            "\t" + std::to_string(mlGetMaterialByIndex(0)->color.green) + "\t" +
                            std::to_string(mlGetMaterialByIndex(0)->color.blue) + "\n");
}

// The list starts as 2, 7, 5 and the file names 5, 2, 9. Materials 5 and 2 move to the front in
// the file's order and take its names, 9 is made, and 7 stays although the file does not mention
// it, which gives four.
TEST_F(MaterialCardFileTest, ExistingMaterialsNamedInTheFileTakeItsOrder) {
  add(2, "two");
  add(7, "seven");
  add(5, "five");
  write("MAT\nMN 5 \"fifth\"\nMN 2 \"second\"\nMN 9 \"new\"\n");
  read();
  ASSERT_EQ(mlGetNumMaterials(), 4);
  EXPECT_EQ(mlGetMaterialId(0), 5);
  EXPECT_EQ(mlGetMaterialId(1), 2);
  EXPECT_EQ(mlGetMaterialByIndex(0)->name, "fifth");
  EXPECT_EQ(mlFindMaterialById(9)->name, "new");
}

// A disk that fills up while the cards are written must not pass for a saved file.
TEST_F(MaterialCardFileTest, AFileThatCannotBeWrittenToTheEndIsReportedAndFails) {
  // /dev/full can be opened but refuses the data, so opening the file is not enough to call it
  // written.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  add(1, "sand");
  bool failed = false;
  daWriteMaterialFile("/dev/full", failed);
  EXPECT_TRUE(failed);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error: the file /dev/full could not be written.");
}

// Every property card but "MLD" makes the material it names.
TEST_F(MaterialCardFileTest, OnlyDispersivityLeavesMissingMaterialsUnmade) {
  // MTRN holds id, flag and value, MPOR only id and value. The unknown XYZ card is passed over
  // without a message and without making material 12.
  write("MAT\nopaq 1\nMLD 4 1 2.5\nMTRN 6 1 100\nMPOR 11 0.2\nXYZ 12 1\n");
  read();
  EXPECT_EQ(mlFindMaterialById(4), nullptr);
  ASSERT_NE(mlFindMaterialById(6), nullptr);
  EXPECT_DOUBLE_EQ(mlFindMaterialById(6)->modflow->transmissivity, 100.0);
  EXPECT_EQ(mlFindMaterialById(6)->modflow->flags[4], 1);
  ASSERT_NE(mlFindMaterialById(11), nullptr);
  EXPECT_DOUBLE_EQ(mlFindMaterialById(11)->modflow->porosity, 0.2);
  EXPECT_EQ(mlFindMaterialById(12), nullptr);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MaterialCardFileTest, LinesWhoseValuesDoNotReadAreSkippedAndReportedOnce) {
  write("MAT\nMN 1 \"sand\"\nMC 1 red 0 0\nMS\nMHC 1 1 3.5\nMBE x 1 2\n");
  read();
  ASSERT_EQ(mlGetNumMaterials(), 1);
  EXPECT_DOUBLE_EQ(mlFindMaterialById(1)->modflow->horizK, 3.5);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("line(s) 3, 4, 6;"), std::string::npos) << ui.messages[0].text;
}

// A text project's "mat" card names the file whose materials replace the project's; a legacy super
// file's materials join them.
TEST_F(MaterialCardFileTest, AProjectsMaterialFileReplacesTheListAndASuperFilesJoinsIt) {
  struct Case {
    const char* kindCard;
    std::vector<std::string> names;
  };
  // Both runs start with "old" in the list and read the same material file; only the first card of
  // the project file differs.
  const Case cases[] = {{"project", {"sand"}}, {"super", {"old", "sand"}}};
  write("MAT\nMN 2 \"sand\"\n");
  // The project file lies beside the material file, so its "mat" card can name that file without a
  // folder.
  const std::filesystem::path project = std::filesystem::path(file).replace_extension(".kvj");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kindCard);
    mlClearMaterials();
    add(1, "old");
    std::ofstream(project) << c.kindCard << "\nmat \"" << std::filesystem::path(file).filename().string() << "\"\n";
    // Installing must come before the read, since it provides the handling of the "mat" card.
    daInstallMaterialFiles();
    std::FILE* stream = std::fopen(project.c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    const std::string folder = project.parent_path().string() + "/";
    if (std::string(c.kindCard) == "project")
      EXPECT_TRUE(daReadProject(stream, folder, project.string(), false));
    else
      daiReadSuperFile(stream, folder);
    std::fclose(stream);
    // Installed readers, writers and project state outlive the read; resetting them lets the
    // second case start like the first.
    daResetProjectReaders();
    daResetFileReaders();
    daResetSaveAsWriters();
    daResetProjectState();
    std::vector<std::string> names;
    for (int i = 0; i < mlGetNumMaterials(); ++i) names.push_back(mlGetMaterialByIndex(i)->name);
    EXPECT_EQ(names, c.names);
  }
  // TearDown removes only the material file.
  std::filesystem::remove(project);
}

// Save As of the material kind writes the list, and with no materials says so and writes nothing.
TEST_F(MaterialCardFileTest, SaveAsMaterialsNeedsMaterials) {
  daInstallMaterialFiles();
  // The dialog answers with a position in the filter list, not with a kind, so the position of the
  // material kind is looked up. A missing kind gives codes.size(), which the next check catches.
  const std::vector<int> codes = fiGetFilterCodes(FI_PROJECT_SAVE);
  const int index = static_cast<int>(std::find(codes.begin(), codes.end(), FK_MATERIALS) - codes.begin());
  ASSERT_LT(index, static_cast<int>(codes.size()));
  // Takes the place of the user: picks the folder, the name and the material filter, and returns
  // true for an accepted dialog.
  fiSetFileDialogRunner([this, index](EFileDialogRequest& request, const std::string&) {
    request.folder = std::filesystem::path(file).parent_path().string() + "/";
    request.files = {std::filesystem::path(file).filename().string()};
    request.filterIndex = index;
    return true;
  });
  // The run without materials has to come first, because it expects that no file exists and the
  // other run creates it.
  for (bool materials : {false, true}) {
    if (materials) add(1, "sand");
    ui.messages.clear();
    EXPECT_EQ(daiSaveProject(true), materials);
    EXPECT_EQ(std::filesystem::exists(file), materials);
    if (!materials) {
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].text, "There is no material data to save.");
    }
  }
  // The runner holds a pointer to this fixture, so it must be gone before the fixture is
  // destroyed.
  fiSetFileDialogRunner(nullptr);
  daResetSaveAsWriters();
  daResetFileReaders();
  daResetProjectState();
}

}  // namespace
