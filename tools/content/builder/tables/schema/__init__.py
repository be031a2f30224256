"""The 61 master tables. The order of each layout is the order in which the game's row class reads its cells."""

from . import attractions, facilities, feed, ground, people, progress, story

TABLES = [table for family in (story, ground, facilities, attractions, people, feed, progress) for table in family.TABLES]
