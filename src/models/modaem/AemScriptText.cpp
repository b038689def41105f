/*
 * Formats numbers and points, writes lines and blocks, and reads feature attributes for the
 * section writers, which so share one notation and one treatment of missing values.
 */
#include "models/modaem/AemScriptText.h"

#include "base/text/FormatReal.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/modaem/AemGlobal.h"

std::string aemReal(double value) { return ouFormatReal(value, -1, 15, 0); }

std::string aemPlanPoint(double x, double y) {
  // With an offset of (1000, 500) the point (1012.5, 520) is written with x 12.5 and y 20.
  return "(" + aemReal(x - aemModelOffset.x) + "," + aemReal(y - aemModelOffset.y) + ")";
}

void aemPutLine(std::FILE* file, const std::string& text) {
  // Written by length and not as a format, so a percent sign in a name stays as it is.
  std::fwrite(text.data(), 1, text.size(), file);
  std::fputc('\n', file);
}

void aemPutInquiry(std::FILE* file, const char* name, const char* item) {
  aemPutLine(file, "INQ");
  aemPutLine(file, std::string("  FIL ") + name);
  aemPutLine(file, item);
  aemPutLine(file, "END");
}

double aemDouble(const ECovAtts& atts, int kind, int id, const char* column) {
  // The getter's result is not looked at: if it sets nothing, this starting value is returned. A
  // stored 0 and a missing value therefore look alike to the caller.
  double value = 0.0;
  atts.GetDoubleValue(kind, id, column, value);
  return value;
}

int aemInt(const ECovAtts& atts, int kind, int id, const char* column) {
  int value = 0;
  atts.GetIntValue(kind, id, column, value);
  return value;
}

std::string aemType(const ECovAtts& atts, int kind, int id) {
  std::string type;
  atts.GetStringValue(kind, id, "Type", type);
  return type;
}

std::vector<fpolyrec*> aemInnerPolygons(const coveragerec* coverage) {
  // The head of the list is the outer polygon; a coverage without polygons gives an empty list.
  std::vector<fpolyrec*> polygons;
  for (fpolyrec* p = coverage->polygons.head ? coverage->polygons.head->next : nullptr; p; p = p->next)
    polygons.push_back(p);
  return polygons;
}
