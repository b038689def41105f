#pragma once
// The value behind the one-value input dialog: a real, an integer or a text, with a caption, a
// prompt, bounds and a "no value yet" state. A typed text is read and clamped into the bounds, so
// the value always lies within them.
#include <string>
#include <vector>

class EGetData {
 public:
  EGetData(std::string caption, std::string prompt, bool blank)
      : m_caption(std::move(caption)), m_prompt(std::move(prompt)), m_blank(blank) {}
  virtual ~EGetData() = default;

  // 0 real, 1 integer, 2 text.
  virtual int GetType() const = 0;
  // The value as the edit shows it; empty while blank.
  std::string ShownText() const { return m_blank ? std::string() : ValueText(); }
  // A typed text: reals read "%lf" and integers "%d" (no number reads 0), then are clamped: at or
  // above the maximum gives the maximum, below the minimum (or not a number) the minimum.
  virtual void ReadText(const std::string& text) = 0;

  const std::string& caption() const { return m_caption; }
  const std::string& prompt() const { return m_prompt; }
  bool blank() const { return m_blank; }
  void setBlank(bool blank) { m_blank = blank; }

 protected:
  virtual std::string ValueText() const = 0;

 private:
  std::string m_caption;
  std::string m_prompt;
  bool m_blank;
};

class EGetDouble : public EGetData {
 public:
  EGetDouble(std::string caption, std::string prompt, bool blank, double value, double minimum, double maximum);
  int GetType() const override { return 0; }
  void ReadText(const std::string& text) override;
  double value() const { return m_value; }

 protected:
  std::string ValueText() const override;

 private:
  double m_value, m_minimum, m_maximum;
};

class EGetInt : public EGetData {
 public:
  EGetInt(std::string caption, std::string prompt, bool blank, int value, int minimum, int maximum);
  int GetType() const override { return 1; }
  void ReadText(const std::string& text) override;
  int value() const { return m_value; }

 protected:
  std::string ValueText() const override;

 private:
  int m_value, m_minimum, m_maximum;
};

class EGetString : public EGetData {
 public:
  EGetString(std::string caption, std::string prompt, bool blank, std::string value);
  int GetType() const override { return 2; }
  void ReadText(const std::string& text) override { m_value = text; }
  const std::string& value() const { return m_value; }

 protected:
  std::string ValueText() const override { return m_value; }

 private:
  std::string m_value;
};

// What the list dialog shows and where it leaves the choice: one row per name, in order; a single
// chosen row, or (multiple) one ticked flag per row. An empty caption keeps the dialog's own.
struct SelectFromListRecord {
  std::string caption;
  std::vector<std::string> names;
  int selected = -1;
  bool multiple = false;
  std::vector<unsigned char> ticked;
};

// Duplicate-node options, for the whole run: the tolerance and the action (0 select, 1 remove).
struct DuplicateOptions {
  double tolerance = 0.0;
  int action = 0;
};
DuplicateOptions& gnDuplicateOptions();
