/*
 * Checks how the list of text editors is put together and how the desktop's files lead from an
 * extension to a program. The list tests pass in a map of programs as a callback and touch no
 * files. The desktop tests point the XDG variables and PATH at a temporary folder and write
 * desktop files there, so they change the environment of the whole process until TearDown writes
 * the saved values back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

#include "data/tree/EditorChoices.h"

namespace fs = std::filesystem;

namespace {
struct FakeDesktop {
  std::map<std::string, std::pair<std::string, std::string>> programs;  // extension -> program, description
  // The callback keeps a pointer to this object, which must therefore outlive it. On a miss it
  // returns false and leaves both output strings as they were.
  ProgramLookup lookup() const {
    return [this](const std::string& ext, std::string& program, std::string& description) {
      auto it = programs.find(ext);
      if (it == programs.end()) return false;
      program = it->second.first;
      description = it->second.second;
      return true;
    };
  }
};

std::string noDescription(const std::string&) { return {}; }

std::vector<std::string> descriptions(const EditorList& list) {
  std::vector<std::string> texts;
  for (const EditorChoice& e : list.entries) texts.push_back(e.description);
  return texts;
}

TEST(EditorChoicesTest, ProgramsAreListedOnceInExtensionOrder) {
  FakeDesktop desktop;
  desktop.programs = {{".html", {"/usr/bin/browser", "Browser"}},
                      {".txt", {"/usr/bin/gedit", "Text Editor"}},
                      {".rtf", {"/usr/bin/writer", ""}},
                      {".doc", {"/usr/bin/writer", "Writer"}}};
  const EditorList list = utListTextEditors("/usr/bin/writer", desktop.lookup(), noDescription);
  // The map sorts .doc first, so this order comes from the function's own list of extensions. The
  // writer serves both .rtf and .doc but appears once, under its path: .rtf gives it no
  // description, and the name from .doc is not taken.
  EXPECT_EQ(descriptions(list), (std::vector<std::string>{"Text Editor", "/usr/bin/writer", "Browser"}));
  EXPECT_EQ(list.selection, 1);
  EXPECT_EQ(list.current, "/usr/bin/writer");
}

TEST(EditorChoicesTest, CurrentEditorWithoutAssociationIsAddedLastAndSelected) {
  FakeDesktop desktop;
  desktop.programs = {{".txt", {"/usr/bin/gedit", "Text Editor"}}};
  const EditorList named =
      utListTextEditors("/opt/vi", desktop.lookup(), [](const std::string&) { return std::string("Vi"); });
  EXPECT_EQ(descriptions(named), (std::vector<std::string>{"Text Editor", "Vi"}));
  EXPECT_EQ(named.selection, 1);
  EXPECT_EQ(named.entries.back().path, "/opt/vi");
  // When the callback has no name for the program either, the path serves as its description.
  const EditorList unnamed = utListTextEditors("/opt/vi", desktop.lookup(), noDescription);
  EXPECT_EQ(unnamed.entries.back().description, "/opt/vi");
}

TEST(EditorChoicesTest, WithoutCurrentEditorTheFirstProgramIsTaken) {
  FakeDesktop desktop;
  desktop.programs = {{".wpd", {"/usr/bin/wp", "WP"}}, {".htm", {"/usr/bin/browser", "Browser"}}};
  const EditorList list = utListTextEditors("", desktop.lookup(), noDescription);
  EXPECT_EQ(list.selection, 0);
  // The .wpd program wins although .htm comes first in the map.
  EXPECT_EQ(list.current, "/usr/bin/wp");
  const EditorList empty = utListTextEditors("", FakeDesktop{}.lookup(), noDescription);
  EXPECT_TRUE(empty.entries.empty());
  EXPECT_EQ(empty.selection, -1);
  EXPECT_EQ(empty.current, "");
}

// A private desktop: XDG folders in a temporary directory.
class DesktopFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time out of each other's folder.
    root = fs::temp_directory_path() / ("zelt-xdg-" + std::to_string(::getpid()));
    fs::create_directories(root / "config");
    fs::create_directories(root / "data/applications");
    fs::create_directories(root / "bin");
    // The values are copied before the first setenv, since a pointer from getenv need not survive
    // a change of the environment.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS", "PATH"})
      saved[name] = std::getenv(name) ? std::getenv(name) : "";
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    // A folder that is never created, so the associations of the machine running the test stay
    // out; the same goes for XDG_DATA_DIRS.
    setenv("XDG_CONFIG_DIRS", (root / "none").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    setenv("XDG_DATA_DIRS", (root / "none").c_str(), 1);
    setenv("PATH", (root / "bin").c_str(), 1);
  }
  void TearDown() override {
    for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
    fs::remove_all(root);
  }
  void write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

  fs::path root;
  std::map<std::string, std::string> saved;
};

TEST_F(DesktopFilesTest, DefaultApplicationGivesProgramPathAndName) {
  write(root / "bin/ed", "");
  // No file is written for missing.desktop, so the search has to go on to the next name in the
  // list, and the carriage return must not end up in a name.
  write(root / "config/mimeapps.list", "[Added Associations]\ntext/plain=other.desktop\n"
                                       "[Default Applications]\ntext/plain=missing.desktop;plain.desktop;\r\n"
                                       "text/html=quoted.desktop\n");
  write(root / "data/applications/plain.desktop", "[Desktop Entry]\nName=Plain Editor\nExec=ed %F\n");
  // The quotes keep the path with its blank in one piece, and the arguments after it are dropped.
  write(root / "data/applications/quoted.desktop",
        "[Desktop Entry]\nName=Browser\nExec=\"/opt/my browser/run\" --new %u\n");
  std::string program, description;
  ASSERT_TRUE(utFindAssociatedProgram(".txt", program, description));
  EXPECT_EQ(program, (root / "bin/ed").string());
  EXPECT_EQ(description, "Plain Editor");
  ASSERT_TRUE(utFindAssociatedProgram(".html", program, description));
  EXPECT_EQ(program, "/opt/my browser/run");
  EXPECT_FALSE(utFindAssociatedProgram(".doc", program, description));
  // The way back from program to name works although the Exec line holds only ed, which has to be
  // found through PATH first.
  EXPECT_EQ(utDescribeProgram((root / "bin/ed").string()), "Plain Editor");
  EXPECT_EQ(utDescribeProgram("/usr/bin/unknown"), "");
}

TEST_F(DesktopFilesTest, ApplicationsDeclaringTheTypeServeWhenNoDefaultIsSet) {
  write(root / "bin/ed", "");
  write(root / "data/applications/mimeinfo.cache", "[MIME Cache]\ntext/plain=plain.desktop;\n");
  write(root / "data/applications/plain.desktop", "[Desktop Entry]\nName=Plain Editor\nExec=ed\n");
  std::string program, description;
  ASSERT_TRUE(utFindAssociatedProgram(".txt", program, description));
  EXPECT_EQ(program, (root / "bin/ed").string());
}
}  // namespace
