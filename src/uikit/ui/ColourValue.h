#pragma once
// Colour values of the kit (red in the low byte, as the display attributes store them) as Qt colours.
#include <QColor>
#include <cstdint>

inline QColor kitQColor(uint32_t value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }
inline uint32_t kitColourValue(const QColor& colour) {
  return static_cast<uint32_t>(colour.red()) | static_cast<uint32_t>(colour.green()) << 8 |
         static_cast<uint32_t>(colour.blue()) << 16;
}
