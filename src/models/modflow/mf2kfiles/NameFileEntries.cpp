/*
 * Parses a name file into a table of entries and answers lookups on it by file type or unit. The
 * table has to be read first; its folder then turns each relative file name into a path. Lookups
 * that return an entry also open its file, while the array source built from the table resolves
 * units to paths only when asked.
 */
#include "models/modflow/mf2kfiles/NameFileEntries.h"

#include <algorithm>
#include <cctype>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "models/modflow/mf2kfiles/ArrayReader.h"
#include "models/modflow/mf2kfiles/DataLines.h"

namespace {

// The size test comes first because std::equal takes its length from the first string alone.
bool sameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Only the first match counts: when its file does not open, later matches are not tried. The
// caller's entry changes only on success.
template <typename Match>
bool findEntry(const mfnamefile& table, mfnamefileentry& entry, Match match) {
  const auto it = std::find_if(table.entries.begin(), table.entries.end(), match);
  if (it == table.entries.end()) return false;
  std::FILE* file = std::fopen(table.PathOf(*it).c_str(), it->binary ? "rb" : "r");
  if (!file) return false;
  ioSetLineNumber(file, 0);
  entry = *it;
  entry.file = std::shared_ptr<std::FILE>(file, &std::fclose);
  return true;
}

}  // namespace

std::string mfnamefile::PathOf(const mfnamefileentry& entry) const {
  // With folder "run", "a.lpf" gives "run/a.lpf", while "/tmp/a.lpf" stays as it is.
  if (entry.fileName.empty() || entry.fileName[0] == '/' || folder.empty()) return entry.fileName;
  return folder.back() == '/' ? folder + entry.fileName : folder + "/" + entry.fileName;
}

bool mfReadNameFile(const std::string& path, mfnamefile& table, std::string* problem) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "r"), &std::fclose);
  // A name file that does not open fails silently, leaving the problem text untouched.
  if (!in) return false;
  ioSetLineNumber(in.get(), 0);
  mfnamefile read;
  ioExtractFilePath(path, read.folder);
  std::string line;
  while (mf2kReadDataLine(line, in.get())) {
    mfnamefileentry entry;
    std::string rest = line;
    if (!ioReadToken(rest, entry.fileType) || entry.fileType.empty()) continue;
    // The name is read as MODFLOW-2000 reads it: a quoted one may hold blanks.
    if (!ioReadInt(rest, entry.unit) || !mf2kReadWord(rest, entry.fileName) || entry.fileName.empty()) {
      const std::string text =
          "Error reading the name file " + path + " on line " + std::to_string(ioGetLineNumber(in.get())) + ".";
      if (problem)
        *problem = text;
      else
        utMessage(MSG_WARNING, text);
      return false;
    }
    entry.binary = sameText(entry.fileType, "DATA(BINARY)");
    read.entries.push_back(std::move(entry));
  }
  // Replaces the whole table, so entries of an earlier read go and the table gets a fresh map of
  // open units.
  table = std::move(read);
  return true;
}

bool mfFindNameFileEntry(const mfnamefile& table, mfnamefileentry& entry, const std::string& fileType) {
  return findEntry(table, entry, [&fileType](const mfnamefileentry& e) { return sameText(e.fileType, fileType); });
}

bool mfHasNameFileEntry(const mfnamefile& table, const std::string& fileType) {
  return std::any_of(table.entries.begin(), table.entries.end(),
                     [&fileType](const mfnamefileentry& e) { return sameText(e.fileType, fileType); });
}

bool mfFindNameFileEntryByUnit(const mfnamefile& table, mfnamefileentry& entry, int unit) {
  return findEntry(table, entry, [unit](const mfnamefileentry& e) { return e.unit == unit; });
}

mfarraysource mfArraySource(const mfnamefile& table, int ownUnit, int columns) {
  mfarraysource source;
  source.folder = table.folder;
  source.ownUnit = ownUnit;
  source.maxRepeat = columns;
  source.openUnits = table.openUnits;
  // The lookup holds a reference to the table, which must outlive the returned source. An unlisted
  // unit gives an empty path.
  source.unitPath = [&table](int unit) {
    for (const mfnamefileentry& e : table.entries)
      if (e.unit == unit) return table.PathOf(e);
    return std::string();
  };
  return source;
}
