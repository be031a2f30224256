"""Everybody, by the name of their picture."""
from . import mascots
from .body import person

_MEN = [
    person("Villager", "skin", "short wood", "jumper green cream", "navy"),
    person("Day tripper", "tan", "short bark", "tee orange white", "straw bare", "cap blue white"),
    person("Student", "skin", "spiky black", "uniform navy white", "navy", "- - red", "rucksack"),
    person("Office worker", "skin", "side black", "suit slate red", "slate", extras="glasses"),
    person("Farmer", "tan", "crop wood", "dungarees red white", "blue", "straw straw red"),
    person("Grandfather", "skin", "bald white", "jacket wood cream", "slate", extras="moustache cane"),
    person("Runner", "umber", "crop black", "track red white", "red bare", "band white white"),
    person("Hiker", "skin", "short orange", "check red black", "wood", "bucket green gold", "beard rucksack"),
    person("Photographer", "tan", "curly bark", "jacket straw white", "green", extras="camera"),
    person("Rock musician", "skin", "mohawk red", "jacket black white", "purple", extras="shades"),
    person("Chef", "skin", "short bark", "uniform white red", "black", "chef white white", "moustache"),
    person("Sailor", "umber", "crop black", "stripes white navy", "navy", "peaked white navy", "beard"),
    person("Painter", "skin", "bowl wood", "apron sky cream", "slate", "beret wine wine", "moustache"),
    person("Surfer", "tan", "spiky gold", "spots teal white", "orange bare", extras="shades"),
    person("Scientist", "skin", "curly stone", "coat white sky", "slate", extras="glasses"),
    person("Disc jockey", "umber", "crop black", "jumper purple gold", "black", "phones white red"),
    person("Firefighter", "tan", "crop bark", "hiviz orange navy", "navy", "helmet red gold"),
    person("Detective", "skin", "side bark", "coat straw wood", "bark", "trilby wood black"),
    person("Cowboy", "tan", "short gold", "waistcoat wood cream", "blue", "cowboy clay bark"),
    person("Skier", "skin", "short orange", "track blue gold", "white", "beanie red white", "muffler"),
    person("Professor", "umber", "crop stone", "coat black red", "black", "mortar black gold", "beard"),
    person("Rock-and-roller", "skin", "quiff black", "jacket red white", "blue"),
    person("Angler", "tan", "short stone", "coat gold navy", "navy", "bucket gold gold", "beard"),
    person("Gamer", "skin", "bowl green", "tee black lime", "slate", "- - orange", "glasses bag"),
    person("Magician", "skin", "side black", "suit purple gold", "black", "top black red"),
    person("Tycoon (VIP)", "skin", "bald stone", "suit white gold", "white", "top white gold", "moustache cane"),
    person("Prince (VIP)", "umber", "crop black", "sash white red", "navy", "turban purple teal"),
    person("Film star", "tan", "quiff gold", "suit pink white", "white", extras="shades"),
    person("Astronaut", "umber", "crop black", "track white orange", "white", "helmet white blue", "rucksack"),
]
_WOMEN = [
    person("Villager", "skin", "bob wood", "skirt cream red", "red bare"),
    person("Cyclist", "tan", "pony bark", "track lime white", "black bare", "helmet pink white"),
    person("Student", "skin", "long black", "skirt white red", "navy bare", extras="bag"),
    person("Office worker", "umber", "bun black", "suit navy sky", "navy bare", extras="glasses"),
    person("Gardener", "skin", "braids orange", "apron gold green", "wood", "straw straw green", "freckles"),
    person("Grandmother", "skin", "bun white", "coat lilac white", "purple", extras="glasses cane"),
    person("Tennis player", "umber", "pony black", "skirt white lime", "white bare", "band lime lime"),
    person("Mountaineer", "tan", "braids bark", "jacket red gold", "slate", "beanie teal gold", "rucksack"),
    person("Tourist", "skin", "wavy gold", "spots orange white", "orange bare", "bucket white sky", "camera"),
    person("Pop singer", "skin", "tails pink", "tutu purple sky", "purple bare"),
    person("Baker", "tan", "bob bark", "apron pink white", "wood", "scarf red white"),
    person("Nurse", "umber", "bob black", "apron sky white", "white", "nurse white red"),
    person("Poet", "skin", "long wine", "stripes white black", "black", "beret black red", "book"),
    person("Beachgoer", "tan", "wavy bark", "dress teal gold", "teal bare", "flower red gold"),
    person("Doctor", "skin", "pony wood", "coat white teal", "teal", extras="glasses"),
    person("Street dancer", "umber", "curly black", "tee gold purple", "purple", "band pink pink"),
    person("Police officer", "skin", "bob gold", "uniform blue white", "navy", "peaked navy white"),
    person("Librarian", "tan", "bun bark", "skirt green cream", "wood", "- - red", "glasses book"),
    person("Horse rider", "skin", "pony orange", "suit red white", "cream", "cap black black"),
    person("Figure skater", "skin", "bun gold", "tutu sky white", "white"),
    person("Teacher", "umber", "wavy black", "skirt orange white", "teal bare", extras="pearls"),
    person("Tea master", "skin", "bun black", "robe pink white", "wine", "flower white gold"),
    person("Flight attendant", "tan", "bob black", "suit teal gold", "teal bare", "nurse teal gold"),
    person("Comic fan", "skin", "buns blue", "jumper white pink", "pink bare", "- - gold", "bag"),
    person("Fortune teller", "tan", "long black", "robe purple gold", "gold", "scarf navy gold"),
    person("Duchess (VIP)", "skin", "curly lilac", "gown wine gold", "wine", "straw wine white", "pearls"),
    person("Princess (VIP)", "skin", "wavy gold", "gown pink white", "pink", "tiara white sky"),
    person("Film star", "umber", "long wine", "gown red gold", "red", extras="shades"),
    person("Pilot", "skin", "bob red", "jacket wood cream", "straw", "peaked wood white", "muffler"),
]
_CHILDREN = [
    person(*row, child=True) for row in (
        ("Boy in a red cap", "skin", "short bark", "tee white blue", "blue bare", "cap red white"),
        ("Girl with pigtails", "skin", "tails wood", "spots red white", "red bare"),
        ("Nursery boy", "tan", "bowl black", "coat sky white", "navy bare", "bucket gold gold"),
        ("Nursery girl", "skin", "bob black", "coat pink white", "pink bare", "bucket gold red"),
        ("Boy footballer", "umber", "crop black", "stripes green white", "white bare"),
        ("Little ballerina", "tan", "bun bark", "tutu pink white", "pink"),
        ("Bookworm boy", "skin", "bowl wood", "waistcoat navy white", "slate bare", "- - green", "glasses"),
        ("Girl with a bow", "skin", "long gold", "dress teal white", "teal bare", "bow red gold"),
        ("Boy scout", "tan", "short black", "sash straw green", "green bare", "trilby green red"),
        ("Girl in dungarees", "skin", "braids orange", "dungarees gold red", "green", "", "freckles"),
        ("Scamp (boy)", "skin", "spiky orange", "stripes red gold", "navy bare"),
        ("Girl with bunches", "umber", "buns black", "dress gold orange", "gold bare"),
        ("Bug hunter (boy)", "tan", "crop bark", "tee white white", "wood bare", "straw straw blue"),
        ("Little witch", "skin", "bob red", "dress purple gold", "black", "witch purple orange"),
        ("Boy pirate", "umber", "short black", "stripes white red", "black", "scarf red white"),
        ("Little fairy", "skin", "wavy pink", "dress lime white", "lime bare", "wreath white gold", "wings"),
        ("Space cadet (boy)", "skin", "short gold", "uniform stone teal", "stone", "antennae stone lime"),
        ("Girl in a bobble hat", "tan", "long bark", "coat red white", "white", "beanie white red"),
        ("Birthday boy", "umber", "curly black", "suit sky red", "navy bare", "party red white"),
        ("Little princess", "skin", "tails gold", "dress lilac white", "lilac", "tiara white pink"),
    )
]
_STAFF = [
    person("Guide (woman)", "skin", "pony wood", "waistcoat red white", "navy", "cap red white"),
    person("Attendant (man)", "tan", "short black", "waistcoat red white", "navy", "peaked red gold"),
    person("Shop assistant (woman)", "skin", "bob orange", "apron white red", "navy", "nurse white red"),
    person("Cleaner (man)", "skin", "short wood", "dungarees white white", "teal", "cap teal white", "broom"),
    person("Photographer (man)", "umber", "crop black", "waistcoat green white", "wood", "beret green green", "camera"),
    person("Cook (woman)", "tan", "braids black", "apron white orange", "black", "chef white orange"),
    person("Head of staff (woman)", "skin", "bun bark", "suit red gold", "navy bare", "- - navy", "glasses book"),
    person("Clown (man)", "skin", "curly lime", "spots gold red", "blue", "party blue white", "nose"),
    person("Gardener (man)", "tan", "short stone", "apron cream green", "wood", "straw straw green", "moustache"),
    person("First aider (woman)", "skin", "pony gold", "apron pink white", "white", "nurse pink white"),
    person("Mechanic (woman)", "umber", "pony black", "dungarees orange white", "navy", "scarf orange white"),
    person("Juggler (man)", "skin", "bowl gold", "check purple gold", "purple", "jester purple green"),
    person("Ringmaster (man)", "tan", "side black", "uniform red white", "white", "top red gold", "moustache"),
    person("Confectioner (woman)", "skin", "tails wood", "stripes pink white", "teal", "straw white pink"),
    person("Ranger (woman)", "tan", "braids bark", "uniform straw green", "green bare", "cowboy green gold"),
    person("Announcer (woman)", "umber", "bob wine", "suit gold white", "black", "phones black red"),
    person("Butler (man)", "skin", "side white", "suit black black", "black", extras="moustache"),
    person("Storyteller (woman)", "skin", "long sky", "gown navy gold", "navy", "witch navy gold"),
]
_REVIEWERS = [
    person("Thrill-ride blogger (man)", "skin", "spiky red", "track black gold", "black", extras="camera"),
    person("Travel writer (woman)", "tan", "wavy orange", "coat cream teal", "teal", "trilby teal white", "bag"),
    person("Mascot devotee (woman)", "skin", "buns pink", "spots sky white", "sky bare", "bow gold red"),
    person("Food critic (man)", "skin", "bald bark", "waistcoat wine cream", "black", extras="glasses moustache"),
    person("Shopping columnist (woman)", "umber", "long gold", "dress white black", "white bare", "- - pink", "shades bag"),
    person("Theatre critic (man)", "umber", "curly stone", "coat navy white", "slate", "- - red", "glasses muffler"),
    person("Parade reporter (woman)", "skin", "bob teal", "jacket gold white", "navy", "phones white orange"),
    person("Veteran editor (man)", "tan", "side white", "check green straw", "wood", "beret wood red", "beard book"),
]
_NAMED = {
    "WORKER_00": person("Builder", "tan", "short bark", "hiviz orange navy", "navy", "helmet gold gold"),
    "HISYO_00": person("The secretary", "skin", "bob wood", "suit teal gold", "teal bare", "flower gold white", "book"),
    "KEIBIIN_00": person("Traffic guard", "skin", "crop black", "hiviz lime navy", "navy", "peaked navy white"),
    "KYOUKAITYOU_00": person("Head of the parks association", "skin", "bald white", "sash navy gold", "navy", extras="beard"),
    "OUSAMA_00": person("The king", "skin", "short white", "royal red purple", "purple", "crown gold red", "beard"),
}

# A troupe's costume, in which {0} and {1} are its two colours. Each comes in four colourings.
_TROUPES = (
    ("Marching band", "short", "uniform {0} white", "white", "shako {0} {1}", ""),
    ("Cheer squad", "pony", "skirt {0} {1}", "{1} bare", "bow {1} {0}", ""),
    ("Carnival dancer", "wavy", "tutu {0} {1}", "{0} bare", "plumes {0} {1}", ""),
    ("Jester", "bowl", "check {0} {1}", "{0}", "jester {0} {1}", ""),
    ("Flower fairy", "long", "dress {0} {1}", "{0} bare", "wreath {0} {1}", "wings"),
    ("Masked dancer", "side", "coat {0} {1}", "black", "top {0} {1}", "mask"),
    ("Festival drummer", "spiky", "robe {0} white", "{1}", "band {1} {1}", ""),
)
_COLOURINGS = (("spring", "pink", "lime", "skin", "wood"), ("summer", "blue", "gold", "tan", "black"),
               ("autumn", "orange", "purple", "umber", "black"), ("winter", "white", "teal", "skin", "gold"))
_EVERYDAY = ("everyday", "red", "gold", "skin", "bark")
_EVERYDAY_TROUPES = 4


def _dancer(troupe, colouring):
    about, hair, top, legs, hat, extras = _TROUPES[troupe]
    season, main, second, skin, hair_ramp = colouring
    top, legs, hat = (part.format(main, second) for part in (top, legs, hat))
    return person(f"{about}, {season} colours ({main})", skin, f"{hair} {hair_ramp}", top, legs, hat, extras)


def _dancers():
    for troupe in range(len(_TROUPES)):
        for number, colouring in enumerate(_COLOURINGS):
            # The first troupes have an everyday costume in place of a summer one.
            if troupe < _EVERYDAY_TROUPES and colouring[0] == "summer":
                yield f"PARADE_STAFF_{troupe:02}", _dancer(troupe, _EVERYDAY)
            else:
                yield f"PARADE_STAFF_{troupe:02}_{number}", _dancer(troupe, colouring)


def _numbered(prefix, looks, first=0):
    return {f"{prefix}_{number:02}": look for number, look in enumerate(looks, first)}


VISITORS = _numbered("M", _MEN) | _numbered("W", _WOMEN) | _numbered("K", _CHILDREN, 1)
PARK_PEOPLE = _numbered("STAFF", _STAFF) | _numbered("REVIEWER", _REVIEWERS) | _NAMED | dict(_dancers())
COSTUMES = _numbered("MASCOT", mascots.MAIN) | _numbered("MASCOT_SUB", mascots.SECOND) | _numbered("COS", mascots.DRESSED_UP)
LOOKS = VISITORS | PARK_PEOPLE | COSTUMES
