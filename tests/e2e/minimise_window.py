#!/usr/bin/env python3
"""Minimises an X window as a window manager does (ICCCM): the window is unmapped and its
WM_STATE property set to IconicState. Usage: minimise_window.py WINDOW_ID (decimal). Uses only
libX11 through ctypes."""
import ctypes
import ctypes.util
import sys

x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XUnmapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

ICONIC_STATE = 3
PROP_MODE_REPLACE = 0


def main():
    window = int(sys.argv[1])
    dpy = x11.XOpenDisplay(None)
    if not dpy:
        sys.exit("minimise_window: no display")
    wm_state = x11.XInternAtom(dpy, b"WM_STATE", 0)
    x11.XUnmapWindow(dpy, window)
    state = (ctypes.c_long * 2)(ICONIC_STATE, 0)  # the state and the icon window (none)
    x11.XChangeProperty(dpy, window, wm_state, wm_state, 32, PROP_MODE_REPLACE, ctypes.byref(state), 2)
    x11.XSync(dpy, 0)
    x11.XCloseDisplay(dpy)


main()
