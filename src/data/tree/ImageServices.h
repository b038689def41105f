#pragma once
// What the project files ask of the image module: opening an image file with its registration, the
// project's images with their files and registrations, copying images next to a saved project, and
// holding back image updates while a project's images are read. Until the image module installs its
// own, the services installed answer that no image can be opened and that the project has none.
#include <map>
#include <string>
#include <vector>

#include "data/tree/ImageRegistration.h"

class ETreeImageObject;

class ImageServices {
 public:
  virtual ~ImageServices() = default;
  // Opens the image file under the name and registers it with the record (none: unregistered). Null when
  // the file could not be opened; otherwise the image list owns the image.
  virtual ETreeImageObject* OpenImage(const std::string& path, const std::string& name,
                                      const imageregrec* registration) = 0;
  virtual void SetRegistration(ETreeImageObject* image, const imageregrec& registration) = 0;
  virtual void CropCollar(ETreeImageObject* image, bool crop) = 0;
  // In list order.
  virtual std::vector<ETreeImageObject*> GetImages() = 0;
  virtual std::string GetImagePath(const ETreeImageObject* image) = 0;
  virtual imageregrec GetRegistration(const ETreeImageObject* image) = 0;
  // Copies the images that belong next to the project into its folder; copies gets each copy's file
  // name. A copy that fails is reported by the module.
  virtual void CopyImagesToProject(const std::string& projectFolder,
                                   std::map<const ETreeImageObject*, std::string>& copies) = 0;
  virtual void HoldImageUpdates(bool hold) = 0;
};

// Installs the services (not owned); null puts back the ones that open nothing.
void imSetImageServices(ImageServices* services);
ImageServices& imGetImageServices();
