"""Finds the @artwork functions of the content, and runs those whose source has changed."""

import ast
import functools
import importlib
import multiprocessing
import sys
import traceback
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, replace
from pathlib import Path

import numpy
import PIL

from .art import Pack
from .errors import BuildFailed, SourceError
from .files import digest

TOOLS = Path(__file__).resolve().parent.parent
LIBRARIES = (sys.version_info[:2], numpy.__version__, PIL.__version__)
_JOB_FOLDERS = ("art", "sound")
_TABLES, _TABLE_FOLDERS = "xls", ("tables", "events", "map", "art/packs")
_stock = None  # The workers inherit it when they fork.


@dataclass(frozen=True)
class Job:
    content: Path
    path: Path
    function: str
    packs: tuple
    place: str
    inputs: tuple  # The module, what it imports, and the data files beside those.
    key: str
    reads: tuple = ()  # The packs that it is composed from.
    stock_key: str = ""

    @property
    def packs_read(self):
        return [pack for pack in self.reads if pack != _TABLES]


@dataclass(frozen=True)
class _Outline:
    """What a module's source says without being run."""

    imports: list  # (level, dotted name)
    jobs: list  # (function, packs, row, reads)


class _Sources:
    """Follows imports through the content and the builder."""

    def __init__(self, content, cache):
        self._roots = (content, TOOLS)
        self._cache = cache
        self._outlines = {}
        self._direct_inputs = {}
        self._reader = digest(Path(__file__).read_bytes())

    def outline(self, path):
        if path not in self._outlines:
            source = path.read_bytes()
            self._outlines[path] = self._cache.get(digest(self._reader, source), lambda: _outline(path, source))
        return self._outlines[path]

    def inputs(self, path):
        found, waiting = set(), [path]
        while waiting:
            file = waiting.pop()
            if file not in found:
                found.add(file)
                if file.suffix == ".py":
                    waiting += self._direct(file)
        return tuple(sorted(found))

    def _direct(self, path):
        if path not in self._direct_inputs:
            files = [file for file in path.parent.iterdir() if _is_data(file) or file.name == "__init__.py"]
            for level, name in self.outline(path).imports:
                for base in [path.parents[level - 1]] if level else self._roots:
                    for part in name.split("."):
                        base = base / part
                        files += [file for file in (base.with_suffix(".py"), base / "__init__.py") if file.is_file()]
            self._direct_inputs[path] = files
        return self._direct_inputs[path]


def _is_data(path):
    return path.is_file() and path.suffix not in (".py", ".md") and not path.name.startswith(".")


def _outline(path, source):
    try:
        tree = ast.parse(source, str(path))
    except SyntaxError as error:
        raise SourceError(f"{path}:{error.lineno}", error.msg) from None
    imports, jobs = [], []
    for node in ast.walk(tree):
        if isinstance(node, ast.Import):
            imports += [(0, alias.name) for alias in node.names]
        elif isinstance(node, ast.ImportFrom):
            imports += [(node.level, ".".join(filter(None, (node.module, alias.name)))) for alias in node.names]
        elif isinstance(node, ast.FunctionDef):
            for mark in node.decorator_list:
                if isinstance(mark, ast.Call) and ast.unparse(mark.func).split(".")[-1] == "artwork":
                    if node not in tree.body or not all(isinstance(pack, ast.Constant) for pack in mark.args):
                        raise SourceError(f"{path}:{mark.lineno}",
                                          "@artwork goes on a top-level function, with the pack names written out")
                    reads = tuple(pack for keyword in mark.keywords for pack in ast.literal_eval(keyword.value))
                    jobs.append((node.name, tuple(pack.value for pack in mark.args), mark.lineno, reads))
    return _Outline(imports, jobs)


def _inputs_digest(inputs):
    return digest(LIBRARIES, *(part for path in inputs for part in (path.name, path.read_bytes())))


def find_jobs(content, cache, packs=None):
    """The jobs that draw for `packs` (None is all), and the faults that hide any of them."""
    sources = _Sources(content, cache)
    inputs_digest = functools.cache(_inputs_digest)
    jobs, errors = [], []
    for path in sorted(path for folder in _JOB_FOLDERS for path in (content / folder).rglob("*.py")):
        try:
            wanted = [job for job in sources.outline(path).jobs if packs is None or set(job[1]) & set(packs)]
            for function, names, row, reads in wanted:
                inputs = sources.inputs(path)
                if reads:
                    inputs += sources.inputs(TOOLS / "builder" / "stock.py")
                if _TABLES in reads:
                    inputs += tuple(sorted(file for folder in _TABLE_FOLDERS
                                           for file in (content / folder).rglob("[!.]*.toml")))
                jobs.append(Job(content, path, function, names, f"{path}:{row}", inputs, inputs_digest(inputs), reads))
        except SourceError as error:
            # A module that does not parse has no outline, so its text must tell whether it concerns these packs.
            text = path.read_text(errors="replace")
            if packs is None or any(f'"{pack}"' in text or f"'{pack}'" in text for pack in packs):
                errors.append(error)
    return jobs, errors


def run_jobs(jobs, cache, workers, stock=None):
    """Returns the works of all jobs, in the jobs' order, and the faults of those that failed."""
    global _stock
    _stock = stock
    jobs = [replace(job, stock_key=digest(*map(stock.digest, job.packs_read))) if job.reads else job for job in jobs]
    results = {job: cache.find(_cache_key(job)) for job in jobs}
    if stale := [job for job in jobs if results[job] is None]:
        with ProcessPoolExecutor(min(workers, len(stale)), multiprocessing.get_context("fork")) as pool:
            results.update(zip(stale, pool.map(_run_cached, stale, [cache] * len(stale))))
    errors = [error for result in results.values() if isinstance(result, _Faults) for error in result.errors]
    return [work for result in results.values() if isinstance(result, list) for work in result], errors


@dataclass(frozen=True)
class _Faults:
    """What a job that failed brings back from its worker."""

    errors: tuple


def _cache_key(job):
    return digest(job.key, str(job.path), job.function, *filter(None, [job.stock_key]))


def _run_cached(job, cache):
    try:
        return cache.get(_cache_key(job), lambda: _run(job), lambda: _inputs_digest(job.inputs) == job.key)
    except BuildFailed as failure:
        # The tables that a composed job reads are broken: their own rows are to blame, not the job.
        return _Faults(tuple(failure.errors))
    except SourceError as error:
        # The kit has already found the row to blame.
        return _Faults((error,))
    except Exception as error:
        return _Faults((_blame(job, error),))


def _run(job):
    if str(job.content) not in sys.path:
        sys.path.insert(0, str(job.content))
    module = importlib.import_module(".".join(job.path.relative_to(job.content).with_suffix("").parts))
    packs = [Pack(name) for name in job.packs]
    getattr(module, job.function)(*packs, *[_stock] * bool(job.reads))
    return [work for pack in packs for work in pack.works]


def _blame(job, error):
    """The error at the innermost row of the content, with the calls that led there."""
    frames = [frame for frame in traceback.extract_tb(error.__traceback__)
              if Path(frame.filename).is_relative_to(job.content)]
    places = [f"{frame.filename}:{frame.lineno}" for frame in reversed(frames)] or [job.place]
    return SourceError(places[0], "\n    from ".join([f"{type(error).__name__}: {error}", *places[1:]]))
