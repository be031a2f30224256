"""The compilers of everything that is not art or sound.

A compiler is a function `(content folder, pack lists) -> {path: bytes}` that raises `SourceError` on bad source,
or `BuildFailed` with several.
The path says where the bytes go:

    xls/NAME          an entry of the table pack, xls.dat
    generated/NAME    a file for the C++ build
    content/NAME      a file of the source that the build keeps, such as the record of the rows' ids
    anything else     a loose file under Data/, such as map/map_0.map

It runs again when the builder, a pack list or a file in one of its folders changes.
"""

from dataclasses import dataclass
from typing import Callable

from .game_data import compile_game_data
from .text import compile_text


@dataclass(frozen=True)
class Compiler:
    run: Callable
    folders: tuple  # Of content/.


COMPILERS = (
    Compiler(compile_text, ("text",)),
    Compiler(compile_game_data, ("tables", "events", "map")),
)
