#!/usr/bin/python3
"""Draws the figures that `bot N FILE.csv` writes, one picture a figure, with a line for each file, and prints a
table of what each run reached.

    tools/playtest/plot.py OUT_DIR seed1.csv seed2.csv ...
"""

import csv
import math
import sys
from pathlib import Path

from PIL import Image, ImageDraw

WIDTH, HEIGHT = 640, 260
MARGIN_LEFT, MARGIN_RIGHT, MARGIN_TOP, MARGIN_BOTTOM = 70, 16, 28, 34
DAYS_A_YEAR = 4
SEASONS = ("spring", "summer", "autumn", "winter")
TOP_RANK = 5
INK, GRID, PAPER, CAP = (40, 36, 52), (222, 216, 204), (253, 250, 242), (200, 60, 60)
# One colour a run, from the game's own ramps.
COLOURS = [(64, 112, 200), (220, 120, 40), (60, 150, 80), (150, 70, 170), (190, 160, 30), (90, 90, 90)]

# Column, title, the column of a line to draw across, and the least top of the axis.
FIGURES = [
    ("money", "Money at the end of the day (yen)", None, 1),
    ("money_low", "Lowest money during the day (yen)", None, 1),
    ("visitors_peak", "Most visitors in the park at once, against the cap", "visitor_cap", 1),
    ("popularity", "Popularity", None, 1),
    ("rank", "Rank (stars)", None, 5),
]


def read(path):
    with open(path, newline="") as file:
        return [{key: int(value) for key, value in row.items()} for row in csv.DictReader(file)]


def nice_step(top):
    step = 1
    while top / step > 5:
        for factor in (2, 2.5, 2):
            step *= factor
            if top / step <= 5:
                break
    return step


def label(value):
    if abs(value) >= 1_000_000:
        return f"{value / 1_000_000:g}M"
    if abs(value) >= 10_000:
        return f"{value / 1000:g}k"
    return f"{value:g}"


def plot(runs, column, title, cap_column, least_top):
    image = Image.new("RGB", (WIDTH, HEIGHT), PAPER)
    draw = ImageDraw.Draw(image)
    days = max(len(rows) for rows in runs.values())
    values = [row[column] for rows in runs.values() for row in rows]
    cap = next((row[cap_column] for rows in runs.values() for row in rows), None) if cap_column else None
    low = min(0, *values)
    high = max(least_top, *values, *([cap] if cap else []))
    step = nice_step(high - low)
    low = math.floor(low / step) * step
    high = math.ceil(high / step) * step

    left, right, top, bottom = MARGIN_LEFT, WIDTH - MARGIN_RIGHT, MARGIN_TOP, HEIGHT - MARGIN_BOTTOM
    x_at = lambda day: left + (right - left) * (day - 1) / max(1, days - 1)
    y_at = lambda value: bottom - (bottom - top) * (value - low) / (high - low)

    draw.text((left, 8), title, fill=INK)
    tick = low
    while tick <= high:
        y = y_at(tick)
        draw.line([(left, y), (right, y)], fill=GRID)
        draw.text((8, y - 6), label(tick), fill=INK)
        tick += step
    for year in range(0, days // DAYS_A_YEAR + 1):
        x = x_at(year * DAYS_A_YEAR + 1)
        if x <= right:
            draw.line([(x, top), (x, bottom)], fill=GRID)
            draw.text((x - 3, bottom + 6), str(year + 1), fill=INK)
    draw.text((right - 60, bottom + 20), "year", fill=INK)
    draw.rectangle([left, top, right, bottom], outline=INK)
    if cap:
        draw.line([(left, y_at(cap)), (right, y_at(cap))], fill=CAP, width=1)
        draw.text((left + 4, y_at(cap) + 2), f"cap {cap}", fill=CAP)

    for (name, rows), colour in zip(runs.items(), COLOURS):
        points = [(x_at(row["day"]), y_at(row[column])) for row in rows]
        if len(points) > 1:
            draw.line(points, fill=colour, width=2)
    legend_x = left + 8
    for name, colour in zip(runs, COLOURS):
        draw.text((legend_x, top + 4), name, fill=colour)
        legend_x += 8 * len(name) + 16
    return image


def year_of(row):
    """The year of the day itself, counted from 0; the row's own year is that of the next morning."""
    return (row["day"] - 1) // DAYS_A_YEAR


def year_and_season(row):
    return f"Y{year_of(row) + 1} {SEASONS[(row['day'] - 1) % DAYS_A_YEAR]}"


def quiet_spells(rows):
    """The seasons of the first three years, and the later years, in which nothing new became known."""
    quiet = [year_and_season(row) for row in rows if year_of(row) < 3 and row.get("discovered", 1) == 0]
    years = sorted({year_of(row) for row in rows if year_of(row) >= 3})
    quiet += [f"Y{year + 1}" for year in years
              if not any(row.get("discovered", 1) for row in rows if year_of(row) == year)]
    return ", ".join(quiet) or "none"


def summary(runs):
    lines = ["| Run | Rank-ups (day) | Top rank | Lowest money, years 1-3 | Most visitors / cap | Nothing new in | Days |",
             "|---|---|---|---|---|---|---|"]
    for name, rows in runs.items():
        ups, rank = [], 0
        for row in rows:
            if row["rank"] > rank:
                ups.append(f"{row['rank']}: {row['day']}")
                rank = row["rank"]
        top = next((year_and_season(row) for row in rows if row["rank"] >= TOP_RANK), "not reached")
        early = [row["money_low"] for row in rows if year_of(row) < 3] or [0]
        peak = max(rows, key=lambda row: row["visitors_peak"])
        lines.append(f"| {name} | {', '.join(ups) or 'none'} | {top} | {min(early):,} | "
                     f"{peak['visitors_peak']} / {peak['visitor_cap']} ({year_and_season(peak)}) | {quiet_spells(rows)} | "
                     f"{len(rows)} |")
    return "\n".join(lines)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    runs = {Path(path).stem: read(path) for path in sys.argv[2:]}
    for column, title, cap_column, least_top in FIGURES:
        plot(runs, column, title, cap_column, least_top).save(out / f"{column}.png", optimize=True)
    print(summary(runs))


if __name__ == "__main__":
    main()
