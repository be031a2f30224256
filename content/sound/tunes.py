"""Six of the seven tunes. Each is a few strains, and a running order that gives every strain its voices."""

from builder.art import artwork
from builder.sound import Score, record
from builder.sound.instruments import (ACCORDION, BELL, CALLIOPE, CHIP, CLARINET, FLUTE, HORN, MARIMBA, PIANO,
                                       STEEL_DRUM, STRINGS, TRUMPET)

from . import styles
from .arranging import SPARKLE, Strain, Voice, arrange


@artwork("sound")
def festival(sound):
    """A crowded park with an event in full swing."""
    opening = "a4:2 d5:1 f#:2 a f#:1 | g:2 b:1 g:2 d r:1 | e:2 g:1 e:2 c# a4:1 | d5:1 e f# a:3 r:2 |"
    call = Strain("D | G | A7 | D | Bm | Em | E7 | A7", opening + "b:2 a:1 f#:2 d f#:1 | g:2 f#:1 e:3 r:2 |"
                  "e:1 f# g# b:2 g# e:1 | a:6 r:2")
    reply = Strain("D | G | A7 | D | Bm | G | A7 | D", opening + "b:2 a:1 f#:2 d f#:1 | g:2 a:1 b:3 r:2 |"
                   "a:1 g f# e:2 a c#:1 | d:6 r:2")
    chorus = Strain("G | A | F#m | Bm | Em | A7 | D B7 | Em A7", """
        b5:3 b a:1 g | a:3 e r:2 | a:3 a g:1 f# | f#:3 d r:2 |
        g:3 g f#:1 e | c#:2 e:1 a:2 g r:1 | f#:2 a:1 f#:2 d# f#:1 | e:3 g:1 e:2 c#""")
    pans, trumpet = Voice(STEEL_DRUM, 1.1), Voice(TRUMPET, 0.75)
    record(sound, "BGM_MAIN_A", arrange(
        Score(tempo=104, beats=2, ticks=4), styles.samba,
        (call, pans), (reply, pans), (chorus, trumpet), (chorus, trumpet, Voice(STEEL_DRUM, 0.5)),
        (call, Voice(FLUTE, 0.8)), (reply, trumpet, SPARKLE)))


@artwork("sound")
def lanterns_going_home(sound):
    """The ending."""
    verse = Strain("Eb | Bb/D | Cm | Gm | Ab | Eb/G | Fm7 | Bb", """
        g4:2 bb eb5:3 f:1 | f:2 d bb4:4 | c5:2 eb g:3 ab:1 | g:2 d bb4:4 |
        ab4:1 bb c5:2 eb ab | g:3 f:1 eb:2 bb4 | c5:2 eb ab g | f:6 r:2""")
    refrain = Strain("Ab | Bb | Gm | Cm | Fm7 | Bb7 | Ab Abm | Eb", """
        c6:3 bb5:1 ab:2 eb | f:2 g:1 ab bb:4 | bb:3 ab:1 g:2 d | eb:2 f:1 g g:4 |
        ab:3 g:1 f:2 c | d:2 f bb ab:1 g | eb:4 f:2 eb | eb:6 r:2""")
    record(sound, "BGM_MAIN_B", arrange(
        Score(tempo=88), styles.ballad,
        (verse, Voice(PIANO, 1.1)), (verse, Voice(FLUTE, 0.7)), (refrain, Voice(FLUTE, 0.7), Voice(STRINGS, 0.35, -1))))


@artwork("sound")
def the_merrow_hill_waltz(sound):
    """The title screen: a carousel organ."""
    opening = "g4:2 c5 e | g:4 e:2 | a:2 g:1 f# g:2 | e:4 c:2 | d:2 f a | g:3 f:1 d:2 |"
    outward = Strain("C | C | C | C | Dm | G7 | C | G7", opening + "e:2 d:1 c e:2 | d:4 r:2")
    homeward = Strain("C | C | C | C | Dm | G7 | G7 | C", opening + "b4:1 c5 d:2 b4 | c5:4 r:2")
    whirl = Strain("F | F | C | A7 | Dm | F#dim | C/G G7 | C", """
        a5:4 c6:2 | a5:1 g f:2 a | g:4 c6:2 | e5:1 f g:2 e |
        f:2 a d6 | c:2 a5 f# | g:1 e c d:2 b4:1 | c5:4 r:2""")
    organ, accordion = Voice(CALLIOPE, 0.75), Voice(ACCORDION, 0.7)
    record(sound, "BGM_SHORT_A", arrange(
        Score(tempo=168, beats=3), styles.waltz,
        (outward, organ), (homeward, organ), (whirl, accordion), (outward, Voice(BELL, 1.0, 1)),
        (homeward, organ, SPARKLE), (whirl, organ, SPARKLE)))


@artwork("sound")
def full_house(sound):
    """The rush after a promotion."""
    opening = "d5:1 g r g b g d:2 | e:1 g r g c6 g5 e:2 | d:1 g b d6 b5 g e g | a:2 f#:1 d:3 r:2 |"
    rush = Strain("G | C | G | D | G | C | D7 | G",
                  opening + "d:1 g r g b g d:2 | e:1 g r g c6 b5 a:2 | f#:1 a d6 c b5:2 a | g:4 r")
    lift = Strain("Em | C | G | D | Em | C | A7 | D7", """
        b5:3 g e:2 | c6:3 g5 e:2 | d:1 e g a b:2 g | a:6 r:2 |
        b:3 g e:2 | c6:3 d e:2 | c#:2 a5:1 e g:2 a | f#:1 g a:2 c6:1 b5 a f#""")
    chip, marimba = Voice(CHIP, 0.8), Voice(MARIMBA, 1.2)
    record(sound, "BGM_SHORT_B", arrange(
        Score(tempo=152), styles.two_step,
        (rush, marimba), (rush, chip), (lift, Voice(CALLIOPE, 0.7)), (rush, chip, Voice(MARIMBA, 0.6))))


@artwork("sound")
def who_will_it_be(sound):
    """Raffles and negotiations."""
    sneak = Strain("Am | Am | Dm | E7 | Am | F | B7 E7 | Am", """
        a4:1 r c5 r e d# e:2 | r:1 a e c a4:2 r | d5:1 r f r a g# a:2 | r:1 b g# e d:2 r |
        c:1 r e r a b c6:2 | a5:1 r f r c d e f | d#:2 f#:1 d# e:2 g# | a:2 e:1 c a4:2 r""")
    hope = Strain("F | G7 | C | Am | Dm | Dm | B7 | E7", """
        a5:3 g:1 f:2 c | b4:1 d5 g:2 f d | e:3 f:1 g:2 c6 | a5:6 r:2 |
        f:1 e d:2 a d | f:1 e d:2 a f | f#:2 a b:1 a f# d# | e:2 r:1 e d c b4 g#""")
    record(sound, "BGM_LOOP_EVENT_A", arrange(
        Score(tempo=126, swing=0.3), styles.tiptoe,
        (sneak, Voice(MARIMBA, 1.2)), (hope, Voice(FLUTE, 0.6)), (sneak, Voice(CLARINET, 0.7, -1), Voice(BELL, 0.35))))


@artwork("sound")
def grand_parade(sound):
    """Parades and celebrations."""
    opening = "f4:2 bb:1 d5:2 bb4:1 | f5:3 d | eb:2 g:1 eb:2 c:1 | d:3 bb4 |"
    first = Strain("Bb | Bb | Eb | Bb | F7 | Bb | C7 | F7", opening + "c5:1 d eb f:2 eb:1 | d:2 f:1 bb:3 |"
                   "g:2 e:1 c:2 e:1 | f:3 r")
    second = Strain("Bb | Bb | Eb | Bb | Eb | Bb | F7 | Bb", opening + "eb5:1 f g bb:2 g:1 | f:2 d:1 bb4:3 |"
                    "c5:2 f:1 eb:2 c:1 | bb4:3 r")
    trio = Strain("Eb | Eb | Bb | G7 | Cm | F7 | Bb Gm | Cm F7", """
        g5:6 | bb:3 a:2 g:1 | f:6 | d:3 f | eb:3 g:2 eb:1 | c:3 a4:2 c5:1 | d:2 f:1 bb:2 g:1 | eb:3 c""")
    trumpet, piccolo = Voice(TRUMPET, 0.85), Voice(FLUTE, 0.3, 1)
    record(sound, "BGM_LOOP_PARADE", arrange(
        Score(tempo=120, beats=2, ticks=3), styles.march,
        (first, trumpet), (second, trumpet), (trio, Voice(HORN, 0.8, -1), Voice(BELL, 0.5)), (trio, Voice(CLARINET, 0.75)),
        (first, trumpet, piccolo), (second, trumpet, SPARKLE)))
