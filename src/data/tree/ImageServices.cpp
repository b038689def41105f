/*
 * Keeps one current services pointer that is never null: it starts at an object that does nothing
 * and returns to it when null is installed, so callers of imGetImageServices need no test.
 */
#include "data/tree/ImageServices.h"

namespace {

class NoImages : public ImageServices {
 public:
  ETreeImageObject* OpenImage(const std::string&, const std::string&, const imageregrec*) override { return nullptr; }
  void SetRegistration(ETreeImageObject*, const imageregrec&) override {}
  void CropCollar(ETreeImageObject*, bool) override {}
  std::vector<ETreeImageObject*> GetImages() override { return {}; }
  std::string GetImagePath(const ETreeImageObject*) override { return {}; }
  imageregrec GetRegistration(const ETreeImageObject*) override { return {}; }
  void CopyImagesToProject(const std::string&, std::map<const ETreeImageObject*, std::string>&) override {}
  void HoldImageUpdates(bool) override {}
};

NoImages noImages;
// Not owned, so an installed object has to stay alive until another, or null, replaces it.
ImageServices* installed = &noImages;

}  // namespace

void imSetImageServices(ImageServices* services) { installed = services ? services : &noImages; }
ImageServices& imGetImageServices() { return *installed; }
