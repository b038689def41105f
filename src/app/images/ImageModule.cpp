/*
 * Ties the image list to the explorer, the scene, the view extents and the deletion of project
 * data. Each image opened through ModuleServices gets one ImageTreeObject, owned by the
 * treeObjects map under the image's id. Callers hold plain pointers to these objects, and
 * imImageIdOf turns them back into the ids that the image list functions take. imInstallImages
 * registers the services and callbacks through which the rest of the program reaches this code.
 */
#include "app/images/ImageModule.h"

#include <map>
#include <memory>
#include <vector>

#include "core/prefs/Preferences.h"
#include "core/project/DeleteAllData.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewRecord.h"
#include "data/tree/ImageServices.h"
#include "data/tree/LayerItems.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/ImageSettings.h"
#include "display/SceneSteps.h"
#include "gis/images/ImageCopies.h"
#include "gis/images/ImageList.h"
#include "gis/images/ImageTextures.h"
#include "gis/images/OpenImage.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kImageExtentsRank = 12;
constexpr const char* kPreferencesPyramidQuestion =
    "Would you like to generate image pyramids (resample the image at several resolutions for increased "
    "rendering speed)?  If so, a JPEG copy of the image will be generated (if necessary).";

// What the explorer's item of an image holds: the image's id.
class ImageTreeObject : public ETreeImageObject {
 public:
  explicit ImageTreeObject(int id) : id(id) {}
  std::string GetImageName() const override {
    std::string name;
    imGetImageName(name, id);
    return name;
  }
  bool IsImageVisible() const override { return imIsImageVisible(id); }
  void SetImageVisible(bool visible) override {
    imSetImageVisible(visible, id);
    txInvalidateTextures();
  }
  bool IsCollarCropped() const override { return imGetCropCollar(id); }
  void DeleteImage() override;

  const int id;
};

// The map is created on first use, so it doesn't depend on the order in which static objects are
// set up. Holding the objects by unique_ptr keeps their addresses fixed while other entries come
// and go.
std::map<int, std::unique_ptr<ImageTreeObject>>& treeObjects() {
  static std::map<int, std::unique_ptr<ImageTreeObject>> objects;
  return objects;
}

void ImageTreeObject::DeleteImage() {
  // The id is copied because the erase below destroys this object; no member may be used after it.
  const int image = id;
  imDeleteImage(image);
  treeObjects().erase(image);  // this object goes with it
}

class ModuleServices : public ImageServices {
 public:
  ETreeImageObject* OpenImage(const std::string& path, const std::string&,
                              const imageregrec* registration) override {
    // imOpenImage takes the path by non-const reference, so it works on a local copy.
    std::string file = path;
    int id = 0;
    if (!imOpenImage(file, &id, registration, true)) return nullptr;
    // An image that fails to open leaves no entry, as the slot is made only after success. If the
    // id already has an object, that one is replaced and pointers to it are no longer valid.
    auto& object = treeObjects()[id];
    object = std::make_unique<ImageTreeObject>(id);
    return object.get();
  }
  void SetRegistration(ETreeImageObject* object, const imageregrec& registration) override {
    imSetImageRegistration(registration, imImageIdOf(object));
  }
  void CropCollar(ETreeImageObject* object, bool crop) override { imSetCropCollar(imImageIdOf(object), crop); }
  std::vector<ETreeImageObject*> GetImages() override {
    std::vector<ETreeImageObject*> images;
    // The result follows the order of the image list, not the id order of the map. Images without
    // an explorer object are skipped.
    for (const EImage& image : imageList()) {
      auto at = treeObjects().find(image.id);
      if (at != treeObjects().end()) images.push_back(at->second.get());
    }
    return images;
  }
  std::string GetImagePath(const ETreeImageObject* object) override {
    std::string path;
    imGetImagePath(path, imImageIdOf(object));
    return path;
  }
  imageregrec GetRegistration(const ETreeImageObject* object) override {
    imageregrec registration;
    imGetImageRegistration(imImageIdOf(object), &registration);
    return registration;
  }
  void CopyImagesToProject(const std::string& projectFolder,
                           std::map<const ETreeImageObject*, std::string>& copies) override {
    std::string folder = projectFolder;
    // "/work/demo" becomes "/work/demo/", while an empty folder stays empty and does not turn into
    // the root directory.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    std::map<int, std::string> copied;
    imCopyImagesToFolder(folder, copied);
    // The copies come back by image id and are handed on by object; an id without an object is
    // dropped.
    for (const auto& [id, path] : copied) {
      auto at = treeObjects().find(id);
      if (at != treeObjects().end()) copies[at->second.get()] = path;
    }
  }
  void HoldImageUpdates(bool) override {}
};

// A single instance without state of its own that lasts as long as the program, since
// imInstallImages passes out its address.
ModuleServices services;

// A new or newly read project starts without the images of the last one: each explorer item goes
// with its image, then the images no item shows.
void deleteAllImages() {
  // The items are collected first and deleted afterwards, because deleting during the walk would
  // pull the siblings from under it.
  std::vector<ETreeItem*> items;
  for (ETreeItem* top = ptGetFirstTopLevelItem(); top; top = ptGetNextSiblingItem(top)) {
    // A top-level item may itself be an image, so it is tested apart from the search beneath it.
    if (top->GetKind() == TI_IMAGE) items.push_back(top);
    ptFindItemsOfKind(top, TI_IMAGE, items);
  }
  for (ETreeItem* item : items) ptDeleteItemAndObject(item, false);
  while (!imageList().empty()) imDeleteImage(imageList().front().id);
  // Drops the objects whose images went in the loop above without passing through DeleteImage. It
  // comes last, when the collected items no longer need them.
  treeObjects().clear();
}

// The union of the shown images' boxes, or of every image's with all set.
bool imagesBox(maExtentsBox& box, bool all) {
  double minX, maxX, minY, maxY;
  // Bounds with the minimum above the maximum, such as 10 to 5, describe no area and count as no
  // box. The caller's box is then left unchanged.
  if (!imGetImagesBounds(minX, maxX, minY, maxY, all) || minX > maxX) return false;
  // Images lie flat, so the box has no height and sits at elevation 0.
  box.min = {minX, minY, 0.0}, box.max = {maxX, maxY, 0.0};
  return true;
}

bool visibleImagesBox(maExtentsBox& box) { return imagesBox(box, false); }

}  // namespace

// Gives 0 for null and for an object of another class, so callers need no check of their own
// before asking.
int imImageIdOf(const ETreeImageObject* object) {
  const auto* image = dynamic_cast<const ImageTreeObject*>(object);
  return image ? image->id : 0;
}

void imFollowExplorerOrder() {
  std::vector<int> ids;
  if (ETreeItem* root = ptGetRootItem(SLOT_IMAGES)) {
    std::vector<ETreeItem*> items;
    ptFindItemsOfKind(root, TI_IMAGE, items);
    for (const ETreeItem* item : items)
      if (const auto* image = dynamic_cast<const ETreeItemImage*>(item)) ids.push_back(imImageIdOf(image->GetImage()));
  }
  // Also called with an empty list when there is no image root or no image item. The textures are
  // invalidated and a redraw requested afterwards, so that the new order shows.
  imSetImageOrder(ids);
  txInvalidateTextures();
  drRequestRedraw(0);
}

void imInstallImages() {
  imSetImageServices(&services);
  daRegisterDeletion(DeletionStep::Images, [](int) { deleteAllImages(); });
  // The preferences hand on whether to ask; the answer to the question decides whether to build.
  imSetPyramidOptions(false, prefsrec().images.askToBuildPyramids, kPreferencesPyramidQuestion);
  dpAddSceneStep(dpSceneStep::Images, [](unsigned char) { imDrawImages(); });
  dpImageLink link;
  link.getTransparency = imGetImageTransparency;
  link.setTransparency = imSetImageTransparency;
  link.textureImageAvailable = [] { return imGetImageCount() > 0; };
  dpSetImageLink(std::move(link));
  maRegisterExtentsProvider(
      "images", kImageExtentsRank,
      [](maExtentsScan& scan) {
        // Images are drawn in plan view only; elsewhere Frame leaves them out, but Zoom To Image
        // Extents and a count of every object still take them.
        if (maGetViewMode() != kViewPlan && !scan.everyObject() && scan.part() != kExtentsImagesOnly) return;
        maExtentsBox box;
        // A scan of every object takes hidden images too; other scans take the shown ones. With no
        // box the scan is left as it was.
        if (!imagesBox(box, scan.everyObject())) return;
        scan.addBox(box.min, box.max);
      },
      kServesAllParts | kServesImagesOnly);
  // This source takes the shown images only and has no test of the view mode, unlike the provider
  // above.
  maSetImageExtentsSource(visibleImagesBox);
}
