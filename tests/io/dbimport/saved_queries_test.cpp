// The saved queries: the list operations the wizard uses and the round trip through
// "kvxquery.ini", whose counts are outside input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/settings/SettingsStore.h"
#include "io/dbimport/QueryFile.h"
#include "io/dbimport/SavedQueries.h"
#include "platform/Profile.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Gives each test a folder with a "user" and a "start" subfolder and points the profile file and
// the start path at them, which decides where the saved queries are looked for and written. The
// tests build query lists in memory or as ini text, pass them through the read and save functions
// and compare the list or the file that comes out. Both paths are process-wide state, so they are
// set before and cleared after each test.
class SavedQueriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("zelt-queries-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "user");
    std::filesystem::create_directories(folder_ / "start");
    ouSetProfileFile((folder_ / "user" / "zelt.ini").string());
    stSetStartPath((folder_ / "start" / "default.kvx").string());
  }
  void TearDown() override {
    ouSetProfileFile("");
    stSetStartPath("");
    std::filesystem::remove_all(folder_);
  }
  // The name may include a subfolder, which must exist already because the stream creates none.
  // The temporary stream closes at the end of its statement, so the text is on disk before the
  // path is returned.
  std::string File(const std::string& name, const std::string& text) const {
    const std::string path = (folder_ / name).string();
    std::ofstream(path) << text;
    return path;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Follows the owning next links from the head, so the order of the names is the order of the
  // list.
  static std::vector<std::string> Names(const odquerylist& list) {
    std::vector<std::string> names;
    for (const odqueryrec* q = list.head.get(); q; q = q->next.get()) names.push_back(q->name);
    return names;
  }

  RecordingUserInterface ui;
  std::filesystem::path folder_;
};

TEST_F(SavedQueriesTest, WrittenQueriesReadBackFlattenedAndWithoutEmptyMappings) {
  odquerylist list;
  odqueryrec* wells = odNewQuery(list);
  wells->name = "Wells";
  wells->description = "first line\nsecond line";
  wells->statement = "SELECT *\nFROM wells";
  wells->dataType = 3;
  odqueryrec* mapped = odNewQuery(list);
  // The count is set together with the mapping and must equal its size.
  mapped->attributeCount = 2;
  mapped->mapping = {"X", "Y"};
  const std::string path = (folder_ / "written.ini").string();
  // The last argument picks the direction: true writes the list to the file, false fills the list
  // from it.
  ASSERT_TRUE(odQueryListDefaults(list, path, true));
  const std::string text = Read(path);
  // The first query maps nothing, so its attribute count is left out of the file; on reading, the
  // absent key gives 0 and an empty mapping.
  EXPECT_EQ(text.find("Query 0 Num Atts"), std::string::npos);
  EXPECT_NE(text.find("Query 1 Num Atts=2\nQuery 1 Mapping 0=X\nQuery 1 Mapping 1=Y\n"), std::string::npos);

  odquerylist read;
  ASSERT_TRUE(odQueryListDefaults(read, path, false));
  ASSERT_EQ(read.count, 2);
  const odqueryrec& first = *read.head;
  EXPECT_EQ(first.name, "Wells");
  // An ini value ends with its line, so line breaks are written as spaces and do not come back.
  EXPECT_EQ(first.description, "first line second line");
  EXPECT_EQ(first.statement, "SELECT * FROM wells");
  EXPECT_EQ(first.dataType, 3);
  EXPECT_EQ(first.attributeCount, 0);
  EXPECT_TRUE(first.mapping.empty());
  EXPECT_EQ(read.tail->mapping, (std::vector<std::string>{"X", "Y"}));
}

TEST_F(SavedQueriesTest, CountsAndTypesOfTheFileAreBoundedAndChecked) {
  // A type name that is not known gives type 0, and a space after a known name is ignored. The
  // third file holds three values in all, so both of its counts of 2000000000 are cut to 3. A
  // negative count reads as no queries.
  struct Case {
    const char* file;
    int queries;
    int firstType;
    int firstAtts;
  } cases[] = {
      {"[Query List]\nNum Queries=1\nQuery 0 Name=A\nQuery 0 Data Type=Gravel\n", 1, 0, 0},
      {"[Query List]\nNum Queries=1\nQuery 0 Data Type=Observation Points \n", 1, 4, 0},
      // A count far beyond the values the file holds reads no more queries than it has values.
      {"[Query List]\nNum Queries=2000000000\nQuery 0 Name=A\nQuery 0 Num Atts=2000000000\n", 3, 0, 3},
      {"[Query List]\nNum Queries=-4\n", 0, 0, 0},
  };
  for (const Case& c : cases) {
    odquerylist list;
    ASSERT_TRUE(odQueryListDefaults(list, File("bounded.ini", c.file), false)) << c.file;
    EXPECT_EQ(list.count, c.queries) << c.file;
    // The negative count leaves the list without a head, so there is no first query to check.
    if (!list.head) continue;
    EXPECT_EQ(list.head->dataType, c.firstType) << c.file;
    EXPECT_EQ(list.head->attributeCount, c.firstAtts) << c.file;
    EXPECT_EQ(list.head->mapping.size(), static_cast<std::size_t>(c.firstAtts)) << c.file;
  }
  odquerylist none;
  // Only a file that cannot be opened makes the read fail here; the odd counts above still return
  // true.
  EXPECT_FALSE(odQueryListDefaults(none, (folder_ / "missing.ini").string(), false));
  EXPECT_EQ(none.count, 0);
}

TEST_F(SavedQueriesTest, SavedToTheUserFolderAndReadFromTheProgramFolderUntilThen) {
  // Only the program folder has a query file at this point, so the load falls back to it.
  File("start/kvxquery.ini", "[Query List]\nNum Queries=1\nQuery 0 Name=Shipped\n");
  odquerylist list;
  ASSERT_TRUE(odLoadQueryList(list));
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Shipped"}));
  list.head->name = "Edited";
  ASSERT_TRUE(odSaveQueryList(list));
  EXPECT_TRUE(std::filesystem::exists(odUserQueryFileName()));
  // Saving must leave the shipped file as it was; the edit goes to the user folder alone.
  EXPECT_EQ(Read((folder_ / "start" / "kvxquery.ini").string()).find("Edited"), std::string::npos);
  // Both folders now hold a file, and the user's one takes precedence.
  odquerylist again;
  ASSERT_TRUE(odLoadQueryList(again));
  EXPECT_EQ(Names(again), (std::vector<std::string>{"Edited"}));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SavedQueriesTest, WarnsWhenNeitherFolderCanBeWritten) {
  ouSetProfileFile((folder_ / "no" / "such" / "folder-file" / "zelt.ini").string());
  // A plain file named "no" stands where the profile path needs a folder, so that folder cannot be
  // created. The start path below points into a folder that does not exist, which makes the second
  // place fail as well.
  File("no", "a file where the folder would be");
  stSetStartPath((folder_ / "missing" / "default.kvx").string());
  odquerylist list;
  odNewQuery(list);
  EXPECT_FALSE(odSaveQueryList(list));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The saved queries could not be written to \"kvxquery.ini\".");
}

TEST_F(SavedQueriesTest, ListOperationsKeepOrderAndLinks) {
  odquerylist list;
  for (const char* name : {"A", "B", "C"}) odNewQuery(list)->name = name;
  odqueryrec* copy = odNewQuery(list);
  // The target comes first, the source second. The copy keeps its own place in the list, so the
  // new "A" stays at the end.
  odCopyQuery(*copy, *odFindQuery(list, 0));
  EXPECT_EQ(Names(list), (std::vector<std::string>{"A", "B", "C", "A"}));
  // Indexes start at 0, so with four queries 3 is the last valid one.
  EXPECT_EQ(odFindQuery(list, 4), nullptr);
  // The list owns its queries: this frees the one that copy points to, and the pointer must not be
  // used from here on. Taking the tail and then the head exercises both ends of the links.
  odDeleteQuery(list.tail, list);
  odDeleteQuery(list.head.get(), list);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(list.head->previous, nullptr);
  EXPECT_EQ(list.tail->previous, list.head.get());
  odquerylist other;
  odNewQuery(other)->name = "D";
  // The queries are moved, not copied, which is why the other list ends up empty.
  odAppendQueryList(list, other);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"B", "C", "D"}));
  EXPECT_EQ(list.count, 3);
  EXPECT_EQ(other.count, 0);
  EXPECT_EQ(other.head, nullptr);
  std::vector<odqueryrec*> index;
  // An empty list gives no index and returns false.
  EXPECT_FALSE(odMakeQueryIndex(other, index));
  ASSERT_TRUE(odMakeQueryIndex(list, index));
  EXPECT_EQ(index.back(), list.tail);
}

}  // namespace
