#include "platform/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

// Fontconfig keeps the configuration it reads as the process's current one, which is
// the one Qt's font database asks later.
TFontConfigWarmUp::TFontConfigWarmUp() : FThread([] { FcInit(); }) {}

TFontConfigWarmUp::~TFontConfigWarmUp()
{
    Wait();
}

void TFontConfigWarmUp::Wait()
{
    if (FThread.joinable())
        FThread.join();
}
