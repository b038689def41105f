#include "gis/images/OpenImage.h"

#include <cstdio>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/progress/Progress.h"
#include "base/text/PathParts.h"
#include "base/text/LowerCase.h"
#include "data/tree/Questions.h"
#include "gis/images/ImageCopies.h"
#include "gis/images/ImageFileTypes.h"
#include "gis/images/ImageList.h"
#include "wingui/dialogs/FileNames.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/os/TempFolder.h"

namespace {

constexpr int kPyramidLevels = 4;

// Where the JPEG copy of a TIFF image goes: asked each time while askJpegLocation is set, else beside
// the TIFF file for jpegLocation 0. Nothing in the program changes either.
struct JpegLocation {
  bool askJpegLocation = true;
  int jpegLocation = 0;
};

const JpegLocation& jpegLocationSettings() {
  static const JpegLocation settings;
  return settings;
}

std::function<int(EImage&)>& registerDialogRunner() {
  static std::function<int(EImage&)> runner;
  return runner;
}

std::string withoutExtension(std::string path) {
  ioRemoveExtension(path);
  return path;
}

std::string extensionOf(std::string path) {
  ioGetExtension(path);
  return path;
}

std::string baseName(const std::string& path) { return withoutExtension(ouGetFileName(path)); }

bool askForImageFile(std::string& path) {
  FileNameRequest request;
  request.title = "Open";
  request.filter = "JPEG Files (*.jpg, *.jpeg)|*.jpg;*.jpeg|TIFF Files (*.tif, *.tiff)|*.tif;*.tiff|"
                   "Image File (*.img)|*.img|All Files |*.*||";
  std::string folder;
  std::vector<std::string> names;
  if (!ouAskFileNames(request, folder, names) || names.empty()) return false;
  path = folder + names.front();
  return true;
}

// The answer is the build flag; the check box is the ask flag; both hold for later images.
void askPyramidQuestion(bool& build, bool& ask) {
  if (imGetPyramidQuestion().empty()) imSetPyramidOptions(build, ask, "");
  const std::string question = imGetPyramidQuestion();
  utAskYesNoBool(MSG_QUESTION, question, &build, &ask);
  imSetPyramidOptions(build, ask, question.c_str());
}

// An image appended and loaded from the path under the next id; null (nothing left in the list) when
// the file does not load.
EImage* appendLoaded(std::string& path) {
  EImage& image = imAppendImage("");
  if (!image.Load(path, true)) {
    imDeleteImage(image.id);
    return nullptr;
  }
  image.SetName(baseName(path));
  return &image;
}

// Replaces the TIFF image by its JPEG copy (an existing one is used as it is); null, with the TIFF
// image removed, when the copy cannot be written or loaded.
EImage* replaceByJpegCopy(EImage* tiff, std::string& path) {
  std::string jpeg = withoutExtension(path) + ".jpg";
  if (!ioFileOpensForReading(jpeg)) {
    const JpegLocation& location = jpegLocationSettings();
    bool beside = location.jpegLocation == 0;
    if (location.askJpegLocation)
      utAskYesNo(MSG_QUESTION,
                 "Creating a JPEG format image.\nSave the JPEG to the same directory as the original image?", &beside,
                 nullptr);
    if (!beside) jpeg = ouGetTempDirectory() + baseName(path) + ".jpg";
    if (!tiff->ExportRaster(jpeg, false, 1)) {
      utMessage(MSG_ERROR, "Could not write the JPEG copy " + jpeg + ".");
      imDeleteImage(tiff->id);
      return nullptr;
    }
    if (tiff->FindRegistration()) tiff->WriteWorldFile(withoutExtension(jpeg) + ".wld", 1.0);
  }
  imDeleteImage(tiff->id);
  path = jpeg;
  return appendLoaded(path);
}

}  // namespace

void imSetRegisterDialogRunner(std::function<int(EImage&)> runner) { registerDialogRunner() = std::move(runner); }

bool imRegisterImage(int id, EImage* image) {
  if (!image) image = imFindImage(id);
  if (!image || !registerDialogRunner()) return false;
  return ouCallInGuiThread([image] { return registerDialogRunner()(*image); }) == 1;
}

bool imOpenImage(std::string& path, int* id, const EImageRegistration* registration, bool show) {
  if (path.empty() && !askForImageFile(path)) return false;
  std::string extension = extensionOf(path);
  EImage* image = appendLoaded(path);
  if (!image) return false;
  if (extension == "img") extension = utLowerCase(extensionOf(path));
  bool build = false, ask = false;
  imGetPyramidOptions(build, ask);
  bool storedLevels = false;
  // An image a project brings, registration and all, was asked about when it was imported.
  if (extension == "sid" || registration)
    ask = false;
  else if (ask)
    storedLevels = ioFileOpensForReading(withoutExtension(path) + "_pyramid0.jpg");
  extension = utLowerCase(extension);
  if (extension == "tif" || extension == "tiff") {
    if (ask && !storedLevels) askPyramidQuestion(build, ask);
    ask = false;
    if (build && !(image = replaceByJpegCopy(image, path))) return false;
  }
  if (ask && !storedLevels) askPyramidQuestion(build, ask);
  if (registration) image->SetRegistration(*registration);
  const std::string prefix = withoutExtension(path) + "_pyramid";
  if (ioFileOpensForReading(prefix + "0.jpg")) {
    image->BuildPyramidsFromFiles(prefix, kPyramidLevels);
  } else if (build && extension != "sid") {
    EWaitCursor busy;
    image->BuildPyramids(kPyramidLevels);
  }
  if (image->registration.pointMode == 0 && !imRegisterImage(image->id, image)) {
    imDeleteImage(image->id);
    return false;
  }
  if (id) *id = image->id;
  image->visible = show;
  return true;
}
