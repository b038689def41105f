#pragma once
// The image display settings: the transparency of images draped as textures, kept in the settings
// section "Images". The images themselves belong to the image subsystem, which lends its
// transparency and tells whether an image can be texture-mapped through a small link.
#include <functional>

struct dpImageLink {
  std::function<double()> getTransparency;         // 0 opaque .. 1
  std::function<void(double)> setTransparency;
  std::function<bool()> textureImageAvailable;     // an image exists to drape onto a surface
};

// Installed by the image subsystem; without it there is no image: transparency 0, none to map.
void dpSetImageLink(dpImageLink link);
bool dpTextureImageAvailable();

// Marks the image textures out of date (with on); the images themselves are drawn anew every pass.
void dpSetImagesRebuild(bool on);

// Mode 0 loads, 1 saves, 2 only resets the transparency to 0. Saving writes "Texture Mapping" and
// "Texture Map" as 1 (loading reads and ignores them) and the transparency under "Ttansparency".
void dpExchangeImageSettings(int mode);
