/*
 * Edits a private vector of materials around one current index, and hands the vector to the global
 * list in Commit. The operations keep that index on a row, or at 0 when the list is empty, so that
 * Current can index without a check of its own.
 */
#include "data/materials/MaterialsWorkList.h"

#include <algorithm>
#include <utility>

#include "base/Messages.h"
#include "data/materials/MaterialClients.h"
#include "data/materials/MaterialList.h"

namespace {

materialrec makePlaceholder(const std::vector<materialrec>& list) {
  materialrec placeholder(-1, &list, 1);
  placeholder.name = kPlaceholderMaterialName;
  return placeholder;
}

bool userAllowsDeletingUsed(const materialrec& m) {
  if (!mlIsMaterialUsed(m.id, ML_ALL_KINDS)) return true;
  bool go = false;
  // go starts false, so the material stays unless the message box sets it.
  utMessageOkCancel(MSG_QUESTION,
                    "The material \"" + m.name + "\" is used by objects of the project. Delete it anyway?", &go);
  return go;
}

}  // namespace

// The placeholder is made from m_list, so m_list has to stay declared before it.
MaterialsWorkList::MaterialsWorkList() : m_list(mlGetMaterials()), m_placeholder(makePlaceholder(m_list)) {}

// The reference points into the vector: adding, copying or deleting a material can invalidate it,
// and a move puts another material behind it.
materialrec& MaterialsWorkList::Current() { return m_list.empty() ? m_placeholder : m_list[m_current]; }

int MaterialsWorkList::IndexOfId(int id) const {
  const auto found = std::find_if(m_list.begin(), m_list.end(), [id](const materialrec& m) { return m.id == id; });
  return found == m_list.end() ? -1 : static_cast<int>(found - m_list.begin());
}

int MaterialsWorkList::Select(int index) {
  if (index >= 0 && index < Count()) m_current = index;
  return m_current;
}

int MaterialsWorkList::AddNew() {
  m_list.emplace_back(-1, &m_list, -1);
  return m_current = Count() - 1;
}

int MaterialsWorkList::CopyCurrent() {
  if (m_list.empty()) return m_current;
  materialrec copy(m_list[m_current]);
  // The copy needs its own id before it joins the list, since IndexOfId returns the first match.
  copy.id = mlNewMaterialId(&m_list);
  copy.name = "Copy of " + copy.name;
  m_list.push_back(std::move(copy));
  return m_current = Count() - 1;
}

bool MaterialsWorkList::DeleteCurrent() {
  if (m_list.empty() || !userAllowsDeletingUsed(m_list[m_current])) return false;
  m_list.erase(m_list.begin() + m_current);
  // The next material slides into the freed row and becomes current. Only deleting the last row
  // steps back: with three rows and current 2, Count() is now 2 and current becomes 1.
  if (m_current == Count() && m_current > 0) --m_current;
  return true;
}

int MaterialsWorkList::MoveUp() {
  if (!CanMoveUp()) return m_current;
  std::swap(m_list[m_current], m_list[m_current - 1]);
  return --m_current;
}

int MaterialsWorkList::MoveDown() {
  if (!CanMoveDown()) return m_current;
  std::swap(m_list[m_current], m_list[m_current + 1]);
  return ++m_current;
}

void MaterialsWorkList::Rename(int index, const std::string& name) {
  if (index >= 0 && index < Count()) m_list[index].name = name;
}

bool MaterialsWorkList::ApplyNames(const std::vector<std::string>& names) {
  if (std::any_of(names.begin(), names.end(), [](const std::string& n) { return n.empty(); })) {
    utMessage(MSG_WARNING, "Please provide a name for each Material");
    return false;
  }
  for (size_t i = 0; i < names.size() && i < m_list.size(); ++i) m_list[i].name = names[i];
  return true;
}

void MaterialsWorkList::Commit(int selectedRow) {
  // Read before the replacement, while the old list still stands behind the default.
  const int previousDefault = mlGetNumMaterials() > 0 ? mlGetDefaultMaterialId() : -1;
  mlReplaceMaterials(m_list);
  // With no selected row, a previous default that is still in the new list is left alone.
  if (selectedRow >= 0 && selectedRow < Count())
    mlSetDefaultMaterialId(m_list[selectedRow].id);
  else if (mlGetMaterialIndex(previousDefault) < 0)
    mlSetDefaultMaterialId(m_list.empty() ? -1 : m_list.front().id);
}
