#pragma once
// One raster image file placed in model coordinates and drawn under the model in plan view. It owns
// a layer of the raster library, keeps the registration that ties its pixel positions to world
// positions, and draws itself into the current graphics window or into a bitmap.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gis/images/RasterLibrary.h"
#include "gis/images/RegistrationMaps.h"

class EImage {
 public:
  explicit EImage(const std::string& name = "");
  // Starts as a new image would, then takes what assignment takes.
  EImage(const EImage& other);
  // Takes the layer (shared with the other image), name, id, path, registration, collar and pyramid
  // switch; visibility, copies, bitmap, pixel size and levels stay.
  EImage& operator=(const EImage& other);
  // Closes the layer, frees the bitmap and the levels, and deletes the image's own temporary files.
  ~EImage();

  void SetName(const std::string& name) { this->name = name; }
  // From the layer information; false with 0 x 0 without it.
  bool GetPixelDimensions(int& width, int& height) const;
  bool GetBounds(double& lowerLeftX, double& lowerLeftY, double& upperRightX, double& upperRightY) const;
  // Stores and applies the registration (two points gain a third); a placement that fails is warned of
  // as "Error %d setting registration for image" and keeps the new points.
  void SetRegistration(const EImageRegistration& registration);
  // The world x change per image column of the registration, 0 below 1e-6 or without a map.
  void ComputePixelSize();
  // Into the current graphics window, from a pyramid level when one output pixel covers an image
  // pixel; false outside plan view.
  bool Draw();
  // Renders the world rectangle into a new 24-bit bitmap (rows from the bottom, blue, green, red, rows
  // padded to four bytes), from the level whose height is nearest 1024 pixels; its pixels.
  unsigned char* RenderToDIB(double minX, double minY, double maxX, double maxY, int width, int height);
  // False also when the file could not be written.
  bool ExportRaster(const std::string& path, bool tiff, int sizeFactor);
  bool WriteWorldFile(const std::string& path, double scale) const;
  static bool WriteWorldFileFromRegistration(const std::string& path, int width, int height,
                                             const EImageRegistration& registration, double scale);
  // Loads the file (the path may change: a card names its image, the user may browse to another).
  bool Load(std::string& path, bool applyRegistration);
  // Fills the registration from the image's card or its companion file; false when the card does not
  // read or no companion exists.
  bool FindRegistration();

  // Replaces the levels by that many new ones written to temporary files; "Pyramids not built for
  // image." when they could not be made (an image under 320 pixels wide gets none).
  void BuildPyramids(int levels);
  // The levels, one a file, each half the size of the one before, with their world files (file + "w");
  // false without a layer, under 320 pixels wide, or when a level does not write.
  bool WritePyramidLevels(const std::vector<std::string>& files);
  // Loads prefix0.jpg, prefix1.jpg, ...; a level that does not load is warned of and left out.
  void BuildPyramidsFromFiles(const std::string& prefix, int levels);
  std::vector<std::string> GetPyramidFileNames() const;

  bool WasCopiedTo(const std::string& destination) const { return copiedFiles.count(destination) != 0; }
  // Copies the image file over the destination; remembers it on success.
  bool CopyFileTo(const std::string& destination);

  GMLayerHandle layer = 0;
  std::string name;
  int id = 0;
  bool visible = true;
  std::string path;
  std::set<std::string> copiedFiles;
  EImageRegistration registration;
  bool cropCollar = false;
  std::vector<unsigned char> dib;
  unsigned char* dibBits = nullptr;
  bool usePyramids = false;
  double pixelSize = 0.0;
  std::vector<std::unique_ptr<EImage>> pyramids;

 private:
  void SetLayer(GMLayerHandle handle);
};
