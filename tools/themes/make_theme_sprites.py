#!/usr/bin/env python3
"""Writes the six tile themes under assets/sprites/themes/<set>/, one picture for every tile picture of
assets/sprites/tiles that a level's tiles show, under the same file names.

Each theme re-skins the base tiles and keeps their track geometry (docs/art.md): the slab, track bed,
sleepers and rails stay where they are, so tracks still join edge to edge. A theme gives
- the sliding tiles a slab of its own world (rock and snow, asphalt, lawn, leaves, paving, water),
- the track bed and sleepers its own colours (the rails stay steel, so every track reads alike),
- the rotatable, start and goal plinths and the obstacle its own hue,
- small pictures in the tile corners, clear of the track bed.
Run it after changing a base tile or a theme: python3 tools/themes/make_theme_sprites.py
"""
import colorsys
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
TILES = os.path.join(ROOT, "assets", "sprites", "tiles")
OUT = os.path.join(ROOT, "assets", "sprites", "themes")
PICTURES = ["track-straight", "track-curve", "rotatable-straight", "rotatable-curve", "start", "goal", "solid"]
SLIDING = {"track-straight", "track-curve"}
BED = "#2a1f3f"
SLEEPER, SLEEPER_SHADE = "#b98a5a", "#6f4a2c"
RAILS = {"#7d86a6", "#e9edf7", "#c9d6ff", "#160f26", "#ffffff", "#fff1c9"}

# Corners clear of the track on every tile at every angle: top-left, top-right, bottom-right, bottom-left
# (the last only on straight tiles; curves run through it).
CORNERS = [(30, 30), (130, 30), (130, 130), (30, 130)]


def deco_mountain(x, y, i):
    if i % 2 == 0:  # a snowy peak
        return (f'<path d="M{x-18} {y+12}L{x-4} {y-12}L{x+4} {y-2}L{x+10} {y-8}L{x+20} {y+12}Z" fill="#5b6472"/>'
                f'<path d="M{x-8} {y-5}L{x-4} {y-12}L{x+1} {y-5}L{x-2} {y-2}Z" fill="#f4f8ff"/>'
                f'<path d="M{x+7} {y-5}L{x+10} {y-8}L{x+13} {y-4}Z" fill="#f4f8ff"/>')
    return (f'<path d="M{x} {y-16}L{x+9} {y}H{x+4}L{x+11} {y+10}H{x-11}L{x-4} {y}H{x-9}Z" fill="#2f5d4a"/>'
            f'<rect x="{x-2}" y="{y+10}" width="4" height="5" fill="#5c3b24"/>'
            f'<circle cx="{x+14}" cy="{y+12}" r="3" fill="#f4f8ff"/>')


def deco_city(x, y, i):
    if i % 2 == 0:  # a little block with lit windows
        win = "".join(f'<rect x="{x-10+dx}" y="{y-10+dy}" width="5" height="5" fill="#ffd66b"/>'
                      for dx in (0, 8, 16) for dy in (0, 9) if (dx + dy) % 16 != 8)
        return f'<rect x="{x-14}" y="{y-15}" width="28" height="30" rx="2" fill="#2d3040"/>{win}'
    return (f'<circle cx="{x}" cy="{y}" r="11" fill="#3a3d48" stroke="#8a8d99" stroke-width="2"/>'
            f'<path d="M{x-7} {y-3}H{x+7}M{x-7} {y+3}H{x+7}" stroke="#8a8d99" stroke-width="2"/>')


def deco_green_city(x, y, i):
    if i % 2 == 0:  # a round bush
        return (f'<circle cx="{x-6}" cy="{y+3}" r="10" fill="#2f7d3a"/><circle cx="{x+6}" cy="{y}" r="11" fill="#3b9446"/>'
                f'<circle cx="{x+2}" cy="{y-4}" r="4" fill="#7fd17a"/>')
    petals = "".join(f'<circle cx="{x+dx}" cy="{y+dy}" r="3.5" fill="#ffb3d1"/>'
                     for dx, dy in ((0, -6), (6, 0), (0, 6), (-6, 0)))
    return petals + f'<circle cx="{x}" cy="{y}" r="3" fill="#ffe066"/>'


def deco_jungle(x, y, i):
    if i % 2 == 0:  # a broad leaf
        return (f'<path d="M{x-16} {y+14}Q{x-14} {y-14} {x+16} {y-14}Q{x+14} {y+12} {x-16} {y+14}Z" fill="#3f9b4f"/>'
                f'<path d="M{x-14} {y+12}L{x+12} {y-11}" stroke="#1f5a2a" stroke-width="2"/>')
    return (f'<path d="M{x-16} {y-8}Q{x-6} {y+10} {x+4} {y-4}T{x+18} {y+6}" stroke="#2a6b34" stroke-width="4" fill="none"/>'
            f'<circle cx="{x-6}" cy="{y+2}" r="3.5" fill="#ff7a59"/><circle cx="{x+11}" cy="{y+1}" r="3" fill="#ffd166"/>')


def deco_footpath(x, y, i):
    stones = [(-8, -7, 9, 7), (7, -5, 8, 6), (-3, 8, 10, 6)] if i % 2 == 0 else [(-7, 0, 8, 8), (8, -6, 7, 6), (6, 9, 7, 5)]
    return "".join(f'<ellipse cx="{x+dx}" cy="{y+dy}" rx="{rx}" ry="{ry}" fill="#9c8562" stroke="#6e5a3e" stroke-width="2"/>'
                   for dx, dy, rx, ry in stones)


def deco_water(x, y, i):
    if i % 2 == 0:  # a lily pad with a flower
        return (f'<path d="M{x} {y}L{x+13} {y-5}A14 14 0 1 1 {x+13} {y+3}Z" fill="#3f9b5a"/>'
                f'<circle cx="{x-3}" cy="{y-2}" r="4" fill="#ffd1e6"/><circle cx="{x-3}" cy="{y-2}" r="1.6" fill="#ffe066"/>')
    return (f'<path d="M{x-16} {y-4}q5 -5 10 0t10 0t10 0" stroke="#bfe6ff" stroke-width="3" fill="none"/>'
            f'<path d="M{x-12} {y+7}q5 -5 10 0t10 0" stroke="#bfe6ff" stroke-width="3" fill="none" stroke-opacity="0.7"/>')


THEMES = {
    # set name: slab fill (gradient stops), rim, bed, sleeper, sleeper shade, plinth hue (degrees),
    # stone tint, corner pictures, slab texture
    "mountain": dict(slab=("#b7c0cc", "#97a1af", "#7a8494"), rim="#4c5462", bed="#2b2f3a", sleeper="#c9b08a",
                     shade="#7a6446", hue=205, stone="#8f9bb0", deco=deco_mountain,
                     texture='<path d="M14 52L34 44L48 52M112 118L128 110L146 118" stroke="#ffffff" stroke-width="3" fill="none" stroke-opacity="0.6"/>'),
    "city": dict(slab=("#6b6f7c", "#585c68", "#474a55"), rim="#2a2c34", bed="#1b1c22", sleeper="#b4b7c0",
                 shade="#6d707a", hue=30, stone="#9a8f86", deco=deco_city,
                 texture='<path d="M14 52H40M56 52H82M98 52H124M14 108H40M120 108H146" stroke="#ffd66b" stroke-width="3" stroke-opacity="0.75"/>'),
    "greenCity": dict(slab=("#8fd67f", "#6cbf62", "#4f9e4c"), rim="#2e6a33", bed="#3d3a33", sleeper="#d8b47e",
                      shade="#8a6a40", hue=140, stone="#7fa07a", deco=deco_green_city,
                      texture='<path d="M14 110H146M14 50H146" stroke="#d9d2bf" stroke-width="6" stroke-opacity="0.55"/>'),
    "jungle": dict(slab=("#3f9a55", "#2e7d45", "#1f5e34"), rim="#123b22", bed="#2a2117", sleeper="#d9c36a",
                   shade="#8a7a30", hue=100, stone="#6f8a5a", deco=deco_jungle,
                   texture='<path d="M10 48Q40 40 60 50M100 112Q125 104 150 114" stroke="#1a4f2a" stroke-width="3" fill="none"/>'),
    "Footpath": dict(slab=("#e6d3ab", "#d2bb8d", "#b89f72"), rim="#7a6446", bed="#5e4c38", sleeper="#9a7650",
                     shade="#5e4630", hue=35, stone="#b0a08a", deco=deco_footpath,
                     texture='<path d="M14 50Q40 46 66 50M94 112Q120 108 146 112" stroke="#a88e63" stroke-width="2" fill="none"/>'),
    "water": dict(slab=("#6cc3f0", "#3f98d6", "#2a72b2"), rim="#16456e", bed="#123a5e", sleeper="#c79a62",
                  shade="#7a5634", hue=195, stone="#7d97a8", deco=deco_water,
                  texture='<path d="M14 50q8 -6 16 0t16 0t16 0M98 112q8 -6 16 0t16 0t16 0" stroke="#d6f1ff" stroke-width="2.5" fill="none" stroke-opacity="0.7"/>'),
}


def hx(c):
    return tuple(int(c[i:i + 2], 16) / 255 for i in (1, 3, 5))


def to_hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(v * 255))):02x}" for v in rgb)


def rehue(color, hue):
    """Moves a saturated violet or blue colour to the theme's hue, keeping its lightness."""
    if color.lower() in RAILS or color.lower() == BED:
        return color
    h, l, s = colorsys.rgb_to_hls(*hx(color))
    if s < 0.2 or not (0.55 <= h <= 0.85):
        return color
    return to_hex(colorsys.hls_to_rgb(hue / 360, l, s))


def tint(color, toward, amount=0.55):
    if color.lower() in RAILS:
        return color
    a, b = hx(color), hx(toward)
    h, l, s = colorsys.rgb_to_hls(*a)
    if s > 0.35:  # keep the moss and other accents
        return color
    mixed = tuple(x + (y - x) * amount * (0.4 + l) for x, y in zip(a, b))
    return to_hex(mixed)


def slab(theme, name):
    a, b, c = theme["slab"]
    grad = (f'<radialGradient id="slab" cx="50%" cy="45%" r="75%"><stop offset="0%" stop-color="{a}"/>'
            f'<stop offset="65%" stop-color="{b}"/><stop offset="100%" stop-color="{c}"/></radialGradient>')
    body = (f'<rect x="6" y="6" width="148" height="148" rx="18" fill="{theme["rim"]}"/>'
            f'<rect x="9" y="9" width="142" height="142" rx="15" fill="url(#slab)"/>'
            f'<rect x="11" y="11" width="138" height="138" rx="13" fill="none" stroke="#ffffff" stroke-width="2" stroke-opacity="0.35"/>')
    texture = theme["texture"] if name == "track-straight" else ""
    return grad, body + texture


def corners(theme, name):
    spots = CORNERS if name in ("track-straight", "solid") else CORNERS[:3]
    if name in ("start", "goal"):
        spots = [(26, 26), (134, 26), (134, 134), (26, 134)]
    return "".join(theme["deco"](x, y, i) for i, (x, y) in enumerate(spots))


def reskin(theme, name, svg):
    if name in SLIDING:
        grad, body = slab(theme, name)
        head, rest = svg.split("</defs>", 1)
        # Drop the wooden slab: everything up to the track bed.
        bed_at = rest.index(f'fill="{BED}"')
        bed_start = rest.rfind("<", 0, bed_at)
        svg = head.replace("<defs>", "<defs>\n" + grad) + "</defs>\n" + body + "\n" + corners(theme, name) + "\n" + rest[bed_start:]
    elif name == "solid":
        svg = re.sub(r"#[0-9a-fA-F]{6}", lambda m: tint(m.group(0), theme["stone"]), svg)
        svg = svg.replace("</svg>", corners(theme, name) + "\n</svg>")
    else:
        svg = re.sub(r"#[0-9a-fA-F]{6}", lambda m: rehue(m.group(0), theme["hue"]), svg)
        if name in ("start", "goal"):
            svg = svg.replace("</svg>", corners(theme, name) + "\n</svg>")
    svg = svg.replace(f'fill="{BED}"', f'fill="{theme["bed"]}"')
    svg = svg.replace(SLEEPER, theme["sleeper"]).replace(SLEEPER_SHADE, theme["shade"])
    return svg


def main():
    for set_name, theme in THEMES.items():
        folder = os.path.join(OUT, set_name)
        os.makedirs(folder, exist_ok=True)
        for name in PICTURES:
            with open(os.path.join(TILES, name + ".svg"), encoding="utf-8") as f:
                base = f.read()
            with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
                f.write(reskin(theme, name, base))
    print("wrote", len(THEMES), "themes of", len(PICTURES), "pictures under", OUT)


if __name__ == "__main__":
    main()
