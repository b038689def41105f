/*
 * Reading through a const record without lists yields one shared empty vector; non-const access
 * allocates all nine lists together.
 */
#include "models/mt3d/TransportCellRecord.h"

const std::vector<double>& mtcellrec::List(std::vector<double> mtcelllists::*list) const {
  static const std::vector<double> none;
  return lists_ ? (*lists_).*list : none;
}

std::vector<double>& mtcellrec::List(std::vector<double> mtcelllists::*list) {
  if (!lists_) lists_ = std::make_unique<mtcelllists>();
  return (*lists_).*list;
}
