#include "io/datafiles/image/ImageOpening.h"

#include <filesystem>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/io/RelativePaths.h"
#include "base/io/TokenReader.h"
#include "base/text/PathParts.h"
#include "core/view/DataExtents.h"
#include "data/tree/ImageServices.h"
#include "data/tree/LayerItems.h"
#include "data/tree/TreeServices.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/kinds/FileKinds.h"
#include "wingui/draw/CurrentWindow.h"

namespace {

bool readPoint(std::string& line, imageregpoint& point) {
  return ioReadInt(line, point.column) && ioReadInt(line, point.row) && ioReadDouble(line, point.x) &&
         ioReadDouble(line, point.y);
}

std::string folderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

void openVisible(int flags, const std::string& path) {
  if (daiOpenImage(flags, path, nullptr)) FrameAllData(0, 0);
}

}  // namespace

ETreeImageObject* daiOpenImage(int flags, const std::string& path, const imageregrec* registration) {
  std::string name = ouGetFileName(path);
  ioRemoveExtension(name);
  ImageServices& images = imGetImageServices();
  ETreeImageObject* image = images.OpenImage(path, name, registration);
  if (!image) return nullptr;
  image->SetImageVisible((flags & IMAGE_VISIBLE) != 0);
  if (ETreeItem* item = ptInsertInDefaultParent(std::make_unique<ETreeItemImage>(image))) {
    ptRenameItem(item, name);
    ptSetItemCheck(item, (flags & IMAGE_VISIBLE) ? 1 : 0);
  }
  if (flags & IMAGE_CROP_COLLAR) images.CropCollar(image, true);
  // Reading and registering the image may have made another window current; the main one draws it.
  drSetCurrentGraphicsWindow(0, -1);
  return image;
}

ETreeImageObject* daiReadImageCard(std::string& line, const std::string& projectFolder) {
  imageregrec registration;
  registration.Clear();
  std::string path;
  int visible = 0, crop = 0, count = 0;
  const std::string whole = line;
  bool read = ioReadToken(line, path) && ioReadInt(line, visible) && ioReadInt(line, crop) &&
              ioReadInt(line, count) && count >= 2 && count <= 4;
  // A fourth point is never read: the mode of four points is that of three. A count out of range
  // (down to INT_MIN) is not used.
  registration.pointMode = !read ? 0 : count == 4 ? 2 : count - 1;
  for (int i = 0; read && i <= registration.pointMode; ++i) read = readPoint(line, registration.points[i]);
  if (!read) {
    utMessage(MSG_ERROR, "The image line \"" + whole + "\" could not be read.");
    return nullptr;
  }
  ioMakeFullPath(projectFolder, path);
  const int flags = (visible ? IMAGE_VISIBLE : 0) | (crop ? IMAGE_CROP_COLLAR : 0);
  ETreeImageObject* image = daiOpenImage(flags, path, &registration);
  if (image) imGetImageServices().SetRegistration(image, registration);
  return image;
}

void daInstallImageFiles() {
  for (int kind : {FK_IMAGE_REGISTRATION, FK_JPEG, FK_TIFF, FK_PNG, FK_MRSID})
    daSetFileReader(kind, [](const FileReadRequest& request) {
      if (daiOpenImage(IMAGE_VISIBLE, request.fullPath, nullptr)) return true;
      // The image module reports an image it cannot load, and a cancelled registration or browse
      // wants no word; only a registration card it cannot read would fail unexplained.
      if (request.kind == FK_IMAGE_REGISTRATION)
        utMessage(MSG_ERROR, "Could not open the image " + request.fullPath + ".");
      return false;
    });
  daSetProjectCardReader("image", [](const std::string& path, std::string&) { openVisible(IMAGE_VISIBLE, path); });
  daSetProjectCardReader("img", [](const std::string& path, std::string& rest) {
    int visible = 0, crop = 0;
    ioReadInt(rest, visible);
    ioReadInt(rest, crop);
    openVisible((visible ? IMAGE_VISIBLE : 0) | (crop ? IMAGE_CROP_COLLAR : 0), path);
  });
  // The card reader has made the path absolute; the line is read whole again from it.
  daSetProjectCardReader("img2", [](const std::string& path, std::string& rest) {
    std::string line = "\"" + path + "\" " + rest;
    daiReadImageCard(line, folderOf(path));
  });
}
