/*
 * Keeps the single set of TIN display options and moves it between memory and the settings store.
 * Drawing code reads the set through a shared reference, while loading, saving and resetting all
 * go through one exchange call, whose mode decides whether defaults are applied, keys are
 * exchanged, or both.
 */
#include "geom/tin/TinDisplayOptions.h"

#include "core/settings/SettingsExchange.h"
#include "geom/tin/Tin.h"
#include "wingui/draw/Attributes.h"

namespace {

constexpr const char* kSection = "TIN Display Options";

tinDisplayOptions options;

// Assigns over the existing object, so references handed out earlier stay valid and see the
// defaults. The vertex lock is not a member of the options but is switched on along with them, on
// a read as well as on a reset.
void setDefaults() {
  options = tinDisplayOptions{};
  options.vertices.SetAll(1, drGetStandardColorPacked(1), 2);
  options.triangles.SetAll(1, drGetStandardColorPacked(1), 1, 0);
  options.faces.SetAll(0, 0);
  options.boundary.SetAll(0, drGetStandardColorPacked(12), 1, 0);
  options.thiessen.SetAll(0, drGetStandardColorPacked(6), 1, 0);
  options.circumcircles.SetAll(0, drGetStandardColorPacked(15), 1, 0);
  options.vertexNumbers.SetAllFormat(0, drGetStandardColorPacked(1), 2, 0, 0, 0, 0, nullptr);
  options.scalarValues.SetAllFormat(0, drGetStandardColorPacked(1), 2, 0, 0, 4, 0, nullptr);
  options.contours.SetAll(0, 0);
  options.vectors.SetAll(0, drGetStandardColorPacked(1));
  options.textureMap.SetAll(0, 0);
  tnSetLockAllVertices(1);
}

void exchangeAttributes(int mode) {
  stExchangeInt(kSection, "TIN Edge Which Color", &options.edgeWhichColor, static_cast<unsigned char>(mode), 0);
  // The older on flag is read first, so the attribute's own "Display Unlocked Vertices" wins.
  unsigned char verticesOn = options.vertices.IsOn();
  stExchangeChar(kSection, "Vertices", &verticesOn, static_cast<unsigned char>(mode), 0);
  options.vertices.SetOn(verticesOn);
  options.vertices.Exchange(kSection, "Unlocked Vertices", mode);
  options.triangles.Exchange(kSection, "Triangle", mode);
  options.faces.Exchange(kSection, "Faces", mode);
  options.boundary.Exchange(kSection, "Boundary", mode);
  options.thiessen.Exchange(kSection, "Thiessen Polygon", mode);
  options.circumcircles.Exchange(kSection, "Circum Circles", mode);
  options.vertexNumbers.Exchange(kSection, "Vertex Number", mode);
  options.scalarValues.Exchange(kSection, "Scalar Value", mode);
  options.contours.Exchange(kSection, "Contours", mode);
  options.vectors.Exchange(kSection, "Vectors", mode);
  options.textureMap.Exchange(kSection, "Texture Map", mode);
}

}  // namespace

tinDisplayOptions& tnGetDisplayOptions() { return options; }

void tnExchangeDisplayOptions(int mode) {
  // A read starts from the defaults, so a key absent from the store does not keep an earlier
  // value. A write must skip this step, or it would save the defaults over the current choices.
  if (mode != 1) setDefaults();
  if (mode == 0 || mode == 1) exchangeAttributes(mode);
}
