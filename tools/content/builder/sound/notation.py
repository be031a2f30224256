"""The note notation. Lengths count in ticks, of which a score says how many make a beat.

Melody      "c5:2 e g:1 f#  c6+e6:2 | r:4 bb5:3 ~:1"
            A note is a letter, "#" or "b", an octave (c4 is middle C), and ":" with its length. Octave and length carry
            over until changed. "+" sounds notes together, "r" rests, "~" lengthens the note before, and "|" ends a bar,
            which must be full; only the last may be short.

Chords      "C | Am | F G7 | C/E"
            The chords of a bar share it equally. "/" names the bass note.

Figure      "1:2 * 5 *"
            One bar of accompaniment, played on each bar's chords. "1", "3", "5", "7" and "8" are notes of the chord
            (from the bass note up), "*" is the whole chord, and lengths and rests are as in a melody.

Drum        "x..o x..o"
            One character a tick: "x" hits, "o" hits softly, "." rests. It repeats, and blanks and "|" are for the eye.
"""

import re
from dataclasses import dataclass

_LETTERS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}
_QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11), "6": (0, 4, 7, 9),
    "m6": (0, 3, 7, 9), "dim": (0, 3, 6, 9), "sus": (0, 5, 7),
}
_NOTE = re.compile(r"([a-g])([#b]?)(\d?)")
_CHORD = re.compile(r"([A-G][#b]?)(\w*)(?:/([A-G][#b]?))?")
_HITS = {"x": 1.0, "o": 0.5, ".": 0.0}
OCTAVE = 12


@dataclass
class Note:
    start: int
    length: int
    keys: tuple  # Semitones, with middle C at 60.


@dataclass(frozen=True)
class Chord:
    root: int
    intervals: tuple
    bass: int

    def keys(self, symbol, lowest):
        """The keys of a figure's symbol, from `lowest` up."""
        def above(floor, pitch_class):
            return floor + (pitch_class - floor) % OCTAVE

        if symbol == "*":
            return tuple(above(lowest, self.root + interval) for interval in self.intervals)
        bass = above(lowest, self.bass)
        degrees = dict(zip("357", self.intervals[1:]))
        if symbol == "1":
            return (bass,)
        if symbol in degrees:
            return (above(bass, self.root + degrees[symbol]),)
        if symbol in ("7", "8"):  # A chord with no seventh answers with the octave.
            return (bass + OCTAVE,)
        raise ValueError(f"'{symbol}' is not a note of a chord")


def hertz(key):
    return 440 * 2 ** ((key - 69) / OCTAVE)


def key_of(name):
    """The key of a note such as "f#4"."""
    return _key(name, octave=4)[0]


def read_melody(text, bar_ticks):
    """The notes of a melody, and its length in ticks."""
    notes, octave, end = [], 4, 0
    for start, length, symbol in _steps(text, bar_ticks):
        end = start + length
        if symbol == "~":
            if not notes or notes[-1].start + notes[-1].length != start:
                raise ValueError("'~' has no note to lengthen")
            notes[-1].length += length
        elif symbol != "r":
            keys = []
            for name in symbol.split("+"):
                key, octave = _key(name, octave)
                keys.append(key)
            notes.append(Note(start, length, tuple(keys)))
    return notes, end


def read_accompaniment(chords, figure, lowest, bar_ticks):
    """The notes of a figure played over chords, and their length in ticks."""
    steps = list(_steps(figure + "|", bar_ticks))
    bars = [[_chord(name) for name in bar.split()] for bar in chords.split("|") if bar.strip()]
    notes = [Note(number * bar_ticks + start, length, bar[start * len(bar) // bar_ticks].keys(symbol, lowest))
             for number, bar in enumerate(bars) for start, length, symbol in steps if symbol != "r"]
    return notes, len(bars) * bar_ticks


def read_drum(text):
    """The strength of each tick's hit."""
    marks = re.sub(r"[\s|]", "", text)
    if not marks or not set(marks) <= set(_HITS):
        raise ValueError(f"'{text}' is not a drum pattern")
    return [_HITS[mark] for mark in marks]


def _steps(text, bar_ticks):
    """(start, length, symbol) of each step."""
    bars = text.split("|")
    tick, length = 0, 1
    for number, bar in enumerate(bars, 1):
        for step in bar.split():
            symbol, _, new_length = step.partition(":")
            length = int(new_length or length)
            yield tick, length, symbol
            tick += length
        if tick > number * bar_ticks or (tick < number * bar_ticks and number < len(bars)):
            raise ValueError(f"bar {number} ({bar.strip()}) has {tick - (number - 1) * bar_ticks} ticks, not {bar_ticks}")


def _key(name, octave):
    match = _NOTE.fullmatch(name)
    if not match:
        raise ValueError(f"'{name}' is not a note")
    octave = int(match[3] or octave)
    return (octave + 1) * OCTAVE + _LETTERS[match[1]] + _ACCIDENTALS[match[2]], octave


def _chord(name):
    match = _CHORD.fullmatch(name)
    if not match or match[2] not in _QUALITIES:
        raise ValueError(f"'{name}' is not a chord")
    root, bass = (key_of(note.lower()) % OCTAVE for note in (match[1], match[3] or match[1]))
    return Chord(root, _QUALITIES[match[2]], bass)
