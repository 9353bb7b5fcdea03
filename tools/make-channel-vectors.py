#!/usr/bin/env python3
"""Frames of the helper's channel made apart from the helper's code, for the
codec's tests: the salt and IV from the secret with the minimal standard
generator (Park and Miller, the BSD C library's rand()) seeded with the
toolkit's string hash, the key with PBKDF2-HMAC-SHA-256 (Python's hashlib),
and the AES-256-CBC encryption with the openssl command line.

    tools/make-channel-vectors.py SECRET JSON...
prints the salt, IV and key in hex and, for each JSON text, its frame."""
import hashlib
import subprocess
import sys


def string_hash(text):
    """The toolkit's 32-bit string hash with seed 0: h = 31 * h + code unit."""
    units = text.encode('utf-16-le')
    h = 0
    for i in range(0, len(units), 2):
        h = (31 * h + int.from_bytes(units[i:i + 2], 'little')) & 0xffffffff
    return h


def key_material(secret):
    """The low bytes of 32 draws: the first 16 the salt, the last 16 the IV."""
    state = string_hash(secret)
    out = []
    for _ in range(32):
        if state == 0:
            state = 123459876
        hi, lo = divmod(state, 127773)
        state = 16807 * lo - 2836 * hi
        if state < 0:
            state += 0x7fffffff
        out.append(state & 0xff)
    return bytes(out)


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    secret = sys.argv[1]
    material = key_material(secret)
    salt, iv = material[:16], material[16:]
    key = hashlib.pbkdf2_hmac('sha256', secret.encode('utf-8'), salt, 2, 32)
    print('salt', salt.hex())
    print('iv  ', iv.hex())
    print('key ', key.hex())
    for text in sys.argv[2:]:
        frame = subprocess.run(['openssl', 'enc', '-aes-256-cbc', '-K', key.hex(), '-iv', iv.hex(), '-base64', '-A'],
                               input=text.encode('utf-8'), capture_output=True, check=True).stdout.decode()
        print(frame, text)
    return 0


if __name__ == '__main__':
    sys.exit(main())
