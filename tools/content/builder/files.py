"""Whole-file writes, and the cache that all builds share."""

import fcntl
import hashlib
import os
import pickle
import tempfile
from contextlib import suppress

_CACHE_LIMIT = 1 << 30


def write_if_changed(path, data):
    """Replaces a file in one step, so that a reader never sees half of it. Equal bytes leave it untouched."""
    with suppress(FileNotFoundError):
        if path.stat().st_size == len(data) and path.read_bytes() == data:
            return
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, prefix=".", delete=False) as file:
        file.write(data)
    os.chmod(file.name, 0o644)
    os.replace(file.name, path)


def digest(*parts):
    """A key for bytes and for values with a faithful repr."""
    sha = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else repr(part).encode()
        sha.update(len(data).to_bytes(8, "big") + data)
    return sha.hexdigest()


class Cache:
    """Results by the digest of their input. Any number of builds may use one folder at once."""

    def __init__(self, folder):
        self.folder = folder
        folder.mkdir(parents=True, exist_ok=True)

    def find(self, key):
        """The stored result, or None."""
        path = self.folder / key
        try:
            os.utime(path)
            return pickle.loads(path.read_bytes())
        except (OSError, EOFError, pickle.UnpicklingError):
            return None

    def get(self, key, make, still_valid=lambda: True):
        """The stored result, or else `make()`. A build that wants what another is making waits for it.

        The result is stored only if `still_valid()`: its input may have been edited meanwhile.
        """
        if (result := self.find(key)) is not None:
            return result
        lock_path = self.folder / f".{key}.lock"
        with open(lock_path, "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            try:
                if (result := self.find(key)) is None:
                    result = make()
                    if still_valid():
                        write_if_changed(self.folder / key, pickle.dumps(result))
                return result
            finally:
                lock_path.unlink(missing_ok=True)

    def prune(self):
        """Drops the results that were used longest ago, down to the size limit."""
        entries = []
        for path in self.folder.glob("[!.]*"):
            with suppress(FileNotFoundError):
                status = path.stat()
                entries.append((status.st_mtime, status.st_size, path))
        total = 0
        for _, size, path in sorted(entries, reverse=True):
            total += size
            if total > _CACHE_LIMIT:
                path.unlink(missing_ok=True)
