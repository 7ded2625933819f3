#pragma once

#include <thread>

// Reads the font configuration on a thread of its own while the main thread connects
// to the display. Fontconfig parses its configuration files once in each process, which
// takes several milliseconds, and the calendar needs its fonts to size its window before
// the window can be shown. Waited for when it goes.
class TFontConfigWarmUp
{
public:
    TFontConfigWarmUp();
    ~TFontConfigWarmUp();
    TFontConfigWarmUp(const TFontConfigWarmUp&) = delete;
    TFontConfigWarmUp& operator=(const TFontConfigWarmUp&) = delete;

    // Waits until the configuration is read, so the first font asked for does not read
    // it a second time beside it.
    void Wait();

private:
    std::thread FThread;
};
