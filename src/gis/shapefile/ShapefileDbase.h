#pragma once
// The dBase table of a shapefile, or any table joined to one: its field names, one field of one
// record with its type, and a shape's whole record as texts or variants followed by the values a
// join attached to the shape. Objects are short-lived: each caller makes one, asks and lets it go,
// which closes the file.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "gis/shapefile/DbaseFormat.h"

class ArcShape;
class EShapefile;

class EGenericDbase {
 public:
  virtual ~EGenericDbase() = default;
  virtual std::vector<std::string> GetFieldNames() = 0;
  virtual std::vector<std::string> GetRecordTexts(const ArcShape& shape) = 0;
  virtual std::vector<giVariant> GetRecordValues(const ArcShape& shape) = 0;
  virtual int GetRecordCount() const { return -1; }

 protected:
  std::string m_name;
};

class EShapefileDbase : public EGenericDbase {
 public:
  // A table by its path; no owner, so no joined data.
  explicit EShapefileDbase(const std::string& path);
  // The shapefile's own table, with its joined data.
  explicit EShapefileDbase(const EShapefile& shapefile);
  // The table of the shape's file, else of the layer that holds it (none found: no table).
  explicit EShapefileDbase(const ArcShape& shape);
  ~EShapefileDbase() override;
  EShapefileDbase(const EShapefileDbase&) = delete;
  EShapefileDbase& operator=(const EShapefileDbase&) = delete;

  // Opens the file and reads the header and the field descriptors; a table that cannot be opened,
  // or whose header fails the checks, stays closed and empty without a message.
  void Open();
  bool IsOpen() const { return m_table && m_table->file; }

  std::vector<std::string> GetFieldNames() override;
  std::vector<std::string> GetRecordTexts(const ArcShape& shape) override;
  std::vector<giVariant> GetRecordValues(const ArcShape& shape) override;
  // 0 while the table is not open: callers ask for the field names first.
  int GetRecordCount() const override;
  // The table's own names, never the joined ones.
  std::vector<std::string> GetOwnFieldNames();
  // The first descriptor whose name agrees in its first 10 characters, any case; null when none.
  const giFieldDescriptor* FindField(const std::string& name) const;
  // Descriptor i of the table; null outside the field list.
  const giFieldDescriptor* GetField(int i);
  // Reads record i into the buffer; false unless the whole record was read.
  bool ReadRecord(int i);
  bool ParseValue(const giFieldDescriptor& field, std::string& text, double& number) const;
  bool ParseVariant(const giFieldDescriptor& field, giVariant& value) const;
  // One field of one record: its type letter, text, number and name; false for an index outside the
  // table or a record that does not read.
  bool ReadValue(int record, int field, char& type, std::string& text, double& number, std::string& fieldName);

 private:
  struct OpenTable {
    std::FILE* file = nullptr;
    std::vector<unsigned char> record;
    int recordLength = 0;
    int recordCount = 0;
    int fieldCount = 0;
    int headerLength = 0;
    std::vector<giFieldDescriptor> descriptors;
    ~OpenTable();
  };
  void LoadFields();
  void OpenIfNeeded();
  // The joined values of the shape as texts or as variants, after its own.
  template <class Value, class Make>
  void AppendJoined(const ArcShape& shape, std::vector<Value>& values, Make make) const;

  const EShapefile* m_owner = nullptr;
  std::string m_path;
  std::unique_ptr<OpenTable> m_table;
  bool m_hasJoinedData = false;
};

// Helpers over a layer's table, each with a table object of its own.
std::vector<std::string> giGetShapeRecordTexts(const ArcShape& shape);
std::vector<giVariant> giGetShapeRecordValues(const ArcShape& shape);
std::vector<std::string> giGetShapefileFieldNames(const EShapefile& layer);
// One row per record of the table, each as long as the field names; the n-th shape of the list fills
// row n; shapes beyond the last row are ignored.
std::vector<std::vector<std::string>> giGetShapefileRecordRows(const EShapefile& layer);
