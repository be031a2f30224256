"""The band. An instrument turns a pitch and a length into a signal; a drum is one fixed signal."""

from dataclasses import dataclass

import numpy as np

from .synth import SQUARE, TRIANGLE, clock, contour, fade, glide, noise, struck, tone

_VIBRATO_RATE = 5.5
_VIBRATO_ONSET = 0.35


@dataclass(frozen=True)
class Instrument:
    partials: tuple
    attack: float = 0.004
    release: float = 0.06  # How long it sounds on after the note ends.
    half_life: float = 4.0
    damping: float = 0.0
    vibrato: float = 0.0  # As a share of the pitch.
    chorus: float = 0.0  # The detuning of a second voice.

    def __call__(self, pitch, seconds):
        seconds += self.release
        time = clock(seconds)
        wobble = self.vibrato * np.minimum(1, time / _VIBRATO_ONSET) * np.sin(2 * np.pi * _VIBRATO_RATE * time)
        signal = tone(pitch * (1 + wobble), seconds, self.partials, self.damping)
        if self.chorus:
            signal += 0.45 * tone(pitch * (1 + self.chorus), seconds, self.partials, self.damping)
        # Every instrument starts equally loud, whatever its partials.
        signal /= np.sqrt(sum(level**2 for _, level in self.partials))
        return fade(signal * 0.5 ** (time / self.half_life), self.attack, self.release)


def _harmonics(*levels):
    return tuple((n, level) for n, level in enumerate(levels, 1) if level)


FLUTE = Instrument(_harmonics(1, 0.3, 0.12, 0.04), attack=0.025, vibrato=0.005)
CLARINET = Instrument(_harmonics(1, 0.05, 0.5, 0.04, 0.22, 0.02, 0.08), attack=0.018, vibrato=0.002)
CALLIOPE = Instrument(_harmonics(1, 0.5, 0.3, 0.15, 0.04, 0.05), attack=0.014, vibrato=0.004, chorus=0.004)
ACCORDION = Instrument(_harmonics(1, 0.6, 0.55, 0.3, 0.25, 0.12, 0.1, 0.05), attack=0.02, chorus=0.005)
TRUMPET = Instrument(_harmonics(1, 0.85, 0.65, 0.45, 0.28, 0.16, 0.09, 0.04), attack=0.02, half_life=1.6, damping=0.25,
                     vibrato=0.004)
HORN = Instrument(_harmonics(1, 0.6, 0.28, 0.12, 0.05), attack=0.025, release=0.08, half_life=1.8)
STRINGS = Instrument(_harmonics(1, 0.5, 0.3, 0.2, 0.12, 0.07), attack=0.12, release=0.25, vibrato=0.003, chorus=0.004)
CHIP = Instrument(SQUARE, release=0.03, half_life=0.5, damping=1.0)

PIANO = Instrument(_harmonics(1, 0.55, 0.3, 0.18, 0.1, 0.05), release=0.1, half_life=0.4, damping=1.6)
GUITAR = Instrument(_harmonics(1, 0.7, 0.45, 0.2, 0.16, 0.1, 0.05), half_life=0.22, damping=4)
PIZZICATO = Instrument(_harmonics(1, 0.6, 0.35, 0.2, 0.1), release=0.12, half_life=0.08, damping=9)
MARIMBA = Instrument(((1, 1), (4, 0.4), (9.2, 0.08)), attack=0.002, release=0.25, half_life=0.13, damping=7)
STEEL_DRUM = Instrument(((1, 1), (2, 0.75), (3.01, 0.3), (4.02, 0.18)), release=0.2, half_life=0.2, damping=3)
BELL = Instrument(((1, 1), (2, 0.2), (3, 0.1), (5.4, 0.1)), attack=0.002, release=0.5, half_life=0.2, damping=3)

# Strong second and third partials keep the bass audible on small loudspeakers.
BASS = Instrument(_harmonics(1, 0.6, 0.3, 0.12, 0.05), attack=0.006, half_life=0.45, damping=2)
TUBA = Instrument(_harmonics(0.9, 1, 0.55, 0.3, 0.12, 0.05), attack=0.02, half_life=0.5, damping=1)


def _drum_skin(pitch, seconds, half_life):
    return struck(tone(glide(seconds, pitch * 1.5, pitch, pitch * 0.95, pitch * 0.92), seconds), half_life)


def _metal(pitch):
    return struck(tone(pitch, 0.22, ((1, 1), (1.5, 0.5), (2.7, 0.25)), damping=12), 0.04)


# Each with its place from left to right.
DRUMS = {
    "kick": (0.9 * struck(tone(glide(0.2, 150, 68, 54, 48), 0.2), 0.045), 0.0),
    "snare": (1.2 * struck(noise(0.2, 900, 7000), 0.035) + 0.3 * _drum_skin(185, 0.2, 0.025), -0.1),
    "brush": (1.0 * struck(noise(0.16, 1500, 6000, seed=1), 0.035, attack=0.012), -0.15),
    "hat": (0.65 * struck(noise(0.07, 6000, 11000, seed=2), 0.012), 0.35),
    "shaker": (0.45 * contour(noise(0.07, 4500, 9000, seed=3), 0, 1, 0.3, 0), -0.4),
    "cymbal": (0.65 * struck(noise(1.6, 3500, 10000, seed=4), 0.22), 0.25),
    "block": (0.35 * struck(tone(880, 0.08, TRIANGLE), 0.012), 0.3),
    "tom": (0.6 * _drum_skin(120, 0.3, 0.06), -0.25),
    "timpani": (0.8 * _drum_skin(87, 0.8, 0.14) + 0.25 * _drum_skin(140, 0.8, 0.09), 0.0),
    "agogo_high": (0.16 * _metal(1175), 0.45),
    "agogo_low": (0.16 * _metal(880), 0.45),
    "whistle": (0.16 * fade(tone(2350 + 130 * tone(38, 0.15), 0.15), 0.01, 0.03), -0.3),
}
