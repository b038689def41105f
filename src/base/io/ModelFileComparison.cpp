/*
 * Walks the folder of the first file, pairs each entry with a path in the second folder, and
 * appends a line to the report for a missing or different partner. Both files of a pair are read
 * in lockstep once their headers are skipped.
 */
#include "base/io/ModelFileComparison.h"

#include <filesystem>
#include <system_error>

#include "base/io/TextReader.h"
#include "base/text/PathParts.h"

namespace {

// Skips the header: the leading "#" lines and the one line that ends them.
void skipHeader(ioTextReader& reader) {
  std::string line;
  // The line that ends the loop is consumed too: with "#a", "x", "y" the comparison begins at "y".
  while (reader.ReadLine(&line))
    if (line.empty() || line.front() != '#') return;
}

// Whether the files agree over their common lines; a read error counts as a difference.
bool sameLines(ioTextReader& first, ioTextReader& second) {
  skipHeader(first);
  skipHeader(second);
  std::string a, b;
  while (true) {
    const bool hasA = first.ReadLine(&a), hasB = second.ReadLine(&b);
    // Tested before the end-of-file check, because a failed read that also gave no line would
    // otherwise count as agreement.
    if (first.ReadFailed() || second.ReadFailed()) return false;
    if (!hasA || !hasB) return true;
    if (a != b) return false;
  }
}

}  // namespace

void gnCompareModelFolders(const std::string& firstFile, const std::string& secondFile, std::string& report) {
  const std::string firstFolder = ouGetFilePath(firstFile), secondFolder = ouGetFilePath(secondFile);
  const std::string baseName = std::filesystem::path(ouGetFileName(secondFile)).stem().string();
  std::error_code error;
  std::filesystem::directory_iterator entries(firstFolder.empty() ? "." : firstFolder, error);
  if (error) return;
  for (const std::filesystem::directory_entry& entry : entries) {
    if (entry.is_directory(error)) continue;
    const std::string name = entry.path().filename().string();
    const std::string extension = entry.path().extension().string();  // with its ".", empty for none
    // The entry gives only its extension: "/a/run1.out" with the second file "/b/run2.inp" is
    // paired with "/b/run2.out".
    const std::string firstPath = firstFolder + name, secondPath = secondFolder + baseName + extension;
    ioTextReader first(firstPath), second(secondPath);
    if (!first.Open()) {
      report += firstPath + " Can not find file.\r\n";
      continue;
    }
    if (!second.Open()) {
      report += secondPath + " Can not find file.\r\n";
      continue;
    }
    if (!sameLines(first, second))
      report += "Files different:\r\n\t" + firstPath + "\r\n\t" + secondPath + "\r\n";
  }
}
