#pragma once
// The stream package's import cache: reaches with seven values (stage, conductance, bottom and top
// elevation from the reach record; width, slope and roughness from later records), the segment
// number of each reach, and per segment its inflow in every period of the simulation, its
// tributaries and its upstream segment, written when the cache is destroyed.
#include "models/modflow/bccache/BcIOCache.h"

class EMfBcIOCacheStr : public EMfBcIOCache {
 public:
  EMfBcIOCacheStr() : EMfBcIOCache(4, 7) {}
  ~EMfBcIOCacheStr() override;

  void Flush() override;
  void RepeatLastPeriod(int unused) override;

  void AddCell(int cellId, double flow, double stage, double conductance, double bottom, double top, int segment,
               int reach, int iface, std::vector<int>& occurrences);
  // Width, slope and roughness of the next reach of the period.
  void SetReachExtras(double width, double slope, double roughness);
  // Tributaries, then upstream segments, of the next segment; the new counter.
  int AddTributaries(const int* numbers, int count);
  int SetUpstreamSegment(int number);
  // The importer starts each kind of record of a period from the first reach or segment.
  void ResetReachCounter() { reachCounter = 0; }
  void ResetSegmentCounter() { segmentCounter = 0; }

 private:
  int reachCounter = 0;
  int segmentCounter = 0;
  // The entry of each reach record of the period reachesPeriod, in file order (-1 for a dropped one):
  // a period need not list the reaches of the one before, nor in the same order.
  std::vector<int> periodReaches;
  int reachesPeriod = -1;
  std::vector<std::vector<double>> segmentFlows;
  std::vector<int> reachSegmentIds;
  std::vector<int> segmentIds;
  std::vector<int> upstreamIds;
  std::vector<std::vector<int>> tributaries;
};
