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


def logo_image(size):
    # The save dialog's logo: the tray image's tile at dialog size.
    return tray_image(size)


ACCENT = (255, 82, 0, 255)


def touch_id_image(size):
    # A fingerprint: nested open arcs around a short core line.
    big_size = size * SUPERSAMPLE
    big = Image.new("RGBA", (big_size, big_size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    width = max(1, big_size // 22)
    centre = big_size / 2
    for step in range(1, 6):
        radius = step * big_size / 12.5
        start, end = (200, 340) if step % 2 else (160, 380)
        box = (centre - radius, centre - radius * 1.1, centre + radius, centre + radius * 1.1)
        draw.arc(box, start, end, fill=ACCENT, width=width)
        draw.arc(box, 10, 150 - step * 12, fill=ACCENT, width=width)
    draw.line((centre, centre - big_size / 14, centre, centre + big_size / 10), fill=ACCENT, width=width)
    return finish(big, size)


def finish_box(big, width, height):
    return big.resize((width, height), Image.LANCZOS)


def lock_logo_image(size):
    # A padlock whose keyhole is left open: the unlock view's status dot
    # (32 x 32 at (37, 54) of the 106 x 106 image) shows through it.
    scale = size / 106 * SUPERSAMPLE
    big_size = int(round(106 * scale))
    big = Image.new("RGBA", (big_size, big_size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    body = (88, 88, 88, 255)
    s = lambda v: v * scale
    draw.arc((s(29), s(8), s(77), s(62)), 180, 360, fill=body, width=int(s(9)))
    draw.rectangle((s(29), s(34), s(38), s(46)), fill=body)
    draw.rectangle((s(68), s(34), s(77), s(46)), fill=body)
    draw.rounded_rectangle((s(17), s(44), s(89), s(100)), int(s(9)), fill=body)
    draw.ellipse((s(40), s(57), s(66), s(83)), fill=(0, 0, 0, 0))
    return finish(big, size)


def narrow_strip_image(size):
    # The band behind the password row, tiled across the unlock view.
    width, height = 8 * size // 48, size
    image = Image.new("RGBA", (width, height), (229, 229, 229, 255))
    draw = ImageDraw.Draw(image)
    line = max(1, size // 48)
    draw.rectangle((0, 0, width, line - 1), fill=(214, 214, 214, 255))
    draw.rectangle((0, height - line, width, height), fill=(214, 214, 214, 255))
    return image


def edit_strip_image(size):
    # The password box (300 x 48): a rounded field in the colour that the
    # unlock view's prompt label paints over it.
    scale = size / 48 * SUPERSAMPLE
    width, height = int(round(300 * scale)), int(round(48 * scale))
    big = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    s = lambda v: v * scale
    draw.rounded_rectangle((s(40), s(10), s(260), s(38)), int(s(5)), fill=(213, 217, 223, 255),
                           outline=(188, 193, 201, 255), width=max(1, int(s(1))))
    return finish_box(big, 300 * size // 48, size)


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
    ("touchIDLogin.png", 36, (2,), touch_id_image),
    ("OstrelPortable.png", 64, (2,), logo_image),
    ("eye.png", 20, (2,), lambda s: plain_glyph("eye", s, GREY, 0.8)),
    ("copy.png", 20, (2,), lambda s: plain_glyph("clone", s, GREY, 0.75)),
    # The password generator's bottom bar.
    ("Password_history.png", 20, (2,), lambda s: plain_glyph("history", s, TOOLBAR, 0.8)),
    ("recipe.png", 20, (2,), lambda s: plain_glyph("sliders", s, TOOLBAR, 0.8)),
]

# Images that the windows ask for under ":/images" (the detail page, the
# generator and its history rows by ":/image/../images/..."); the rest lie
# under ":/Images".
LOWER_CASE_PREFIX = {"ic_tray.png", "eye.png", "copy.png", "Password_history.png", "recipe.png"}

# The unlock view's pictures, under ":/login_slices" (sizes are heights).
LOGIN_IMAGES = [
    ("lock_logo.png", 106, (2,), lock_logo_image),
    ("login_narrow_strip.png", 48, (2,), narrow_strip_image),
    ("login_edit_strip.png", 48, (2,), edit_strip_image),
]
LOGIN_DIR = os.path.join(IMAGES_DIR, "login_slices")


def variant_name(name, factor):
    stem, ext = os.path.splitext(name)
    label = ("%g" % factor)
    return "%s@%sx%s" % (stem, label, ext)


def main():
    missing = [g for g in ITEM_GLYPHS + ["search", "chevron-left", "times-circle", "magic", "lock",
                                         "ellipsis-h", "info-circle", "key", "eye", "clone", "history", "sliders"] if g not in GLYPHS]
    if missing:
        sys.exit("glyphs not in the font: " + ", ".join(missing))
    os.makedirs(IMAGES_DIR, exist_ok=True)
    os.makedirs(CARDICONS_DIR, exist_ok=True)
    for name, size, variants, paint in POPUP_IMAGES:
        paint(size).save(os.path.join(IMAGES_DIR, name), optimize=True)
        for factor in variants:
            paint(int(round(size * factor))).save(os.path.join(IMAGES_DIR, variant_name(name, factor)), optimize=True)
    os.makedirs(LOGIN_DIR, exist_ok=True)
    for name, size, variants, paint in LOGIN_IMAGES:
        paint(size).save(os.path.join(LOGIN_DIR, name), optimize=True)
        for factor in variants:
            paint(int(round(size * factor))).save(os.path.join(LOGIN_DIR, variant_name(name, factor)), optimize=True)
    for index in range(ITEM_COUNT):
        item_icon(index, 40).save(os.path.join(CARDICONS_DIR, "i%d.png" % index), optimize=True)
        item_icon(index, 80).save(os.path.join(CARDICONS_DIR, "i%d@2x.png" % index), optimize=True)
    write_qrc_files()


def write_qrc_files():
    """The resource lists: the popup images under ":/Images" (those of
    LOWER_CASE_PREFIX under ":/images"), the item icons under
    ":/images/cardicons"."""
    lines = ["<RCC>", '  <qresource prefix="/Images">']
    lower = []
    for name, _size, variants, _paint in POPUP_IMAGES:
        target = lower if name in LOWER_CASE_PREFIX else lines
        for file_name in [name] + [variant_name(name, f) for f in variants]:
            target.append('    <file alias="%s">images/%s</file>' % (file_name, file_name))
    lines.append("  </qresource>")
    lines.append('  <qresource prefix="/images">')
    lines.extend(lower)
    lines.append("  </qresource>")
    lines.append('  <qresource prefix="/login_slices">')
    for name, _size, variants, _paint in LOGIN_IMAGES:
        for file_name in [name] + [variant_name(name, f) for f in variants]:
            lines.append('    <file alias="%s">images/login_slices/%s</file>' % (file_name, file_name))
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
