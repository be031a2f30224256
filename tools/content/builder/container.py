"""The pack container, and the scrambling of packs on disk."""

import struct

import numpy as np


def pack(entries):
    """A container of `entries`, a dict of name to bytes."""
    names, offsets, sizes, block = bytearray(), bytearray(), bytearray(), bytearray()
    for name, content in entries.items():
        encoded = name.encode()
        names += _int(len(encoded)) + encoded
        offsets += _int(len(block))
        sizes += _int(len(content))
        block += _int(len(content)) + content
    flags = bytes(len(entries))  # Nothing is compressed.
    return b"".join([_int(0), _int(len(block)), _int(len(entries)), names, offsets, sizes, flags, block])


def scramble(data, key):
    """XORs with the repeating key, which is its own inverse."""
    stream = np.frombuffer(key * (len(data) // len(key) + 1), np.uint8, len(data))
    return (np.frombuffer(data, np.uint8) ^ stream).tobytes()


def _int(value):
    return struct.pack(">i", value)
