/*
 * Shortens a path by trying ever shorter forms against a caller's test, so the same steps serve
 * any way of measuring text. The pieces are cut from the text without its trailing blanks, while a
 * path that fits comes back with them.
 */
#include "base/io/ShortenPath.h"

#include <vector>

#include "base/text/PathParts.h"

namespace {

std::vector<std::size_t> separatorPositions(const std::string& path) {
  std::vector<std::size_t> positions;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (isPathSeparator(path[i])) positions.push_back(i);
  }
  return positions;
}

}  // namespace

std::string ioShortenPath(const std::string& path, const std::function<bool(const std::string&)>& fits) {
  if (path.empty()) return path;
  std::string measured = path;
  while (!measured.empty() && (measured.back() == ' ' || measured.back() == '\n')) measured.pop_back();
  if (fits(measured)) return path;
  const std::vector<std::size_t> separators = separatorPositions(measured);
  // The tail keeps its leading separator, so it can follow the dots directly.
  const std::string tail = separators.empty() ? measured : measured.substr(separators.back());
  if (separators.size() >= 2) {
    const std::string head = measured.substr(0, separators[1] + 1);
    const std::size_t middleStart = separators[separators.size() - 2];
    // For "C:\aaaa\bbbb\dddd\file.txt" the separators are at 2, 7, 12 and 17: head is "C:\aaaa\",
    // middle "\dddd" and tail "\file.txt".
    const std::string middle = measured.substr(middleStart, separators.back() - middleStart);
    // With only two separators the head already holds the last folder.
    if (separators.size() >= 3) {
      const std::string withMiddle = head + "..." + middle + tail;
      if (fits(withMiddle)) return withMiddle;
    }
    const std::string withoutMiddle = head + "..." + tail;
    if (fits(withoutMiddle)) return withoutMiddle;
  }
  return "..." + tail;
}

std::string ioShortenPath(const std::string& path, int characterLimit) {
  return ioShortenPath(path, [characterLimit](const std::string& text) {
    // The size counts bytes, so a UTF-8 character beyond ASCII uses up more than one of the limit.
    return static_cast<int>(text.size()) <= characterLimit;
  });
}
