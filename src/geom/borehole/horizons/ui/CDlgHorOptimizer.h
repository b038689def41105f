#pragma once
// "Horizon Optimizer": runs the horizon search on one worker thread and shows each evaluation as a
// line of the list and a point of the live error plot. "Abort" stops the search (and waits for the
// worker), then reads "OK" and closes the dialog. The worker never waits for the window: it queues
// its reports and the window picks them up.
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "geom/borehole/horizons/HorizonOptimizer.h"
#include "plots/widget/EPlot.h"
#include "uikit/ui/DialogZELT.h"

class CListBoxZELT;
class QPushButton;

class CDlgHorOptimizer : public CDialogZELT {
 public:
  CDlgHorOptimizer(const EHorizonTable& table, const EAutoHorSettings& settings, QWidget* parent = nullptr);
  ~CDlgHorOptimizer() override;

  // The best complete table; read only after the dialog has ended.
  const EHorizonTable* Best() const { return m_optimizer.Best(); }
  bool IsSearching() const { return m_worker.joinable(); }
  CListBoxZELT* ProgressList() const { return m_list; }
  EPlot* Plot() const { return m_plot.get(); }
  unsigned char readSolutionOnExit = 1;

  void OnCancel() override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  class QueuedView;
  struct Report {
    bool reset = false;
    std::string line;
    int iteration = 0;
    double error = 0.0;
  };

  void StartSearch();
  void Queue(Report report);
  void ShowReports();
  void ResetPlot();
  void SearchEnded();

  EHorizonOptimizer m_optimizer;
  std::unique_ptr<QueuedView> m_view;
  std::thread m_worker;
  bool m_started = false;
  std::mutex m_lock;
  std::vector<Report> m_reports;  // under m_lock
  std::vector<double> m_x, m_y;   // the plot's points, the last 100
  CListBoxZELT* m_list;
  QWidget* m_canvas;
  std::unique_ptr<EPlot> m_plot;
  QPushButton* m_abort;
};
