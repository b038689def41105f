// The request of the program's open and save dialogs: a copy carries what the dialog is to show but
// no answer of an earlier dialog, and a confirmed save dialog marks the project modified (the model
// files may have new names) while a cancelled one, or an open dialog, leaves it as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/project/ProjectState.h"
#include "io/project/kinds/FileDialogRequest.h"

namespace {

class FileDialogRequestTest : public ::testing::Test {
 protected:
  void TearDown() override {
    fiSetFileDialogRunner({});
    setProjectModifiedFlags(PM_ALL, 0);
  }
};

TEST_F(FileDialogRequestTest, ACopyCarriesWhatTheDialogShowsButNoEarlierAnswer) {
  EFileDialogRequest original;
  original.openMode = false;
  original.title = "Save As";
  original.folder = "/p/";
  original.files = {"site.kvj"};
  original.multipleSelection = true;
  original.dialogKind = 3;
  original.filterIndex = 2;
  original.importIntoProject = true;
  original.saveModelsInProjectFolder = true;
  original.modelNames = {"MODFLOW"};
  original.modelPaths = {"/p/site_MODFLOW/site.mfs"};
  EFileDialogRequest assigned;
  assigned = original;
  for (const EFileDialogRequest& copy : {EFileDialogRequest(original), assigned}) {
    EXPECT_FALSE(copy.openMode);
    EXPECT_EQ(copy.title, "Save As");
    EXPECT_EQ(copy.folder, "/p/");
    EXPECT_EQ(copy.files, std::vector<std::string>{"site.kvj"});
    EXPECT_TRUE(copy.multipleSelection);
    EXPECT_EQ(copy.dialogKind, 3);
    EXPECT_EQ(copy.filterIndex, 2);
    EXPECT_FALSE(copy.importIntoProject);
    EXPECT_FALSE(copy.saveModelsInProjectFolder);
    EXPECT_TRUE(copy.modelNames.empty());
    EXPECT_TRUE(copy.modelPaths.empty());
  }
}

TEST_F(FileDialogRequestTest, AConfirmedSaveDialogMarksTheProjectModified) {
  const struct {
    bool openMode;
    bool pressedOk;
    bool modified;  // the project's general modified flag afterwards
  } cases[] = {
      {false, true, true},
      {false, false, false},
      {true, true, false},
      {true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.openMode ? "open" : "save") + (c.pressedOk ? " OK" : " Cancel"));
    setProjectModifiedFlags(PM_ALL, 0);
    std::string filter;
    fiSetFileDialogRunner([&](EFileDialogRequest&, const std::string& types) {
      filter = types;
      return c.pressedOk;
    });
    EFileDialogRequest request;
    request.openMode = c.openMode;
    EXPECT_EQ(request.DoModal(), c.pressedOk);
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA) != 0, c.modified);
    EXPECT_EQ(testProjectModifiedFlags(PM_ALL & ~PM_DATA), 0) << "no model's own flag";
    EXPECT_EQ(filter.substr(0, filter.find('\0')), "All Files (*.*)") << "the default kind lists all files";
  }
}

}  // namespace
