#pragma once
// The 2D pass's node flags: one bit per 2D node id (bit id - 1), set once a node holds a stage,
// depth or flux condition.
#include <vector>

inline bool fmiNodeFlagged(const std::vector<bool>& flags, int id) {
  return id >= 1 && static_cast<std::size_t>(id) <= flags.size() && flags[static_cast<std::size_t>(id) - 1];
}

// Grows the bits when the id lies beyond them (ids past the mesh's last id when the pass began).
inline void fmiFlagNode(std::vector<bool>& flags, int id) {
  if (id < 1) return;
  if (static_cast<std::size_t>(id) > flags.size()) flags.resize(static_cast<std::size_t>(id), false);
  flags[static_cast<std::size_t>(id) - 1] = true;
}
