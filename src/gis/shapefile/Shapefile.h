#pragma once
// One loaded shapefile: its main file (".shp") read into a list of shapes, with the file's path,
// name, shape type and bounding box, whether the layer is shown, the tree item that stands for it
// and the columns of a table joined to it. It answers attribute questions through its dBase table
// (EShapefileDbase). The tree item of the layer owns it.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"
#include "data/tree/LayerItems.h"
#include "gis/shapefile/ArcShape.h"
#include "gis/shapefile/DbaseFormat.h"
#include "gis/sources/GisShapefile.h"

class ETreeItem;

// The generic GIS file: the attribute operations every GIS file answers; here they do nothing.
class EGenericfile {
 public:
  virtual ~EGenericfile() = default;
  virtual void ShowAttributeTable() {}
  virtual std::vector<std::string> GetFieldNames() const { return {}; }
  virtual std::vector<std::string> GetRecordTexts(const ArcShape&) const { return {}; }
  virtual std::vector<giVariant> GetRecordValues(const ArcShape&) const { return {}; }
};

class EShapefile : public EGenericfile, public GisShapefile, public ETreeGisLayer {
 public:
  EShapefile() = default;
  EShapefile(const EShapefile&) = delete;
  EShapefile& operator=(const EShapefile&) = delete;
  // Frees the joined data and the shapes that are still held.
  ~EShapefile() override;

  // Sets path and name, reads the file; a redraw on success.
  bool Open(const std::string& path);
  // "Select shapefile"; false when cancelled.
  bool SelectFile();
  bool OpenWithDialog();
  // True when the header was read, whether or not every record was.
  bool Read();

  const std::string& GetPath() const { return m_path; }
  const std::string& GetName() const { return m_name; }
  void SetName(const std::string& name) { m_name = name; }
  // The path with its extension replaced by ".dbf".
  std::string GetDbaseName() const;
  ArcShape* GetShapeList() const { return m_shapes; }
  int GetShapefileType() const { return m_shapeType; }
  void GetBounds(Point3d& min, Point3d& max) const;
  void SetBounds(const Point3d& min, const Point3d& max);
  bool IsShown() const { return m_shown; }
  // With setCheck the tree item's check box follows.
  void SetShown(bool shown, bool setCheck);
  ETreeItem* GetTreeItem() const { return m_treeItem; }
  void SetTreeItem(ETreeItem* item) { m_treeItem = item; }

  void ToggleSelectionAt(const Point3d& point, const Point3d& tolerances, bool additive);
  void SelectInRectangle(const Point3d& min, const Point3d& max, bool additive);
  // Every shape whose HitTest is true, in list order.
  void HitShapes(const Point3d& point, const Point3d& tolerances, std::vector<ArcShape*>& hits) const;
  // Frees the shapes when the registry holds the list; a redraw.
  void FreeShapes();
  void SelectAllShapes();
  void DeselectAllShapes();
  bool AnyShapeSelected() const;
  void DrawAllShapes() const;
  bool HoldsShape(const ArcShape* shape) const;
  int CountShapes() const;

  // The joined table (EDbaseJoin): names, and one column of each kind per joined field.
  const std::vector<std::string>& GetJoinedFieldNames() const { return m_joinedNames; }
  const std::vector<std::vector<std::string>>& GetJoinedTextColumns() const { return m_joinedTexts; }
  const std::vector<std::vector<std::int32_t>>& GetJoinedIntegerColumns() const { return m_joinedIntegers; }
  const std::vector<std::vector<double>>& GetJoinedNumberColumns() const { return m_joinedNumbers; }
  void SetJoinedData(std::vector<std::string> names, std::vector<std::vector<double>> numbers,
                     std::vector<std::vector<std::int32_t>> integers, std::vector<std::vector<std::string>> texts);
  // "Join Table To Layer...": asks for the table and runs the join dialog.
  void JoinTableFromFile();

  // EGenericfile: through a temporary EShapefileDbase of this shapefile.
  void ShowAttributeTable() override;
  std::vector<std::string> GetFieldNames() const override;
  std::vector<std::string> GetRecordTexts(const ArcShape& shape) const override;
  std::vector<giVariant> GetRecordValues(const ArcShape& shape) const override;

  // GisShapefile, for the conversion to scatter points.
  std::string GetFileName() const override { return m_name; }
  const GisShape* GetFirstShape() const override { return m_shapes; }
  std::vector<std::vector<std::string>> GetAllShapeAttributes() const override;
  void EditShapePoints(const std::function<void(std::vector<Point3d>& points)>& visit) override;
  void SetExtents(const Point3d& min, const Point3d& max) override { SetBounds(min, max); }

  // ETreeGisLayer, for the layer's tree item.
  std::string GetLayerName() const override { return m_name; }
  void RenameLayer(const std::string& name) override { SetName(name); }
  bool IsLayerVisible() const override { return m_shown; }
  void SetLayerVisible(bool visible, bool) override { SetShown(visible, false); }
  void OpenLayer() override { ShowAttributeTable(); }
  void RemoveFromMap() override;
  GisShapefile* GetShapefile() override { return this; }

 private:
  bool ReadHeader();
  bool ReadRecordContent(int type, int recordNumber);
  bool ReadPoint(int type, int recordNumber);
  bool ReadMultiPart(int type, int recordNumber);
  bool ReadZValues(std::vector<Point3d>& points, int numPoints);
  bool HasMData(int type, std::int64_t numParts, std::int64_t numPoints) const;
  void ReportReadError(const std::string& what);
  void ReportRecordError(int type, int recordNumber);
  bool ReadBytes(void* buffer, std::size_t count);
  bool ReadInt(std::int32_t& value, bool bigEndian);
  bool ReadDouble(double& value);
  bool ReadDoubles(double* values, std::size_t count);
  bool Skip(long bytes);
  void AddShape(ArcShape* shape);

  std::FILE* m_file = nullptr;
  std::string m_path;
  ArcShape* m_shapes = nullptr;
  bool m_swapBigEndian = false;
  bool m_swapLittleEndian = false;
  Point3d m_boundsMin, m_boundsMax;
  std::string m_name;
  bool m_shown = true;
  std::int32_t m_contentLength = 0;
  std::int64_t m_contentStart = 0;  // file position of the current record's shape type
  bool m_noZRange = false;
  ETreeItem* m_treeItem = nullptr;
  std::vector<std::string> m_joinedNames;
  std::int32_t m_shapeType = 0;
  std::vector<std::vector<std::string>> m_joinedTexts;
  std::vector<std::vector<std::int32_t>> m_joinedIntegers;
  std::vector<std::vector<double>> m_joinedNumbers;
  std::int64_t m_fileLength = 0;  // in bytes
  std::int64_t m_position = 0;    // of the next byte to read
  bool m_busy = false;
};

// The shape type of the file's header (read up to it); false when it cannot be read.
bool ReadShapeType(const std::string& path, int& type);

// The heads of the shape lists of every successful Read: whether any shapefile data is loaded.
std::vector<ArcShape*>& giShapeListRegistry();

// The windows of a layer come from the GUI, which installs them: the attribute table and the join set-up.
void giSetShapefileWindows(std::function<void(EShapefile&)> attributeTable,
                           std::function<void(EShapefile&, const std::string& tablePath)> joinSetup);
