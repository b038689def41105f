#pragma once
// What the "GIS to Feature Objects" wizard knows and decides, apart from its window: the GIS records
// it collected and their kinds, the page it is on and where Next and Back lead, the texts of each
// page, the mapping grid of a kind, and Finish, which runs the conversions and the attribute mapping.
// The shapefile wizard collects loaded shapes (EGenericGISMappingWizard), the ArcGIS wizard the
// features of the GIS map's layers (EArcGISMappingWizard).
#include <memory>
#include <string>
#include <vector>

#include "map/gismapping/GisFeatureMapping.h"

class coveragerec;
class EGISFeatureConversion;

// Pages: 0 welcome, 1 points, 2 arcs, 3 polygons, 4 finished.
enum : int { kGisPageWelcome = 0, kGisPagePoints = 1, kGisPageArcs = 2, kGisPagePolygons = 3, kGisPageFinished = 4 };

// The grid of one mapping page: the field names of the columns from column 1 on, and one row of
// texts per source aligned to those columns ("" under another file's fields).
struct giMappingGrid {
  std::vector<std::string> fieldNames;
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> choices;
  // The names put back into the mapping row (empty: every column shows "Not mapped").
  std::vector<std::string> committedMapping;
};

class EGISMappingWizard {
 public:
  explicit EGISMappingWizard(coveragerec* coverage) : m_coverage(coverage) {}
  virtual ~EGISMappingWizard() = default;

  // Collects the sources and the mapping choices. False when there is nothing to map: the dialog
  // then ends before it is shown (the shapefile wizard says "Shapefiles have no records").
  bool Start();

  int GetPage() const { return m_page; }
  // Kinds 0 points, 1 arcs, 2 polygons.
  bool IsPresent(int kind) const { return m_present[kind]; }
  // The choices of the page's mapping row become the kind's committed mapping.
  void SaveMappingColumn(int page, std::vector<std::string> names);
  const std::vector<std::string>& GetCommittedMapping(int page) const { return m_kinds[page - 1].committedMapping; }
  // Next and Back move to the page they lead to (saving is the caller's, before the move).
  void Next();
  void Back();
  int NextPage() const;
  int BackPage() const;

  std::string WindowTitle() const;
  std::string PageTitle() const;
  std::string PageSubtitle() const;
  bool BackEnabled() const { return m_page != kGisPageWelcome; }
  bool NextEnabled() const { return m_page != kGisPageFinished; }
  bool FinishEnabled() const { return m_page == kGisPageFinished; }
  bool GridShown() const { return m_page >= kGisPagePoints && m_page <= kGisPagePolygons; }

  // The grid of a mapping page; its sources are sorted out on the first call for the kind.
  giMappingGrid BuildGrid(int page);

  // The conversions of the present kinds in the order points, arcs, polygons, each followed by its
  // attribute mapping; duplicate arcs are removed after the arcs.
  void Finish();

 protected:
  // One collected GIS record: its kind (0, 1, 2; -1 for an entry without a feature) and file.
  struct Collected {
    int kind = -1;
    int file = -1;
    std::size_t source = 0;  // the family's own index of the record
  };
  // Fills m_collected, m_fieldNames and m_present; false when the collection itself gave up.
  virtual bool Collect() = 0;
  // The texts of the record for the grid, in field order.
  virtual std::vector<std::string> RecordTexts(const Collected& entry, int page) const = 0;
  // Hands the kind's sources, in page order, to the conversion.
  virtual void SetConversionSources(int kind, const std::vector<std::size_t>& sources) = 0;
  virtual giRecordSource RecordSource(std::size_t source) const = 0;
  virtual EGISFeatureConversion& Conversion() = 0;
  virtual EGISMappingBase& Mapping() = 0;
  // The mapping object's source, set before the conversions.
  virtual void SetMappingSource() = 0;
  virtual bool AsksForAnyEntry() const = 0;
  // The draw at the end of Finish.
  virtual void FinishDrawing() = 0;

  coveragerec* m_coverage;
  std::vector<Collected> m_collected;
  std::vector<std::vector<std::string>> m_fieldNames;  // per source file
  bool m_present[3] = {false, false, false};

 private:
  struct KindPages {
    bool built = false;
    std::vector<std::size_t> sources;  // family indexes, in collection order
    std::vector<int> sourceFileIndex;
    std::vector<int> firstColumn;
    std::vector<std::string> committedMapping;
  };
  void BuildKindSources(int kind);
  GISFeatureMapping KindMapping(int kind) const;

  int m_page = kGisPageWelcome;
  std::vector<std::string> mappingChoices[3];
  KindPages m_kinds[3];
};
