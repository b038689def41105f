#pragma once
// One material: the id by which model objects refer to it, its display colour and fill pattern,
// its name, and one property record per simulator family (MaterialRecords.h), owned by it.
#include <memory>
#include <string>
#include <vector>

#include "data/materials/MaterialRecords.h"
#include "wingui/draw/Colors.h"

class materialrec;

// Takes id, name, all four colour bytes and pattern, and fresh records holding the source's values.
void mlCopyMaterial(const materialrec& source, materialrec& destination);

class materialrec {
 public:
  // id -1 takes mlNewMaterialId of the list (null: the global list). Colour number -1 takes the
  // next number of the colour counter, which then advances modulo 20. The records start as copies
  // of the template material's records.
  materialrec(int id, const std::vector<materialrec>* list, int colorNumber);
  // Copies through mlCopyMaterial.
  materialrec(const materialrec& other);
  materialrec& operator=(const materialrec& other);
  materialrec(materialrec&&) noexcept = default;
  materialrec& operator=(materialrec&&) noexcept = default;
  ~materialrec() = default;

  int id = 1;
  int pattern = 0;  // 0 solid colour, 1..19 one of the stored pattern bitmaps
  drColor color;
  std::string name;
  std::unique_ptr<modflowmatrec> modflow;
  std::unique_ptr<femwatermatrec> femwater;
  std::unique_ptr<seep2dmatrec> seep2d;
  std::unique_ptr<washmatrec> wash;
};
