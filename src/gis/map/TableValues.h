#pragma once
// The fields and cells of a layer's table as its attribute table window shows them: the field type
// codes with their names, the geometry type names, and one cell's value (the shape as an object, a
// null, or the value's text).
#include <string>

enum : int {
  kFieldSmallInteger = 0, kFieldInteger = 1, kFieldSingle = 2, kFieldDouble = 3, kFieldString = 4, kFieldDate = 5,
  kFieldObjectId = 6, kFieldGeometry = 7, kFieldBlob = 8, kFieldRaster = 9, kFieldGuid = 10, kFieldGlobalId = 11,
};

struct aoTableField {
  std::string name;
  int type = kFieldString;
};

struct aoTableValue {
  enum Kind { Null, Object, Text };
  Kind kind = Null;
  std::string text;
};

// "Polygon" for 4 and so on; codes without a name (8, 10, 12, above 21, negative) give "Shape".
std::string aoGeometryTypeName(int code);
// "Short Integer" for 0 to "GlobalID" for 11; any other code "Unknown".
std::string aoFieldTypeName(int code);
// The key a join compares: a number's shortest text (so 1, 1.0 and " 1" meet), else the text
// without surrounding blanks.
std::string aoJoinKey(const std::string& text);
