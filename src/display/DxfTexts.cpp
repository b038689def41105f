#include "display/DxfTexts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <numbers>

#include "core/geometry/TriList.h"
#include "display/DxfStrokes.h"
#include "display/VectorFont.h"

namespace {

constexpr double kDxfTextsDegrees = std::numbers::pi / 180.0;
constexpr int kFontSubdivision = 10;
// The stroke font draws codes from 128 on as spaces.
constexpr unsigned char kFontSpaceFrom = 128;
// Lines of a multiline text lie five thirds of its height apart at a spacing factor of 1.
constexpr double kLineSpacing = 5.0 / 3.0;
// Codes of a multiline text that carry a value up to a semicolon.
constexpr char kValueCodes[] = "fFHWQTACcpa";
constexpr char kSwitchCodes[] = "LlOoKkX";

const ftFontRecord* loadedFont() {
  if (const ftFontRecord* font = ftGetFont()) return font;
  return ftReadFontFile(kFontSubdivision) == 0 ? ftGetFont() : nullptr;
}

// The advance of the text in heights.
double advanceOf(const ftFontRecord& font, const std::string& text) {
  double advance = 0.0;
  for (unsigned char c : text) advance += font.advance[c >= kFontSpaceFrom ? ' ' : c];
  return advance;
}

void appendSegments(dxSegments& segments, const ftFontRecord& font, const std::string& text,
                    const Point3d& direction, const Point3d& upHint, const Point3d& origin, const double anchor[2],
                    double height) {
  trilistrec* list = ftGenerateFont(text, font.subdivision, direction, upHint, origin, anchor, height);
  for (const trilistrec* l = list; l; l = l->next)
    for (const trianglerec& t : l->triangles)
      segments.emplace_back(l->points[static_cast<std::size_t>(t.corner[0])],
                            l->points[static_cast<std::size_t>(t.corner[1])]);
  soFreeTriListChain(list);
}

bool usableHeight(double height) { return height > 0.0 && std::isfinite(height); }

// The words of each line wrapped greedily so that no line but a single long word passes the width.
std::vector<std::string> wrapped(const std::vector<std::string>& lines, const ftFontRecord& font, double limit) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    std::string current;
    std::size_t at = 0;
    while (at <= line.size()) {
      const std::size_t end = std::min(line.find(' ', at), line.size());
      const std::string word = line.substr(at, end - at);
      const std::string joined = current.empty() ? word : current + " " + word;
      if (!current.empty() && advanceOf(font, joined) > limit) {
        out.push_back(current);
        current = word;
      } else {
        current = joined;
      }
      at = end + 1;
    }
    out.push_back(current);
  }
  return out;
}

}  // namespace

dxSegments dxTextSegments(const dxGroups& g) {
  dxSegments segments;
  const std::string* text = dxGroupValue(g, 1);
  const double height = dxGroupReal(g, 40, 1.0), width = dxGroupReal(g, 41, 1.0);
  if (!text || text->empty() || !usableHeight(height)) return segments;
  const ftFontRecord* font = loadedFont();
  if (!font) return segments;
  const double advance = advanceOf(*font, *text);
  const int horizontal = dxGroupInteger(g, 72, 0), vertical = dxGroupInteger(g, 73, 0);
  const bool justified = (horizontal != 0 || vertical != 0) && dxGroupValue(g, 11);
  const double along[6] = {0.0, 0.5, 1.0, 0.0, 0.5, 0.0};  // left, centre, right, aligned, middle, fit
  const double up[4] = {0.0, 0.0, 0.5, 1.0};                // baseline, bottom, middle, top
  const double anchor[2] = {height * advance * along[std::clamp(horizontal, 0, 5)],
                            height * (horizontal == 4 ? 0.5 : up[std::clamp(vertical, 0, 3)])};
  const double rotation = dxGroupReal(g, 50) * kDxfTextsDegrees;
  const Point3d direction{width * std::cos(rotation), width * std::sin(rotation), 0.0};
  const Point3d upHint{-std::sin(rotation), std::cos(rotation), 0.0};
  appendSegments(segments, *font, *text, direction, upHint, dxGroupPoint(g, justified ? 11 : 10), anchor, height);
  return segments;
}

std::vector<std::string> dxMTextLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '{' || c == '}') continue;
    if (c != '\\' || i + 1 == text.size()) {
      lines.back() += c;
      continue;
    }
    const char code = text[++i];
    const std::size_t end = std::min(text.find(';', i), text.size());
    if (code == 'P' || code == 'N') {
      lines.emplace_back();
    } else if (code == '~') {
      lines.back() += ' ';
    } else if (code == 'S') {
      std::string stacked = text.substr(i + 1, end - i - 1);
      std::replace_if(stacked.begin(), stacked.end(), [](char s) { return s == '^' || s == '#'; }, '/');
      lines.back() += stacked;
      i = end;
    } else if (code == 'U' && i + 1 < text.size() && text[i + 1] == '+') {
      lines.back() += ' ';  // a Unicode character the stroke font does not hold
      i = std::min(i + 5, text.size() - 1);
    } else if (std::strchr(kValueCodes, code)) {
      i = end;
    } else if (!std::strchr(kSwitchCodes, code)) {
      lines.back() += code;  // "\\", "\{", "\}" and unknown codes stand for their character
    }
  }
  return lines;
}

dxSegments dxMTextSegments(const dxGroups& g) {
  dxSegments segments;
  const double height = dxGroupReal(g, 40, 1.0);
  const ftFontRecord* font = loadedFont();
  if (!usableHeight(height) || !font) return segments;
  // Strings longer than 250 characters come in chunks of code 3 ended by the code 1.
  std::string text;
  for (const auto& [code, value] : g)
    if (code == 3) text += value;
  if (const std::string* last = dxGroupValue(g, 1)) text += *last;
  std::vector<std::string> lines = dxMTextLines(text);
  if (const double width = dxGroupReal(g, 41, 0.0); width > 0.0 && std::isfinite(width))
    lines = wrapped(lines, *font, width / height);

  Point3d direction = dxGroupPoint(g, 11);
  const double length = std::hypot(direction.x, direction.y);
  if (length > 0.0 && std::isfinite(length)) {
    direction = {direction.x / length, direction.y / length, 0.0};
  } else {
    const double rotation = dxGroupReal(g, 50) * kDxfTextsDegrees;
    direction = {std::cos(rotation), std::sin(rotation), 0.0};
  }
  const Point3d upHint{-direction.y, direction.x, 0.0};
  const int attachment = std::clamp(dxGroupInteger(g, 71, 1), 1, 9) - 1;
  const double along = 0.5 * (attachment % 3);  // left, centre, right
  const double down = 0.5 * (attachment / 3);   // top, middle, bottom
  const double spacing = kLineSpacing * height * dxGroupReal(g, 44, 1.0);
  const double block = height + spacing * static_cast<double>(lines.size() - 1);
  const Point3d origin = dxGroupPoint(g, 10);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    // The baseline of line i below the attachment point; the anchor is subtracted from the text.
    const double baseline = -height - spacing * static_cast<double>(i) + block * down;
    const double anchor[2] = {height * advanceOf(*font, lines[i]) * along, -baseline};
    appendSegments(segments, *font, lines[i], direction, upHint, origin, anchor, height);
  }
  return segments;
}
