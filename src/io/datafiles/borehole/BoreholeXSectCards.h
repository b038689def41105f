#pragma once
// The borehole cross sections in the borehole card file, after the boreholes: "XSECT" once, then
// per section "BEGX", "XHIDDEN" when hidden, "BHOLE", "HOLEIDS2" with the GUID texts of the left and
// the right borehole, its panel as a BEGCOV ... ENDCOV block, and "ENDX". A section read back gets a
// new GUID and the name "left-right".
#include <cstdio>
#include <map>
#include <string>
#include <tuple>

#include "platform/Guid.h"

struct boreholerec;
struct bhxsectrec;

void bxWriteXSectCards(std::FILE* file);

// The sections of one read. A section whose boreholes are missing or the same is dropped with its
// warning; a damaged block is dropped with a warning naming the file and line. Undo takes back every
// section of this read and leaves the project's own.
class EXSectCardReader {
 public:
  explicit EXSectCardReader(std::string fileName) : m_fileName(std::move(fileName)) {}

  // A GUID card of this file and the borehole it was read for: a section's GUID names that borehole
  // first, also when the borehole took a GUID of its own because the project carries the file's.
  void AddFileBorehole(const Guid& guid, boreholerec* borehole);

  void Begin(int line);
  void Hidden();
  // HOLEIDS2 (GUID texts) or HOLEIDS (borehole ids of the project's id table).
  void HoleIds(std::string& rest, bool guids, int line);
  // Reads the panel's block after its BEGCOV; line counts on.
  void Coverage(std::FILE* file, int& line);
  void End(int line);
  void Finish();
  // The sections of this read take the names their boreholes end the read with: a borehole's name
  // is made unique only once every borehole is read.
  void NameAfterBoreholes();
  void Undo();

 private:
  void Damaged(int line);
  void DropCurrent();
  boreholerec* BoreholeOfGuid(const Guid& guid) const;

  std::string m_fileName;
  bhxsectrec* m_current = nullptr;
  bool m_drop = false;
  bool m_hadIds = false;
  std::size_t m_before = 0;  // sections of the project before the read
  bool m_started = false;
  struct GuidOrder {
    bool operator()(const Guid& a, const Guid& b) const {
      return std::tie(a.data1, a.data2, a.data3, a.data4) < std::tie(b.data1, b.data2, b.data3, b.data4);
    }
  };
  std::map<Guid, boreholerec*, GuidOrder> m_fileBoreholes;
};
