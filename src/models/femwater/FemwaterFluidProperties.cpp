/*
 * Shows the fluid properties of the simulation record as a list of rows and copies the values back
 * once the user accepts. The rows are built, shown and read back by position, so their order ties
 * the two halves of the function together.
 */
#include "models/femwater/FemwaterFluidProperties.h"

#include <string>
#include <vector>

#include "base/units/Units.h"
#include "core/project/ProjectState.h"
#include "core/properties/PropertyItem.h"
#include "data/materials/ConductivityType.h"
#include "models/femwater/FemwaterControlCards.h"
#include "models/femwater/FemwaterRecord.h"

namespace {

constexpr int kDensityUnits = 20350, kViscosityUnits = 20550, kGravityUnits = 20600, kCompressibilityUnits = 20700;
// Index of the row for A1, after the four fixed rows; A2 is row 5. Adding a fixed row means
// changing this too.
constexpr std::size_t kCoefficientRow = 4;

std::string units(int id) {
  std::string text;
  gnGetUnitsLabel(id, text);
  return text;
}

}  // namespace

bool fwEditFluidProperties() {
  femwaterrec& r = fwRecord();
  // Gravity must be brought up to date before its row takes the value.
  fwSetGravityFromUnits();
  const bool steady = r.steadyTransient != 1;
  std::vector<PropertyItem> rows{
      PropertyItem::Real("Density of water:", r.waterDensity, units(kDensityUnits), false),
      PropertyItem::Real("Dynamic viscosity of water:", r.waterViscosity, units(kViscosityUnits),
                         steady && mlGetConductivityType() == 0),
      PropertyItem::Real("Compressibility of water:", r.waterCompressibility, units(kCompressibilityUnits), steady),
      PropertyItem::Real("Acceleration of gravity:", r.gravity, units(kGravityUnits), true),
  };
  for (std::size_t i = 0; i < r.coeffA.size(); ++i)
    rows.push_back(PropertyItem::Real("Coefficient, A" + std::to_string(i + 1) + ":", r.coeffA[i], "",
                                      r.simulationType == 0));
  // The rows hold the edits, so returning here keeps them out of the record.
  if (!seShowProperties(rows, "FEMWATER Fluid Properties")) return false;
  setProjectModifiedFlags(PM_FEMWATER, 1);
  r.waterDensity = rows[0].realValue;
  r.waterViscosity = rows[1].realValue;
  r.waterCompressibility = rows[2].realValue;
  for (std::size_t i = 0; i < r.coeffA.size(); ++i) r.coeffA[i] = rows[kCoefficientRow + i].realValue;
  return true;
}
