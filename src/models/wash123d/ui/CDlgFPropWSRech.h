#pragma once
// The feature properties of a WASH123D "Rainfall" or "ET" coverage: the mesh models' dialog with
// no type filter and the rates headed with their length-per-time units.
#include <string>

#include "map/conmod/ui/CDlgFPropMesh.h"

class CDlgFPropWSRech : public CDlgFPropMesh {
 public:
  explicit CDlgFPropWSRech(coveragerec* coverage, QWidget* parent = nullptr) : CDlgFPropMesh(coverage, parent) {}

  std::string GetColumnHeading(int column) override;
};
