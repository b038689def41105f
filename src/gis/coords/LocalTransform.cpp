/*
 * Writes the single shared matrix, either for a whole conversion or for one dialog operation.
 * Operations do not accumulate, and an unknown one leaves the matrix as it is.
 */
#include "gis/coords/LocalTransform.h"

#include <cmath>
#include <numbers>

#include "base/geom/Transforms.h"
#include "gis/coords/CoordState.h"
#include "gis/coords/CoordTables.h"

void csSetLocalTransform(int toUnits, int fromUnits, double angleDeg, double tx, double ty, double tz) {
  double f = 1.0;
  // The factor is set back to 1 in case a failed lookup changed it.
  if (toUnits != CS_DEGREES && fromUnits != CS_DEGREES && !csUnitFactor(fromUnits, toUnits, f)) f = 1.0;
  const double theta = angleDeg * std::numbers::pi / 180.0;
  const double c = f * std::cos(theta), s = f * std::sin(theta);
  // The translation is not scaled: with f = 2, 90 degrees and tx = 10, point (1, 0) goes to (10,
  // 2).
  const double m[16] = {c, -s, 0, tx, s, c, 0, ty, 0, 0, f, tz, 0, 0, 0, 1};
  mxCopy4x4(csLocalMatrix, m);
}

void csApplyLocalOp(int op, double angleDeg, double tx, double ty, double tz, double px, double py) {
  switch (op) {
    case CS_ROTATE_ABOUT_POINT:
      mxRotationAboutPoint(angleDeg, px, py, csLocalMatrix, 0);
      break;
    case CS_ROTATE_ABOUT_ORIGIN:
      mxRotationAboutPoint(angleDeg, 0.0, 0.0, csLocalMatrix, 0);
      break;
    case CS_TRANSLATE:
      mxTranslationMatrix(tx, ty, tz, csLocalMatrix);
      break;
    case CS_SCALE:
      mxScaleMatrix(csLocalTransform.sx, csLocalTransform.sy, csLocalTransform.sz, csLocalMatrix);
      break;
    default:
      break;
  }
}
