"""Backings that tunes and jingles share. Each plays bass, chords and drums under a line of chords."""

from builder.sound.instruments import ACCORDION, BASS, GUITAR, HORN, PIANO, PIZZICATO, STRINGS, TUBA


def stroll(score, chords):
    """Easy-going, in four beats of two ticks."""
    score.accompany(BASS, chords, "1:3 r:1 5:2 1", low="e2", level=0.75)
    score.accompany(GUITAR, chords, "r:2 *:1 r:3 *:1 *", low="g3", level=0.5, pan=-0.45)
    score.drums(0.7, kick="x...x...", brush="..x...x.", shaker="xoxoxoxo")


def two_step(score, chords):
    """Brisk, in four beats of two ticks."""
    score.accompany(BASS, chords, "1:1 r 5 r 1 r 5 3", low="e2", level=0.8, legato=1)
    score.accompany(PIANO, chords, "r:1 * r * r * r *", low="a3", level=0.5, pan=-0.4, legato=0.5)
    score.drums(0.8, kick="x...x...", snare="..x...x. ..x...xo", hat=".x.x.x.x")


def waltz(score, chords):
    """A fairground waltz, in three beats of two ticks."""
    score.accompany(TUBA, chords, "1:2 r:4", low="f2", level=0.8)
    score.accompany(ACCORDION, chords, "r:2 * *", low="g3", level=0.38, pan=-0.4, legato=0.45)
    score.drums(0.7, kick="x.....", brush="..x.x.")


def ballad(score, chords):
    """Slow and warm, in four beats of two ticks."""
    score.accompany(BASS, chords, "1:4 1:3 5:1", low="e2", level=0.7, legato=0.95)
    score.accompany(PIANO, chords, "1:1 5 8 5 3 5 8 5", low="e3", level=0.4, pan=-0.35, legato=1.5)
    score.accompany(STRINGS, chords, "*:4 *", low="g3", level=0.2, pan=0.4, legato=1)
    score.drums(0.55, kick="x......o", brush="....x...", shaker="o.x.o.x.")


def tiptoe(score, chords):
    """Light and expectant, in four beats of two ticks."""
    score.accompany(BASS, chords, "1:2 3 1 5", low="e2", level=0.75, legato=0.6)
    score.accompany(PIZZICATO, chords, "r:1 * r:2 r:1 * r *", low="a3", level=0.55, pan=-0.4)
    score.drums(0.7, kick="x...x...", block="..x...x.", hat="o..xo..x")


def march(score, chords):
    """A street band, in two beats of three ticks."""
    score.accompany(TUBA, chords, "1:2 r:1 5:2 r:1", low="e2", level=0.85)
    score.accompany(HORN, chords, "r:2 *:1 r:2 *:1", low="g3", level=0.45, pan=-0.4, legato=0.6)
    score.drums(0.75, kick="x..x..", snare="x.ox.o x.oxoo", hat="...x..")


def samba(score, chords):
    """Carnival, in two beats of four ticks."""
    score.accompany(BASS, chords, "1:3 1:1 5:3 5:1", low="e2", level=0.8)
    score.accompany(GUITAR, chords, "*:1 r * * r * r *", low="a3", level=0.45, pan=-0.4)
    score.drums(0.8, kick="x..ox..o", tom="....x...", shaker="xooxxoox", agogo_high="x.x..... .x.x....",
                agogo_low="....x.x. .....x.x")


def crash(score):
    """A cymbal on the section's first beat."""
    score.drums(0.7, repeat=False, cymbal="x")
