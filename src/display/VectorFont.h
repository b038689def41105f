#pragma once
// Text as geometry in the scene: a stroke font whose characters are straight segments in a unit
// box, placed along a direction in space as a triangle list of segment primitives (the plot axes'
// numbers and titles). One font is loaded at a time, from the built-in font stream, and read again
// when another curve subdivision is asked for.
//
// Font data format, a stream of numbers: the character count n (1..130); one number not used; the
// design box (min x, min y, max x, max y); then n character blocks: code (0..129), advance width,
// straight strokes k, cubic curves m (either negative: no strokes, nothing follows), k strokes of
// x1, y1, x2, y2 and m curves of four control points. Coordinates are normalised to the box and
// clamped to 0..1.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"

struct trilistrec;

constexpr int kFontCharacters = 130;

struct ftStrokeRecord {
  int count = 0;
  std::vector<int> starts;  // point indices, one per segment
  std::vector<int> ends;
};

struct ftFontRecord {
  int subdivision = 10;  // straight segments per cubic curve
  double baseline = 0.0;  // -(min y) / box height
  std::array<double, kFontCharacters> advance;  // in text heights
  std::vector<Point3d> points;  // unit-box points (z 0), each stored once
  std::array<std::unique_ptr<ftStrokeRecord>, kFontCharacters> strokes;  // null: no strokes

  ftFontRecord() { advance.fill(1.0); }
};

// Frees the loaded font and makes a fresh record; 0, or 1 when out of memory.
int ftiInitializeCharacterBase();
// The next count numbers of the built-in font into values, read as a file: the cursor lives for the
// whole run and goes back to the first number once it stands at the end. 1 when every number lay
// within the table; -1 for a request that ran past its end (the numbers up to the end are copied)
// or for a negative count (nothing is copied).
int ftiReadFontNumbers(int count, double* values);
// Releases the loaded font with everything it owns; nothing when there is none.
void ftiFreeCharacterBase();
// Reads the built-in font with s segments per curve; 0 on success, 1 on failure (reported).
int ftReadFontFile(int subdivision);
// The same from any stream in the font data format.
int ftReadFontStream(const std::vector<double>& stream, int subdivision);
// The loaded font, or null.
const ftFontRecord* ftGetFont();
// The text's strokes as one triangle list of segments (the caller owns it): characters advance
// along direction (its length scales their width), up is built from the up hint, and the
// anchor offset (in the text's own plane) is subtracted from every point before it is placed at
// origin. A code of 128 or above counts as a space. Null for an empty text or when the font
// cannot be read.
trilistrec* ftGenerateFont(const std::string& text, int subdivision, const Point3d& direction,
                           const Point3d& upHint, const Point3d& origin, const double anchor[2], double height);
