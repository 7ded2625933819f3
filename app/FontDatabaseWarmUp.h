#pragma once

#include <thread>

// Fills Qt's font database on a worker thread while the main thread talks to the X
// server and reads the settings. The calendar's first measuring, which sizes the
// window before it can be mapped, would otherwise wait for it (some 8 ms of reading
// the fontconfig setup). Qt's font database guards itself; the thread is joined when
// this object goes, which must be before the application object.
class TFontDatabaseWarmUp
{
public:
    TFontDatabaseWarmUp();
    ~TFontDatabaseWarmUp();
    TFontDatabaseWarmUp(const TFontDatabaseWarmUp&) = delete;
    TFontDatabaseWarmUp& operator=(const TFontDatabaseWarmUp&) = delete;

private:
    std::thread FThread;
};
