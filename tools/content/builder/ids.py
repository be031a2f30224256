"""The C++ ids: a header for each package of the game's registry."""

from dataclasses import replace

from .art import PICTURE, SHEET, SOUND
from .errors import SourceError
from .packs import sound_file
from .pictures import NIGHT

SOUND_KINDS = ("BGM", "JINGLE", "SE")

# For each kind: the constants' prefix, the accessors' prefix, their type and the function behind them.
_SPELLING = {
    PICTURE: ("IMG", "Img", "Image", "PackageImage"),
    SHEET: ("SEB", "", "velmo::Seb", "PackageSheet"),
}

# Pictures and sheets carry their package (park/util/ResourceId.h); sounds are plain numbers.
_ID_TYPES = {"IMG": "ImgId", "SEB": "SebId"}


def id_headers(lists):
    """The headers, by their path under generated/."""
    headers = {}
    for name, pack_list in lists.items():
        if pack_list.id is None:
            continue
        base = name[0].upper() + name[1:]
        classes = {base: (pack_list.id, pack_list.entries)}
        for variant, slot in pack_list.variants.items():
            sheets = map(_in_night_class, pack_list.entries[SHEET]) if variant == NIGHT else ()
            classes[base + variant.title()] = slot, {SHEET: sheets}
        for class_name, (slot, entries) in classes.items():
            headers[f"R/{class_name}.h"] = _header(name, class_name, slot, entries).encode()
    return headers


def _in_night_class(entry):
    return entry if entry.night_name is None else replace(entry, name=entry.night_name)


def _header(list_name, class_name, slot, entries):
    named = {kind: [entry for entry in of_kind if entry.name] for kind, of_kind in entries.items()}
    sections = [section for kind, of_kind in named.items() if of_kind
                for section in (_sound_sections(of_kind) if kind == SOUND else _entry_sections(kind, of_kind))]
    body = "\n".join("".join(f"  {line}\n" for line in section) for section in sections)
    standard_includes = "#include <array>\n\n" if named.get(SOUND) else ""
    return (f"// Generated from content/art/packs/{list_name}.toml.\n#pragma once\n\n"
            f'{standard_includes}#include "park/state/ResourcePackage.h"\n\nnamespace merrow::R {{\n\n'
            f"struct {class_name} : Package<{slot}> {{\n{body}}};\n\n}}  // namespace merrow::R\n")


def _constants(prefix, entries):
    id_type = _ID_TYPES.get(prefix)
    pattern = f"{id_type} {prefix}_%s{{kPack, %d}};" if id_type else f"int {prefix}_%s = %d;"
    lines = [pattern % (entry.name, entry.index) for entry in entries]
    return [f"static constexpr {line}" for line in lines + [f"int {prefix}_MAX_COUNT = {entries[-1].index + 1};"]]


def _entry_sections(kind, entries):
    prefix, accessor_prefix, type_name, lookup = _SPELLING[kind]
    accessors = {}
    for entry in entries:
        accessor = entry.accessor or accessor_prefix + "".join(part.capitalize() for part in entry.name.split("_"))
        if accessor in accessors:
            raise SourceError(entry.place, f"another entry is also spelled {accessor}; give this one an accessor")
        accessors[accessor] = (
            f"static const Ref<{type_name}>& {accessor}() {{ return {lookup}(kId, {prefix}_{entry.name}); }}")
    return _constants(prefix, entries), accessors.values()


def _sound_sections(entries):
    def array(type_name, name, items):
        return [f"static constexpr std::array<{type_name}, {len(items)}> {name} = {{",
                *(f"    {item}," for item in items), "};"]

    by_kind = [array("int", kind, [f"SND_{entry.name}" for entry in entries if entry.name.startswith(kind + "_")])
               for kind in SOUND_KINDS]
    file_names = array("const char16_t*", "FILE_NAMES", [f'u"{sound_file(entry)}"' for entry in entries])
    return _constants("SND", entries), *by_kind, file_names
