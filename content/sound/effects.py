"""The effects. Those that sound all the time, such as clicks, are set a little quieter."""

import numpy as np

from builder.art import artwork
from builder.sound import record
from builder.sound.instruments import BELL, CHIP, DRUMS, FLUTE, HORN, MARIMBA, PIANO, STRINGS, TRUMPET
from builder.sound.notation import hertz, key_of
from builder.sound.synth import (SAW, SINE, SQUARE, TRIANGLE, band, contour, fade, glide, mix, noise, panned,
                                 reverb, struck, tone)

COIN_METAL = ((1, 1), (1.47, 0.6), (2.09, 0.4), (2.56, 0.25))


def drum(name):
    return DRUMS[name][0]


def run(instrument, notes, step, last=0.1):
    """Notes one after another, `step` seconds apart, with the last one held."""
    names = notes.split()
    lengths = [step] * (len(names) - 1) + [last]
    return mix(*((n * step, instrument(hertz(key_of(name)), length)) for n, (name, length) in enumerate(zip(names, lengths))))


def chord(instrument, notes, seconds):
    return mix(*(instrument(hertz(key_of(name)), seconds) for name in notes.split())) / len(notes.split())


def blip(seconds, *pitches, partials=TRIANGLE):
    """A short tone that slides through pitches as it dies."""
    return struck(tone(glide(seconds, *pitches), seconds, partials), seconds / 3)


def thud(pitch, seconds=0.16):
    return blip(seconds, pitch * 2, pitch, pitch * 0.8) + 0.4 * struck(noise(seconds, 200, 1800), seconds / 10)


def clink(pitch):
    return struck(tone(pitch, 0.22, COIN_METAL, damping=14), 0.035)


def whoosh(seconds, *centres):
    """Air rushing through bands of pitch, one after another."""
    span = seconds / (len(centres) + 1)
    return mix(*((n * span, contour(noise(2 * span, centre * 0.7, centre * 1.4, seed=n), 0, 1, 0))
                 for n, centre in enumerate(centres)))


def scatter(count, seconds, make, seed):
    """`make(a share from 0 to 1)` at random moments and places, thinning out."""
    dice = np.random.RandomState(seed)
    moments = (np.arange(count) + dice.uniform(0, 0.7, count)) / count
    return mix(*((moment * seconds, panned(make(dice.uniform()) * (1 - 0.6 * moment), dice.uniform(-0.6, 0.6)))
                 for moment in moments))


def coins(count, seconds, seed):
    return scatter(count, seconds, lambda share: clink(2100 + 1300 * share), seed)


def rubble(count, seconds, seed):
    return scatter(count, seconds, lambda share: thud(130 + 260 * share, 0.09), seed)


def blast(seconds):
    return mix(struck(noise(seconds, 60, 1100), seconds / 7, attack=0.005), 0.6 * thud(60, seconds / 2))


def crowd(seconds, voices):
    """Many people talking: buzzing voices, shaped into vowels and chopped into syllables."""
    dice = np.random.RandomState(7)

    def voice():
        buzz = tone(glide(seconds, *dice.uniform(120, 290) * dice.uniform(0.85, 1.25, 12)), seconds, SAW)
        vowel = dice.uniform(450, 950)
        speech = contour(band(buzz, vowel * 0.7, vowel * 1.8), *dice.uniform(0, 1, dice.randint(14, 24)) ** 2)
        return panned(speech, dice.uniform(-0.8, 0.8))

    return fade(mix(*(voice() for _ in range(voices)), 0.5 * noise(seconds, 400, 1800)), 0.3, 0.7)


def cricket(pitch):
    return contour(tone(pitch, 0.16) * (0.5 + 0.5 * tone(32, 0.16)) ** 2, 0.6, 1, 0.5)


def drum_roll(seconds):
    strokes = np.arange(0, seconds, 0.042)
    return mix(*((moment, struck(noise(0.14, 700, 6000, seed=n) + 0.1 * tone(190, 0.14), 0.03)
                  * (0.45 + 0.55 * moment / seconds) * (0.8 if n % 2 else 1)) for n, moment in enumerate(strokes)))


def creak(seconds, *pitches):
    return contour(band(tone(glide(seconds, *pitches), seconds, SAW), 500, 2200) * (1 + 0.6 * tone(31, seconds)), 0.3, 1, 0)


@artwork("sound")
def interface(sound):
    record(sound, "SE_CLICK_HIGH", blip(0.07, 1500, 1180), gain=-5)
    record(sound, "SE_CLICK_LOW", blip(0.07, 620, 780), gain=-5)
    record(sound, "SE_PANEL_LOW", run(MARIMBA, "g4 d5", 0.045), gain=-3)
    record(sound, "SE_PANEL_HIGH", run(MARIMBA, "e5 b5", 0.045), gain=-3)
    record(sound, "SE_OPEN_1", mix(0.5 * whoosh(0.16, 900, 1800, 3200), (0.05, blip(0.16, 520, 1040))), gain=-2)
    record(sound, "SE_OPEN_2", run(FLUTE, "d5 g5 d6", 0.05, last=0.07), gain=-2)
    record(sound, "SE_CLOSE", mix(0.4 * whoosh(0.14, 2600, 1400, 700), blip(0.16, 880, 420)), gain=-3)
    buzz = fade(tone(147, 0.11, SQUARE) + tone(156, 0.11, SQUARE), 0.006, 0.02)
    record(sound, "SE_BU", mix(buzz, (0.14, buzz)), gain=-2)
    record(sound, "SE_PURIN_A", blip(0.13, 330, 760, 980, partials=SINE), gain=-2)
    record(sound, "SE_PURIN_B", blip(0.2, 620, 300, 560, 420, 520, partials=SINE), gain=-2)
    record(sound, "SE_CHORD", reverb(mix(chord(PIANO, "f4 a4 c5 g5", 0.5), 0.3 * chord(BELL, "a5 c6", 0.3))))
    record(sound, "SE_STAMP", mix(thud(110), 0.5 * struck(noise(0.06, 900, 4000), 0.012), (0.07, 0.3 * thud(170, 0.08))),
           gain=-1)


@artwork("sound")
def good_news(sound):
    record(sound, "SE_KIRAN1", reverb(run(BELL, "b5 e6 b6", 0.055), 0.3), gain=-1)
    record(sound, "SE_KIRAN2", reverb(run(BELL, "g6 d6 a6 e6 b6 d7", 0.05), 0.35), gain=-1)
    record(sound, "SE_KIRAN_HALF", struck(run(BELL, "e6 a6", 0.04)[:, 0], 0.08), gain=-3)
    record(sound, "SE_DENKYU", reverb(mix(0.6 * blip(0.06, 700, 1400), (0.06, chord(BELL, "g6 d7", 0.25)))), gain=-1)
    record(sound, "SE_LEVELUP", reverb(mix(run(CHIP, "c5 e5 g5 d5 f#5 a5 e5 g#5 b5 e6", 0.06, last=0.3),
                                           (0.54, chord(BELL, "g#6 b6", 0.3)))))
    record(sound, "SE_LVUP_1", reverb(run(CHIP, "g5 b5 d6 g6", 0.06, last=0.2)))
    record(sound, "SE_LVUP_2", reverb(mix(run(MARIMBA, "f4 a4 c5 f5 a5 c6", 0.055), (0.33, chord(FLUTE, "a5 c6 f6", 0.35)))))
    record(sound, "SE_MANZOKUDO_UP", mix(blip(0.1, 660, 880), (0.08, blip(0.22, 880, 1320, 1320))), gain=-4)
    bubbles = scatter(8, 0.5, lambda share: blip(0.07, 350 + 500 * share, 900 + 900 * share, partials=SINE), seed=3)
    record(sound, "SE_KENKYU", reverb(mix(bubbles, (0.52, 0.7 * run(BELL, "d6 a6", 0.07)))))
    record(sound, "SE_JAJAN", reverb(mix(chord(TRUMPET, "a4 d5 f#5", 0.08), 0.5 * drum("snare"),
                                         (0.16, chord(TRUMPET, "d4 a4 d5 f#5 a5", 0.6)), (0.16, 0.5 * drum("cymbal")))))
    record(sound, "SE_WIN", reverb(mix(run(TRUMPET, "e5 g5 e5 g5 c6", 0.09, last=0.45),
                                       (0.36, chord(HORN, "c4 g4 e5", 0.45)), (0.36, drum("cymbal")))))
    record(sound, "SE_TREASURE_CHEST", reverb(mix(0.8 * thud(200, 0.08), (0.05, 0.6 * creak(0.25, 170, 260)),
                                                  (0.28, 0.6 * run(BELL, "a5 c#6 e6 g#6 b6", 0.055)))))
    record(sound, "SE_DRUMROLL", reverb(drum_roll(2.0), 0.15), gain=-2)


@artwork("sound")
def money(sound):
    record(sound, "SE_COIN", mix(clink(2350), (0.06, clink(2960))), gain=-4)
    record(sound, "SE_NYUKIN", mix(coins(5, 0.25, seed=1), (0.2, 0.6 * run(BELL, "c6 g6", 0.07))), gain=-2)
    record(sound, "SE_MONEY_SHUKKIN", mix(coins(4, 0.2, seed=2), (0.08, 0.7 * run(MARIMBA, "a5 e5 a4", 0.07))), gain=-2)
    record(sound, "SE_MEDALGAME", mix(coins(24, 1.0, seed=3), 0.25 * run(CHIP, "c6 g5 e6 g5 c6 g5 e6 g6", 0.1)), gain=-2)
    drawer = contour(noise(0.16, 500, 2500), 0.3, 0.6, 0.2)
    record(sound, "SE_REGISTER1", mix(0.7 * thud(260, 0.06), (0.04, drawer), (0.15, chord(BELL, "e7 g#6", 0.2)),
                                      (0.2, 0.3 * coins(3, 0.12, seed=4))), gain=-1)
    record(sound, "SE_GOUKEICHI", reverb(mix(run(MARIMBA, "g5 g5 g5 g5", 0.05), (0.22, 1.6 * chord(BELL, "c6 e6 g6", 0.3)))))


@artwork("sound")
def park(sound):
    record(sound, "SE_SECCHI", mix(thud(150), (0.09, 0.7 * thud(210, 0.1)), (0.17, 0.5 * run(MARIMBA, "c5 g5", 0.05))))
    record(sound, "SE_TEKKYO", mix(0.8 * blast(0.45), (0.04, 0.7 * rubble(8, 0.42, seed=5))), gain=-1)
    record(sound, "SE_DOOR", mix(0.6 * thud(420, 0.05), (0.06, 0.6 * creak(0.3, 210, 300, 250)), (0.37, thud(120))), gain=-2)
    record(sound, "SE_ZAWAMEKI", reverb(crowd(2.2, voices=18), 0.4), gain=-2)
    chirps = [(start, panned(0.25 * cricket(pitch), pan))
              for start, pitch, pan in ((0.2, 4100, -0.5), (0.45, 4100, -0.5), (0.9, 3700, 0.5), (1.15, 3700, 0.5))]
    record(sound, "SE_NIGHT", reverb(mix(0.5 * chord(STRINGS, "d4 a4 e5", 1.2), 0.4 * run(BELL, "a5 f#5 d5", 0.3), *chirps),
                                     0.35), gain=-3)


@artwork("sound")
def blows(sound):
    record(sound, "SE_SLASH", mix(whoosh(0.17, 5200, 3400, 1800), (0.08, 0.25 * clink(3100))), gain=-4)
    record(sound, "SE_ATTACK_HERO", mix(0.7 * whoosh(0.13, 1000, 2400), (0.1, thud(140)), (0.1, 0.5 * drum("snare"))), gain=-1)
    record(sound, "SE_CRITICAL", reverb(mix(thud(100, 0.25), 0.5 * blip(0.3, 1900, 480, partials=SQUARE),
                                            (0.03, 0.5 * clink(1760)), 0.6 * drum("cymbal")), 0.15))
    record(sound, "SE_BATTLE1", reverb(mix(run(HORN, "e4 f4 e4 f4", 0.08), 0.6 * drum("tom"), (0.16, 0.6 * drum("tom")),
                                           (0.34, 2 * chord(TRUMPET, "e4 b4 e5", 0.4)), (0.34, drum("timpani")))))
    crackle = scatter(10, 0.6, lambda share: struck(noise(0.03, 1500 + 2500 * share, 7000), 0.006), seed=6)
    record(sound, "SE_BOMB_A", reverb(mix(blast(0.9), (0.18, 0.3 * crackle)), 0.25))
