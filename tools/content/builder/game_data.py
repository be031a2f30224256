"""The tables, the event scripts and the site, which name one another and so are compiled together."""

from .site import checks as site_checks
from .site import template
from .site.layout import Site
from .tables import checks, loader, output, row_ids
from .tables.schema import TABLES


def load(content, lists):
    """The checked database and site."""
    site = Site(content)
    database = loader.load(content, TABLES, lists, site.camera_points)
    checks.check(database)
    site.lay_out(database)
    site_checks.check(site, database)
    return database, site


def compile_game_data(content, lists):
    if not (content / "tables").is_dir():
        return {}
    database, site = load(content, lists)
    return output.table_files(database) | {"map/map_0.map": template.encode(site),
                                           "generated/Rows.h": output.id_header(database),
                                           f"content/{row_ids.FILE}": row_ids.text(database)}
