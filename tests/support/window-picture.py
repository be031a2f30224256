#!/usr/bin/env python3
"""Reads a window's pixels back from the display server: window-picture.py WINDOW_ID FILE.

Writes what the server shows inside the window, as a person's eye sees it, to FILE: 8-bit binary PPM, or PNG when FILE
ends in .png. Exits 1 when the display cannot be opened or the window cannot be read."""
import ctypes
import struct
import sys
import zlib

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]


class WindowAttributes(ctypes.Structure):
    # Only the size is read; the rest of the structure is room for what the library fills in.
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("rest", ctypes.c_char * 256)]


class Image(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(WindowAttributes)]
x11.XGetImage.restype = ctypes.POINTER(Image)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                          ctypes.c_ulong, ctypes.c_int]
x11.XDestroyImage = None  # a macro in the library's header; the process ends soon after

ALL_PLANES = 0xFFFFFFFF
Z_PIXMAP = 2


def rgb_rows(image):
    """The image's rows as packed RGB bytes, from the server's 32-bit little-endian BGRX pixels."""
    if image.bits_per_pixel != 32:
        sys.exit(f"the window has {image.bits_per_pixel}-bit pixels, not 32")
    data = ctypes.string_at(image.data, image.bytes_per_line * image.height)
    for y in range(image.height):
        row = data[y * image.bytes_per_line:y * image.bytes_per_line + image.width * 4]
        packed = bytearray(image.width * 3)
        packed[0::3], packed[1::3], packed[2::3] = row[2::4], row[1::4], row[0::4]
        yield bytes(packed)


def png(width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    raw = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit(1)
    window = int(sys.argv[1], 0)
    size = WindowAttributes()
    if not x11.XGetWindowAttributes(display, window, ctypes.byref(size)):
        sys.exit(1)
    grabbed = x11.XGetImage(display, window, 0, 0, size.width, size.height, ALL_PLANES, Z_PIXMAP)
    if not grabbed:
        sys.exit(1)
    image = grabbed.contents
    rows = list(rgb_rows(image))
    with open(sys.argv[2], "wb") as out:
        if sys.argv[2].endswith(".png"):
            out.write(png(image.width, image.height, rows))
        else:
            out.write(b"P6\n%d %d\n255\n" % (image.width, image.height) + b"".join(rows))
    x11.XCloseDisplay(display)


if __name__ == "__main__":
    main()
