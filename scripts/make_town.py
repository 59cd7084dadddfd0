#!/usr/bin/env python3
"""Lays out the town and its forty routes: writes data/town.json, data/levels.json and
data/traffic.json. The start points are the game's fixed ones (game/world/santa_position.cpp);
the streets are laid so that every start point is on a road, facing along it.

    scripts/make_town.py [--times FILE] [--out DIR]

FILE holds the times per level of both autopilots, lines "mode 1 level  3: clock  40 s, autopilot  21.4 s,
spare 46.5 %, cautious  29.4 s, spare 26.5 %" as the all-levels test prints them; with it each
level's clock is set from the cautious driver's time (a careful first-time player: 2 s to react,
60 % of top speed, slow turns), so that it spares 40 % of the clock at level 1, falling evenly to
5 % at level 20; the full autopilot spares more. Without it the clocks already in
data/levels.json are kept. The layout is seeded, so running it again gives the same town, byte
for byte: the files in data/ are exactly its output. DIR (default data/) is where the three files
are written; the clocks are still read from data/levels.json.
"""
import argparse
import json
import math
import os
import random
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")

MODE1 = [(-570.0, 580.9, -90), (-552.86, 458.8, 180), (-552.63, 638.9, 180), (15.54, -28.64, 0),
         (-835.65, 480.12, 180), (-500.9, 468.46, -90), (-721.2, 507.8, -90), (-644.59, 294.01, 90),
         (-705.56, 651.1, 180), (-512.76, 307.88, -90)]
MODE2 = [(-596.6, 308.3, -90), (-565.46, 432.12, 180), (-503.19, 482.06, -90), (-593.0, 373.2, -90),
         (-839.5, 474.63, 180), (-123.46, 273.82, 180), (-565.42, 634.41, 180), (-512.7, 586.93, -90),
         (-579.51, 160.21, 90), (-744.02, 229.71, 90), (-123.46, 273.82, 180), (-503.19, 482.06, -90),
         (-593.0, 373.2, -90), (-512.7, 586.93, -90), (-579.51, 160.21, 90), (-565.42, 634.41, 180),
         (-839.5, 474.63, 180), (-743.81, 229.52, 90), (-565.46, 432.12, 180), (-579.86, 160.33, 90)]
CART_SPOT = (-559.0, 530.0, 0)

# Streets running north-south: (x, z from, z to, width); and east-west: (z, x from, x to, width).
NS = [(-837.6, 150, 710, 16), (-771, 150, 710, 12), (-705.56, 150, 710, 12), (-625, 150, 710, 12),
      (-559, 40, 710, 26), (-480, 40, 710, 12), (-400, 40, 700, 12), (-260, 40, 373.2, 12),
      (-123.46, 40, 373.2, 12), (15.54, -80, 301.1, 12)]
EW = [(40, -559, 15.54, 12), (160.27, -837.6, 15.54, 12), (229.6, -837.6, -123.46, 12),
      (301.1, -837.6, 15.54, 30), (373.2, -837.6, -123.46, 12), (415, -837.6, -400, 12),
      (475.3, -625, -400, 30), (507.8, -837.6, -625, 12), (583.9, -837.6, -400, 20),
      (700, -837.6, -400, 12)]

HOUSE_R = 7.0      # a house's footprint, roof included, as a circle
BAY_WIDTH, BAY_LENGTH = 5.6, 13.0
LAST_GATE_BEFORE_BAY = 24.0


def heading_of(dx, dz):
    return math.degrees(math.atan2(dx, dz))


def fwd(h):
    r = math.radians(h)
    return (math.sin(r), math.cos(r))


def right_of(h):
    f = fwd(h)
    return (f[1], -f[0])


def add(a, b, s=1.0):
    return (a[0] + b[0] * s, a[1] + b[1] * s)


def dist(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


def r2(v):
    return round(v, 2)


class Street:
    def __init__(self, ns, line, lo, hi, width):
        self.ns, self.line, self.lo, self.hi, self.width = ns, line, lo, hi, width

    def point(self, t):
        return (self.line, t) if self.ns else (t, self.line)

    def along(self, p):
        return p[1] if self.ns else p[0]

    def across(self, p):
        return p[0] if self.ns else p[1]

    def rect(self):
        """The paved area as (min x, min z, max x, max z); it runs half a width past both ends."""
        h = self.width / 2
        if self.ns:
            return (self.line - h, self.lo - h, self.line + h, self.hi + h)
        return (self.lo - h, self.line - h, self.hi + h, self.line + h)


STREETS = [Street(True, *s) for s in NS] + [Street(False, *s) for s in EW]


def build_graph():
    nodes = {}   # (x, z) -> node id
    pos = []
    per_street = {i: [] for i in range(len(STREETS))}

    def node_at(p):
        key = (round(p[0], 2), round(p[1], 2))
        if key not in nodes:
            nodes[key] = len(pos)
            pos.append(key)
        return nodes[key]

    for i, a in enumerate(STREETS):
        if not a.ns:
            continue
        for j, b in enumerate(STREETS):
            if b.ns:
                continue
            if b.lo - 0.01 <= a.line <= b.hi + 0.01 and a.lo - 0.01 <= b.line <= a.hi + 0.01:
                n = node_at((a.line, b.line))
                per_street[i].append(n)
                per_street[j].append(n)
    for i, s in enumerate(STREETS):
        for t in (s.lo, s.hi):
            n = node_at(s.point(t))
            if n not in per_street[i]:
                per_street[i].append(n)
    edges = {n: [] for n in range(len(pos))}  # node -> [(other node, street)]
    for i, s in enumerate(STREETS):
        ids = sorted(set(per_street[i]), key=lambda n: s.along(pos[n]))
        for a, b in zip(ids, ids[1:]):
            edges[a].append((b, i))
            edges[b].append((a, i))
    return pos, edges, per_street


POS, EDGES, PER_STREET = build_graph()


def junction_keepout(n):
    widths = [STREETS[s].width for _, s in EDGES[n]]
    return max(widths) / 2 + 18.0


def street_of_start(x, z, h):
    ns = abs(math.sin(math.radians(h))) < 0.5
    for i, s in enumerate(STREETS):
        if s.ns != ns:
            continue
        if abs(s.across((x, z)) - s.line) <= s.width / 2 - 1.5 and s.lo <= s.along((x, z)) <= s.hi:
            return i
    raise SystemExit("start point (%s, %s) heading %s is on no street" % (x, z, h))


def first_node(start):
    x, z, h = start
    i = street_of_start(x, z, h)
    s = STREETS[i]
    f = fwd(h)
    sign = (f[1] if s.ns else f[0])
    here = s.along((x, z))
    ahead = [n for n in PER_STREET[i] if (s.along(POS[n]) - here) * sign > 8.0]
    ahead.sort(key=lambda n: abs(s.along(POS[n]) - here))
    return ahead[0], i


def turns_of(path):
    turns = 0
    for a, b, c in zip(path, path[1:], path[2:]):
        h1, h2 = heading_of(b[0] - a[0], b[1] - a[1]), heading_of(c[0] - b[0], c[1] - b[1])
        d = (h2 - h1 + 540) % 360 - 180
        if abs(d) > 30:
            turns += 1
    return turns


def length_of(path):
    return sum(dist(a, b) for a, b in zip(path, path[1:]))


class Occupied:
    """Places taken along the verges: (street, side) -> list of (t from, t to)."""

    def __init__(self):
        self.spans = {}
        self.points = []

    def free(self, street, side, t0, t1):
        return all(b <= t0 or a >= t1 for a, b in self.spans.get((street, side), []))

    def take(self, street, side, t0, t1):
        self.spans.setdefault((street, side), []).append((t0, t1))


class NoRoute(Exception):
    pass


def side_of(street, h):
    r = right_of(h)
    return 1 if (r[0] if street.ns else r[1]) > 0 else -1


def walks(rng, start, count):
    n0, street0 = first_node(start)
    sx, sz, sh = start
    for _ in range(count):
        nodes = [n0]
        streets = [street0]
        prev = None
        length_goal = rng.randint(1, 14)
        while len(nodes) < length_goal:
            here = nodes[-1]
            options = [(n, s) for n, s in EDGES[here] if n not in nodes and n != prev]
            if prev is None:
                # No turning back past the start.
                f = fwd(sh)
                options = [(n, s) for n, s in options
                           if (POS[n][0] - POS[here][0]) * f[0] + (POS[n][1] - POS[here][1]) * f[1] > -1.0]
            if not options:
                break
            n, s = rng.choice(options)
            prev = here
            nodes.append(n)
            streets.append(s)
        if len(nodes) < 2:
            continue
        yield nodes, streets


def plan_route(rng, mode, level, start, occupied, target_len, target_turns, shortest=0.0):
    best = None
    for nodes, streets in walks(rng, start, 2500):
        a, b = POS[nodes[-2]], POS[nodes[-1]]
        street = streets[-1]
        edge_len = dist(a, b)
        lead = (40.0 if mode == 2 else 26.0) + junction_keepout(nodes[-2]) - 18
        tail = 24.0 + junction_keepout(nodes[-1]) - 18
        if edge_len < lead + tail:
            continue
        t = rng.uniform(lead, edge_len - tail)
        u = ((b[0] - a[0]) / edge_len, (b[1] - a[1]) / edge_len)
        p = add(a, u, t)
        path = [(start[0], start[1])] + [POS[n] for n in nodes[:-1]] + [p]
        ln, tn = length_of(path), turns_of(path)
        if ln < shortest:
            continue
        score = abs(ln - target_len) / target_len + 0.12 * abs(tn - target_turns)
        s = STREETS[street]
        h = heading_of(u[0], u[1])
        t_along = s.along(p)
        half = HOUSE_R + (BAY_LENGTH / 2 if mode == 2 else 0)
        if not occupied.free(street, side_of(s, h), t_along - half - 4, t_along + half + 4):
            continue
        if best is None or score < best[0]:
            best = (score, path, street, p, u, h, nodes)
    if best is None:
        raise NoRoute()
    _, path, street, p, u, h, nodes = best
    s = STREETS[street]
    side_key = side_of(s, h)
    half = HOUSE_R + (BAY_LENGTH / 2 if mode == 2 else 0)
    occupied.take(street, side_key, s.along(p) - half - 4, s.along(p) + half + 4)
    right = right_of(h)
    w2 = s.width / 2
    route = {"level": level}
    corners = path[1:-1]
    gates = []
    # Gates at every corner, and on long straights every 90 units at most.
    legs = path[:]
    if mode == 2:
        legs[-1] = add(p, u, -LAST_GATE_BEFORE_BAY)
    for i in range(1, len(legs)):
        a, b = legs[i - 1], legs[i]
        d = dist(a, b)
        pieces = max(1, int(math.ceil(d / 90.0)))
        for k in range(1, pieces + 1):
            q = add(a, ((b[0] - a[0]) / d, (b[1] - a[1]) / d), d * k / pieces)
            gates.append(q)
    route["checkpoints"] = [[r2(q[0]), r2(q[1])] for q in gates]
    if mode == 1:
        house = add(p, right, w2 + 8.5)
    else:
        bay = add(p, right, w2 + BAY_WIDTH / 2)
        route["bay"] = [r2(bay[0]), r2(bay[1]), r2(h)]
        house = add(p, right, w2 + BAY_WIDTH + 1.2 + HOUSE_R)
    route["house"] = [r2(house[0]), r2(house[1]), r2((h - 90 + 540) % 360 - 180)]
    return route, street, p, h, length_of(path), turns_of(path)


# The share of the clock left at the house for two and for three stars.
STARS_LEFT = (0.15, 0.3)


def target_spare(level):
    """The share of the clock the cautious driver has left at the house."""
    return 0.40 - 0.35 * (level - 1) / 19.0


def read_times(path):
    """(mode, level) -> the cautious driver's seconds from the start of the drive to the house."""
    times = {}
    pattern = re.compile(r"mode (\d) level +(\d+): .*?cautious +([0-9.]+) s")
    with open(path) as f:
        for line in f:
            m = pattern.search(line)
            if m:
                times[(int(m.group(1)), int(m.group(2)))] = float(m.group(3))
    return times


def clock_for(level, took):
    """The whole-second clock that leaves the cautious driver nearest its share to spare."""
    want = target_spare(level)
    best = None
    for c in range(int(took) + 1, int(took * 3) + 5):
        spare = 1 - took / c
        if best is None or abs(spare - want) < abs(best[1] - want):
            best = (c, spare)
    return best[0]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--times")
    ap.add_argument("--out", default=DATA)
    args = ap.parse_args()
    out_dir = args.out
    times = read_times(args.times) if args.times else {}
    old = {}
    try:
        with open(os.path.join(DATA, "levels.json")) as f:
            for mode, lst in json.load(f)["modes"].items():
                for lv in lst:
                    if "clockSeconds" in lv:
                        old[(int(mode), lv["level"])] = lv["clockSeconds"]
    except (OSError, KeyError, ValueError):
        pass

    rng = random.Random(1224)
    occupied = Occupied()
    modes = {}
    info = []
    for mode, table in ((1, MODE1), (2, MODE2)):
        lst = []
        previous = 0.0
        for level in range(0, 21):
            if level == 0:
                start = CART_SPOT
            elif mode == 1:
                start = table[(level - 1) % 10]
            else:
                start = table[level - 1]
            n = max(level, 1)
            target_len = 230.0 + 50.0 * (n - 1)
            target_turns = 1 + round(7 * (n - 1) / 19)
            # Each level's route is longer than the one before.
            shortest = previous + 20.0 if level > 1 else 0.0
            route = None
            for _ in range(6):
                try:
                    route, street, p, h, ln, tn = plan_route(rng, mode, level, start, occupied, target_len,
                                                             target_turns, shortest)
                    break
                except NoRoute:
                    continue
            if route is None:
                raise SystemExit("no route for mode %d level %d" % (mode, level))
            if level > 0:
                previous = ln
            took = times.get((mode, level))
            if level == 0:
                route["clockSeconds"] = 120
            elif took:
                route["clockSeconds"] = clock_for(level, took)
            else:
                route["clockSeconds"] = old.get((mode, level), int(ln / 9))
            lst.append(route)
            info.append((mode, level, ln, tn))
        modes[str(mode)] = lst
    for m, l, ln, tn in info:
        print("mode %d level %2d: %5.0f units, %d turns" % (m, l, ln, tn))

    levels = {
        "format": [
            "Jingle Cart level routes (laid out by scripts/make_town.py over the streets of data/town.json).",
            "clockSeconds: the classic flow's one clock, for every level it plays (its longest route, level 20, takes the autopilot about 71 s and the cautious driver about 95 s).",
            "cartSpot: [x, z, heading] where the carts stand in the level scene; level 0, which names no playable level, starts there.",
            "starsLeft: [two, three]: the share of a level's clock still left when the gift is delivered that earns two stars and three (each above 0 and below 1, three above two); every delivered level earns one at least. One rule for every level of both modes: the cautious driver earns three at level 1 and one at level 20, the full autopilot two or three everywhere.",
            "modes: \"1\" and \"2\", each a list of 21 levels, numbers 0 to 20 in order.",
            "A level: level (its number); clockSeconds (its clock, 1 to 3600: set from the time of the cautious autopilot, a careful first-time player, on the route, so that it spares 40 % at level 1 falling evenly to 5 % at level 20); checkpoints ([x, z] in route order, at least one; the drive starts at the level's start point and passes them all); house ([x, z, heading]: the child's house by the route's end, its front facing the heading); bay (parking levels, mode 2, only: [x, z, heading] of the marked parking bay by the house, 5.6 wide and 13 long along the heading, where the delivery trigger stands).",
            "In a delivery level (mode 1) the delivery trigger stands across the road at the last checkpoint.",
            "Coordinates are world units on the ground; headings are degrees about the vertical axis, 0 facing +z, 90 facing +x.",
        ],
        "clockSeconds": 100,
        "cartSpot": list(CART_SPOT),
        "starsLeft": list(STARS_LEFT),
        "modes": modes,
    }
    write_town(rng, modes, out_dir)
    with open(os.path.join(out_dir, "levels.json"), "w") as f:
        f.write(dump(levels))


# ---------------------------------------------------------------- the town's dressing


def road_rects():
    return [s.rect() for s in STREETS]


def circle_clear_of_roads(p, r, margin=0.0):
    for (x0, z0, x1, z1) in road_rects():
        cx, cz = min(max(p[0], x0), x1), min(max(p[1], z0), z1)
        if math.hypot(p[0] - cx, p[1] - cz) < r + margin:
            return False
    return True


def near_junction(p, extra=0.0):
    for n in range(len(POS)):
        if len(EDGES[n]) >= 2 and dist(p, POS[n]) < junction_keepout(n) + extra:
            return True
    return False


def verges():
    """Both sides of every stretch of street between two junctions: the stretch's first and last
    node, street, start, length, direction, heading, side (1 right, -1 left) and the side's normal."""
    for n in range(len(POS)):
        for m, si in EDGES[n]:
            if m < n:
                continue
            a, b = POS[n], POS[m]
            d = dist(a, b)
            u = ((b[0] - a[0]) / d, (b[1] - a[1]) / d)
            h = heading_of(*u)
            for side in (1, -1):
                r = right_of(h)
                yield n, m, STREETS[si], a, d, u, h, side, (r[0] * side, r[1] * side)


class Placed:
    def __init__(self):
        self.circles = []

    def clear(self, p, r):
        return all(dist(p, q) >= r + rq for q, rq in self.circles)

    def add(self, p, r):
        self.circles.append((p, r))


def starts_all():
    return [(s[0], s[1]) for s in MODE1 + MODE2] + [CART_SPOT[:2]]


def write_town(rng, modes, out_dir):
    placed = Placed()
    doors, bays = [], []
    keep = []  # spots nothing may stand on: deliveries, bays, the child's walk
    for mode in ("1", "2"):
        for lv in modes[mode]:
            hx, hz, hh = lv["house"]
            placed.add((hx, hz), HOUSE_R)
            f = fwd(hh)
            doors.append(add((hx, hz), f, 4.3))
            if "bay" in lv:
                bays.append(lv["bay"])
                placed.add((lv["bay"][0], lv["bay"][1]), BAY_LENGTH / 2)
            end = lv["checkpoints"][-1]
            keep.append((end[0], end[1]))
    for p in starts_all():
        placed.add(p, 6.0)

    traffic = make_traffic(rng, doors, bays, modes)
    for path in traffic:
        last = path["nodes"][-1]
        placed.add((last[0], last[1]), 3.5)

    # Houses line both sides of every stretch between the junctions' keep-outs.
    houses = []
    square = pick_square(placed)
    placed.add(square, 14.0)
    for n, m, s, a, d, u, h, side, r in verges():
        t = junction_keepout(n) + 4
        while t < d - junction_keepout(m) - 4:
            p = add(add(a, u, t), r, s.width / 2 + 9.5)
            if (placed.clear(p, HOUSE_R) and circle_clear_of_roads(p, HOUSE_R, 1.0)
                    and not near_junction(p, 2.0) and rng.random() < 0.82):
                face = heading_of(-r[0], -r[1])
                houses.append([r2(p[0]), r2(p[1]), r2(face), rng.randrange(4), rng.randrange(4),
                               1 if rng.random() < 0.35 else 0])
                placed.add(p, HOUSE_R)
                t += 17.0 + rng.uniform(0, 3)
            else:
                t += 4.0

    lamps, banks = [], []
    for n, m, s, a, d, u, h, side, r in verges():
        t = junction_keepout(n) + 2 + (20 if side < 0 else 0)
        while t < d - junction_keepout(m) - 2:
            p = add(add(a, u, t), r, s.width / 2 + 1.1)
            if placed.clear(p, 0.5) and circle_clear_of_roads(p, 0.4, 0.3) and not near_junction(p):
                lamps.append([r2(p[0]), r2(p[1])])
                placed.add(p, 0.6)
            t += 32.0
        t = junction_keepout(n) + 8
        while t < d - junction_keepout(m) - 6:
            length = rng.uniform(5, 9)
            p = add(add(a, u, t + length / 2), r, s.width / 2 + 1.4)
            along = [add(p, u, k * (length / 2 - 0.9) / 3) for k in range(-3, 4)]
            if (all(placed.clear(q, 0.9) and circle_clear_of_roads(q, 0.9, 0.4) for q in along)
                    and not near_junction(p, length / 2) and rng.random() < 0.6):
                banks.append([r2(p[0]), r2(p[1]), r2(h), r2(length)])
                for q in along:
                    placed.add(q, 0.9)
            t += length + rng.uniform(4, 14)

    trees = []
    xs = [s.rect() for s in STREETS]
    lo_x = min(r[0] for r in xs) - 90
    hi_x = max(r[2] for r in xs) + 90
    lo_z = min(r[1] for r in xs) - 90
    hi_z = max(r[3] for r in xs) + 90
    attempts = 0
    while len(trees) < 650 and attempts < 60000:
        attempts += 1
        p = (rng.uniform(lo_x, hi_x), rng.uniform(lo_z, hi_z))
        scale = rng.uniform(0.8, 1.5)
        r = 2.0 * scale
        if (placed.clear(p, r + 1.0) and circle_clear_of_roads(p, r, 3.0) and not near_junction(p, 4.0)):
            trees.append([r2(p[0]), r2(p[1]), r2(scale)])
            placed.add(p, r)

    town = {
        "format": [
            "Jingle Cart town (laid out by scripts/make_town.py; the level routes in data/levels.json run along its streets).",
            "roads: [x from, z from, x to, z to, width]: a straight street along its middle line; its paving reaches half a width past both ends, so streets that meet join up.",
            "houses: [x, z, heading, shape 0-3, colours 0-3, string lights 0 or 1]: a house whose front faces the heading; its roof covers a circle of 7 units.",
            "trees: [x, z, scale]: a snowy pine covering a circle of 2 x scale units.",
            "lamps: [x, z]: a street lamp on the verge. banks: [x, z, heading, length]: a snow bank along the verge, 1.8 wide.",
            "square: [x, z]: the town square with its Christmas tree, a circle of 14 units.",
            "No house, tree, lamp or bank stands on or over a road or near a junction, where the chase camera swings round the corner.",
            "Coordinates are world units on the ground; headings are degrees about the vertical axis, 0 facing +z, 90 facing +x.",
        ],
        "roads": [[r2(s.point(s.lo)[0]), r2(s.point(s.lo)[1]), r2(s.point(s.hi)[0]), r2(s.point(s.hi)[1]), s.width]
                  for s in STREETS],
        "square": [r2(square[0]), r2(square[1])],
        "houses": houses,
        "trees": trees,
        "lamps": lamps,
        "banks": banks,
    }
    with open(os.path.join(out_dir, "town.json"), "w") as f:
        f.write(dump(town))
    with open(os.path.join(out_dir, "traffic.json"), "w") as f:
        f.write(dump({
            "format": [
                "Jingle Cart traffic paths (laid out by scripts/make_town.py over the streets of data/town.json).",
                "paths: a list; each path has a name, cars (how many cars drive it, 1 to 8) and nodes ([x, z] world positions in driving order, at least one).",
                "Each path runs along streets in the right-hand lane, 2.5 units in from the road's edge, and keeps more than 10 units from every cart's start point, every child's door, delivery point and parking bay; the first car starts at the first node, the others spread along the path.",
                "Cars drive from node to node at 5 units a second and pull over at the last node, which stands off the road on the verge; a few seconds later, once the player's cart is out of sight of both ends, the car comes back at the first node and drives the path again, for as long as the level lasts.",
            ],
            "paths": traffic,
        }))
    print("%d houses, %d trees, %d lamps, %d banks, %d traffic paths" % (
        len(houses), len(trees), len(lamps), len(banks), len(traffic)))


def pick_square(placed):
    best = None
    for x in range(-800, -420, 5):
        for z in range(180, 690, 5):
            p = (float(x), float(z))
            if circle_clear_of_roads(p, 14.0, 6.0) and placed.clear(p, 14.0):
                d = dist(p, (-600, 440))
                if best is None or d < best[0]:
                    best = (d, p)
    return best[1]


def seg_point_dist(p, a, b):
    ab = (b[0] - a[0], b[1] - a[1])
    ll = ab[0] ** 2 + ab[1] ** 2
    t = 0 if ll < 1e-6 else max(0, min(1, ((p[0] - a[0]) * ab[0] + (p[1] - a[1]) * ab[1]) / ll))
    return dist(p, (a[0] + ab[0] * t, a[1] + ab[1] * t))


def make_traffic(rng, doors, bays, modes):
    avoid = starts_all() + doors + [(b[0], b[1]) for b in bays]
    for mode in ("1", "2"):
        for lv in modes[mode]:
            avoid.append(tuple(lv["checkpoints"][-1]))
    paths = []
    used = set()
    tries = 0
    while len(paths) < 14 and tries < 20000:
        tries += 1
        n = rng.randrange(len(POS))
        if len(EDGES[n]) < 2:
            continue
        nodes = [n]
        streets = []
        prev = None
        goal = rng.randint(3, 6)
        while len(nodes) < goal:
            opts = [(m, s) for m, s in EDGES[nodes[-1]] if m not in nodes and m != prev]
            if not opts:
                break
            m, s = rng.choice(opts)
            prev = nodes[-1]
            nodes.append(m)
            streets.append(s)
        if len(nodes) < 3 or any((min(a, b), max(a, b)) in used for a, b in zip(nodes, nodes[1:])):
            continue
        # The lane: each leg shifted to its right-hand side; corners where two legs' lanes cross.
        lane = []
        legs = []
        for (a, b), s in zip(zip(nodes, nodes[1:]), streets):
            pa, pb = POS[a], POS[b]
            h = heading_of(pb[0] - pa[0], pb[1] - pa[1])
            off = STREETS[s].width / 2 - 2.5
            r = right_of(h)
            legs.append((add(pa, r, off), add(pb, r, off), h, STREETS[s].width))
        lane.append(legs[0][0])
        for (a0, a1, h0, _), (b0, b1, h1, _) in zip(legs, legs[1:]):
            if abs((h1 - h0 + 540) % 360 - 180) < 1:
                lane.append(a1)
            else:
                f0, f1 = fwd(h0), fwd(h1)
                # Intersection of the two lane lines.
                den = f0[0] * f1[1] - f0[1] * f1[0]
                t = ((b0[0] - a0[0]) * f1[1] - (b0[1] - a0[1]) * f1[0]) / den
                lane.append(add(a0, f0, t))
        last0, last1, h, w = legs[-1]
        # Pull over off the road short of the end of the last street.
        stop = add(last1, fwd(h), -14.0)
        rest = add(add(stop, right_of(h), 2.5 + 3.4), fwd(h), 4.0)
        if not circle_clear_of_roads(rest, 2.3):
            continue
        lane.append(stop)
        lane.append(rest)
        if any(seg_point_dist(p, a, b) <= 10.5 for a, b in zip(lane, lane[1:]) for p in avoid):
            continue
        if dist(stop, lane[-3]) < 10:
            continue
        for a, b in zip(nodes, nodes[1:]):
            used.add((min(a, b), max(a, b)))
        paths.append({"name": "street%d" % len(paths), "cars": 2,
                      "nodes": [[r2(p[0]), r2(p[1])] for p in lane]})
    return paths


def dump(obj):
    """JSON with one item a line for the long lists, so the files read and diff well."""
    out = ["{"]
    keys = list(obj.keys())
    for i, k in enumerate(keys):
        v = obj[k]
        comma = "," if i + 1 < len(keys) else ""
        if isinstance(v, list) and v and isinstance(v[0], (list, dict, str)):
            out.append(' "%s": [' % k)
            for j, item in enumerate(v):
                c = "," if j + 1 < len(v) else ""
                out.append("  " + json.dumps(item, ensure_ascii=False) + c)
            out.append(" ]" + comma)
        elif isinstance(v, dict):
            out.append(' "%s": {' % k)
            sub = list(v.keys())
            for j, sk in enumerate(sub):
                c = "," if j + 1 < len(sub) else ""
                out.append('  "%s": [' % sk)
                for q, item in enumerate(v[sk]):
                    cc = "," if q + 1 < len(v[sk]) else ""
                    out.append("   " + json.dumps(item) + cc)
                out.append("  ]" + c)
            out.append(" }" + comma)
        else:
            out.append(' "%s": %s%s' % (k, json.dumps(v), comma))
    out.append("}")
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    main()
