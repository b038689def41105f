#include "platform/RefreshPauser.h"

namespace {
RefreshQueue* installedQueue = nullptr;
}

void setRefreshQueue(RefreshQueue* queue) { installedQueue = queue; }

RefreshQueue* refreshQueue() { return installedQueue; }

void EGraphicsWindowRefreshPauser::Pause() {
  if (paused_) return;
  paused_ = true;
  hadRequest_ = installedQueue && installedQueue->takePendingRefreshRequests() > 0;
}

void EGraphicsWindowRefreshPauser::Resume() {
  if (!paused_) return;
  paused_ = false;
  if (hadRequest_ && installedQueue) installedQueue->postRefreshRequest();
  hadRequest_ = false;
}

EGraphicsWindowRefreshPauser::~EGraphicsWindowRefreshPauser() { Resume(); }
