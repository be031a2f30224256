"""Wishes, reviews and the posts of the social feed."""

from ..kinds import COUNT, INT, REWARD, TEXT, UNSET, Bool, Enum, Int, ListOf, Ref, picture, sheet
from ..model import NONE, Column, Setting, Table, given, unread
from ..vocabulary import REVIEW_TYPES, WISH_TERMS, WISH_TYPES
from .common import NO_FLAGS, NO_TEXT, cells_of, conditions, flags, pack_id, script, text, twin

_REVIEW_TARGETS = {"attraction": "facility", "location": "facility", "mascot": "mascot", "food": "goods",
                   "goods": "goods", "show": "show", "parade": "parade_element"}


class Alternatives(ListOf):
    """Further wordings of a post. The game expects each as a row of its own, right after the first."""

    def expand(self, settings, key, row, add_row):
        last = settings[-1]
        shared = [Setting({name: values[-1].value}, last.origin) for name, values in row.settings.items()
                  if name in ("sheet", "word")]
        for number, wording in enumerate(last.value if isinstance(last.value, list) else [], 1):
            add_row("wish_text", f"{key}_{number}", [*shared, Setting({"post": wording, "is_alternative": True}, last.origin)])
        return settings


def _review_facility(row):
    return row["target"].key if _REVIEW_TARGETS[row["type"]] == "facility" else NONE


TABLES = [
    Table("wish", "What a kind of visitor asks for. A kind's wishes come in id order.", [
        Column("chara", Ref("chara", optional=False)),
        Column("type", Enum(WISH_TYPES), lambda row: "facility" if row["facility"] else "general",
               "A facility wish also needs the facility to stand. By default, facility if it names one."),
        unread(0),
        Column("facility", Ref("facility"), NONE),
        Column("parent", Ref("wish"), NONE, "Must be granted first."),
        Column("term", Enum(WISH_TERMS), "exist", "How the wish is shown; `when` decides."),
        Column("power", Ref("power"), NONE),
        Column("value", INT, 0, "The number in its texts."),
        NO_TEXT,
        given("text", Ref("wish_text", optional=False), doc="With title, explain and tweet."),
        *[cells_of("text")] * 3,
        Column("hint", Ref("talk"), NONE),
        conditions("when", "Grants it."),
        script("on_granted", "In place of the event complete_wish. <0> is the facility."),
        script("before_reward", ""),
        Column("reward", REWARD),
        NO_TEXT,
        script("after_reward", ""),
        flags("init_found second check_without_using progress", "second: released only when no other is left."),
    ]),

    Table("wish_text", "The words of a post, a wish or a review.", [
        Column("is_alternative", Bool(), False, "Set by `alternatives`."),
        unread(0),
        Column("chara", Ref("chara"), NONE, "Who posts. With none, the visitor that the post is about."),
        Column("facility", Ref("facility"), NONE, "<0>. With none, what the post is about."),
        pack_id("chara"),
        Column("sheet", sheet("chara"), "SUBFORM_NORMAL", "The poster's pose."),
        text("post"),
        given("alternatives", Alternatives(TEXT), [], "Other wordings of the post, picked at random."),
        text("title", "Of a wish. <0> is the facility and <1> the power."),
        text("explain", "Of a wish. <0> to <4> are the facility, the value, the zone, the power and the park."),
        text("tweet", "Of a wish, in the feed."),
        text("notice", "Of a review that is about to be made."),
        text("photo", "Of a finished review."),
        NO_TEXT,
        text("word", "Replaces <r>."),
    ]),

    Table("reviewer", "Somebody who comes to photograph the park.", [
        twin("chara", optional=False),
        unread("", ""),
        text("explain"),
        unread("", 0),
        Column("interval", Int(1, 127), 1, "Mornings between visits."),
        text("reward_text"),
        Column("reward", REWARD, doc="For finishing every review."),
        NO_TEXT,
        Column("delay", COUNT, 30, "Minutes after 8:00 at which a visit is announced, at the earliest."),
        NO_FLAGS,
    ]),

    Table("sns", "A review.", [
        Column("target", Ref(lambda row: _REVIEW_TARGETS[row["type"]], optional=False),
               doc="A facility, mascot, goods, show or parade_element row, by the type."),
        Column("facility", Ref("facility"), _review_facility, "Where the reviewer heads. By default, a facility target."),
        NO_TEXT,
        Column("float_mascot", Ref("mascot"), NONE),
        Column("reviewer", Ref("reviewer", optional=False)),
        NO_TEXT,
        pack_id("sns"),
        Column("picture", picture("sns")),
        Column("pose", COUNT, 0, "A frame of the chara sheet SUBFORM_SNS."),
        Column("type", Enum(REVIEW_TYPES)),
        given("text", Ref("wish_text", optional=False), doc="With notice and photo."),
        *[cells_of("text")] * 2,
        Column("experience", Int(1, 32767), doc="A visit earns 5 to 165."),
        unread(0, 0, UNSET, 0, UNSET, 0, UNSET),
        NO_FLAGS,
    ]),
]
