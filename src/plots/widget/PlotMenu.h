#pragma once
// The items of a plot's right-click menu: each knows its caption, its flags for the plot (0
// enabled, 8 checked, 1 grayed) and what it does to the plot. A separator is a base item with the
// separator flag; a submenu owns its children.
#include <memory>
#include <string>
#include <vector>

class EPlot;

class ERightMenuItem {
 public:
  virtual ~ERightMenuItem() = default;
  virtual int GetFlags(EPlot& plot) const;
  virtual std::string GetText() const;
  virtual void Execute(EPlot& plot);

  bool separator = false;
  bool submenu = false;
  std::vector<std::unique_ptr<ERightMenuItem>> children;
};

std::unique_ptr<ERightMenuItem> plMenuSeparator();

class EMenuPlotData : public ERightMenuItem {
 public:
  std::string GetText() const override { return "Plot Data..."; }
  void Execute(EPlot& plot) override;
};

class EMenuDisplayOptions : public ERightMenuItem {
 public:
  std::string GetText() const override { return "&Display Options..."; }
  void Execute(EPlot& plot) override;
};

class EMenuAxisTitles : public ERightMenuItem {
 public:
  std::string GetText() const override { return "&Axis Titles..."; }
  void Execute(EPlot& plot) override;
};

class EMenuSaveDefaults : public ERightMenuItem {
 public:
  std::string GetText() const override { return "&Set As Display Defaults"; }
  void Execute(EPlot& plot) override;
};

// None, a separator, Top, Bottom, Left, Right.
class EMenuLegendLocSubMenu : public ERightMenuItem {
 public:
  EMenuLegendLocSubMenu();
  std::string GetText() const override { return "&Legend"; }
};

// A legend location, checked while the legend is shown there; -1 hides it and is checked while
// it is hidden.
class EMenuLegendLoc : public ERightMenuItem {
 public:
  int GetFlags(EPlot& plot) const override;
  void Execute(EPlot& plot) override;

 protected:
  explicit EMenuLegendLoc(int location) : m_location(location) {}

 private:
  int m_location;
};

class EMenuLegendLocNone : public EMenuLegendLoc {
 public:
  EMenuLegendLocNone() : EMenuLegendLoc(-1) {}
  std::string GetText() const override { return "None"; }
};
class EMenuLegendLocTop : public EMenuLegendLoc {
 public:
  EMenuLegendLocTop() : EMenuLegendLoc(0) {}
  std::string GetText() const override { return "Top"; }
};
class EMenuLegendLocBtm : public EMenuLegendLoc {
 public:
  EMenuLegendLocBtm() : EMenuLegendLoc(1) {}
  std::string GetText() const override { return "Bottom"; }
};
class EMenuLegendLocLeft : public EMenuLegendLoc {
 public:
  EMenuLegendLocLeft() : EMenuLegendLoc(2) {}
  std::string GetText() const override { return "Left"; }
};
class EMenuLegendLocRight : public EMenuLegendLoc {
 public:
  EMenuLegendLocRight() : EMenuLegendLoc(3) {}
  std::string GetText() const override { return "Right"; }
};

// Grayed unless the chart is zoomed (3283).
class EMenuFrame : public ERightMenuItem {
 public:
  int GetFlags(EPlot& plot) const override;
  std::string GetText() const override { return "&Frame Plot"; }
  void Execute(EPlot& plot) override;
};

class EMenuMax : public ERightMenuItem {
 public:
  std::string GetText() const override { return "&Maximize Plot"; }
  void Execute(EPlot& plot) override;
};

class EMenuShowValues : public ERightMenuItem {
 public:
  std::string GetText() const override { return "&View Values..."; }
  void Execute(EPlot& plot) override;
};

class EMenuExport : public ERightMenuItem {
 public:
  std::string GetText() const override { return "&Export/Print..."; }
  void Execute(EPlot& plot) override;
};
