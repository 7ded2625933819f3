#pragma once

class QWidget;

// A start-up timeline for finding where the time before the first picture goes.
// With ZORVELL_STARTUP_TRACE set, each step prints "zorvell-startup <ms> <step>" to
// standard error, the milliseconds counted from the process start. When the variable
// holds a time in seconds since the epoch (bash's $EPOCHREALTIME just before the exec,
// as the start-up profile passes it), that is the start; otherwise the kernel's record
// of the process start, which is good to 10 ms. Without the variable nothing is done.
void TraceStartup(const char* Step);

// Marks the first time Window is painted, once.
void TraceFirstPaint(QWidget* Window);
