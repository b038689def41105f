#pragma once
// What the materials editor edits: a private copy of the global material list with a current
// material, and the list operations of the editor's buttons. Only Commit touches the global list,
// so Cancel is simply dropping the copy. With an empty list the current material is a placeholder
// that the editor's pages show disabled.
#include <string>
#include <vector>

#include "data/materials/Material.h"

inline constexpr const char* kPlaceholderMaterialName = "0000000";

class MaterialsWorkList {
 public:
  // Copies the global list; the first material is current.
  MaterialsWorkList();

  const std::vector<materialrec>& Materials() const { return m_list; }
  int Count() const { return static_cast<int>(m_list.size()); }
  bool Empty() const { return m_list.empty(); }
  int CurrentIndex() const { return m_current; }
  // The material at the current index, or the placeholder when the list is empty.
  materialrec& Current();
  bool OnPlaceholder() const { return m_list.empty(); }
  bool CanMoveUp() const { return !m_list.empty() && m_current > 0; }
  bool CanMoveDown() const { return !m_list.empty() && m_current < Count() - 1; }
  // The row of the id, -1 when the list has none.
  int IndexOfId(int id) const;

  // Each of these returns the index that becomes current.
  int Select(int index);
  // Appends "material_%d" with the smallest free id and the next counter colour.
  int AddNew();
  // Appends a copy of the current material named "Copy of " and its name, with the smallest free id.
  int CopyCurrent();
  // Removes the current material. When objects of the project use it the user is asked first;
  // false when the user kept it.
  bool DeleteCurrent();
  int MoveUp();
  int MoveDown();

  // A name typed in a row, so that moving or copying the material keeps it.
  void Rename(int index, const std::string& name);
  // Takes the names of the rows in order; an empty one warns "Please provide a name for each
  // Material" and changes nothing (false).
  bool ApplyNames(const std::vector<std::string>& names);
  // Puts the copy in place of the global list. The default material becomes the selected row's
  // (-1: none selected); when the previous default no longer exists, it moves to the first
  // remaining material, or to none when the list is empty.
  void Commit(int selectedRow);

 private:
  std::vector<materialrec> m_list;
  materialrec m_placeholder;
  int m_current = 0;
};
