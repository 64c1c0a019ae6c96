"""Tone lengths in a raw 32-bit float mono 48 kHz stream (SDL's disk audio driver): 'HZ:MS' each."""
import struct, sys
data = open(sys.argv[1], 'rb').read()
rate = 48000
n = len(data) // 4
vals = struct.unpack('<%df' % n, data[:n * 4])
# Sign changes of the square wave (silence counts as 0).
edges, prev = [], 0
for i, v in enumerate(vals):
    s = 1 if v > 0.02 else -1 if v < -0.02 else 0
    if s != prev:
        edges.append((i, s)); prev = s
tones, cur = [], None  # cur = [start, end, halfperiod]
for (i, s), (j, t) in zip(edges, edges[1:]):
    if s == 0:
        if cur: tones.append(cur); cur = None
        continue
    half = j - i
    if cur and abs(half - cur[2]) <= max(2, cur[2] * 0.1) and t != 0:
        cur[1] = j
    else:
        if cur: tones.append(cur)
        cur = [i, j, half]
    if t == 0:
        cur[1] = j; tones.append(cur); cur = None
if cur: tones.append(cur)
print(' '.join('%d:%.1f' % (round(rate / (2 * c[2])), (c[1] - c[0]) * 1000 / rate) for c in tones if c[1] - c[0] > 48))
