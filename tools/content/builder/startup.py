"""Settings of the interpreter that every command needs before it imports anything heavy."""

import os
import sys

_ENVIRONMENT = {
    "PYTHONHASHSEED": "0",  # Sets keep one order, so the same source gives the same bytes.
    "PYTHONDONTWRITEBYTECODE": "1",
    "OPENBLAS_NUM_THREADS": "1",  # The workers are the parallelism.
    "OMP_NUM_THREADS": "1",
}


def restart_if_needed() -> None:
    if any(os.environ.get(name) != value for name, value in _ENVIRONMENT.items()):
        os.execve(sys.executable, [sys.executable, *sys.argv], os.environ | _ENVIRONMENT)
