/*
 * Works on the image list by id and carries images out of the temporary folder. For each image
 * held there, imCopyImagesToFolder settles a destination name, then copies the image, its world
 * file and its pyramid levels in that order. EImage::CopyFileTo remembers each destination for the
 * next save. A failed copy turns the result false, but the remaining images are still tried.
 */
#include "gis/images/ImageCopies.h"

#include <cstdio>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/text/PathParts.h"
#include "data/tree/Questions.h"
#include "gis/images/ImageList.h"
#include "gis/images/ImageTextures.h"
#include "wingui/os/FileUtilities.h"
#include "wingui/os/TempFolder.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// A name tried for a free copy beside another project's file stops here, as a failed copy.
constexpr int kLastFreeNameNumber = 9999;

void warnCopyFailed(const std::string& from, const std::string& to) {
  utMessage(MSG_WARNING, "An error occurred while copying " + from + " to " + to + ". Check write permissions.");
}

std::string withExtension(std::string path, const std::string& extension) {
  ioRemoveExtension(path);
  return path + extension;
}

// b1.e, b2.e, ... for the first that does not open; empty after the last number tried.
std::string freeName(const std::string& destination) {
  std::string extension = destination, base = destination;
  ioGetExtension(extension);
  ioRemoveExtension(base);
  for (int n = 1; n <= kLastFreeNameNumber; ++n) {
    const std::string name = base + std::to_string(n) + "." + extension;
    if (!ioFileOpensForReading(name)) return name;
  }
  return {};
}

// Copies the levels held in the temporary folder as <destination without extension>_pyramid<i>.jpg.
bool copyLevels(const EImage& image, const std::string& destination, const std::string& temporary) {
  if (!image.usePyramids) return true;
  const std::vector<std::string> levels = image.GetPyramidFileNames();
  // Only the first level's folder is tested. Levels kept elsewhere are left where they are, which
  // counts as success.
  if (levels.empty() || ouGetFilePath(levels.front()) != temporary) return true;
  std::string base = destination;
  ioRemoveExtension(base);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const std::string to = base + "_pyramid" + std::to_string(i) + ".jpg";
    if (!ouCopyFile(levels[i], to, false)) {
      warnCopyFailed(levels[i], to);
      // The first level that fails ends the copying of this image's levels.
      return false;
    }
  }
  return true;
}

}  // namespace

bool EImage::CopyFileTo(const std::string& destination) {
  if (!ouCopyFile(path, destination, false)) return false;
  copiedFiles.insert(destination);
  return true;
}

std::vector<int> imGetImageIds() {
  std::vector<int> ids;
  for (const EImage& image : imageList()) ids.push_back(image.id);
  return ids;
}

void imDeleteImage(int id) {
  imRemoveImage(id);
  txInvalidateTextures();
  drRequestRedraw(0);
}

bool imCopyImagesToFolder(const std::string& folder, std::map<int, std::string>& copies) {
  bool result = true;
  const std::string temporary = ouGetTempDirectory();
  for (EImage& image : imageList()) {
    if (ouGetFilePath(image.path) != temporary) continue;
    std::string destination = folder + ouGetFileName(image.path);
    // A destination this image was copied to before is its own file and is replaced without
    // asking; the question is only for a file from elsewhere.
    if (!image.WasCopiedTo(destination) && ioFileOpensForReading(destination)) {
      bool overwrite = false;
      utAskYesNo(MSG_WARNING,
                 "Attempting to save " + destination + ", but the file already exists. Would you like to overwrite?",
                 &overwrite, nullptr);
      // With "site.jpg" and "site1.jpg" both present, a refusal leads to "site2.jpg".
      if (!overwrite) destination = freeName(destination);
    }
    // An empty destination means freeName ran out of numbers; it counts as a failed copy without
    // CopyFileTo being called.
    const bool copied = !destination.empty() && image.CopyFileTo(destination);
    if (copied) {
      copies[image.id] = destination;
    } else {
      warnCopyFailed(image.path, destination.empty() ? folder + ouGetFileName(image.path) : destination);
      result = false;
    }
    // Without a destination there is no name to build the world file's from. A copy that failed
    // under a real name goes on, and its world file is still written.
    if (destination.empty()) continue;
    const std::string worldFrom = withExtension(image.path, ".wld"), worldTo = withExtension(destination, ".wld");
    if (ioFileOpensForReading(worldFrom)) {
      if (!ouCopyFile(worldFrom, worldTo, false)) {
        warnCopyFailed(worldFrom, worldTo);
        result = false;
        continue;
      }
    } else {
      // No world file lies beside the image, so one is made from its registration.
      image.WriteWorldFile(worldTo, 1.0);
    }
    // Levels go only with a copied image, as they are named after its destination: "site.jpg"
    // gives "site_pyramid0.jpg".
    if (!copied) continue;
    if (!copyLevels(image, destination, temporary)) result = false;
  }
  return result;
}
