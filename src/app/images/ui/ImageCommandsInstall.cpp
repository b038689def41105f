/*
 * Ties the explorer's image commands to the image list. imInstallImageModule sets up the image
 * services, hands over the register dialog and gives each command a handler with an enabling rule.
 * The handlers that work on selected images turn the selection into ids through selectedImages;
 * registering and exporting take the first id, the collar commands take the whole list. Zooming
 * and transparency concern the images as a whole. Commands that change the picture end by asking
 * for a redraw or a new framing.
 */
#include "app/images/ui/ImageCommandsInstall.h"

#include <cmath>
#include <vector>

#include "app/images/ImageModule.h"
#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "data/tree/LayerItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "gis/images/ImageFileTypes.h"
#include "gis/images/ImageList.h"
#include "gis/images/ImageTextures.h"
#include "gis/images/OpenImage.h"
#include "gis/images/ui/CDlgRegisterImg.h"
#include "gis/map/ui/CDlgArcGISTransparency.h"
#include "wingui/dialogs/FileNames.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The ids of the images whose explorer items are selected, in explorer order.
std::vector<int> selectedImages() {
  std::vector<ETreeItem*> items;
  ptGetSelectedItemsOfKind(items, TI_IMAGE);
  std::vector<int> ids;
  // An item that is not an ETreeItemImage, or whose image id is 0, is left out, so the result can
  // be empty although items are selected.
  for (ETreeItem* item : items)
    if (auto* node = dynamic_cast<ETreeItemImage*>(item))
      if (const int id = imImageIdOf(node->GetImage())) ids.push_back(id);
  return ids;
}

void registerImage() {
  const std::vector<int> ids = selectedImages();
  // With several images selected, the first in explorer order is registered. When imRegisterImage
  // returns false, the view stays as it was.
  if (ids.empty() || !imRegisterImage(ids.front(), nullptr)) return;
  drRequestRedraw(0);
  FrameAllData(0, 0);
}

// The project keeps each image's collar, so the change is one to save.
void cropCollars(bool on) {
  const std::vector<int> ids = selectedImages();
  if (ids.empty()) return;
  for (int id : ids) imSetCropCollar(id, on);
  setProjectModifiedFlags(PM_ALL, 1);
  drRequestRedraw(0);
}

void exportWorldFile() {
  const std::vector<int> ids = selectedImages();
  if (ids.empty()) return;
  std::string imagePath;
  imGetImagePath(imagePath, ids.front());
  // The file name helpers change the string they are given, so the extension and the bare name are
  // worked out on copies of the path. An image named site whose type has no world file extension
  // of its own is proposed as site.wld.
  std::string extension = imagePath;
  ioGetExtension(extension);
  std::string worldExtension = imGetWorldFileExtension(imGetImageFileType(extension));
  if (worldExtension.empty()) worldExtension = "wld";
  std::string proposed = imagePath;
  ioRemoveExtension(proposed);
  std::string folder;
  ioExtractFilePath(proposed, folder);
  ioStripFilePath(proposed);
  FileNameRequest request;
  request.open = false;
  request.title = "Save As";
  request.path = folder;
  request.initialName = proposed + "." + worldExtension;
  request.filter = "World Files (*." + worldExtension + ")|*." + worldExtension + "|All Files (*.*)|*.*||";
  request.defaultExtension = worldExtension;
  std::string chosenFolder;
  std::vector<std::string> names;
  if (!ouAskFileNames(request, chosenFolder, names) || names.empty()) return;
  // Folder and name are joined as they come, with no separator put between them.
  const std::string path = chosenFolder + names.front();
  if (!imExportWorldFile(path, ids.front())) utMessage(MSG_ERROR, "The world file " + path + " could not be written.");
}

// The dialog shows a percentage; the images keep a fraction.
void editTransparency() {
  // Rounding is needed because a fraction such as 0.29 times 100 can fall just below 29, which the
  // cast alone would cut to 28.
  int percent = static_cast<int>(std::lround(imGetImageTransparency() * 100.0));
  if (!giRunTransparency(percent)) return;
  imSetImageTransparency(percent / 100.0);
  txInvalidateTextures();
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
}

void install(int id, std::function<void()> handler, std::function<bool()> rule) {
  cmSetCommandHandler(id, std::move(handler));
  cmSetEnableRule(id, std::move(rule));
}

}  // namespace

void imInstallImageModule() {
  imInstallImages();
  imSetRegisterDialogRunner(imRunRegisterDialog);
  const auto imageSelected = [] { return !selectedImages().empty(); };
  install(CMD_IMAGE_REGISTER, registerImage, imageSelected);
  install(CMD_IMAGE_CROP_COLLAR, [] { cropCollars(true); }, imageSelected);
  install(CMD_IMAGE_UNCROP_COLLAR, [] { cropCollars(false); }, imageSelected);
  install(CMD_IMAGE_EXPORT_WORLD_FILE, exportWorldFile, imageSelected);
  // Like the image part of Frame, it takes in every image, not only the selected ones.
  install(CMD_IMAGE_ZOOM_TO_EXTENTS, [] { FrameAllData(0, kExtentsImagesOnly); }, imageSelected);
  // Transparency is one value for the images together, so the rule asks for at least one image,
  // not for a selection.
  install(CMD_IMAGE_TRANSPARENCY, editTransparency, [] { return imGetImageCount() > 0; });
}
