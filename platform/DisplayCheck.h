#pragma once

#include <QString>

// Why the program cannot show a window, checked before the application object is
// made (Qt aborts when it cannot open its display); empty when a display is there.
QString MissingDisplayReason();
