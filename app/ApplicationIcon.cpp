/*
 * Builds the icon from the pixel array compiled into the program: one square ARGB32 image,
 * ApplicationIconSize pixels a side.
 */
#include "app/ApplicationIcon.h"

#include <QImage>
#include <QPixmap>

QIcon ApplicationIcon()
{
    const QImage Pixels(ApplicationIconPixels, ApplicationIconSize, ApplicationIconSize,
                        QImage::Format_ARGB32);
    return QIcon(QPixmap::fromImage(Pixels));
}
