#pragma once
// A static control that scrolls lines of text and bitmaps upward, one pixel row per step, like film
// credits, starting again with the first line after the last. Each line ends in a style character:
// 8 a bitmap (the rest names it; "__RC_ID__<number>" is a bitmap resource by number), 9, 10 and 13
// bold texts 17, 21 (underlined) and 19 pixels high, 12 a thin text 15 pixels high; a line with
// another last character is drawn whole as a thin text; an empty line is 15 rows of background.
#include <QFont>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

class CCredits : public QWidget {
 public:
  // The scroll timer's id as OnTimer receives it.
  static constexpr int kScrollTimer = 150;

  explicit CCredits(QWidget* parent = nullptr);

  // Appends the text with its style character; returns the new line's index.
  int AddLine(const std::string& text, char style);
  // One scroll step for the scroll timer while visible; other timers are not the control's.
  void OnTimer(int id);

  // Colours are kit colour values (red in the low byte).
  uint32_t m_crBack = 0x000000;
  uint32_t m_crStyle1 = 0x0000FF;  // style 10
  uint32_t m_crStyle2 = 0x00FFFF;  // style 13
  uint32_t m_crStyle3 = 0xFFFF00;  // style 9
  uint32_t m_crNormal = 0xFFFFFF;  // style 12 or none
  int m_nDelay = 40;               // milliseconds between two steps
  int m_nTimer = 0;                // the running scroll timer, 0 none

  // The line being scrolled in: its text (without the style character), height, colour and the
  // rows of it already shown.
  std::string m_strLine;
  int m_nLineHeight = 15;
  uint32_t m_crText = 0xFFFFFF;
  int m_nRowsDone = 0;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  void StartScrolling();
  void StopTimer();
  void PrepareLine();
  void PrepareNextLine();
  void PaintBottomRow();

  std::vector<std::string> m_lines;
  size_t m_nCurrent = 0;  // the next line
  QFont m_font;
  QImage m_image;  // the scrolled picture
  bool m_bBitmapLine = false;
  QImage m_bitmap;
  bool m_bStarted = false;
};
