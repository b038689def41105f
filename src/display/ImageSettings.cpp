/*
 * Passes the transparency between the settings store and whatever callbacks the image link holds;
 * no copy of the value is kept here.
 */
#include "display/ImageSettings.h"

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "gis/images/ImageTextures.h"

namespace {

dpImageLink& imageLink() {
  static dpImageLink link;
  return link;
}

double transparency() { return imageLink().getTransparency ? imageLink().getTransparency() : 0.0; }

void setTransparency(double value) {
  if (imageLink().setTransparency) imageLink().setTransparency(value);
}

}  // namespace

void dpSetImageLink(dpImageLink link) { imageLink() = std::move(link); }

void dpSetImagesRebuild(bool on) {
  if (on) txInvalidateTextures();
}

bool dpTextureImageAvailable() { return imageLink().textureImageAvailable && imageLink().textureImageAvailable(); }

void dpExchangeImageSettings(int mode) {
  constexpr const char* kSection = "Images";
  // Resetting before a load makes 0 the starting value that the exchange below receives.
  if (mode == 0 || mode == 2) setTransparency(0.0);
  if (mode != 0 && mode != 1) return;
  const unsigned char write = mode == 1 ? 1 : 0;
  stBeginSection(kSection);
  // Older settings files carry the texture-mapping switches; they no longer steer anything.
  int scratch = mode;
  stExchangeInt(kSection, "Texture Mapping", &scratch, write, 0);
  stExchangeInt(kSection, "Texture Map", &scratch, write, 0);
  // Fetched after the reset, then handed back through the link: a load installs the value read, a
  // save returns the same one.
  double value = transparency();
  stExchangeDouble(kSection, "Ttansparency", &value, write, 0);
  setTransparency(value);
}
