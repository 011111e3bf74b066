// press_queue.cpp -- the presses from the window's callbacks, waiting for the frames.
#include "shell/press_queue.h"

#include <deque>

#define GLFW_INCLUDE_NONE
#include "GLFW/glfw3.h"

namespace {

struct PressQueue {
    std::deque<Press> waiting;
    int frames = 0;  // frames begun
};

PressQueue queue;

// The graphics library's callbacks, which ours pass every event on to.
GLFWmousebuttonfun libraryMouseButton = nullptr;
GLFWkeyfun libraryKey = nullptr;

void onMouseButton(GLFWwindow* window, int button, int action, int mods) {
    if (libraryMouseButton) libraryMouseButton(window, button, action, mods);
    windowButton(true, button, action, GetMousePosition());  // the library has just moved its mouse here
}

void onKey(GLFWwindow* window, int key, int scancode, int action, int mods) {
    if (libraryKey) libraryKey(window, key, scancode, action, mods);
    if (key >= 0) windowButton(false, key, action, GetMousePosition());
}

}  // namespace

void windowButton(bool mouse, int code, int action, Vector2 at) {
    if (action != GLFW_PRESS) return;
    Press p;
    p.mouse = mouse;
    p.code = code;
    p.at = at;
    p.arrived = queue.frames;
    queue.waiting.push_back(p);
}

bool takeFramePress(Press& p, bool (*wanted)(const Press&)) {
    queue.frames++;
    while (!queue.waiting.empty()) {
        Press next = queue.waiting.front();
        queue.waiting.pop_front();
        if (wanted && !wanted(next)) continue;
        // It came while the frame before this one was drawn: that picture is the last, age 0.
        next.age = queue.frames - 1 - next.arrived;
        p = next;
        return true;
    }
    return false;
}

int pressesWaiting() { return (int)queue.waiting.size(); }

void dropPresses() { queue = PressQueue{}; }

void catchWindowPresses() {
    // The library's window handle is the system's (an X11 window on Linux), not GLFW's; GLFW's
    // window is the one whose context the library made current.
    GLFWwindow* window = IsWindowReady() ? glfwGetCurrentContext() : nullptr;
    // Once a window: a second call would chain ours to ours and count every press twice.
    static GLFWwindow* caught = nullptr;
    if (!window || window == caught) return;
    caught = window;
    libraryMouseButton = glfwSetMouseButtonCallback(window, onMouseButton);
    libraryKey = glfwSetKeyCallback(window, onKey);
}
