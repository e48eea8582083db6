// renewal.h — Renew's part of the edition: how often, for renewal.cpp.
#pragma once

namespace edition {

// Seconds between stereograms; 0: the classic saver's timing.
void SetRenewal(int seconds);

}  // namespace edition
