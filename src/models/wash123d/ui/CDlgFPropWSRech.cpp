/*
 * Heads the two rate columns with their units, unless OwnHeading already returns a finished
 * heading.
 */
#include "models/wash123d/ui/CDlgFPropWSRech.h"

std::string CDlgFPropWSRech::GetColumnHeading(int column) {
  std::string name;
  if (std::string own = OwnHeading(column, name); !own.empty()) return own;
  return IsOneOf(name, {"Rainfall rate", "ET rate"}) ? HeadingWithUnits(name, 20100) : name;
}
