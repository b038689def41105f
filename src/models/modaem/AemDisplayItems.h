#pragma once
// The MODAEM display items, kept in the map's display record: the pathline and direction-arrow
// lines, the dry-well and reference-point symbols, four switches, two counts and two times.
#include "map/display/MapDisplaySettings.h"

enum AemDisplayFlag { kAemContours, kAemMapElevations, kAemNodeValues, kAemBackgroundMesh };
enum AemDisplayCount { kAemMeshDensity, kAemArrowLength };
enum AemDisplayTime { kAemMaxTrackingTime, kAemArrowInterval };

inline EDispAttLine& aemPathlineAtt(MapModaemBcDisplay& d = feMapModaemBcDisplay()) {
  return d.lines[MapModaemBcDisplay::kMapLines];
}
inline EDispAttLine& aemArrowAtt(MapModaemBcDisplay& d = feMapModaemBcDisplay()) {
  return d.lines[MapModaemBcDisplay::kMapLines + 1];
}
inline EDispAttSymbol& aemDryWellAtt(MapModaemBcDisplay& d = feMapModaemBcDisplay()) {
  return d.symbols[MapModaemBcDisplay::kMapSymbols];
}
inline EDispAttSymbol& aemRefPointAtt(MapModaemBcDisplay& d = feMapModaemBcDisplay()) {
  return d.symbols[MapModaemBcDisplay::kMapSymbols + 1];
}
inline unsigned char& aemDisplayFlag(AemDisplayFlag flag, MapModaemBcDisplay& d = feMapModaemBcDisplay()) {
  return d.elementFlags[flag];
}
inline int& aemDisplayCount(AemDisplayCount count, MapModaemBcDisplay& d = feMapModaemBcDisplay()) {
  return d.elementCounts[count];
}
inline double& aemDisplayTime(AemDisplayTime time, MapModaemBcDisplay& d = feMapModaemBcDisplay()) {
  return d.elementSizes[time];
}
// The MODAEM items of one record into another; the map's boundary-condition attributes stay.
inline void aemCopyDisplayItems(MapModaemBcDisplay& from, MapModaemBcDisplay& to) {
  aemPathlineAtt(to) = aemPathlineAtt(from);
  aemArrowAtt(to) = aemArrowAtt(from);
  aemDryWellAtt(to) = aemDryWellAtt(from);
  aemRefPointAtt(to) = aemRefPointAtt(from);
  for (int k = 0; k < 4; ++k) to.elementFlags[k] = from.elementFlags[k];
  for (int k = 0; k < 2; ++k) {
    to.elementCounts[k] = from.elementCounts[k];
    to.elementSizes[k] = from.elementSizes[k];
  }
}
