#pragma once
// The list-package dialogs of the river, drain, general head, well and time-variant head packages:
// each names its window and its value columns.
#include "models/modflow/packages/ui/CDlgMFSourceSink.h"

class CDlgMFRivers : public CDlgMFSourceSink {
 public:
  explicit CDlgMFRivers(QWidget* parent = nullptr);

 protected:
  void GetValueNames(std::vector<std::string>& names) override;
};

class CDlgMFDrains : public CDlgMFSourceSink {
 public:
  explicit CDlgMFDrains(QWidget* parent = nullptr);

 protected:
  void GetValueNames(std::vector<std::string>& names) override;
};

class CDlgMFGenHead : public CDlgMFSourceSink {
 public:
  explicit CDlgMFGenHead(QWidget* parent = nullptr);

 protected:
  void GetValueNames(std::vector<std::string>& names) override;
};

class CDlgMFWells : public CDlgMFSourceSink {
 public:
  explicit CDlgMFWells(QWidget* parent = nullptr);

 protected:
  void GetValueNames(std::vector<std::string>& names) override;
};

class CDlgMFSpecHead : public CDlgMFSourceSink {
 public:
  explicit CDlgMFSpecHead(QWidget* parent = nullptr);

 protected:
  void GetValueNames(std::vector<std::string>& names) override;
};

// A value-column header: the format with the units label of the block, "Stage (ft)".
std::string mfValueHeader(const char* format, int unitsBlock);
