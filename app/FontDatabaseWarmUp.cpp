/*
 * Asking Qt for the font families on a worker thread makes Qt fill its font database on that
 * thread.
 */
#include "app/FontDatabaseWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

TFontDatabaseWarmUp::TFontDatabaseWarmUp() : FThread([] { QFontDatabase::families(); }) {}

TFontDatabaseWarmUp::~TFontDatabaseWarmUp()
{
    FThread.join();
}
