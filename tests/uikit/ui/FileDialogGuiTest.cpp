#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "uikit/ui/FileDialogZELTTemplate.h"

namespace {

namespace fs = std::filesystem;

int fileDialogGuiArgc = 1;
char fileDialogGuiName[] = "zelt-test";
char* fileDialogGuiArgv[] = {fileDialogGuiName, nullptr};

using namespace std::string_literals;
const std::string kTypes = "Text files (*.txt;*.dat)\0*.txt;*.dat\0All files (*.*)\0*.*\0\0"s;

class CountingDialog : public CFileDialogZELTTemplate {
 public:
  using CFileDialogZELTTemplate::CFileDialogZELTTemplate;
  void OnFileNameChange() override { ++changes; }
  int changes = 0;
};

class FileDialogGuiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!qApp) new QApplication(fileDialogGuiArgc, fileDialogGuiArgv);
  }
  void SetUp() override {
    folder = fs::temp_directory_path() / ("zelt-file-dialog-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(folder);
    previous = fs::current_path();
  }
  void TearDown() override {
    fs::current_path(previous);
    fs::remove_all(folder);
  }
  fs::path folder, previous;
};

// A save dialog: the typed name takes each type's extension, every edit of the name box reaches the
// dialog, and OK hands back the folder and the bare name and makes the folder current.
TEST_F(FileDialogGuiTest, SaveDialogKeepsTypeNameAndFolderInStep) {
  int typeIndex = 0;
  std::string chosenFolder = folder.string() + "/";
  std::vector<std::string> names{"'wells.dat'"};
  CountingDialog dialog("Save", false, false, kTypes, &typeIndex, &chosenFolder, &names);
  auto* nameBox = dialog.findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(nameBox, nullptr);
  EXPECT_EQ(nameBox->text().toStdString(), "wells.txt");  // quotes gone, the first pattern's extension

  // The user picks the next type, as from the keyboard.
  auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
  ASSERT_NE(types, nullptr);
  QTest::keyClick(types, Qt::Key_Down);
  EXPECT_EQ(typeIndex, 1);
  EXPECT_EQ(nameBox->text().toStdString(), "wells.txt");  // all files: the name stays as it was, never wells.*
  nameBox->setText("wells.dat");
  QTest::keyClick(types, Qt::Key_Up);
  EXPECT_EQ(typeIndex, 0);
  EXPECT_EQ(nameBox->text().toStdString(), "wells.txt");

  const int before = dialog.changes;
  nameBox->setText("heads.out");
  EXPECT_GT(dialog.changes, before);

  QTimer::singleShot(0, &dialog, [&dialog] { QMetaObject::invokeMethod(&dialog, "accept"); });
  ASSERT_EQ(dialog.DoModal(), 1);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names.front(), "heads.out");
  EXPECT_EQ(fs::path(chosenFolder), fs::path(folder.string() + "/"));
  EXPECT_EQ(fs::canonical(fs::current_path()), fs::canonical(folder));
}

// A cancelled dialog leaves the caller's folder and names alone.
TEST_F(FileDialogGuiTest, CancelLeavesTheCallersValues) {
  std::ofstream(folder / "a.txt") << "x";
  int typeIndex = 0;
  std::string chosenFolder = folder.string() + "/";
  std::vector<std::string> names{"a.txt"};
  CFileDialogZELTTemplate dialog("Open", true, false, kTypes, &typeIndex, &chosenFolder, &names);
  QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
  EXPECT_EQ(dialog.DoModal(), 0);
  EXPECT_EQ(names, std::vector<std::string>{"a.txt"});
  EXPECT_EQ(chosenFolder, folder.string() + "/");
}

// The type "All files" lists every file of the folder, those without an extension too (programs).
TEST_F(FileDialogGuiTest, AllFilesListsFilesWithoutAnExtension) {
  for (const char* file : {"a.txt", "mf2k", "run.bat"}) std::ofstream(folder / file) << "x";
  int typeIndex = 1;
  std::string chosenFolder = folder.string() + "/";
  std::vector<std::string> names;
  CFileDialogZELTTemplate dialog("Open", true, false, kTypes, &typeIndex, &chosenFolder, &names);
  dialog.show();
  auto* list = dialog.findChild<QListView*>("listView");
  ASSERT_NE(list, nullptr);
  const auto shown = [list] {
    QStringList files;
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
      files << list->model()->index(row, 0, list->rootIndex()).data().toString();
    return files;
  };
  // The folder is listed in the background: wait until its three files are in.
  // Waiting in vain is reported by the expectation below, which names what was listed.
  (void)QTest::qWaitFor([&shown] { return shown().size() >= 3; }, 5000);
  EXPECT_TRUE(shown().contains("mf2k")) << shown().join(", ").toStdString();
  dialog.reject();
}

}  // namespace
