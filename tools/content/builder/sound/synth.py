"""The pieces of a sound. A signal is a float array: (samples,) for mono, (samples, 2) for stereo."""

import numpy as np

RATE = 44100
_HIGHEST_PARTIAL = 12000  # Hz. Nothing aliases, and nothing is shrill.

# Waveforms, as (multiple of the pitch, level) partials.
SINE = ((1, 1.0),)
TRIANGLE = tuple((n, (-1) ** (n // 2) / n**2) for n in range(1, 10, 2))
SQUARE = tuple((n, 0.8 / n) for n in range(1, 12, 2))
SAW = tuple((n, 0.6 / n) for n in range(1, 15))


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def glide(seconds, *pitches):
    """A pitch that slides evenly through the given ones."""
    steps = np.linspace(0, 1, samples(seconds))
    return np.exp(np.interp(steps, np.linspace(0, 1, len(pitches)), np.log(pitches)))


def tone(pitch, seconds, partials=SINE, damping=0.0):
    """A waveform at a pitch in Hz, steady or one value a sample. With `damping`, higher partials die sooner."""
    time = clock(seconds)
    phase = 2 * np.pi * np.cumsum(np.broadcast_to(pitch, time.shape)) / RATE
    signal = np.zeros_like(time)
    for multiple, level in partials:
        if multiple * np.max(pitch) < _HIGHEST_PARTIAL:
            partial = level * np.sin(multiple * phase)
            signal += partial * np.exp(-damping * (multiple - 1) * time) if damping else partial
    return signal


def noise(seconds, low, high, seed=0):
    """Hiss between two frequencies, with its peak at 1."""
    hiss = band(np.random.RandomState(seed).standard_normal(samples(seconds)), low, high)
    return hiss / np.abs(hiss).max()


def band(signal, low, high):
    """Keeps what lies between two frequencies, with gentle slopes."""
    frequency = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3)
    response = 1 / np.sqrt((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 6))
    return np.fft.irfft(np.fft.rfft(signal) * response, len(signal))


def fade(signal, attack=0.003, release=0.01):
    """Eases a signal in and out."""
    time = np.arange(len(signal)) / RATE
    level = np.minimum(1, time / attack) * np.minimum(1, time[::-1] / release)
    return (signal.T * level).T


def struck(signal, half_life, attack=0.002):
    """Makes a mono signal start at once and die away."""
    return fade(signal * 0.5 ** (np.arange(len(signal)) / RATE / half_life), attack)


def contour(signal, *levels):
    """Takes a mono signal's level through the given ones, evenly spaced."""
    return fade(signal * np.interp(np.linspace(0, 1, len(signal)), np.linspace(0, 1, len(levels)), levels))


def panned(signal, pan=0.0):
    """Stereo, from -1 (left) to 1 (right). A stereo signal stays as it is."""
    if signal.ndim == 2:
        return signal
    angle = (pan + 1) * np.pi / 4
    return np.outer(signal, (np.cos(angle), np.sin(angle)))


def mix(*parts):
    """The stereo sum of signals, each given alone or as (start in seconds, signal)."""
    timed = [(samples(part[0]), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    total = np.zeros((max(start + len(signal) for start, signal in timed), 2))
    for start, signal in timed:
        total[start:start + len(signal)] += panned(signal)
    return total


_BLOCK_PER_RESPONSE = 4  # A transform this many times the response's length is the quickest.


def reverb(signal, amount=0.2, seconds=1.0):
    """The signal in a room, longer by the room's echo."""
    dry = panned(signal)
    room = np.stack([struck(noise(seconds, 300, 5000, seed=side), half_life=seconds / 10, attack=0.02)
                     for side in range(2)], axis=1)
    room *= amount / np.sqrt(np.sum(room**2, axis=0))
    return mix(dry, convolved(dry, room, len(dry) + samples(seconds)))


def convolved(signal, response, length):
    """A stereo signal through a stereo impulse response, block by block so that a long tune stays quick."""
    size = 1 << (_BLOCK_PER_RESPONSE * len(response) - 1).bit_length()
    block = size - len(response) + 1  # What each transform can take without its echo wrapping round.
    spectrum = np.fft.rfft(response, size, axis=0)
    out = np.zeros((length + size, 2))
    for start in range(0, len(signal), block):
        heard = np.fft.rfft(signal[start:start + block], size, axis=0)
        out[start:start + size] += np.fft.irfft(heard * spectrum, size, axis=0)
    return out[:length]


def looped(signal, seconds):
    """Cut to a length, with what rings on beyond it laid over the start, so that it repeats without a seam."""
    length = samples(seconds)
    padded = np.pad(signal, ((0, -len(signal) % length), (0, 0)))
    return padded.reshape(-1, length, 2).sum(axis=0)
