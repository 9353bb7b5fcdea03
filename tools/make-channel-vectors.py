#!/usr/bin/env python3
"""Frames of the helper's channel made apart from the helper's code, for the
codec's tests (see channelcipher.py for how).

    tools/make-channel-vectors.py SECRET JSON...
prints the salt, IV and key in hex and, for each JSON text, its frame."""
import sys

from channelcipher import channel, key_material, frame


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    secret = sys.argv[1]
    material = key_material(secret)
    key, iv = channel(secret)
    print('salt', material[:16].hex())
    print('iv  ', iv.hex())
    print('key ', key.hex())
    for text in sys.argv[2:]:
        print(frame(key, iv, text.encode('utf-8')).decode(), text)
    return 0


if __name__ == '__main__':
    sys.exit(main())
