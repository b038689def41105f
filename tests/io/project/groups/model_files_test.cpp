// The files a project keeps in a group are written back only under plain names inside the chosen
// folder: a stored name that climbs out of it or names a folder is refused, the others are written.
// The "Model Files" list opens what it names relative to the file that holds it, and refuses a file
// whose own list is being followed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/files/FileFilters.h"
#include "core/project/ProjectState.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tree/TreeKinds.h"
#include "io/project/FileSavingDefaults.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectSaver.h"
#include "io/project/kinds/FileDialogRequest.h"
#include "io/project/kinds/FileKinds.h"
#include "io/project/groups/ModelFiles.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "support/ProjectRoundTrip.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQOpaqueData.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZopaFile.h"

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ModelFileGroups, OnlyPlainNamesAreWrittenIntoTheFolder) {
  const fs::path root = fs::temp_directory_path() / ("zelt-model-files-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "out");
  const fs::path source = root / "run.nam";
  std::ofstream(source, std::ios::binary) << "LIST 7 run.lst\n";
  const H5Handle file(H5Fcreate((root / "p.h5").c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT), H5Fclose);
  const H5Handle group(H5Gcreate2(file.get(), "Files", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT), H5Gclose);
  for (const char* name : {"run.nam", "..", "..\\up.nam", "sub\\run.nam"})
    ASSERT_GE(zqImportOpaqueData(source.c_str(), group.get(), name), 0) << name;

  EXPECT_FALSE(daiExtractGroupFiles(group.get(), (root / "out").string()));
  std::vector<std::string> written;
  for (const auto& entry : fs::directory_iterator(root / "out")) written.push_back(entry.path().filename().string());
  EXPECT_EQ(written, std::vector<std::string>{"run.nam"});
  EXPECT_EQ(contents(root / "out" / "run.nam"), "LIST 7 run.lst\n");
  EXPECT_FALSE(fs::exists(root / "up.nam"));
  fs::remove_all(root);
}

TEST(ModelFileGroups, ASimulationSavedInTheProjectFolderTakesTheFolderOfTheProjectAndModel) {
  const struct {
    std::string folder, name, model, path, expected;
  } cases[] = {
      {"/p/", "site.kvj", "MODFLOW", "/old/run.mfs", "/p/site_MODFLOW/site.mfs"},
      {"/p", "site", "MT3DMS", "run.mts", "/p/site_MT3DMS/site.mts"},
      {"/p/", "/q/other.kvj", "ADH", "a.ads", "/p/other_ADH/other.ads"},  // the typed name's folder is dropped
      {"/p/", "", "SEEP2D", "/old/dam.sps", "/p/dam_SEEP2D/dam.sps"},     // no name: the model file's own
  };
  for (const auto& c : cases)
    EXPECT_EQ(daModelSubfolderPath(c.folder, c.name, c.model, c.path), c.expected) << c.name << " " << c.path;
}

class ModelFilesListTest : public ProjectRoundTripTest {
 protected:
  ModelFilesListTest() : ProjectRoundTripTest("model-files") {}
  void dropObjects() override {}
  void installObjects() override { daInstallProjectGroups(); }
  // A project file whose "Model Files" list holds the entries.
  static void writeProject(const fs::path& path, const std::vector<std::string>& entries) {
    fs::create_directories(path.parent_path());
    hid_t file = -1;
    ASSERT_GE(xfCreateFile(path.c_str(), &file, true), 0);
    {
      const H5Handle group(H5Gcreate2(file, "Model Files", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT), H5Gclose);
      ASSERT_GE(zqWriteStringList(group.get(), "Model Files", entries), 0);
    }
    ASSERT_GE(xfCloseFile(file), 0);
  }
};

TEST_F(ModelFilesListTest, AListNamingAFileBeingOpenedIsRefusedWithAMessage) {
  const fs::path self = folder / "self.h5", top = folder / "top.h5", nested = folder / "sub" / "nested.h5";
  writeProject(self, {"self.h5"});
  // Relative to the nested file's own folder "../top.h5" is the top file; against the current
  // folder or the project's it names no file.
  writeProject(top, {"sub/nested.h5"});
  writeProject(nested, {"../top.h5"});
  const struct {
    fs::path open;
    fs::path refusedList;
    fs::path refused;
  } cases[] = {{self, self, self}, {top, nested, top}};
  for (const auto& c : cases) {
    ui.messages.clear();
    EXPECT_TRUE(daOpenFile(c.open.string(), true)) << c.open;
    ASSERT_EQ(ui.messages.size(), 1u) << c.open;
    const std::string& text = ui.messages[0].text;
    EXPECT_EQ(text.rfind("The model files of " + c.refusedList.string() + " name ", 0), 0u) << text;
    EXPECT_EQ(fs::weakly_canonical(text.substr(text.find(" name ") + 6, text.find(", which") - text.find(" name ") - 6)),
              c.refused)
        << text;
    EXPECT_NE(text.find(", which is already being opened; it was not opened again."), std::string::npos) << text;
    clearProject();
    daResetProjectState();
  }
}

// A project file of the older generation keeps each simulation's files inside its "Model Files"
// group; they are written into a folder of their own, the super file (named after the project, or the
// only one of its model's extension) is opened from there with that folder current, and the files go.
TEST_F(ModelFilesListTest, AnOlderProjectReadsItsEmbeddedSimulationsFromExtractedFiles) {
  const struct {
    const char* project;
    const char* superFile;
  } cases[] = {{"site.h5", "site.mfs"}, {"renamed.h5", "old.mfs"}};
  fs::current_path(fs::temp_directory_path());  // an earlier test may have removed the current folder
  for (const auto& c : cases) {
    SCOPED_TRACE(c.project);
    fs::create_directories(folder);
    const fs::path source = folder / "source.txt";
    std::ofstream(source, std::ios::binary) << "MF2KSUP\n";
    const int kind = daGetFileKind(source.string());
    const fs::path project = folder / c.project;
    {
      const H5Handle file(H5Fcreate(project.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT), H5Fclose);
      const H5Handle models(H5Gcreate2(file.get(), "Model Files", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT), H5Gclose);
      const H5Handle modflow(H5Gcreate2(models.get(), "MODFLOW", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT), H5Gclose);
      for (const char* name : {c.superFile, "site.bas"})
        ASSERT_GE(zqImportOpaqueData(source.c_str(), modflow.get(), name), 0);
    }
    std::string opened, text;
    fs::path currentWhileOpen;
    daSetFileReader(kind, [&](const FileReadRequest& request) {
      opened = request.fullPath;
      currentWhileOpen = fs::current_path();
      std::ifstream(request.fullPath) >> text;
      return true;
    });
    const fs::path before = fs::current_path();
    {
      const H5Handle file(H5Fopen(project.c_str(), H5F_ACC_RDONLY, H5P_DEFAULT), H5Fclose);
      const H5Handle models = h5OpenGroup(file.get(), "Model Files");
      bool askAgain = true;
      EXPECT_TRUE(daiReadModelFiles(models.get(), askAgain));
    }
    daSetFileReader(kind, {});
    EXPECT_EQ(fs::path(opened).filename(), c.superFile);
    EXPECT_EQ(text, "MF2KSUP");
    EXPECT_EQ(currentWhileOpen, fs::path(opened).parent_path());
    EXPECT_EQ(fs::current_path(), before);
    EXPECT_FALSE(fs::exists(fs::path(opened).parent_path())) << "the extracted files go";
  }
}

// The folder of a simulation deleted after a save goes with the next save of the same project: not
// with a save elsewhere, and not while a solution of the project lies in it.
TEST_F(ModelFilesListTest, ADeletedSimulationsFolderGoesWithTheNextSaveOfItsProject) {
  const struct {
    const char* name;
    bool solutionInside;
    bool savedElsewhere;
    bool removed;
  } cases[] = {{"deleted", false, false, true}, {"with a solution", true, false, false}, {"saved elsewhere", false, true, false}};
  const bool subfolders = daGetModelSubfolders();
  daSetModelSubfolders(true);
  for (const auto& c : cases) {
    bool exists = true;
    ModelFileWriter writer;
    writer.exists = [&exists] { return exists; };
    writer.superFileName = [this] { return (folder / "site.fws").string(); };
    writer.setSuperFileName = [](const std::string&) {};
    writer.write = [](const std::string& path, const std::string&, std::string&) { return static_cast<bool>(std::ofstream(path) << "FWS\n"); };
    daSetModelFileWriter(MK_FEMWATER, writer);
    daSetProjectName(folder.string() + "/", "site");
    const fs::path modelFolder = folder / "site_FEMWATER";
    ASSERT_TRUE(save(path("site.kvj"))) << c.name;
    ASSERT_TRUE(fs::exists(modelFolder / "site.fws")) << c.name;
    if (c.solutionInside) {
      ASSERT_TRUE(fnNewSolution(nullptr, MK_MESH3D, (modelFolder / "site.fws").string(), SOLUTION_FEMWATER));
    }
    exists = false;
    if (c.savedElsewhere) {
      fs::create_directories(folder / "copy");
      daSetProjectName((folder / "copy").string() + "/", "site");
    }
    ASSERT_TRUE(save(c.savedElsewhere ? (folder / "copy" / "site.kvj").string() : path("site.kvj"))) << c.name;
    EXPECT_EQ(!fs::exists(modelFolder), c.removed) << c.name;
    clearProject();
    fs::remove_all(modelFolder);
  }
  daSetModelFileWriter(MK_FEMWATER, {});
  daSetModelSubfolders(subfolders);
}

// Without model subfolders a simulation named by a bare file name (as an import leaves it), or by
// none, is written beside the project, not into the program's current folder; a full name stays.
TEST_F(ModelFilesListTest, WithoutSubfoldersABareModelNameGoesBesideTheProject) {
  const bool subfolders = daGetModelSubfolders();
  daSetModelSubfolders(false);
  fs::create_directories(folder / "elsewhere");
  const struct {
    std::string stored;
    fs::path written;
  } cases[] = {{"import.fws", folder / "import.fws"},
               {"", folder / "site.fws"},
               {(folder / "elsewhere" / "kept.fws").string(), folder / "elsewhere" / "kept.fws"}};
  for (const auto& c : cases) {
    std::string taken;
    ModelFileWriter writer;
    writer.exists = [] { return true; };
    writer.superFileName = [&c] { return c.stored; };
    writer.setSuperFileName = [&taken](const std::string& path) { taken = path; };
    writer.write = [](const std::string& path, const std::string&, std::string&) { return static_cast<bool>(std::ofstream(path) << "FWS\n"); };
    daSetModelFileWriter(MK_FEMWATER, writer);
    daSetProjectName(folder.string() + "/", "site");
    ASSERT_TRUE(save(path("site.kvj"))) << c.stored;
    EXPECT_TRUE(fs::exists(c.written)) << c.stored;
    EXPECT_EQ(taken, c.written.string()) << c.stored;
    clearProject();
  }
  daSetModelFileWriter(MK_FEMWATER, {});
  daSetModelSubfolders(subfolders);
}

// Without subfolders a project saved under a new name elsewhere (Save As) takes its simulation along,
// beside it under the super file's own name; a model file the project itself was saved with stays
// where it is at the next save.
TEST_F(ModelFilesListTest, WithoutSubfoldersSaveAsTakesTheSimulationBesideTheNewProject) {
  const bool subfolders = daGetModelSubfolders();
  daSetModelSubfolders(false);
  for (const char* sub : {"first", "second", "elsewhere"}) fs::create_directories(folder / sub);
  std::string name = (folder / "first" / "run.fws").string();
  ModelFileWriter writer;
  writer.exists = [] { return true; };
  writer.superFileName = [&name] { return name; };
  writer.setSuperFileName = [&name](const std::string& path) { name = path; };
  writer.write = [](const std::string& path, const std::string&, std::string&) {
    return static_cast<bool>(std::ofstream(path) << "FWS\n");
  };
  daSetModelFileWriter(MK_FEMWATER, writer);
  const struct {
    const char* project;
    std::string named;  // the super file's name before the save; empty: as the last save left it
    fs::path written;
  } saves[] = {{"first/site.kvj", "", folder / "first" / "run.fws"},
               {"second/copy.kvj", "", folder / "second" / "run.fws"},
               {"second/copy.kvj", (folder / "elsewhere" / "kept.fws").string(), folder / "elsewhere" / "kept.fws"}};
  for (const auto& save : saves) {
    if (!save.named.empty()) name = save.named;
    const fs::path project = folder / save.project;
    daSetProjectName(project.parent_path().string() + "/", project.stem().string());
    ASSERT_TRUE(this->save(project.string())) << save.project;
    EXPECT_TRUE(fs::exists(save.written)) << save.project;
    EXPECT_EQ(name, save.written.string()) << save.project;
    clearProject();
  }
  daSetModelFileWriter(MK_FEMWATER, {});
  daSetModelSubfolders(subfolders);
}

// A super file chosen with Browse in the Save As dialog is where that simulation is written with
// the project (while the project folder does not decide), and it keeps that name; the choice holds
// for that save only.
TEST_F(ModelFilesListTest, ASuperFileChosenForTheSaveIsWhereTheSimulationGoes) {
  const bool subfolders = daGetModelSubfolders();
  daSetModelSubfolders(false);
  for (const char* sub : {"first", "chosen"}) fs::create_directories(folder / sub);
  std::string name = (folder / "first" / "run.mts").string();
  ModelFileWriter writer;
  writer.exists = [] { return true; };
  writer.superFileName = [&name] { return name; };
  writer.setSuperFileName = [&name](const std::string& path) { name = path; };
  writer.write = [](const std::string& path, const std::string&, std::string&) {
    return static_cast<bool>(std::ofstream(path) << "MT3DSUP\n");
  };
  daSetModelFileWriter(MK_MT3DMS, writer);
  const fs::path chosen = folder / "chosen" / "picked.mts", project = folder / "first" / "site.kvj";
  daSetProjectName(project.parent_path().string() + "/", project.stem().string());
  daChooseModelSuperFiles({"MODFLOW", "MT3DMS"}, {(folder / "nowhere.mfs").string(), chosen.string()});
  ASSERT_TRUE(save(project.string()));
  EXPECT_TRUE(fs::exists(chosen));
  EXPECT_EQ(name, chosen.string());
  EXPECT_FALSE(fs::exists(folder / "nowhere.mfs")) << "a model without a simulation writes nothing";

  name = (folder / "first" / "run.mts").string();
  ASSERT_TRUE(save(project.string()));
  EXPECT_EQ(name, (folder / "first" / "run.mts").string()) << "the next save follows the simulation's own name";
  clearProject();
  daSetModelFileWriter(MK_MT3DMS, {});
  daSetModelSubfolders(subfolders);
}

TEST_F(ModelFilesListTest, TheSaveListNamesEachSimulationWithItsSuperFile) {
  const struct {
    int kind;
    bool exists;
    std::string stored;
  } models[] = {{MK_FEMWATER, true, ""},
                {MK_MODFLOW, true, "/runs/flow.mfs"},
                {MK_ADH, false, "/runs/a.ads"},
                {MK_ART3D, true, "/runs/t.art"},
                {MK_WASH123D, true, ""},
                {MK_MT3DMS, true, "/runs/c.mts"}};
  for (const auto& m : models) {
    ModelFileWriter writer;
    writer.exists = [&m] { return m.exists; };
    writer.superFileName = [&m] { return m.stored; };
    daSetModelFileWriter(m.kind, writer);
  }
  daSetProjectName(folder.string() + "/", "site");
  std::vector<std::string> names, paths;
  daGetModelFileList(names, paths);
  EXPECT_EQ(names, (std::vector<std::string>{"MODFLOW", "MT3DMS", "ART3D", "FEMWATER", "WASH123"}))
      << "the transport model follows MODFLOW, ART3D comes before the mesh models";
  EXPECT_EQ(paths, (std::vector<std::string>{"/runs/flow.mfs", "/runs/c.mts", "/runs/t.art",
                                             folder.string() + "/site_FEMWATER/site.fws",
                                             folder.string() + "/site_WASH123/site.wss"}))
      << "a simulation without a file yet takes its folder beside the project";
  for (const auto& m : models) daSetModelFileWriter(m.kind, {});
}

// Save As of a model's super-file kind writes the simulation there, which takes the name, and leaves
// "Model subfolders" off; without a simulation it says so and writes nothing.
// Save As of a super-file kind reaches that model's writer, which without its simulation says so
// and writes nothing.
TEST_F(ModelFilesListTest, EachSuperFileKindOfSaveAsReachesItsModel) {
  const struct {
    int kind;
    const char* file;
    const char* message;
  } cases[] = {{26, "run.mfs", "There is no MODFLOW simulation to save."},
               {29, "run.mts", "There is no MT3D simulation to save."},
               {30, "run.rts", "There is no RT3D simulation to save."},
               {31, "run.sts", "There is no SEAM3D simulation to save."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::vector<int> codes = fiGetFilterCodes(FI_PROJECT_SAVE);
    const auto at = std::find(codes.begin(), codes.end(), c.kind);
    ASSERT_NE(at, codes.end());
    fiSetFileDialogRunner([&](EFileDialogRequest& request, const std::string&) {
      request.folder = folder.string() + "/";
      request.files = {c.file};
      request.filterIndex = static_cast<int>(at - codes.begin());
      return true;
    });
    ui.messages.clear();
    EXPECT_FALSE(daiSaveProject(true));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_FALSE(fs::exists(folder / c.file));
  }
  fiSetFileDialogRunner(nullptr);
}

TEST_F(ModelFilesListTest, SavingAModelsSuperFileKindWritesTheSimulationThere) {
  const bool subfolders = daGetModelSubfolders();
  daSetModelSubfolders(true);
  bool exists = false;
  std::string taken;
  ModelFileWriter writer;
  writer.exists = [&exists] { return exists; };
  writer.superFileName = [] { return std::string(); };
  writer.setSuperFileName = [&taken](const std::string& path) { taken = path; };
  writer.write = [](const std::string& path, const std::string&, std::string&) { return static_cast<bool>(std::ofstream(path) << "MFS\n"); };
  daSetModelFileWriter(MK_MODFLOW, writer);
  const std::string target = path("run.mfs");
  ui.messages.clear();
  EXPECT_FALSE(daSaveModelFilesAs(MK_MODFLOW, target, "There is no MODFLOW simulation to save."));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "There is no MODFLOW simulation to save.");
  EXPECT_FALSE(fs::exists(target));
  exists = true;
  EXPECT_TRUE(daSaveModelFilesAs(MK_MODFLOW, target, "There is no MODFLOW simulation to save."));
  EXPECT_EQ(contents(target), "MFS\n");
  EXPECT_EQ(taken, target);
  EXPECT_FALSE(daGetModelSubfolders());
  daSetModelFileWriter(MK_MODFLOW, {});
  daSetModelSubfolders(subfolders);
}

}  // namespace
