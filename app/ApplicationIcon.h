#pragma once

#include <QIcon>

// The program's icon, for its windows and the tray. Its pixels are built into the
// program (ARGB32, rows of ApplicationIconSize pixels), so it is read without an image
// reader, which would load every image plugin.
extern const int ApplicationIconSize;
extern const unsigned char ApplicationIconPixels[];

QIcon ApplicationIcon();
