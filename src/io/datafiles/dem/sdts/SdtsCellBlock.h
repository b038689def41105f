#pragma once
// The cells of a transfer arrive a row at a time while the DEM grid keeps them column by column:
// written as they come, every value lands on another column's memory. A block of rows is held and
// written column by column, so each column's memory is touched once a block instead of once a row.
#include <cstddef>
#include <vector>

#include "io/datafiles/dem/import/DemImportState.h"

class SdtsCellBlock {
 public:
  explicit SdtsCellBlock(demimportrec& state);
  ~SdtsCellBlock() { Flush(); }
  SdtsCellBlock(const SdtsCellBlock&) = delete;
  SdtsCellBlock& operator=(const SdtsCellBlock&) = delete;

  // Sets cell (column, row) of the grid, which the caller has checked lies inside it.
  void Put(std::size_t column, std::size_t row, float elevation);
  // Writes the rows held into the grid.
  void Flush();

 private:
  static constexpr std::size_t kRows = 64;
  demimportrec& state_;
  std::size_t width_;
  std::vector<std::size_t> rows_;      // the grid row of each slot in use
  std::vector<float> values_;          // width_ x kRows, column by column
  std::vector<unsigned char> held_;    // whether the slot holds a value for the column
};
