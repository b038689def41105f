/*
 * Turns file references into relative paths and back by splitting paths into components.
 * ioMakeRelativePath drops the leading components both paths share and writes one ".." for each
 * base component left over. ioMakeFullPath goes the other way, taking a base component off for
 * each leading "..", and passes the joined text to ioResolveExistingPath. The remaining two
 * routines only edit the front of the path text.
 */
#include "base/io/RelativePaths.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "base/io/ResolvePath.h"
#include "base/text/PathParts.h"

namespace {

bool isNetworkPath(std::string_view path) { return path.size() >= 2 && path[0] == '\\' && path[1] == '\\'; }

bool hasDrive(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }

// Windows paths name files ignoring case; this platform's paths do not.
bool isWindowsPath(std::string_view path) { return isNetworkPath(path) || hasDrive(path); }

// Splits off the server name of a network path; path keeps what follows the server's separator.
std::string takeServer(std::string_view& path) {
  // The caller must have checked isNetworkPath, since two characters are dropped unseen.
  // "\\srv\maps\a.shp" returns "srv" and leaves "maps\a.shp"; without a further separator nothing
  // is left.
  path.remove_prefix(2);
  const std::size_t separator = path.find_first_of("\\/");
  const std::string server(path.substr(0, separator));
  path = separator == std::string_view::npos ? std::string_view() : path.substr(separator + 1);
  return server;
}

void dropFinalSeparator(std::string_view& path) {
  // A separator left at the end would give an empty last component, which would count as one more
  // folder level.
  if (!path.empty() && isPathSeparator(path.back())) path.remove_suffix(1);
}

// Components between separators; empty ones stay where two separators meet or a path begins with
// one. An empty text has no components.
std::vector<std::string> splitComponents(std::string_view path) {
  std::vector<std::string> components;
  if (path.empty()) return components;
  std::size_t start = 0;
  for (;;) {
    const std::size_t separator = path.find_first_of("\\/", start);
    // "/p/run" gives "", "p" and "run"; the empty first component is what brings the leading
    // separator back in joinFolder.
    components.emplace_back(path.substr(start, separator - start));
    if (separator == std::string_view::npos) return components;
    start = separator + 1;
  }
}

bool sameComponent(const std::string& a, const std::string& b, bool ignoreCase) {
  if (!ignoreCase) return a == b;
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower needs a value in the range of unsigned char, and bytes of accented UTF-8
           // letters can be negative as plain char.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The root of a path ("" before a leading separator, or a drive) is never climbed out of.
bool isRoot(const std::string& component) { return component.empty() || hasDrive(component); }

std::string joinFolder(const std::vector<std::string>& components, std::size_t from) {
  std::string text;
  // Each component is followed by a separator, so a file name can be appended directly.
  for (std::size_t i = from; i < components.size(); ++i) text.append(components[i]).push_back(PATH_SEPARATOR);
  return text;
}

}  // namespace

void ioMakeRelativePath(const std::string& baseFolder, std::string& path) {
  std::string_view base = baseFolder;
  std::string_view target = path;
  std::string baseServer;
  if (isNetworkPath(base)) baseServer = takeServer(base);
  // takeServer also shortens target here, so when the servers match both texts go on from the
  // folder behind the server.
  if (isNetworkPath(target) && (baseServer.empty() || !sameComponent(takeServer(target), baseServer, true))) return;
  const bool ignoreCase = isWindowsPath(baseFolder);
  const std::string fileName = ouGetFileName(target);
  std::string_view folder = target.substr(0, target.size() - fileName.size());
  dropFinalSeparator(base);
  dropFinalSeparator(folder);
  const std::vector<std::string> baseParts = splitComponents(base);
  const std::vector<std::string> folderParts = splitComponents(folder);
  // The first component is the drive, or the empty text before a leading separator. If it differs,
  // as "C:" and "D:" do, no chain of ".." leads across; a bare file name has no folder and stays
  // too.
  if (baseParts.empty() || folderParts.empty() || !sameComponent(baseParts[0], folderParts[0], ignoreCase)) return;
  std::size_t common = 0;
  while (common < baseParts.size() && common < folderParts.size() &&
         sameComponent(baseParts[common], folderParts[common], ignoreCase)) {
    ++common;
  }
  std::string relative;
  // Base "/p/run/" and path "/p/maps/a.shp" share "" and "p", so common is 2; "run" gives one ".."
  // and the result is "../maps/a.shp".
  for (std::size_t i = common; i < baseParts.size(); ++i) relative.append("..").push_back(PATH_SEPARATOR);
  // target and folder are views into path and must not be used after this assignment; the parts
  // and the file name are copies.
  path = relative + joinFolder(folderParts, common) + fileName;
}

void ioMakeFullPath(const std::string& baseFolder, std::string& path) {
  std::string_view base = baseFolder;
  std::string prefix;
  if (isNetworkPath(base)) prefix = std::string(2, PATH_SEPARATOR) + takeServer(base) + PATH_SEPARATOR;
  if (isNetworkPath(path) || hasDrive(path)) return;
  if (!path.empty() && isPathSeparator(path.front())) {
    path = ioResolveExistingPath(path);
    return;
  }
  const std::string fileName = ouGetFileName(path);
  std::string_view folder = std::string_view(path).substr(0, path.size() - fileName.size());
  while (folder.size() >= 2 && folder[0] == '.' && isPathSeparator(folder[1])) folder.remove_prefix(2);
  dropFinalSeparator(base);
  dropFinalSeparator(folder);
  if (folder == ".") folder.remove_prefix(1);
  std::vector<std::string> baseParts = splitComponents(base);
  const std::vector<std::string> folderParts = splitComponents(folder);
  std::size_t up = 0;
  for (; up < folderParts.size() && folderParts[up] == ".."; ++up) {
    // A ".." at the root is used up without effect: base "/p/" with "../../a.shp" gives "/a.shp".
    // Only leading ".." components are handled here; one further on stays in the joined text.
    if (!baseParts.empty() && !(baseParts.size() == 1 && isRoot(baseParts[0]))) baseParts.pop_back();
  }
  path = ioResolveExistingPath(prefix + joinFolder(baseParts, 0) + joinFolder(folderParts, up) + fileName);
}

void ioAddFolderToBareName(std::string& path, const std::string& folder) {
  // The folder goes in front as it is, so it must already end with a separator.
  if (lastPathSeparator(path) == std::string::npos) {
    path = folder + path;
  } else if (path.size() >= 2 && path[0] == '.' && isPathSeparator(path[1])) {
    path = folder + path.substr(2);
  }
}

void ioMakeRelativeInside(std::string& path, const std::string& folder) {
  std::string inside = folder;
  // Without the final separator, folder "/p/run" would also match "/p/run2/a.shp".
  if (!inside.empty() && !isPathSeparator(inside.back())) inside.push_back(PATH_SEPARATOR);
  if (inside.empty() || path.size() <= inside.size()) return;
  const bool ignoreCase = isWindowsPath(inside);
  if (!sameComponent(path.substr(0, inside.size()), inside, ignoreCase)) return;
  const std::string below = path.substr(inside.size());
  // With folder "/p/run", "/p/run/a.shp" becomes "a.shp" and "/p/run/maps/a.shp" becomes
  // "./maps/a.shp".
  path = lastPathSeparator(below) == std::string::npos ? below : std::string(".") + PATH_SEPARATOR + below;
}
