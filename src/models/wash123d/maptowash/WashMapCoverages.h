#pragma once
// The coverages a Map -> WASH123D pass works on, with their attribute sets and types, and the "ID"
// look-up indexes of their point, arc and polygon tables for as long as the pass holds them.
#include <string>
#include <vector>

class ECovAtts;
class ETreeItem;
class coveragerec;

struct FmWashCoverage {
  coveragerec* coverage = nullptr;
  ECovAtts* atts = nullptr;  // null for a coverage without an attribute set
  std::string type;          // "1D", "2D", "3D", "Rainfall", "ET", ...
};

// The coverages of the items in order, skipping items without one.
std::vector<FmWashCoverage> fmiWashCoverages(const std::vector<ETreeItem*>& items);
// The coverage's type text, empty without an attribute set.
std::string fmiWashCoverageType(const coveragerec* coverage);

class FmIdIndexes {
 public:
  FmIdIndexes() = default;
  ~FmIdIndexes();
  FmIdIndexes(const FmIdIndexes&) = delete;
  FmIdIndexes& operator=(const FmIdIndexes&) = delete;
  void Build(ECovAtts* atts);

 private:
  std::vector<ECovAtts*> built_;
};
