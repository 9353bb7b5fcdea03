#!/usr/bin/python3
"""Draws the popup's images and the 150 item icons into resources/.

Every picture is made here from glyphs of the Fork Awesome icon font (Debian
package fonts-fork-awesome, SIL Open Font License 1.1; see
resources/ICONS-LICENSE) on shapes drawn by this script, so the images can be
rebuilt at any time:

    apt-get install fonts-fork-awesome python3-pil
    /usr/bin/python3 tools/make-icons.py

Item icons are round coloured tiles with a white glyph. The detail page takes
an item's accent colour from the icon's pixel at (20, 4), so that pixel (and
the matching area of the double-size variant) always carries the tile colour:
glyphs stay inside the middle of the tile.
"""

import colorsys
import os
import re
import sys

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FONT = "/usr/share/fonts/truetype/fork-awesome/forkawesome-webfont.ttf"
CSS = "/usr/share/fonts-fork-awesome/css/fork-awesome.css"
IMAGES_DIR = os.path.join(ROOT, "resources", "images")
CARDICONS_DIR = os.path.join(ROOT, "resources", "cardicons")

# Drawn at this multiple of the final size and scaled down, for smooth edges.
SUPERSAMPLE = 4

# Glyphs of the item icons, in icon-number order (repeated with other tile
# colours after the list's end).
ITEM_GLYPHS = [
    "key", "lock", "globe", "envelope", "credit-card", "university", "user",
    "id-card", "shopping-cart", "gamepad", "film", "music", "heart", "star",
    "cloud", "wifi", "server", "database", "code", "bell", "bookmark", "bug",
    "calculator", "cog", "cube", "diamond", "flag", "flask", "fire",
    "headphones", "picture-o", "industry", "briefcase", "building", "home",
    "plane", "car", "train", "ship", "book", "graduation-cap", "medkit",
    "hospital-o", "phone", "mobile", "desktop", "laptop", "camera", "shield",
    "ticket", "gift", "coffee", "cutlery", "trophy", "rocket", "bolt", "leaf",
    "paw", "bicycle", "file-text", "folder", "calendar", "comments", "rss",
    "inbox", "lightbulb-o", "map-marker", "microphone", "money",
    "newspaper-o", "paint-brush", "pencil", "print", "puzzle-piece", "tag",
    "terminal", "tree", "truck", "umbrella", "wrench", "users", "hdd-o",
    "keyboard-o", "suitcase", "television",
]
ITEM_COUNT = 150


def glyph_table():
    """Maps Fork Awesome class names (without "fa-") to their characters."""
    table = {}
    with open(CSS, encoding="utf-8") as css:
        text = css.read()
    for selectors, code in re.findall(r"((?:\.fa-[\w-]+:before,?\s*)+)\{\s*content:\s*\"\\(f[0-9a-f]+)\"", text):
        for name in re.findall(r"\.fa-([\w-]+):before", selectors):
            table[name] = chr(int(code, 16))
    return table


GLYPHS = glyph_table()


def font(size):
    return ImageFont.truetype(FONT, size)


def draw_glyph(image, name, color, box, scale=0.62):
    """Draws the glyph centred in box (left, top, right, bottom)."""
    left, top, right, bottom = box
    side = min(right - left, bottom - top)
    face = font(max(1, int(side * scale)))
    draw = ImageDraw.Draw(image)
    char = GLYPHS[name]
    gl, gt, gr, gb = draw.textbbox((0, 0), char, font=face)
    x = left + (right - left - (gr - gl)) / 2 - gl
    y = top + (bottom - top - (gb - gt)) / 2 - gt
    draw.text((x, y), char, font=face, fill=color)


def finish(big, size):
    return big.resize((size, size), Image.LANCZOS)


def tile_color(index):
    """A distinct, fairly saturated colour for each icon number."""
    golden = 0.61803398875
    hue = (index * golden) % 1.0
    saturation = (0.55, 0.70, 0.85)[index % 3]
    value = (0.78, 0.66, 0.88)[(index // 3) % 3]
    r, g, b = colorsys.hsv_to_rgb(hue, saturation, value)
    return (round(r * 255), round(g * 255), round(b * 255), 255)


def item_icon(index, size):
    big_size = size * SUPERSAMPLE
    big = Image.new("RGBA", (big_size, big_size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    color = tile_color(index)
    draw.ellipse((0, 0, big_size - 1, big_size - 1), fill=color)
    name = ITEM_GLYPHS[index % len(ITEM_GLYPHS)]
    # The glyph stays within the middle 50% of the tile, well below y = 4/40.
    margin = big_size // 4
    draw_glyph(big, name, (255, 255, 255, 255), (margin, margin, big_size - margin, big_size - margin), 1.0)
    image = finish(big, size)
    # The accent pixel must be exactly the tile colour.
    scale = size // 40
    for dy in range(scale):
        for dx in range(scale):
            image.putpixel((20 * scale + dx, 4 * scale + dy), color)
    return image


def plain_glyph(name, size, color, scale=0.8):
    big_size = size * SUPERSAMPLE
    big = Image.new("RGBA", (big_size, big_size), (0, 0, 0, 0))
    draw_glyph(big, name, color, (0, 0, big_size, big_size), scale)
    return finish(big, size)


def info_image(size):
    # A white "i" on a dark translucent disk, so it reads on the selection
    # colour and on a plain white row.
    big_size = size * SUPERSAMPLE
    big = Image.new("RGBA", (big_size, big_size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    pad = big_size // 12
    draw.ellipse((pad, pad, big_size - pad, big_size - pad), fill=(0, 0, 0, 90))
    draw_glyph(big, "info-circle", (255, 255, 255, 255), (0, 0, big_size, big_size), 0.86)
    return finish(big, size)


def tray_image(size):
    big_size = size * SUPERSAMPLE
    big = Image.new("RGBA", (big_size, big_size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    radius = big_size // 5
    draw.rounded_rectangle((0, 0, big_size - 1, big_size - 1), radius, fill=(255, 82, 0, 255))
    margin = big_size // 5
    draw_glyph(big, "key", (255, 255, 255, 255), (margin, margin, big_size - margin, big_size - margin), 1.0)
    return finish(big, size)


GREY = (110, 110, 110, 255)
TOOLBAR = (90, 90, 90, 255)

# (file name, base size, variants, painter(size))
POPUP_IMAGES = [
    ("plugin_search.png", 36, (2,), lambda s: plain_glyph("search", s, GREY, 0.5)),
    ("back.png", 16, (2,), lambda s: plain_glyph("chevron-left", s, GREY, 0.8)),
    ("Cross_icon.png", 16, (2,), lambda s: plain_glyph("times-circle", s, (150, 150, 150, 255), 0.9)),
    ("plugin_generate.png", 24, (2,), lambda s: plain_glyph("magic", s, TOOLBAR, 0.8)),
    ("plugin_lock.png", 24, (2,), lambda s: plain_glyph("lock", s, TOOLBAR, 0.8)),
    ("plugin_more_portable.png", 24, (2,), lambda s: plain_glyph("ellipsis-h", s, TOOLBAR, 0.8)),
    ("info_white.png", 24, (1.5, 2, 3), info_image),
    ("ic_tray.png", 32, (2,), tray_image),
    # The password generator's bottom bar and its history rows.
    ("Password_history.png", 20, (2,), lambda s: plain_glyph("history", s, TOOLBAR, 0.8)),
    ("recipe.png", 20, (2,), lambda s: plain_glyph("sliders", s, TOOLBAR, 0.8)),
    ("copy.png", 20, (2,), lambda s: plain_glyph("clone", s, GREY, 0.75)),
    ("eye.png", 20, (2,), lambda s: plain_glyph("eye", s, GREY, 0.8)),
]

# Images named under ":/images" rather than ":/Images".
LOWER_PREFIX_IMAGES = {"ic_tray.png", "Password_history.png", "recipe.png", "copy.png", "eye.png"}


def variant_name(name, factor):
    stem, ext = os.path.splitext(name)
    label = ("%g" % factor)
    return "%s@%sx%s" % (stem, label, ext)


def main():
    missing = [g for g in ITEM_GLYPHS + ["search", "chevron-left", "times-circle", "magic", "lock",
                                         "ellipsis-h", "info-circle", "key", "history", "sliders", "clone", "eye"] if g not in GLYPHS]
    if missing:
        sys.exit("glyphs not in the font: " + ", ".join(missing))
    os.makedirs(IMAGES_DIR, exist_ok=True)
    os.makedirs(CARDICONS_DIR, exist_ok=True)
    for name, size, variants, paint in POPUP_IMAGES:
        paint(size).save(os.path.join(IMAGES_DIR, name), optimize=True)
        for factor in variants:
            paint(int(round(size * factor))).save(os.path.join(IMAGES_DIR, variant_name(name, factor)), optimize=True)
    for index in range(ITEM_COUNT):
        item_icon(index, 40).save(os.path.join(CARDICONS_DIR, "i%d.png" % index), optimize=True)
        item_icon(index, 80).save(os.path.join(CARDICONS_DIR, "i%d@2x.png" % index), optimize=True)
    write_qrc_files()


def write_qrc_files():
    """The resource lists: the popup images under ":/Images" (the tray and
    the generator's images under ":/images"), the item icons under
    ":/images/cardicons"."""
    lines = ["<RCC>", '  <qresource prefix="/Images">']
    tray = []
    for name, _size, variants, _paint in POPUP_IMAGES:
        target = tray if name in LOWER_PREFIX_IMAGES else lines
        for file_name in [name] + [variant_name(name, f) for f in variants]:
            target.append('    <file alias="%s">images/%s</file>' % (file_name, file_name))
    lines.append("  </qresource>")
    lines.append('  <qresource prefix="/images">')
    lines.extend(tray)
    lines += ["  </qresource>", "</RCC>", ""]
    with open(os.path.join(ROOT, "resources", "images.qrc"), "w", encoding="utf-8") as qrc:
        qrc.write("\n".join(lines))
    lines = ["<RCC>", '  <qresource prefix="/images">']
    for index in range(ITEM_COUNT):
        lines.append("    <file>cardicons/i%d.png</file>" % index)
        lines.append("    <file>cardicons/i%d@2x.png</file>" % index)
    lines += ["  </qresource>", "</RCC>", ""]
    with open(os.path.join(ROOT, "resources", "cardicons.qrc"), "w", encoding="utf-8") as qrc:
        qrc.write("\n".join(lines))


if __name__ == "__main__":
    main()
