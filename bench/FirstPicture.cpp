// Starts a program and measures, from outside, how long it takes until its window shows the
// first picture of the scene: the first moment the scene holds the star's yellow.
//
//   first_picture PROGRAM CAPTION
//
// Prints "PID MILLISECONDS" and leaves the program running, so that the caller can go on
// measuring it. Needs DISPLAY; the X server should run without a window manager.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace {

Window FindWindow(Display* display, Window parent, const char* caption) {
    Window root = 0, up = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) {
        return 0;
    }
    Window found = 0;
    for (unsigned int k = 0; k < count && found == 0; ++k) {
        char* name = nullptr;
        if (XFetchName(display, children[k], &name) && name != nullptr) {
            if (std::strcmp(name, caption) == 0) {
                found = children[k];
            }
            XFree(name);
        }
        if (found == 0) {
            found = FindWindow(display, children[k], caption);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

bool SceneHasTheStar(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
        return false;
    }
    // The star starts on row 250 of the scene view, which lies at (8, 8) of the window and is
    // 500 pixels wide. Fetching just the band of its disc keeps the probe from loading the X
    // server, which the starting program needs too, with a whole scene every millisecond.
    constexpr int Top = 8 + 250 - 12;
    constexpr int Rows = 25;
    XImage* image = XGetImage(display, window, 8, Top, 500, Rows, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    bool yellow = false;
    for (int y = 0; y < Rows && !yellow; ++y) {
        for (int x = 0; x < 500 && !yellow; ++x) {
            yellow = (XGetPixel(image, x, y) & 0xffffff) == 0xffff00;
        }
    }
    XDestroyImage(image);
    return yellow;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: first_picture PROGRAM CAPTION\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "first_picture: no X display\n");
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(argv[1], argv[1], static_cast<char*>(nullptr));
        _exit(127);
    }
    Window window = 0;
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        if (window == 0) {
            window = FindWindow(display, DefaultRootWindow(display), argv[2]);
        }
        if (window != 0 && SceneHasTheStar(display, window)) {
            const auto elapsed =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
            std::printf("%d %.1f\n", static_cast<int>(pid), elapsed.count());
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::printf("%d -1\n", static_cast<int>(pid));
    return 1;
}
