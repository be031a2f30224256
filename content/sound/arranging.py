"""How a tune is put together: strains, the voices that carry them, and a running order."""

from typing import NamedTuple

from builder.sound.instruments import BELL

from . import styles


class Strain(NamedTuple):
    chords: str
    melody: str


class Voice(NamedTuple):
    instrument: object
    level: float = 1.0
    octave: int = 0


SPARKLE = Voice(BELL, 0.3, octave=1)


def arrange(score, backing, *sections):
    """Plays sections, each a strain with the voices that carry its melody, and returns the loop."""
    for strain, lead, *doubles in sections:
        if strain.chords.count("|") != strain.melody.count("|"):
            raise ValueError(f"the melody and the chords differ in length: {strain.chords}")
        for voice, pan in [(lead, 0.1), *((double, 0.5) for double in doubles)]:
            score.play(voice.instrument, strain.melody, voice.level, pan, voice.octave)
        backing(score, strain.chords)
        if doubles:
            styles.crash(score)
        score.next_section()
    return score.loop()
