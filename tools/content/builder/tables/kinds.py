"""The kinds of value that a column holds: how each is written in the source, and the cells that it becomes."""

import re
from dataclasses import dataclass

from ..art import PICTURE, SHEET, SOUND
from .model import NONE, BadValue, Setting, unknown
from .vocabulary import POINTS, REWARD_TYPES, SEASONS, STATUSES

UNSET = -1
INT_MAX = 2**31 - 1

_JAPANESE = re.compile(r"[\u3041-\u30ff\u4e00-\u9fff\uff66-\uff9f]")
_MARKUP = re.compile(r"<[^<>]*>")
_PLACEHOLDER = re.compile(r"<(?:\d|[vs]\d|name|r|m)>")


def id_of(row):
    return UNSET if row is None else row.id


def counted(cells):
    return [len(cells), *cells]


def expect(value, python_type, wanted):
    if type(value) is not python_type:
        raise BadValue(f"expected {wanted}, not {value!r}")
    return value


class Kind:
    manual = ""  # How a value is written.

    def merge(self, values):
        """The value that results from the file's default, the presets' values and the row's own."""
        return values[-1]

    def expand(self, settings, key, row, add_row):
        """Adds the rows that are written inside the value, and returns settings that name them."""
        return settings

    def parse(self, value, row):
        raise NotImplementedError

    def cells(self, value):
        return [value]


class Int(Kind):
    def __init__(self, low=-INT_MAX, high=INT_MAX):
        self.low, self.high = low, high
        self.manual = "number" if high == INT_MAX else f"{low} to {high}"

    def parse(self, value, row):
        if not self.low <= expect(value, int, "a whole number") <= self.high:
            raise BadValue(f"{value} is below {self.low}" if value < self.low else f"{value} is above {self.high}")
        return value


INT, COUNT, PERCENT = Int(), Int(0), Int(0, 100)


class Bool(Kind):
    manual = "true or false"

    def parse(self, value, row):
        return expect(value, bool, self.manual)

    def cells(self, value):
        return [0 if value else 1]  # The game reads 0 as true.


class Word(Kind):
    """A string that the player never reads."""

    manual = "string"

    def parse(self, value, row):
        return _one_line(expect(value, str, "a string"))


@dataclass(frozen=True)
class Phrase:
    en: str
    ja: str

    def __bool__(self):
        return bool(self.en or self.ja)


class Text(Kind):
    manual = '["English", "日本語"]'

    def parse(self, value, row):
        if isinstance(value, str) and not any(map(str.isalpha, _MARKUP.sub("", value))):
            value = [value, value]
        elif isinstance(value, dict) and set(value) == {"en", "ja"}:
            value = [value["en"], value["ja"]]
        if not isinstance(value, list) or [type(part) for part in value] != [str, str]:
            raise BadValue(f"a text needs both languages, as {self.manual}; not {value!r}")
        phrase = Phrase(*map(_one_line, value))
        if bool(phrase.en) != bool(phrase.ja) or _JAPANESE.search(phrase.en):
            raise BadValue(f"{value!r} has no {'English' if phrase.ja else 'Japanese'}")
        if odd := set(_PLACEHOLDER.findall(phrase.en)) ^ set(_PLACEHOLDER.findall(phrase.ja)):
            raise BadValue(f"only one language of '{phrase.en}' has {min(odd)}")
        return phrase


def _one_line(text):
    if re.search(r"[\t\r]", text):
        raise BadValue("a cell cannot hold a tab or a carriage return")
    return text.rstrip("\n").replace("\n", "<br>")


BOOL, WORD, TEXT = Bool(), Word(), Text()


class Enum(Kind):
    """Parses to the name; "none" is None."""

    def __init__(self, names, optional=False):
        self.names, self.optional = names, optional
        self.manual = "one of " + " ".join(names)

    def parse(self, value, row):
        if value == NONE and self.optional:
            return None
        if expect(value, str, "a name") not in self.names:
            raise BadValue(unknown("name", value, self.names))
        return value

    def cells(self, value):
        return [self.names.get(value, UNSET)]


class Flags(Kind):
    """Names of bit numbers. Flags add up over defaults and presets; "-name" takes one away."""

    def __init__(self, bits, words=1):
        self.bits, self.words = bits, words
        self.manual = "list of " + " ".join(bits)

    def merge(self, values):
        return [name for value in values for name in expect(value, list, "a list of flags")]

    def parse(self, value, row):
        flags = set()
        for word in value:
            name = expect(word, str, "a flag's name").removeprefix("-")
            if name not in self.bits:
                raise BadValue(unknown("flag", name, self.bits))
            flags = flags | {name} if name == word else flags - {name}
        return flags

    def cells(self, value):
        mask = sum(1 << self.bits[name] for name in value)
        return [mask >> 32 * word & 0xFFFFFFFF for word in range(self.words)]


class Ref(Kind):
    """A row of another table, by name or written in place. `table` may be a function of the row."""

    def __init__(self, table, optional=True):
        self.table, self.optional = table, optional
        self.manual = f"{table} row" if isinstance(table, str) else "row"

    def expand(self, settings, key, row, add_row):
        if not isinstance(settings[-1].value, dict):
            return settings
        layers = [setting for setting in settings if isinstance(setting.value, dict)]
        child = add_row(self._table(row), self._child_key(key, row), layers)
        return [Setting(child.key, settings[-1].origin)]

    def parse(self, value, row):
        return None if value == NONE and self.optional else row.database.row(self._table(row), value)

    def cells(self, value):
        return [id_of(value)]

    def _table(self, row):
        return self.table if isinstance(self.table, str) else self.table(row)

    def _child_key(self, key, row):
        return key


class Twin(Ref):
    """A reference to another side of the same thing. A row written in place takes its owner's name."""

    def default(self, row):
        return row.key if row.key in row.database.by_key[self.table] or not self.optional else NONE

    def _child_key(self, key, row):
        return row.key


class Art(Kind):
    """An entry of a pack, by name or index. `pack` may be a function of the row."""

    def __init__(self, kind, pack):
        self.kind, self.pack = kind, pack
        self.manual = f"{kind} of {pack if isinstance(pack, str) else 'the pack'}"

    def parse(self, value, row):
        if value == NONE:
            return UNSET
        pack = row.database.lists[self.pack if isinstance(self.pack, str) else self.pack(row)]
        if type(value) not in (str, int) or not (entry := pack.find(self.kind, value)):
            raise BadValue(unknown(f"{pack.name} {self.kind}", value, (entry.name for entry in pack.entries[self.kind])))
        return entry.index


def picture(pack):
    return Art(PICTURE, pack)


def sheet(pack):
    return Art(SHEET, pack)


SOUND_NAME = Art(SOUND, "sound")


class ListOf(Kind):
    """A list whose cells start with its length."""

    def __init__(self, item, least=0, most=None):
        self.item, self.least, self.most = item, least, most
        length = f"{least} " if least == most else f"up to {most} " if most else ""
        self.manual = f"list of {length}{item.manual}"

    def expand(self, settings, key, row, add_row):
        last = settings[-1]
        if not isinstance(last.value, list):
            return settings
        items = [self.item.expand([Setting(item, last.origin)], f"{key}_{number}", row, add_row)[-1].value
                 for number, item in enumerate(last.value, 1)]
        return [Setting(items, last.origin)]

    def parse(self, value, row):
        if len(expect(value, list, "a list")) < self.least:
            raise BadValue(f"needs {self.least} entries, not {len(value)}")
        if self.most is not None and len(value) > self.most:
            raise BadValue(f"takes {self.most} entries, not {len(value)}")
        return [self.item.parse(item, row) for item in value]

    def cells(self, value):
        return [len(value), *(cell for item in value for cell in self.item.cells(item))]


class Spread(ListOf):
    """A short list that fills a fixed number of cells, with no length before them."""

    def __init__(self, item, width, least=0):
        super().__init__(item, least, width)

    def cells(self, value):
        return super().cells(value)[1:] + [UNSET] * (self.most - len(value))


class Pair(Spread):
    """Two numbers; one number stands for both."""

    def __init__(self, item=COUNT):
        super().__init__(item, 2, least=2)
        self.manual = "[a, b], or one number for both"

    def parse(self, value, row):
        return super().parse(value if isinstance(value, list) else [value, value], row)


PAIR = Pair()


class Amounts(Kind):
    """A number for each of some names, as a table that leaves out the usual ones, or as a full list.

    `usual` is a number, or the column that has the amounts to fall back on.
    """

    def __init__(self, names, usual=0):
        self.names, self.usual = list(names), usual
        fallback = f"as in {usual}" if isinstance(usual, str) else usual
        self.manual = f"{{ {', '.join(self.names)} }}, each {fallback} unless given; or a list"

    def merge(self, values):
        amounts = {}
        for value in values:
            amounts |= self._by_name(value)
        return amounts

    def parse(self, value, row):
        amounts = self._by_name(value)
        for name in amounts:
            if name not in self.names:
                raise BadValue(unknown("name", name, self.names))
        usual = row[self.usual] if isinstance(self.usual, str) else dict.fromkeys(self.names, self.usual)
        return {name: INT.parse(amount, row) for name, amount in (usual | amounts).items()}

    def cells(self, value):
        return counted(list(value.values()))

    def _by_name(self, value):
        if isinstance(value, list) and len(value) == len(self.names):
            return dict(zip(self.names, value))
        return expect(value, dict, f"a table or a list of {len(self.names)}")


BY_STATUS, BY_SEASON, BY_POINT = Amounts(STATUSES), Amounts(SEASONS), Amounts(POINTS)


@dataclass(frozen=True)
class Prize:
    type: str | None = None
    amount: int = 0
    point: int = UNSET
    item: object = None


class Reward(Kind):
    """Its cells are the type, the amount, the kind of point and the goods or facility."""

    manual = '"money 5000", "point point2 10", "goods NAME 3" or "facility NAME 1"'

    def parse(self, value, row):
        match expect(value, str, self.manual).split():
            case ["none"]:
                return Prize()
            case ["money", amount] if amount.isdigit():
                return Prize("money", int(amount))
            case ["point", point, amount] if point in POINTS and amount.isdigit():
                return Prize("point", int(amount), point=POINTS[point])
            case ["goods" | "facility" as table, key, amount] if amount.isdigit():
                return Prize(table, int(amount), item=row.database.row(table, key))
        raise BadValue(f"expected {self.manual}, not '{value}'")

    def cells(self, value):
        return [REWARD_TYPES.get(value.type, UNSET), value.amount, value.point, id_of(value.item)]


REWARD = Reward()
