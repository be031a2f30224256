"""A piece of music, built up part by part and section by section."""

import functools
import math

from . import notation
from .instruments import DRUMS
from .synth import looped, mix, panned, reverb

_OFFBEAT_LEVEL = 0.88


@functools.cache
def _sounded(instrument, key, seconds):
    return instrument(notation.hertz(key), seconds)


class Score:
    """Parts start together at the current section's start; `next_section()` moves on to the end of the longest.

    `ticks` is the number of ticks in a beat. `swing` delays every second tick by that share of a tick.
    """

    def __init__(self, tempo, beats=4, ticks=2, swing=0.0):
        self._tick_seconds = 60 / tempo / ticks
        self._beat_ticks = ticks
        self._bar_ticks = beats * ticks
        self._swing = swing
        self._sounds = []
        self._start = self._end = 0

    def play(self, instrument, melody, level=1.0, pan=0.0, octave=0, legato=0.9):
        notes, length = notation.read_melody(melody, self._bar_ticks)
        self._add(instrument, notes, length, level, pan, octave * notation.OCTAVE, legato)

    def accompany(self, instrument, chords, figure, low, level=0.5, pan=0.0, legato=0.8):
        """Plays a figure on each bar of `chords`, no lower than the note `low`."""
        notes, length = notation.read_accompaniment(chords, figure, notation.key_of(low), self._bar_ticks)
        self._add(instrument, notes, length, level, pan, 0, legato)

    def drums(self, level=1.0, repeat=True, **patterns):
        """Plays a pattern on each named drum: once, or for as long as the section is so far."""
        for name, pattern in patterns.items():
            signal, pan = DRUMS[name]
            hits = notation.read_drum(pattern)
            for tick in range(self._end - self._start if repeat else len(hits)):
                if strength := hits[tick % len(hits)]:
                    self._sounds.append((self._time(self._start + tick), panned(signal * strength * level, pan)))

    def next_section(self):
        self._start = self._end = math.ceil(self._end / self._bar_ticks) * self._bar_ticks

    def once(self, room=0.2):
        """The piece, ringing out at its end."""
        return reverb(mix(*self._sounds), room)

    def loop(self, room=0.2):
        """The piece in whole bars, with its end ringing into its start."""
        self.next_section()
        return looped(self.once(room), self._time(self._end))

    def _time(self, tick):
        return (tick + self._swing * (tick % 2)) * self._tick_seconds

    def _add(self, instrument, notes, length, level, pan, shift, legato):
        for note in notes:
            tick = self._start + note.start
            seconds = round((self._time(tick + note.length) - self._time(tick)) * legato, 3)
            accent = _OFFBEAT_LEVEL if tick % self._beat_ticks else 1
            signal = sum(_sounded(instrument, key + shift, seconds) for key in note.keys)
            self._sounds.append((self._time(tick), panned(signal * level * accent / math.sqrt(len(note.keys)), pan)))
        self._end = max(self._end, self._start + length)
