"""A small synthesiser, a note notation, and the recording of finished sounds."""

from .recording import record
from .score import Score

__all__ = ["Score", "record"]
