"""Who speaks in windows."""
from .figures import Person

ASSISTANT = Person("The assistant", "skin", "bob wood", "teal red teal", "flower pink gold")
STEWARD = Person("The steward, who cheers beside her", "tan", "spiky black", "red gold navy")

# By the number in the picture's name.
SPEAKERS = {
    "": Person("Head of staff", "skin", "bun bark", "red gold red", extras="glasses"),
    1: Person("Shopkeeper", "tan", "short bark", "green orange wood", "cap green white", "moustache"),
    2: Person("Rival owner", "skin", "side gold", "purple gold black", "top purple gold", "moustache"),
    3: Person("Talent scout", "tan", "long wine", "white pink black", extras="shades"),
    4: Person("Sea captain", "tan", "short stone", "navy gold white", "peaked white navy", "beard"),
    5: Person("Chairman", "skin", "bald white", "navy red navy", extras="beard"),
    6: Person("Professor", "skin", "curly white", "white blue slate", extras="glasses moustache"),
    7: Person("Grandmother", "skin", "bun white", "lilac purple lilac", extras="glasses"),
    8: Person("Banker", "skin", "side black", "slate blue black", extras="glasses"),
    9: Person("Mayor", "umber", "curly stone", "wine gold wine", extras="pearls"),
    10: Person("Reporter", "skin", "bob teal", "gold red navy"),
    11: Person("Boy", "skin", "short bark", "white red blue", "cap red white"),
    12: Person("Girl", "skin", "tails orange", "pink red pink"),
    13: Person("Chef", "skin", "short bark", "white red black", "chef white white", "moustache"),
    14: Person("Police officer", "skin", "bob gold", "blue navy navy", "peaked blue white"),
    15: Person("Student", "skin", "long black", "navy red navy"),
    16: Person("Station master", "tan", "short stone", "navy gold black", "peaked red gold", "moustache"),
    17: Person("Office worker", "tan", "short wood", "steel red slate"),
    18: Person("Gardener", "skin", "pony orange", "lime green wood", "brim straw pink"),
    19: Person("Ringmaster", "skin", "side black", "red gold white", "top black red", "moustache"),
    20: Person("King", "skin", "bob white", "red gold red", "crown gold red", "beard"),
    21: Person("Duchess", "skin", "curly lilac", "wine white wine", "brim pink wine", "pearls"),
    22: Person("Film director", "skin", "short stone", "black red straw", "beret wine wine", "shades"),
    23: Person("Inventor", "skin", "tufts white", "white orange wood", "goggles gold sky", "glasses moustache"),
    24: Person("Postman", "umber", "short black", "sky navy navy", "peaked navy red"),
    25: Person("Nurse", "tan", "bob bark", "pink white pink", "nurse white teal"),
    26: Person("Singer", "skin", "tails pink", "purple gold purple", "flower gold orange"),
    27: Person("Hotelier", "skin", "side white", "black wine slate", extras="moustache"),
    28: Person("Explorer", "tan", "pony bark", "straw green wood", "brim cream wood"),
    29: Person("Designer", "umber", "long black", "orange teal orange", "beret teal teal"),
    30: Person("Bus driver", "skin", "short orange", "green gold slate", "peaked green white"),
    31: Person("Foreman", "tan", "short bark", "orange gold navy", "helmet gold green", "beard"),
    32: Person("Farmer", "skin", "pony wood", "red white blue", "scarf white blue"),
    33: Person("Fortune teller", "tan", "long purple", "purple gold purple", "scarf wine gold"),
    34: Person("Old showman", "skin", "bald stone", "wood red bark", "brim straw blue", "moustache"),
    36: Person("Host", "umber", "curly black", "gold red gold", "flower red white"),
}
