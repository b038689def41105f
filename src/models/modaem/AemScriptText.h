#pragma once
// The small pieces every section of the MODAEM script is made of: reals in the automatic format,
// plan points with the model offset removed, and lines written whole.
#include <cstdio>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"

class ECovAtts;
class coveragerec;

std::string aemReal(double value);
// "(x,y)" with the offset removed.
std::string aemPlanPoint(double x, double y);
// The text and a line break.
void aemPutLine(std::FILE* file, const std::string& text);
// The inquiry block "INQ", "  FIL <name>", the item line, "END".
void aemPutInquiry(std::FILE* file, const char* name, const char* item);
// A feature's value of the column; 0 when the row or the column is missing.
double aemDouble(const ECovAtts& atts, int kind, int id, const char* column);
int aemInt(const ECovAtts& atts, int kind, int id, const char* column);
std::string aemType(const ECovAtts& atts, int kind, int id);
// The coverage's polygons after its outer one, in list order.
std::vector<struct fpolyrec*> aemInnerPolygons(const coveragerec* coverage);
