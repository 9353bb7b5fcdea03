"""The helper's channel cipher made apart from the helper's code, for test
vectors and the fuzzing corpus: the salt and IV from the secret with the
minimal standard generator (Park and Miller, the BSD C library's rand())
seeded with the toolkit's string hash, the key with PBKDF2-HMAC-SHA-256
(Python's hashlib), and AES-256-CBC with the openssl command line."""
import base64
import hashlib
import subprocess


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


def channel(secret):
    """The key and the IV of the channel for the secret."""
    material = key_material(secret)
    salt, iv = material[:16], material[16:]
    key = hashlib.pbkdf2_hmac('sha256', secret.encode('utf-8'), salt, 2, 32)
    return key, iv


def frame(key, iv, plain):
    """The frame text of the plain bytes: base64 of their encryption."""
    encrypted = subprocess.run(['openssl', 'enc', '-aes-256-cbc', '-K', key.hex(), '-iv', iv.hex(), '-nosalt'],
                               input=plain, stdout=subprocess.PIPE, check=True).stdout
    return base64.b64encode(encrypted)
