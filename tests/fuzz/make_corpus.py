#!/usr/bin/python3
"""Writes the seed corpus of fuzz_incoming: a few channel messages, each as
plain JSON (the fuzz target encrypts it itself) and as the base64 frame that
the main application would send, encrypted under the fuzzing secret.

The channel key material is derived independently of the C++ code, by
tools/channelcipher.py: the toolkit's string hash, the BSD generator and
PBKDF2 from hashlib; the AES step is done by the openssl command-line tool.
Run once; the files are committed."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from channelcipher import channel, frame  # noqa: E402

SECRET = "ostrel fuzzing channel secret"
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "fuzz_incoming")


MESSAGES = {
    "event": {"action": "event", "senderId": "OstrelHelper"},
    "show-items": {
        "action": "showItems", "type": "tabItems", "tabUrl": "https://login.example.com/a?b=c",
        "point": {"x": 640, "y": 120}, "isWindowOnTrayIcon": False, "extra": {"tabID": 4},
        "data": [
            {"title": "Example", "subTitle": "alice@example.com", "uuid": "3f2a-01", "category": 1, "iconId": 17},
            {"title": "", "subTitle": None, "uuid": 5, "category": "x", "iconId": 149.5},
            {"title": "\u00e9\u4e2d\U0001f600", "uuid": "3f2a-03", "iconId": -1},
        ],
    },
    "array": [
        {"action": "hideWindow"}, 7, "text", None, [1, 2],
        {"type": "Settings", "action": "InitSettings",
         "data": {"language": "de", "PasswordLength": "20", "IsHidePassword": 1}},
    ],
    "flags": {
        "action": "Save", "isShowButtonShown": True, "url": 5, "isHttpAuthentication": True,
        "tabID": 3.5, "IsCardFavorite": "yes", "isLogin": False, "extra": {"dropped": True},
        "data": {"username": "bob", "masterpassword": "x"},
    },
    "history": {
        "action": "passwordhistoryitems",
        "data": [{"password": "p1", "updatetime": 1700000000, "domain": "example.com"},
                 {"password": 12, "updatetime": "soon"}, "not an object"],
    },
    "card": {
        "action": "gotcardwithuuid", "tabUrl": "https://example.com",
        "data": json.dumps({"uuid": "3f2a-01", "fields": [{"name": "password", "value": "s3cr3t"}]}),
    },
    "wrong-types": {
        "type": 1, "action": ["QuitHelper"], "senderId": {}, "tabUrl": 0.5,
        "point": {"x": "1", "y": 1e40}, "isWindowOnTrayIcon": "yes",
        "data": {"nested": [[[[{"deep": [None]}]]]]}, "extra": "text",
    },
}


def main():
    os.makedirs(OUT, exist_ok=True)
    key, iv = channel(SECRET)
    for name, message in MESSAGES.items():
        plain = json.dumps(message, separators=(",", ":"), ensure_ascii=False).encode("utf-8")
        with open(os.path.join(OUT, "plain-" + name + ".json"), "wb") as f:
            f.write(plain)
        with open(os.path.join(OUT, "frame-" + name + ".b64"), "wb") as f:
            f.write(frame(key, iv, plain))


if __name__ == "__main__":
    main()
