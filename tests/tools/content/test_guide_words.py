"""What the helpers' talk shows in blue is a name to look for on the screen: a menu entry, a button or tab, or a
building. Each must be a text that the game shows, in both languages, or the player looks for a button that nothing
names so."""

import re
import tomllib
import unittest
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[3] / "content"
NAMED = re.compile(r"<co=0070c0>([^<]*)</co>")


def shown_names():
    """Every name that the tables give a row (menu entries, buildings, goods), and every text of the English table
    with the Japanese it translates."""
    english, japanese = set(), set()

    def gather(value):
        if isinstance(value, dict):
            name = value.get("name")
            if isinstance(name, list) and len(name) == 2 and all(isinstance(part, str) for part in name):
                english.add(name[0])
                japanese.add(name[1])
            for inner in value.values():
                gather(inner)

    for path in (CONTENT / "tables").rglob("*.toml"):
        gather(tomllib.loads(path.read_text(encoding="utf-8")))
    for path in (CONTENT / "text").glob("*.toml"):
        for section in tomllib.loads(path.read_text(encoding="utf-8")).values():
            if isinstance(section, dict):
                japanese.update(key for key, value in section.items() if isinstance(value, str))
                english.update(value for value in section.values() if isinstance(value, str))
    return english, japanese


def menu_tabs():
    """For each menu entry's name, in each language, the name of the menu tab that holds it: the tab that a player
    opens first to find it."""
    menu = tomllib.loads((CONTENT / "tables" / "menu.toml").read_text(encoding="utf-8"))
    holder = {child: key for key, row in menu.items() for child in row.get("children", [])}
    tabs = set(menu["root"]["children"])
    english, japanese = {}, {}
    for key, row in menu.items():
        if key in tabs or key not in holder:
            continue
        tab = holder[key]
        while tab not in tabs:
            tab = holder[tab]
        english[row["name"][0]] = menu[tab]["name"][0]
        japanese[row["name"][1]] = menu[tab]["name"][1]
    return english, japanese


# Menu entries that a button on the park's own screen opens as well, with that button's name in each language: the
# foreman's telephone opens Develop Land.
OPENED_BESIDE_THE_MENU = {"phone": ("telephone", "電話")}


def guiding_lines():
    """Everything that tells the player where to go, as (where it comes from, English, Japanese): each event's talk as
    a whole, the ticker's tips, the talks of the tables and the pages of How to Play."""
    for path in sorted((CONTENT / "events").glob("*.toml")):
        for key, event in tomllib.loads(path.read_text(encoding="utf-8")).items():
            said = re.findall(r"^say [^:]+: (.*) \| (.*)$", event.get("run", ""), re.M) if isinstance(event, dict) else []
            if said:
                yield f"{path.name}: {key}", " ".join(english for english, _ in said), " ".join(ja for _, ja in said)
    for key, row in tomllib.loads((CONTENT / "tables" / "tips.toml").read_text(encoding="utf-8")).items():
        if key != "presets":
            yield f"tips.toml: {key}", row["text"][0], row["text"][1]
    for path in sorted((CONTENT / "tables").glob("*.toml")):
        talks = tomllib.loads(path.read_text(encoding="utf-8")).get("also", {}).get("talk", {})
        for key, talk in talks.items():
            for english, japanese in talk.get("pages", []):
                yield f"{path.name}: {key}", english, japanese
    for key, page in tomllib.loads((CONTENT / "tables" / "manual.toml").read_text(encoding="utf-8")).items():
        if isinstance(page, dict) and isinstance(page.get("text"), dict):
            yield f"manual.toml: {key}", page["text"]["en"], page["text"]["ja"]


class GuideWordsTest(unittest.TestCase):
    def test_every_name_that_the_talk_points_to_is_shown_by_the_game(self):
        english, japanese = shown_names()
        for path in sorted((CONTENT / "events").glob("*.toml")):
            source = path.read_text(encoding="utf-8")
            for said in re.finditer(r"^say [^:]+: (.*) \| (.*)$", source, re.M):
                for language, line, names in (("English", said.group(1), english), ("Japanese", said.group(2), japanese)):
                    for name in NAMED.findall(line):
                        with self.subTest(f"{path.name}: {name}"):
                            self.assertTrue(name in names, f"the {language} talk names what no screen shows: {line}")

    def test_a_menu_entry_that_the_talk_points_to_comes_with_its_tab(self):
        # The menu opens on one tab, so an entry named alone is one that the player has to hunt for.
        english, japanese = menu_tabs()
        for path in sorted((CONTENT / "events").glob("*.toml")):
            source = path.read_text(encoding="utf-8")
            for said in re.finditer(r"^say [^:]+: (.*) \| (.*)$", source, re.M):
                for line, tabs in ((said.group(1), english), (said.group(2), japanese)):
                    for name in NAMED.findall(line):
                        if name in tabs:
                            with self.subTest(f"{path.name}: {name}"):
                                self.assertIn(tabs[name], line, f"the tab of {name} goes unnamed: {line}")


    def test_a_menu_entry_that_a_button_also_opens_is_sent_to_both_ways(self):
        # A player told by one helper to click a button and by the ticker to look in the Menu cannot tell which is
        # right: whatever names such an entry names the button and the Menu's tab alike.
        menu = tomllib.loads((CONTENT / "tables" / "menu.toml").read_text(encoding="utf-8"))
        english_tabs, japanese_tabs = menu_tabs()
        for entry, buttons in OPENED_BESIDE_THE_MENU.items():
            names = menu[entry]["name"]
            ways = [
                (buttons[0], menu["root"]["name"][0], english_tabs[names[0]]),
                (buttons[1], menu["root"]["name"][1], japanese_tabs[names[1]]),
            ]
            for where, *lines in guiding_lines():
                for line, name, (button, root, tab) in zip(lines, names, ways):
                    if name not in line:
                        continue
                    with self.subTest(f"{where}: {name}"):
                        for way in (button, root, tab):
                            self.assertIn(way, line, f"{name} without {way}: {line}")

    def test_the_ticker_tells_of_a_want_only_while_the_wishes_list_one(self):
        # What guests want is what the feed's Wishes tab lists: the ticker that says guests want something while that
        # tab says "No wishes just now." sends the player looking for a wish that is not there.
        tips = tomllib.loads((CONTENT / "tables" / "tips.toml").read_text(encoding="utf-8"))
        wanting = re.compile(r"\bwants?\b|\bwish\b", re.I)
        for key, row in tips.items():
            if key == "presets" or not wanting.search(row["text"][0]):
                continue
            with self.subTest(key):
                self.assertIn("wishes_released", row.get("when", ""), f"told with no wish listed: {row['text'][0]}")


# Things that the player holds and spends with a button, by the type of the message that hands them over: the
# button's label, and the form that says one more came.
HELD_WITH_A_BUTTON = {
    "skip": ("すぐ完了", "スキップタイマーを\n1つ手に入れた"),
    "recommend": ("オススメ", "オススメメガホンを\n１つ手に入れた"),
}


def translated(japanese):
    """The English that the text tables give a Japanese text."""
    for path in (CONTENT / "text").glob("*.toml"):
        for section in tomllib.loads(path.read_text(encoding="utf-8")).values():
            if isinstance(section, dict) and japanese in section:
                return section[japanese]
    raise AssertionError(f"no English for {japanese!r}")


def name_handed_over(text):
    """The name that the form handing a thing over gives it: what comes before its particle."""
    return text.split("を")[0]


def singular(title):
    return re.sub(r"s$", "", title.lower())


class HeldThingsTest(unittest.TestCase):
    def test_a_held_thing_goes_by_one_name(self):
        # The card that hands it over, the form that says one more came and the manual name it alike, and where the
        # thing is named after its button, it is the name that the button shows.
        messages = tomllib.loads((CONTENT / "tables" / "event_message.toml").read_text(encoding="utf-8"))
        manual = tomllib.loads((CONTENT / "tables" / "manual.toml").read_text(encoding="utf-8"))["tickets"]["text"]
        for kind, (button, handed_over) in HELD_WITH_A_BUTTON.items():
            label = translated(button)
            for key, row in messages.items():
                if row.get("type") != kind:
                    continue
                english, japanese = row["title"]
                with self.subTest(key):
                    self.assertIn(singular(english), translated(handed_over).lower().replace("\n", " "))
                    self.assertIn(singular(english), row["text"][0].lower())
                    self.assertIn(singular(english), manual["en"].lower())
                    self.assertIn(japanese, manual["ja"])
                    if button in japanese:
                        self.assertIn(label, english, f"{english} is not what the button {label} shows")
                    else:
                        self.assertIn(japanese, name_handed_over(handed_over), f"{japanese} names what nothing shows")

    def test_a_button_label_is_not_the_name_of_what_it_spends(self):
        # "how many Finishes we hold" counts a thing that no card or button calls so.
        for kind, (button, _) in HELD_WITH_A_BUTTON.items():
            plural = re.compile(rf"\b{re.escape(translated(button))}(e?s)\b")
            for where, english, _ in guiding_lines():
                with self.subTest(f"{where}: {kind}"):
                    self.assertIsNone(plural.search(english), english)

    def test_a_count_on_the_ticker_names_what_it_counts(self):
        # The ticker runs a tip past the window in part: a player who comes in at "the number after × is how many you
        # hold" cannot tell whether it counts tickets or the skip timers that the talk on Finish counted so. The part
        # of a tip that tells of the number after × names the thing it counts.
        things = {0: ("ticket", "skip timer"), 1: ("チケット", "スキップタイマー")}
        count_part = re.compile(r"[^。：:;]*×[^。：:;]*")
        tips = tomllib.loads((CONTENT / "tables" / "tips.toml").read_text(encoding="utf-8"))
        for key, row in tips.items():
            for language, line in enumerate(row.get("text", [])):
                for part in count_part.findall(line):
                    with self.subTest(f"{key}: {part}"):
                        self.assertTrue(any(thing in part.lower() for thing in things[language]), part)


class UnknownMarkTest(unittest.TestCase):
    def test_a_button_marked_unknown_is_quoted(self):
        # A bare ??? in a sentence reads as text that failed to load; quoted, it is the label that the button shows.
        bare = re.compile(r'(?<!["「])(\?\?\?|？？？)(?!["」])')
        for where, english, japanese in guiding_lines():
            for line in (english, japanese):
                with self.subTest(where):
                    self.assertIsNone(bare.search(line), line)


if __name__ == "__main__":
    unittest.main()


class RepeatedWordsTest(unittest.TestCase):
    def test_no_sentence_of_the_talk_is_said_twice(self):
        # A player who clicks through a lesson and meets a sentence again takes it for a page shown twice. Short calls
        # ("Lovely!") may come back; a sentence that tells the player something is said once.
        english = re.compile(r"[^.!?]+[.!?]+")
        japanese = re.compile(r"[^。！？]+[。！？]+")
        where_said = {}
        for path in sorted((CONTENT / "events").glob("*.toml")):
            for key, event in tomllib.loads(path.read_text(encoding="utf-8")).items():
                if not isinstance(event, dict):
                    continue
                for en, ja in re.findall(r"^say [^:]+: (.*) \| (.*)$", event.get("run", ""), re.M):
                    sentences = [s.strip() for s in english.findall(en) if len(s.split()) >= 3]
                    sentences += [s.strip() for s in japanese.findall(ja) if len(s.strip()) >= 6]
                    for sentence in sentences:
                        here = f"{path.name}: {key}"
                        with self.subTest(sentence):
                            self.assertNotIn(sentence, where_said, f"said in {where_said.get(sentence)} and {here}")
                        where_said.setdefault(sentence, here)
