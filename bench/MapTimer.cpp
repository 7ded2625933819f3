// Starts a program and reports how long it took until its first window was mapped
// on the screen, and its resident memory a while later.
//
//   MapTimer <settle seconds> <program> [arguments...]
//
// Prints "<milliseconds to first map> <resident kB after the settle time> <pid>"
// and leaves the program running (the caller ends it), so that idle wake-ups can
// be counted afterwards. Only programs started on a quiet display give a meaningful
// figure: the first window mapped by anyone counts. When ZORVELL_STARTUP_TRACE is
// set, the program gets in it the time the clock started (seconds since the epoch),
// so that its start-up timeline counts from the same moment as the first map.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

long ResidentKilobytes(pid_t Pid)
{
    std::ifstream Status("/proc/" + std::to_string(Pid) + "/status");
    std::string Line;
    while (std::getline(Status, Line)) {
        if (Line.rfind("VmRSS:", 0) == 0)
            return std::strtol(Line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: MapTimer <settle seconds> <program> [arguments...]\n");
        return 2;
    }
    xcb_connection_t* Connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(Connection)) {
        std::fprintf(stderr, "MapTimer: cannot open the display\n");
        return 1;
    }
    xcb_screen_t* Screen = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data;
    // Window managers map the frames they make as children of the root, and
    // unmanaged windows are children of the root themselves.
    const uint32_t Mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(Connection, Screen->root, XCB_CW_EVENT_MASK, &Mask);
    xcb_flush(Connection);

    const auto Start = std::chrono::steady_clock::now();
    const std::string TraceStart = std::to_string(
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
    const pid_t Child = fork();
    if (Child == 0) {
        if (std::getenv("ZORVELL_STARTUP_TRACE"))
            setenv("ZORVELL_STARTUP_TRACE", TraceStart.c_str(), 1);
        execvp(argv[2], argv + 2);
        std::perror("MapTimer: exec");
        _exit(127);
    }
    double Milliseconds = -1;
    while (xcb_generic_event_t* Event = xcb_wait_for_event(Connection)) {
        const bool Mapped = (Event->response_type & 0x7F) == XCB_MAP_NOTIFY;
        std::free(Event);
        if (Mapped) {
            Milliseconds =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start)
                    .count();
            break;
        }
    }
    xcb_disconnect(Connection);
    std::this_thread::sleep_for(std::chrono::duration<double>(std::atof(argv[1])));
    std::printf("%.1f %ld %d\n", Milliseconds, ResidentKilobytes(Child), int(Child));
    return Milliseconds < 0 ? 1 : 0;
}
