"""One build, from the source to the output folder."""

from concurrent.futures import ThreadPoolExecutor
from collections.abc import Sequence
from dataclasses import dataclass
from pathlib import Path

from . import container
from .atlases import atlas_files
from .compilers import COMPILERS
from .contact import contact_files
from .errors import BuildFailed, SourceError
from .files import Cache, digest, write_if_changed
from .ids import id_headers
from .jobs import LIBRARIES, TOOLS
from .library import Library
from .packlists import load_lists
from .packs import pack_files, variant_pack
from .toml_source import TomlSource

REPOSITORY = TOOLS.parent.parent
IDS, TABLES = "ids", "xls"  # What --only takes besides the name of a pack.
_RECORD_KEY_SIZE = 40
_LANGUAGE_CONTAINER = "VelmoLibrary.resource.langpack"
# The game ships no language pack of its own, but with this container the player may switch between the two built-in
# languages and a downloaded pack, and the choice holds at the next start.
_PACK_CONTAINER = "language.dat"
_KEPT_SOURCE = "content/"  # What a compiler writes back into the source.
_OWNED_FOLDERS = ("Data/sound", "Data/map", "Data/image_atlas", "generated/R", "contact")


@dataclass(frozen=True)
class Project:
    """Where the source and the cache are."""

    root: Path = REPOSITORY

    @property
    def content(self) -> Path:
        return self.root / "content"

    @property
    def settings(self) -> Path:
        return self.root / "settings.toml"

    def cache(self) -> Cache:
        return Cache(self.root / "build" / "content-cache")


@dataclass(frozen=True)
class Outcome:
    undrawn: list[str]
    errors: list[SourceError]  # Only a build that keeps going returns any.


def build(project: Project, out: Path, workers: int, only: Sequence[str] = (), keep_going: bool = False) -> Outcome:
    """Builds everything, or the packs in `only`. A fault raises `BuildFailed` before anything is written."""
    try:
        return _Build(project, workers, only).run(out, keep_going)
    except SourceError as error:
        raise BuildFailed([error]) from None


def base_pack(lists, name):
    """The list that a pack comes from: "chip" for "chip_night"."""
    for pack, pack_list in lists.items():
        if name in (variant_pack(pack, variant) for variant in (None, *pack_list.variants)):
            return pack
    raise SourceError(name, f"no such pack; there are {', '.join(lists)}")


class _Build:
    def __init__(self, project, workers, only):
        self._project = project
        self._workers = workers
        self._cache = project.cache()
        self._lists = load_lists(project.content)
        self._key = _record_key(project.settings)
        self._is_whole = not only
        self._has_tables = not only or TABLES in only
        self._packs = [base_pack(self._lists, name) for name in only or self._lists if name not in (IDS, TABLES)]
        self._builder = _folder_digest(TOOLS / "builder")

    def run(self, out, keep_going):
        library = Library.make(self._project.content, self._lists, self._cache, self._workers,
                               None if self._is_whole else self._packs)
        errors = library.errors
        files = {f"generated/{name}": data for name, data in id_headers(self._lists).items()}
        if self._has_tables:
            compiler_errors = []
            compiled = self._compile(compiler_errors)
            # The game cannot start with some tables missing, so a build that keeps going keeps the last good set.
            files |= (compiler_errors and _last_tables(out)) or compiled
            errors += compiler_errors
        errors = list({str(error): error for error in errors}.values())
        if errors and not keep_going:
            raise BuildFailed(errors)

        undrawn = [f"{pack} {kind} {entry.label}" for pack in self._packs for kind, entry in library.undrawn(pack)]
        if self._packs:
            files["contact/undrawn.txt"] = "".join(line + "\n" for line in undrawn).encode()
        files |= self._assemble(library)
        for name, data in files.items():
            write_if_changed((self._project.root if name.startswith(_KEPT_SOURCE) else out) / name, data)
        self._remove_stale(out, files)
        self._cache.prune()
        return Outcome(undrawn, errors)

    def _compile(self, errors):
        files, tables = {}, {}
        for compiler in COMPILERS:
            try:
                outputs = self._run_compiler(compiler)
            except SourceError as error:
                errors.append(error)
                continue
            except BuildFailed as failure:
                errors += failure.errors
                continue
            for name, data in outputs.items():
                folder, _, rest = name.partition("/")
                if folder == TABLES:
                    tables[rest] = data
                elif folder == _KEPT_SOURCE.rstrip("/"):
                    files[name] = data
                else:
                    files[name if folder == "generated" else f"Data/{name}"] = data
        return files | {f"Data/{TABLES}.dat": container.scramble(container.pack(tables), self._key)}

    def _run_compiler(self, compiler):
        content = self._project.content

        def key():
            folders = (_folder_digest(content / folder) for folder in ("art/packs", *compiler.folders))
            return digest(self._builder, compiler.run.__name__, *folders)

        before = key()
        return self._cache.get(before, lambda: compiler.run(content, self._lists), lambda: key() == before)

    def _assemble(self, library):
        data, contact = {}, {}
        with ThreadPoolExecutor(self._workers) as pool:

            def render(key, function, *arguments):
                key = digest(self._builder, function.__module__, key)
                return pool.submit(self._cache.get, key, lambda: function(*arguments))

            for pack in self._packs:
                data |= pack_files(library, pack, self._key)
                contact |= contact_files(library, pack, render)
            if self._is_whole:
                data |= atlas_files(library, render)
                data["settings.toml"] = self._project.settings.read_bytes()
                data[_LANGUAGE_CONTAINER] = container.pack({})
                data[_PACK_CONTAINER] = container.scramble(container.pack({}), self._key)
        return {f"Data/{name}": data for name, data in data.items()} | {f"contact/{n}": d for n, d in contact.items()}

    def _remove_stale(self, out, files):
        if self._is_whole:
            patterns = [f"{folder}/[!.]*" for folder in _OWNED_FOLDERS]
        else:
            patterns = [f"contact/{variant_pack(pack, variant)}-*.png"
                        for pack in self._packs for variant in (None, *self._lists[pack].variants)]
        for pattern in patterns:
            for path in out.glob(pattern):
                if path.is_file() and str(path.relative_to(out)) not in files:
                    path.unlink(missing_ok=True)


def _last_tables(out):
    paths = [*out.glob(f"Data/{TABLES}.dat"), *out.glob("Data/map/[!.]*")]
    return {str(path.relative_to(out)): path.read_bytes() for path in paths}


def _folder_digest(folder):
    paths = sorted(path for path in folder.rglob("[!.]*") if path.is_file() and path.suffix != ".pyc")
    return digest(LIBRARIES, *(part for path in paths for part in (str(path.relative_to(folder)), path.read_bytes())))


def _record_key(settings):
    source = TomlSource(settings)
    try:
        key = bytes.fromhex(source.data["storage"]["record_key"])
    except (KeyError, TypeError, ValueError):
        key = b""
    if len(key) != _RECORD_KEY_SIZE:
        raise SourceError(source.place("storage", "record_key"), f"record_key needs {2 * _RECORD_KEY_SIZE} hex digits")
    return key
