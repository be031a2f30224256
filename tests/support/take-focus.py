#!/usr/bin/env python3
"""Takes the keyboard focus away from every other window, as another program's window does that opens, is typed into
and closes: take-focus.py.

Opens a small window of its own, gives it the focus, waits until the display server says that it has it, and closes
it. The focus then falls back to the desktop, and no window has it until one is given it again. Exits 1 when the display
cannot be opened or the focus did not come."""
import ctypes
import sys
import time

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XCreateSimpleWindow.restype = ctypes.c_ulong
x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                    ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
x11.XStoreName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p]
x11.XMapRaised.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
x11.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int)]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XCheckTypedWindowEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_void_p]
x11.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

REVERT_TO_PARENT = 2
CURRENT_TIME = 0
STRUCTURE_NOTIFY_MASK = 1 << 17
MAP_NOTIFY = 19
PATIENCE_SECONDS = 10

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("take-focus.py: cannot open the display; is DISPLAY set?")
root = x11.XDefaultRootWindow(display)
window = x11.XCreateSimpleWindow(display, root, 0, 0, 60, 40, 0, 0, 0xffffff)
x11.XStoreName(display, window, b"another program")
x11.XSelectInput(display, window, STRUCTURE_NOTIFY_MASK)
x11.XMapRaised(display, window)
event = (ctypes.c_long * 24)()
mapped = False
focused = ctypes.c_ulong()
revert = ctypes.c_int()
deadline = time.monotonic() + PATIENCE_SECONDS
# The focus can only go to a window that is on the screen, and the server tells when it has gone there.
while time.monotonic() < deadline:
    x11.XSync(display, 0)
    mapped = mapped or x11.XCheckTypedWindowEvent(display, window, MAP_NOTIFY, event) != 0
    if mapped:
        x11.XSetInputFocus(display, window, REVERT_TO_PARENT, CURRENT_TIME)
        x11.XSync(display, 0)
        x11.XGetInputFocus(display, ctypes.byref(focused), ctypes.byref(revert))
        if focused.value == window:
            break
    time.sleep(0.02)
x11.XDestroyWindow(display, window)
x11.XSync(display, 0)
x11.XCloseDisplay(display)
if focused.value != window:
    sys.exit("take-focus.py: the window of its own did not get the focus")
