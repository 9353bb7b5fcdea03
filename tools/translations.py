#!/usr/bin/python3
"""Keeps the helper's translation sources (resources/translations/*.ts).

    tools/translations.py update        refresh every .ts from src/ with lupdate
    tools/translations.py todo [LANG..] list what is left to translate, as TSV
    tools/translations.py fill FILE..   write translations from TSV files
    tools/translations.py check         every message translated, placeholders
                                        and accelerators kept; exit 1 if not

The TSV has one message a line: language, context, source, comment,
translation, separated by tabs; a backslash escapes a tab (\\t), a line feed
(\\n) and itself (\\\\). "todo" writes it with the translation empty; fill in
the last column and hand the file to "fill".

The catalogue without a language, OstrelHelper.ts, holds the English texts:
"update" gives each message its source as translation, and "LTR" for the
toolkit's layout-direction text.
"""

import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TS_DIR = os.path.join(ROOT, "resources", "translations")
LANGUAGES = ["ar", "ca", "cs", "da", "de", "el", "es", "fi", "fr", "he", "it", "ja",
             "ko", "nb", "nl", "pl", "pt", "ru", "th", "tr", "uk", "vi", "zh_CN", "zh_TW"]
RIGHT_TO_LEFT = {"ar", "he"}
LAYOUT_CONTEXT = "QGuiApplication"
LAYOUT_SOURCE = "QT_LAYOUT_DIRECTION"

PLACEHOLDER = re.compile(r"%L?(\d+)|%n")
# "&x" marks an accelerator; "&&" is a literal ampersand.
ACCELERATOR = re.compile(r"&(?!&)(\w)")


def ts_path(language):
    name = "OstrelHelper.ts" if language is None else "OstrelHelper_%s.ts" % language
    return os.path.join(TS_DIR, name)


def all_languages():
    return [None] + LANGUAGES


def normalize(path):
    """Writes the file again in the toolkit's own .ts layout."""
    subprocess.run(["lconvert", "-locations", "none", "-i", path, "-o", path], check=True)


def messages(tree):
    """(context name, message element) for every message of the tree."""
    for context in tree.getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            yield name, message


def key_of(context, message):
    return (context, message.findtext("source", ""), message.findtext("comment", ""))


def set_translation(message, text):
    translation = message.find("translation")
    if translation is None:
        translation = ET.SubElement(message, "translation")
    translation.text = text
    translation.attrib.pop("type", None)


def write(tree, path):
    tree.write(path, encoding="utf-8", xml_declaration=True)
    normalize(path)


def update():
    paths = [ts_path(language) for language in all_languages()]
    subprocess.run(["lupdate", "-recursive", "src", "-no-obsolete", "-locations", "none", "-ts"] + paths,
                   cwd=ROOT, check=True)
    english = ts_path(None)
    tree = ET.parse(english)
    for context, message in messages(tree):
        source = message.findtext("source", "")
        set_translation(message, "LTR" if (context, source) == (LAYOUT_CONTEXT, LAYOUT_SOURCE) else source)
    write(tree, english)


def escape(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def unescape(text):
    return re.sub(r"\\(.)", lambda m: {"t": "\t", "n": "\n"}.get(m.group(1), m.group(1)), text)


def untranslated(message):
    translation = message.find("translation")
    return translation is None or not (translation.text or "") or translation.get("type") in ("unfinished",)


def todo(languages):
    for language in languages or LANGUAGES:
        tree = ET.parse(ts_path(language))
        for context, message in messages(tree):
            if untranslated(message):
                context_, source, comment = key_of(context, message)
                print("\t".join(escape(part) for part in (language, context_, source, comment, "")))


def fill(files):
    wanted = {}
    for name in files:
        with open(name, encoding="utf-8") as stream:
            for number, line in enumerate(stream, 1):
                line = line.rstrip("\n")
                if not line.strip():
                    continue
                parts = [unescape(part) for part in line.split("\t")]
                if len(parts) != 5 or not parts[4]:
                    sys.exit("%s:%d: need language, context, source, comment and translation" % (name, number))
                language, context, source, comment, translation = parts
                wanted.setdefault(language, {})[(context, source, comment)] = translation
    for language, table in wanted.items():
        path = ts_path(None if language in ("", "en") else language)
        tree = ET.parse(path)
        found = set()
        for context, message in messages(tree):
            key = key_of(context, message)
            if key in table:
                set_translation(message, table[key])
                found.add(key)
        for key in sorted(set(table) - found):
            print("%s: no such message: %s / %s" % (language, key[0], key[1]), file=sys.stderr)
        write(tree, path)


def problems_of(language):
    problems = []
    tree = ET.parse(ts_path(language))
    for context, message in messages(tree):
        source = message.findtext("source", "")
        translation = message.find("translation")
        text = "" if translation is None else (translation.text or "")
        where = "%s: %s / %r" % (os.path.basename(ts_path(language)), context, source)
        kind = None if translation is None else translation.get("type")
        if kind in ("obsolete", "vanished"):
            problems.append(where + ": no longer in the sources (run update)")
            continue
        if kind == "unfinished" or not text:
            problems.append(where + ": not translated")
            continue
        if (context, source) == (LAYOUT_CONTEXT, LAYOUT_SOURCE):
            direction = "RTL" if language in RIGHT_TO_LEFT else "LTR"
            if text != direction:
                problems.append(where + ": must be %s" % direction)
            continue
        if language is None and text != source:
            problems.append(where + ": the English catalogue must keep the source text")
        if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
            problems.append(where + ": placeholders differ in %r" % text)
        if bool(ACCELERATOR.search(source)) != bool(ACCELERATOR.search(text)):
            problems.append(where + ": accelerator missing or added in %r" % text)
    return problems


def check():
    problems = []
    for language in all_languages():
        problems += problems_of(language)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


def main(argv):
    if len(argv) < 2 or argv[1] not in ("update", "todo", "fill", "check"):
        print(__doc__)
        return 2
    command = argv[1]
    if command == "update":
        update()
    elif command == "todo":
        todo(argv[2:])
    elif command == "fill":
        fill(argv[2:])
    else:
        return check()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
