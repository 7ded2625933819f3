#pragma once

#include "core/MonitorPlacement.h"

// The monitors Qt reports, the primary one first, each with its work area.
// Qt takes the work area from the part of _NET_WORKAREA on the monitor.
std::vector<TMonitor> ReadMonitors();
