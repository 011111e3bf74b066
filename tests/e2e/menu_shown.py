#!/usr/bin/env python3
"""Tells whether the main menu is on screen: exits 0 when the borders of its first button
(NEW GAME or CONTINUE, at x 470..809, y 418..471 of a 1280 x 760 window) show in their colour,
1 otherwise. Usage: menu_shown.py WINDOW_ID (decimal). Uses only libX11 through ctypes."""
import ctypes
import ctypes.util
import sys

x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                          ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

ALL_PLANES = 0xFFFFFFFF
Z_PIXMAP = 2


def pixel(dpy, window, x, y):
    img = x11.XGetImage(dpy, window, x, y, 1, 1, ALL_PLANES, Z_PIXMAP)
    if not img:
        return (0, 0, 0)
    p = x11.XGetPixel(img, 0, 0)
    x11.XDestroyImage(img)
    return ((p >> 16) & 255, (p >> 8) & 255, p & 255)


def main():
    window = int(sys.argv[1])
    dpy = x11.XOpenDisplay(None)
    if not dpy:
        sys.exit("menu_shown: no display")
    # Both side borders, (110, 60, 55) or (255, 200, 80) when hovered; the splash has nothing
    # this bright in both places.
    edges = [pixel(dpy, window, 470, 445), pixel(dpy, window, 809, 445)]
    x11.XCloseDisplay(dpy)
    sys.exit(0 if all(r > 90 and g > 40 and b > 35 and r > g for r, g, b in edges) else 1)


main()
