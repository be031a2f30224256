"""Levels a finished sound, checks it and encodes it."""

import subprocess
from dataclasses import dataclass

import numpy as np

from ..art import SOUND
from .synth import RATE, fade, panned, samples


@dataclass(frozen=True)
class Kind:
    loudness: float  # dB below full scale.
    shortest: float  # Seconds.
    longest: float
    loops: bool = False


# Music stays a little under the sounds that play over it.
KINDS = {
    "BGM": Kind(-18, 30, 180, loops=True),
    "JINGLE": Kind(-16, 0.5, 8),
    "SE": Kind(-18, 0.02, 4),
}
_CEILING = 0.8  # Leaves room for the encoder's overshoot, and for an effect over the music.
_TOLERANCE = 6  # dB by which a sound may differ from its kind.
_WINDOW = 0.1  # Seconds over which loudness is heard.
_INAUDIBLE = 0.004  # As a share of the peak.
_ABRUPT = 0.05
_QUALITY = 4
_FULL_SCALE = 32767


def record(pack, name, signal, gain=0.0):
    """Gives a sound to the pack at the loudness of its kind, or `gain` dB from it."""
    pack.add(SOUND, name, heard(name, encode(master(name, signal, gain))))


def loudness(signal):
    """The level in dB of the loudest stretch."""
    window = samples(_WINDOW)
    energy = np.cumsum(np.pad(np.mean(signal**2, axis=1), window))
    return 10 * np.log10(np.max(energy[window:] - energy[:-window]) / window)


def master(name, signal, gain=0.0):
    """The signal as it will be heard. Raises ValueError for one that is not fit to be."""
    kind = KINDS[name.split("_")[0]]
    signal = panned(signal)
    peak = np.abs(signal).max()
    if not np.isfinite(peak) or peak < 1e-4:
        raise ValueError(f"{name} is silent")
    if kind.loops:
        _check_seam(name, signal)
    else:
        if np.abs(signal[[0, -1]]).max() > _ABRUPT * peak:
            raise ValueError(f"{name} starts or ends with a click")
        # The game keeps the music muted until a jingle ends, so no silence is left trailing.
        signal = fade(signal[:np.flatnonzero(np.abs(signal).max(axis=1) > _INAUDIBLE * peak)[-1] + 1], 0.0005)
    if not kind.shortest <= len(signal) / RATE <= kind.longest:
        raise ValueError(f"{name} lasts {len(signal) / RATE:.2f} s, not {kind.shortest} to {kind.longest}")
    if abs(gain) > _TOLERANCE:
        raise ValueError(f"{name} is more than {_TOLERANCE} dB from others of its kind")
    signal = signal * 10 ** ((kind.loudness + gain - loudness(signal)) / 20)
    if np.abs(signal).max() > _CEILING:
        raise ValueError(f"{name} would clip at {np.abs(signal).max():.2f}; soften its attack or lower its gain")
    return signal


def _check_seam(name, signal):
    if np.abs(signal[0] - signal[-1]).max() > np.percentile(np.abs(np.diff(signal, axis=0)), 99.9):
        raise ValueError(f"{name} jumps where it loops")


def heard(name, ogg):
    """The encoded sound, once it has been decoded as the game will and found neither silent nor clipping."""
    command = ["oggdec", "--quiet", "--raw", "--bits=16", "--sign=1", "--endianness=0", "--output=-", "-"]
    decoded = subprocess.run(command, input=ogg, stdout=subprocess.PIPE, check=True).stdout
    magnitude = np.abs(np.frombuffer(decoded, "<i2").astype(np.int32))
    if not magnitude.size or magnitude.max() < _FULL_SCALE * 1e-4:
        raise ValueError(f"{name} is silent once encoded")
    clipped = np.count_nonzero(magnitude >= _FULL_SCALE)
    if clipped:
        raise ValueError(f"{name} clips once encoded: {clipped} samples at full scale")
    return ogg


def encode(signal):
    """Ogg Vorbis. The fixed serial number keeps the bytes the same from build to build."""
    command = ["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--raw-chan=2", "--raw-bits=16", "--serial=1",
               f"--quality={_QUALITY}", "--output=-", "-"]
    pcm = np.round(signal * 32767).astype("<i2").tobytes()
    return subprocess.run(command, input=pcm, stdout=subprocess.PIPE, check=True).stdout
