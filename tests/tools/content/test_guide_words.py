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


if __name__ == "__main__":
    unittest.main()
