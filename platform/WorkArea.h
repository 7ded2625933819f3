#pragma once

#include "core/MonitorPlacement.h"

// The monitors Qt reports, the primary one first, each with its work area.
// Qt takes the work area from the part of _NET_WORKAREA on the monitor; where the
// window manager publishes none (awesome), it is what the docks' struts leave free.
// A window manager without _NET_WORKAREA moves nothing Qt follows when docks come
// and go: callers read the monitors again when the client list changes.
std::vector<TMonitor> ReadMonitors();
