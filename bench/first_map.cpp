// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on an X display and reports, in milliseconds since it was
// started, when its first top-level window was mapped and when the first
// drawing reached that window (the centre pixel changed). Measured from
// outside, the same way for every program, so figures compare fairly.
//
//   first_map [--keep] program [arguments...]
//
// Prints "map_ms drawn_ms cpu_ms pid" on one line; cpu_ms is the processor
// time the program had used (all its threads) when its window was mapped,
// a figure that a busy machine disturbs far less than the wall clock. Without --keep the program is
// ended (SIGTERM) after the first drawing; with --keep it is left running.
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The pixel at (x, y) of a window, or ~0u when it cannot be read (yet).
uint32_t pixelAt(xcb_connection_t *c, xcb_window_t w, int16_t x, int16_t y)
{
    const xcb_get_image_cookie_t cookie = xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, x, y, 1, 1, ~0u);
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(xcb_get_image_reply(c, cookie, nullptr),
                                                                       &std::free);
    if (!reply || xcb_get_image_data_length(reply.get()) < 4)
        return ~0u;
    uint32_t value = 0;
    std::memcpy(&value, xcb_get_image_data(reply.get()), sizeof value);
    return value & 0x00ffffffu;
}

// Processor time of every thread of process pid so far, in ms.
double cpuMs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    double ns = 0;
    while (const dirent *entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        double onCpu = 0;
        if (stat >> onCpu)
            ns += onCpu;
    }
    closedir(dir);
    return ns / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    int first = 1;
    bool keep = false;
    if (first < argc && std::strcmp(argv[first], "--keep") == 0) {
        keep = true;
        ++first;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: first_map [--keep] program [arguments...]\n");
        return 2;
    }
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "first_map: cannot open the display (%d)\n", xcb_connection_has_error(c));
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return 2;
    if (pid == 0) {
        execvp(argv[first], argv + first);
        std::_Exit(127);
    }

    double mapMs = -1;
    double cpu = -1;
    xcb_window_t mapped = XCB_NONE;
    while (mapped == XCB_NONE) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> ev(xcb_wait_for_event(c), &std::free);
        if (!ev)
            break;
        if ((ev->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(ev.get());
            if (map->event == root) {
                mapMs = msSince(start);
                mapped = map->window;
                // Hold the program still while its processor time is read.
                kill(pid, SIGSTOP);
                cpu = cpuMs(pid);
                kill(pid, SIGCONT);
            }
        }
    }

    double paintMs = -1;
    if (mapped != XCB_NONE) {
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geo(
            xcb_get_geometry_reply(c, xcb_get_geometry(c, mapped), nullptr), &std::free);
        const int16_t cx = geo ? int16_t(geo->width / 2) : 0;
        const int16_t cy = geo ? int16_t(geo->height / 2) : 0;
        // Before the program draws, the window shows the black root behind it.
        const uint32_t blank = 0;
        while (msSince(start) < 10000) {
            const uint32_t now = pixelAt(c, mapped, cx, cy);
            if (now != blank && now != ~0u) {
                paintMs = msSince(start);
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    std::printf("%.1f %.1f %.1f %d\n", mapMs, paintMs, cpu, int(pid));
    std::fflush(stdout);
    if (!keep) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    xcb_disconnect(c);
    return mapped == XCB_NONE ? 1 : 0;
}
