#!/usr/bin/env python3
"""Tells whether a screen of the game is on its window: exits 0 when it shows, 1 otherwise.
Usage: screen_shown.py WINDOW_ID (decimal) SCREEN, one of:
- splash: the maker's splash, by its background colour, which no other screen has, in most of
  five places along the window's edges (a spark or a line may cross one); not in the closing fade;
- menu: the main menu, by the borders of its first button (NEW GAME or CONTINUE, at x 470..809,
  y 418..471 of a 1280 x 760 window) in their colour;
- play: the side panel along the window's right edge (250 wide), by its dark border and the
  frame's colour inside it, which play alone draws there;
- refusal: the refusal's window (560 x 180) drawn, by its background in three of its margins;
- refusal_pointed: the refusal drawn with its OK button lit, as it is under the mouse.
Uses only libX11 through ctypes."""
import ctypes
import ctypes.util
import sys

x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("pad", ctypes.c_char * 256)]


x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                          ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

ALL_PLANES = 0xFFFFFFFF
Z_PIXMAP = 2
PANEL_W = 250
PANEL_BORDER = (35, 30, 22)
PANEL_FRAME = (62, 53, 41)
SPLASH_BACKGROUND = (8, 5, 12)
REFUSAL_BACKGROUND = (62, 53, 41)
BUTTON_LIT = (120, 35, 30)


def pixel(dpy, window, x, y):
    img = x11.XGetImage(dpy, window, x, y, 1, 1, ALL_PLANES, Z_PIXMAP)
    if not img:
        return (0, 0, 0)
    p = x11.XGetPixel(img, 0, 0)
    x11.XDestroyImage(img)
    return ((p >> 16) & 255, (p >> 8) & 255, p & 255)


def size(dpy, window):
    attrs = XWindowAttributes()
    if not x11.XGetWindowAttributes(dpy, window, ctypes.byref(attrs)):
        return None
    return attrs.width, attrs.height


def splash_shown(dpy, window):
    shape = size(dpy, window)
    if not shape:
        return False
    w, h = shape
    places = [(4, 4), (w // 2, 4), (w - 5, 4), (4, h - 5), (w - 5, h - 5)]
    return sum(pixel(dpy, window, x, y) == SPLASH_BACKGROUND for x, y in places) >= 3


def menu_shown(dpy, window):
    # Both side borders, (110, 60, 55) or (255, 200, 80) when hovered; the splash has nothing
    # this bright in both places.
    edges = [pixel(dpy, window, 470, 445), pixel(dpy, window, 809, 445)]
    return all(r > 90 and g > 40 and b > 35 and r > g for r, g, b in edges)


def play_shown(dpy, window):
    shape = size(dpy, window)
    if not shape:
        return False
    w, h = shape
    want = {(w - PANEL_W + 1, h // 2): PANEL_BORDER, (w - 2, h // 2): PANEL_BORDER,
            (w - PANEL_W + 5, 5): PANEL_FRAME, (w - PANEL_W + 5, h - 5): PANEL_FRAME, (w - 5, h // 2): PANEL_FRAME}
    return all(near(pixel(dpy, window, x, y), colour) for (x, y), colour in want.items())


def near(colour, want):
    return all(abs(a - b) <= 3 for a, b in zip(colour, want))


def refusal_shown(dpy, window):
    return all(near(pixel(dpy, window, x, y), REFUSAL_BACKGROUND) for x, y in [(8, 90), (551, 60), (200, 170)])


def refusal_pointed(dpy, window):
    return refusal_shown(dpy, window) and near(pixel(dpy, window, 455, 134), BUTTON_LIT)


def main():
    screens = {"splash": splash_shown, "menu": menu_shown, "play": play_shown, "refusal": refusal_shown,
               "refusal_pointed": refusal_pointed}
    if len(sys.argv) != 3 or sys.argv[2] not in screens:
        sys.exit("usage: screen_shown.py WINDOW_ID " + "|".join(screens))
    window, screen = int(sys.argv[1]), sys.argv[2]
    dpy = x11.XOpenDisplay(None)
    if not dpy:
        sys.exit("screen_shown: no display")
    shown = screens[screen](dpy, window)
    x11.XCloseDisplay(dpy)
    sys.exit(0 if shown else 1)


main()
