#pragma once
// The scratch key-array files of a simulation by array name (the layers of parameter keys behind its
// multiplier arrays), each in a temporary folder of its own. The simulation keeps them from the write
// of its package set to the realisations of a stochastic run, which rewrite those multiplier arrays;
// a file goes with its entry and with the table.
#include <map>
#include <string>

class mfkeyarrayfiles : public std::map<std::string, std::string> {
 public:
  mfkeyarrayfiles() = default;
  mfkeyarrayfiles(const mfkeyarrayfiles&) = delete;
  mfkeyarrayfiles& operator=(const mfkeyarrayfiles&) = delete;
  // The other table is left empty, its files now this one's; this one's own files go first.
  mfkeyarrayfiles(mfkeyarrayfiles&& other) noexcept;
  mfkeyarrayfiles& operator=(mfkeyarrayfiles&& other) noexcept;
  ~mfkeyarrayfiles();

  // Removes the file kept under the name, with its folder, and the entry.
  void Remove(const std::string& name);
  void RemoveAll();
};
