#pragma once
// A triangle list held in memory, in an HDF5 group, or both. Solids can hold many triangles, so a
// solid keeps its list through a reference: reading a project creates solids without triangles and
// the first access loads them; saving stores them and drops the memory copy.
#include <string>

struct trilistrec;

class trilistref {
 public:
  trilistref(std::string fileName, std::string groupPath, trilistrec* list);
  ~trilistref();
  trilistref(const trilistref&) = delete;
  trilistref& operator=(const trilistref&) = delete;

  // The list, loaded from its group when none is in memory and a place is recorded. Null when there
  // is none or it could not be loaded; a failed load keeps the reference unloaded, so the next
  // access tries again.
  trilistrec* GetList();
  // Frees the list in memory and takes ownership of the new one; the recorded place stays.
  void SetList(trilistrec* list);
  // Writes the list in memory into the group (created when missing) and records the place; nothing
  // without a list. False, after the warning "Error reading HDF5 file.", when the file failed: the
  // list and the previous place stay.
  bool StoreToGroup(const std::string& fileName, const std::string& groupPath, int compression);
  // Frees the list in memory without writing it.
  void DropList();
  // Records where the list is stored, or forgets it (empty texts).
  void SetPlace(std::string fileName, std::string groupPath);

  trilistrec* InMemory() const { return m_list; }
  const std::string& FileName() const { return m_fileName; }
  const std::string& GroupPath() const { return m_groupPath; }
  // Whether the last load failed (the file or group could not be read).
  bool LoadFailed() const { return m_loadFailed; }

 private:
  trilistrec* m_list = nullptr;
  std::string m_fileName;
  std::string m_groupPath;
  bool m_loadFailed = false;
};
