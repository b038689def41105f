// Loading an image file into an image, finding its registration beside it, and closing it again with
// the temporary files that belong to it.
#include <cstdio>

#include "base/Messages.h"
#include "base/io/BinaryValues.h"
#include "base/text/PathParts.h"
#include "data/tree/Questions.h"
#include "gis/images/CompanionFiles.h"
#include "gis/images/Image.h"
#include "gis/images/ImageFileTypes.h"
#include "gis/images/RegistrationCards.h"
#include "gis/images/WorldFiles.h"
#include "wingui/dialogs/FileNames.h"
#include "wingui/os/TempFolder.h"

namespace {

// One world unit a pixel, no rotation: the placement of an image that places nothing itself.
void setDefaultRegistration(EImageRegistration& registration) {
  registration.Clear();
  // Column, row, then world x and y. With the second point this puts column 5 of row 0 at x 5.
  registration.points[0] = {0, 0, 0.0, 0.0};
  registration.points[1] = {1, 0, 1.0, 0.0};
}

// A text file may be the world file of the image the user meant: offer to browse for the image.
bool askForTheImage(std::string& path) {
  // False only when the user browses and picks nothing. Either "no" returns true with the path
  // unchanged, so Load still tries the text file itself.
  bool worldFile = false, browse = false;
  utAskYesNo(MSG_QUESTION,
             "The file: \"" + ouGetFileName(path) + "\" does not appear to be an image file." +
                 " Is the file a world (registration) file?",
             &worldFile, nullptr);
  if (!worldFile) return true;
  utAskYesNo(MSG_QUESTION, "Would you like to browse for the image file?", &browse, nullptr);
  if (!browse) return true;
  FileNameRequest request;
  request.title = "Open";
  request.path = ouGetFilePath(path);
  imGetImageFileFilter(request.filter);
  std::string folder;
  std::vector<std::string> names;
  if (!ouAskFileNames(request, folder, names) || names.empty()) return false;
  path = folder + names.front();
  return true;
}

void removeFile(const std::string& path) { std::remove(path.c_str()); }

}  // namespace

// Two attempts: first the file is loaded with the placement it carries itself, and if that gives
// no layer, it is loaded again as a plain raster placed by two control points. The parameter is
// also an output: browsing can replace it, and path takes the final name.
bool EImage::Load(std::string& file, bool applyRegistration) {
  const bool fromCard = imPathEndsWith(file, "img");
  if (fromCard && !imReadImageFile(registration, file, 0)) return false;
  const int binary = ioIsBinaryFile(file);
  // Negative means the file could not be judged and ends the load; 0 is a text file; anything
  // above goes straight on.
  if (binary < 0) return false;
  if (binary == 0 && !askForTheImage(file)) return false;
  GMLayerHandle loaded = 0;
  GM_LoadLayer(file, loaded, 3);
  SetLayer(loaded);
  path = file;
  if (layer) {
    const GMLayerInfo* info = GM_GetLayerInfo(layer);
    for (int i = 0; i < 4; ++i) {
      const GMControlPoint& c = info->controlPoints[i];
      registration.points[i] = {static_cast<int>(c.pixelX), static_cast<int>(c.pixelY), c.groundX, c.groundY};
    }
    // Any value but 0 counts as registered, so imOpenImage does not ask the user to register this
    // image.
    registration.pointMode = 3;
    std::string companion;
    const int index = imFindWorldFile(path, companion);
    if (index >= 0) {
      // A companion file overrides the placement from the layer. It is read into a copy, so that a
      // failed read leaves the layer's control points in force.
      EImageRegistration read = registration;
      const bool ok = index == 1 ? imReadImageFile(read, companion, info->pixelHeight)
                                 : imReadWorldFile(companion, read, info->pixelWidth, info->pixelHeight);
      if (ok) SetRegistration(read);
    }
    ComputePixelSize();
    return true;
  }
  // A card's points were read at the start and must survive here; any other file begins with the
  // default placement.
  if (!fromCard) setDefaultRegistration(registration);
  const GMControlPoint points[2] = {
      {static_cast<double>(registration.points[0].column), static_cast<double>(registration.points[0].row),
       registration.points[0].x, registration.points[0].y},
      {static_cast<double>(registration.points[1].column), static_cast<double>(registration.points[1].row),
       registration.points[1].x, registration.points[1].y}};
  const int result = GM_LoadRectifiedLayer(path, loaded, 3, points, 2, GMProjection{});
  // Assigned directly because layer is null on this path, so there is no earlier layer to close.
  layer = loaded;
  // Success is judged by the layer; the result code serves only the message.
  if (!layer) {
    utMessage(MSG_WARNING, "Error " + std::to_string(result) + " loading image file");
    return false;
  }
  if (applyRegistration) {
    if (!fromCard) FindRegistration();
    SetRegistration(registration);
  } else {
    // The points used for loading stay, but the image counts as unregistered.
    // BuildPyramidsFromFiles loads its levels this way.
    registration.pointMode = 0;
  }
  return true;
}

// Searches only as far as needed: a registration already set, or one just read from a card,
// returns true without a look for companion files.
bool EImage::FindRegistration() {
  int width = 0, height = 0;
  GetPixelDimensions(width, height);
  if (imPathEndsWith(path, "img")) {
    // A copy, because imReadImageFile takes the name by reference and path must keep its value.
    std::string card = path;
    if (!imReadImageFile(registration, card, height)) return false;
  }
  if (registration.pointMode == 0) {
    std::string companion;
    const int index = imFindWorldFile(path, companion);
    if (index < 0) return false;
    if (index == 1)
      imReadImageFile(registration, companion, height);
    else
      imReadWorldFile(companion, registration, width, height);
  }
  return true;
}

EImage::~EImage() {
  // The layer is closed before any file is removed, since Windows refuses to delete a file that is
  // still open.
  SetLayer(0);
  dib.clear();
  dibBits = nullptr;
  const std::string temporary = ouGetTempDirectory();
  // A JPEG copy made in the temporary folder goes with its world file; files elsewhere are the user's.
  if (temporary + name + ".jpg" == path) {
    removeFile(path);
    removeFile(temporary + name + ".wld");
  }
  for (auto& level : pyramids) {
    // The path is copied first because the reset destroys the level, which also closes its file
    // before the removal below.
    const std::string levelPath = level->path;
    level.reset();
    // Levels made by BuildPyramids lie in the temporary folder and go; levels loaded from beside
    // the image have another folder and stay. The "w" names the world file that WritePyramidLevels
    // put next to each level.
    if (ouGetFilePath(levelPath) == temporary) {
      removeFile(levelPath);
      removeFile(levelPath + "w");
    }
  }
  pyramids.clear();
  copiedFiles.clear();
}
