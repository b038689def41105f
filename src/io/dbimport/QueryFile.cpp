/*
 * Writes the list of saved queries to an ini file and reads it back through the settings store.
 * Each query is stored under numbered keys, and the reader asks for the same keys in turn,
 * bounding the counts by the number of values present. The user's profile folder is tried first
 * and the start folder second, for loading and for saving. The store is shared state, so reading
 * and writing both end by clearing or closing it.
 */
#include "io/dbimport/QueryFile.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "base/Messages.h"
#include "core/settings/SettingsStore.h"
#include "io/dbimport/SavedQueries.h"
#include "platform/Profile.h"

namespace {

constexpr const char* kSection = "Query List";
constexpr const char* kFileName = "kvxquery.ini";

// Numbers start at 0: the first query's name is stored under "Query 0 Name".
std::string key(int query, const char* what) { return "Query " + std::to_string(query) + " " + what; }

std::string mappingKey(int query, int attribute) {
  return "Query " + std::to_string(query) + " Mapping " + std::to_string(attribute);
}

// A missing value leaves the caller's text as it is, so defaults survive an incomplete file.
void readText(const std::string& name, std::string& value) {
  std::string read;
  if (stReadValue(kSection, name, read, 0)) value = odFlattenLines(read);
}

// A missing value leaves the count untouched. Text that is no number, or one too large for an int,
// keeps the old count but still clamps it; "12abc" reads as 12, since parsing stops at the first
// other character.
void readCount(const std::string& name, int& count, int bound) {
  std::string read;
  if (!stReadValue(kSection, name, read, 0)) return;
  int value = 0;
  const auto [end, error] = std::from_chars(read.data(), read.data() + read.size(), value);
  if (error == std::errc()) count = value;
  count = std::clamp(count, 0, bound);
}

void writeQuery(const odqueryrec& query, int i) {
  stWriteValue(kSection, key(i, "Name"), query.name, 0);
  stWriteValue(kSection, key(i, "Description"), odFlattenLines(query.description), 0);
  stWriteValue(kSection, key(i, "SQL"), odFlattenLines(query.statement), 0);
  stWriteValue(kSection, key(i, "Data Type"), odQueryDataTypeText(query.dataType), 0);
  // Without a mapping no "Num Atts" is written, and a reader keeps the new query's own count.
  if (query.mapping.empty()) return;
  // The count is a separate field from the mapping's size; clamping keeps the loop inside the
  // mapping.
  const int count = std::clamp(query.attributeCount, 0, static_cast<int>(query.mapping.size()));
  stWriteValue(kSection, key(i, "Num Atts"), std::to_string(count), 0);
  for (int j = 0; j < count; ++j) stWriteValue(kSection, mappingKey(i, j), query.mapping[static_cast<size_t>(j)], 0);
}

bool writeList(const odquerylist& list, const std::string& fileName) {
  if (!stOpenTextExport(fileName)) return false;
  stBeginSection(kSection);
  stWriteValue(kSection, "Num Queries", std::to_string(list.count), 0);
  int i = 0;
  for (const odqueryrec* query = list.head.get(); query; query = query->next.get()) writeQuery(*query, i++);
  stCloseSettings();
  return true;
}

bool readList(odquerylist& list, const std::string& fileName) {
  if (!stReadSettingsFile(fileName)) return false;
  // An empty file loads no section; the store would then answer from the profile.
  if (!stHasSettings()) return true;
  stBeginSection(kSection);
  // Bounds every count in the file: one that claims 1000000 queries but holds 12 values makes at
  // most 12.
  const int values = stCountValues(kSection);
  int counter = list.count;
  readCount("Num Queries", counter, values);
  bool ok = true;
  for (int i = 0; i < counter; ++i) {
    odqueryrec* query = odNewQuery(list);
    if (!query) {
      utOutOfMemory("odQueryListDefaults");
      ok = false;
      // Leaves the loop rather than the function, so that the store is still cleared below.
      // Queries read so far stay in the list.
      break;
    }
    readText(key(i, "Name"), query->name);
    readText(key(i, "Description"), query->description);
    readText(key(i, "SQL"), query->statement);
    // Starts from the new query's own type, which is kept when the file gives none.
    std::string type = odQueryDataTypeText(query->dataType);
    readText(key(i, "Data Type"), type);
    query->dataType = odQueryDataTypeFromText(type);
    readCount(key(i, "Num Atts"), query->attributeCount, values);
    if (query->attributeCount != 0) query->mapping.assign(static_cast<size_t>(query->attributeCount), std::string());
    for (int j = 0; j < query->attributeCount; ++j) readText(mappingKey(i, j), query->mapping[static_cast<size_t>(j)]);
  }
  stClearSettings();
  return ok;
}

// The name is joined without a separator, so the start directory has to end with one.
std::string startFolderQueryFileName() { return stGetStartDirectory() + kFileName; }

}  // namespace

bool odQueryListDefaults(odquerylist& list, const std::string& fileName, bool write) {
  return write ? writeList(list, fileName) : readList(list, fileName);
}

std::string odUserQueryFileName() { return (std::filesystem::path(ouGetProfileFolder()) / kFileName).string(); }

bool odLoadQueryList(odquerylist& list) {
  const std::string user = odUserQueryFileName();
  std::error_code error;
  // The overload with an error code does not throw; a path that cannot be checked counts as absent
  // and the start folder's file is read.
  return odQueryListDefaults(list, std::filesystem::exists(user, error) ? user : startFolderQueryFileName(), false);
}

bool odSaveQueryList(const odquerylist& list) {
  std::error_code error;
  // An error here is ignored, because the write that follows shows whether the folder can be used.
  std::filesystem::create_directories(ouGetProfileFolder(), error);
  if (writeList(list, odUserQueryFileName()) || writeList(list, startFolderQueryFileName())) return true;
  utMessage(MSG_WARNING, "The saved queries could not be written to \"kvxquery.ini\".");
  return false;
}
