#pragma once
// The entries of the display options dialog's list: one per object kind of the project, plus the
// general entries. A module registers its kind's pages here when it starts; the dialog lists a
// registered kind only while the kind is present in the project.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CPropertyPageZELT;

enum DisplayOptionsDirection { kToDialog, kFromDialog };

// The list texts and image numbers of the dialog, in list order.
enum DisplayOptionsKindNumber {
  kDispOptsTin = 0, kDispOptsBorehole = 1, kDispOptsSolid = 2, kDispOpts2DMesh = 3, kDispOpts2DGrid = 4,
  kDispOpts2DScatter = 5, kDispOpts3DMesh = 6, kDispOpts3DGrid = 7, kDispOpts3DScatter = 8, kDispOptsMap = 9,
  kDispOptsGis = 10, kDispOpts1DMesh = 11, kDispOptsLighting = 12, kDispOptsDrawingGrid = 13, kDispOptsAxes = 14,
  kDispOptsCrossSections = 15,
};

// The pages of one entry. They are built with the dialog and edit copies of their records.
class DisplayOptionsPages {
 public:
  virtual ~DisplayOptionsPages() = default;
  // The pages in tab order; the dialog's tab control takes them over.
  virtual std::vector<CPropertyPageZELT*> Pages() = 0;
  // Copies the records into the pages' copies (to dialog) or back after OK (from dialog).
  virtual void Exchange(DisplayOptionsDirection direction) = 0;
  // The tab shown first for a page code of dpDisplayOptions.
  virtual int FirstPage(int pageCode) const { return 0; }
  // The entry has been selected in the list.
  virtual void OnShown() {}
};

struct DisplayOptionsKind {
  int kind = -1;  // DisplayOptionsKindNumber
  std::function<bool()> present;
  std::function<std::unique_ptr<DisplayOptionsPages>()> make;
};

// Replaces an earlier registration of the same kind.
void dpRegisterDisplayOptionsKind(DisplayOptionsKind entry);
void dpRemoveDisplayOptionsKind(int kind);
// The registered kinds that are present now, in list order.
std::vector<const DisplayOptionsKind*> dpPresentDisplayOptionsKinds();
// " TIN Data", ... for a kind number; empty for an unknown one.
std::string dpDisplayOptionsKindText(int kind);

// Entries of one page that copies a module-level record by assignment.
template <class Page, class Record>
class SingleRecordPage : public DisplayOptionsPages {
 public:
  explicit SingleRecordPage(Record& (*record)()) : m_record(record), m_page(new Page) {}
  std::vector<CPropertyPageZELT*> Pages() override { return {m_page}; }
  void Exchange(DisplayOptionsDirection direction) override { m_page->ExchangeRecord(direction, m_record()); }
  Page* page() const { return m_page; }

 private:
  Record& (*m_record)();
  Page* m_page;  // owned by the tab control once attached
};

// The kinds of this subsystem: TIN, GIS, lighting, drawing grid and axes.
void dpRegisterDisplayOptionsPages();
