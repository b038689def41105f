/*
 * Collects cells in row slots and copies them to the grid when a new row finds all slots taken, on
 * Flush or at destruction; until then the grid lacks them.
 */
#include "io/datafiles/dem/sdts/SdtsCellBlock.h"

SdtsCellBlock::SdtsCellBlock(demimportrec& state)
    : state_(state), width_(state.cells.size()), values_(kRows * width_), held_(kRows * width_) {
  rows_.reserve(kRows);
}

void SdtsCellBlock::Put(std::size_t column, std::size_t row, float elevation) {
  // Only the latest row is compared, so a row returned to later takes a second slot, and its later
  // value wins because slots are written in order.
  if (rows_.empty() || rows_.back() != row) {
    if (rows_.size() == kRows) Flush();
    rows_.push_back(row);
  }
  const std::size_t at = column * kRows + rows_.size() - 1;
  values_[at] = elevation;
  held_[at] = 1;
}

void SdtsCellBlock::Flush() {
  for (std::size_t c = 0; c < width_; ++c) {
    std::vector<demcellrec>& column = state_.cells[c];
    for (std::size_t slot = 0; slot < rows_.size(); ++slot) {
      const std::size_t at = c * kRows + slot;
      // A cell that was not put keeps what the grid already has.
      if (!held_[at]) continue;
      held_[at] = 0;
      demcellrec& cell = column[rows_[slot]];
      cell.elevation = values_[at];
      cell.flags |= 1u;
    }
  }
  rows_.clear();
}
