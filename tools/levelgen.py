#!/usr/bin/env python3
"""Writes the enemy teams assets/Resources/lvl_1.json ... lvl_N.json.

Deterministic: the same tables give the same files. The enemy of each level is sized against the
army a player can afford by then: a player who wins every match, spends coins on the cheaper
level-1 unit as soon as they reach its price, merges every equal pair and takes the free unit
every fifth level. An army's strength is taken as (sum of sqrt(hp x damage))^2, the square law of
two groups that fight each other down; the enemy gets a share of the player's strength that grows
slowly from an easy start, and never falls from one level to the next.

Usage: tools/levelgen.py [--levels N] [--out DIR] [--check]
"""
import argparse
import json
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "assets", "Resources")

ROWS, COLS = 7, 5
ENEMY_ROWS = 4          # rows 0..3; row 3 faces the player
PLAYER_CELLS = 15
MAX_LEVEL = 8
FREE_EVERY = 5
BONUS_FROM, BONUS_STEP, BONUS_FACTOR = 10, 2, 10
# The enemy's share of the player's strength: easy first levels, then a slow climb.
SHARE_START, SHARE_END, SHARE_RAMP = 0.30, 0.55, 60
MIN_GROWTH = 1.001      # each level a little stronger than the one before


def load(name):
    with open(os.path.join(RES, name + ".json")) as f:
        return json.load(f)["data"]


def tables():
    coins = {r["level"]: r for r in load("data_all_coin_for_each_level")}
    prices = {r["num"]: r["value"] for r in load("data_buy_monster")}
    stats = {}
    for e in load("data_all_character_normal"):
        info = e["characterInfo"]
        stats[(e["typeCharacter"], info["level"])] = (info["hp"], info["damage"])
    return coins, prices, stats


def coin_row(coins, level):
    """The game's rule: the row of that level; past the table, its last row."""
    if level in coins:
        return coins[level]
    last = max(coins) if coins else None
    return coins[last] if last is not None and level > last else None


def price(coins, prices, n, level):
    row = coin_row(coins, level)
    if row is None:
        return 0
    if n <= 32:
        base = prices.get(n)
        if base is None:
            return 0
    else:
        if 32 not in prices:
            return 0
        base = prices[32] + 130 * n - 4160
    return base * row["coinRate"]


def unit_strength(stats, kind, level):
    hp, dmg = stats[(kind, level)]
    return math.sqrt(hp * dmg)


def army_strength(stats, army):
    return sum(unit_strength(stats, k, l) for k, l in army) ** 2


def merge_all(army):
    """Merges equal pairs, lowest levels first, until no pair is left below level 8."""
    changed = True
    while changed:
        changed = False
        for level in range(1, MAX_LEVEL):
            for kind in (0, 1):
                if army.count((kind, level)) >= 2:
                    army.remove((kind, level))
                    army.remove((kind, level))
                    army.append((kind, level + 1))
                    changed = True
                    break
            if changed:
                break
    army.sort()
    return army


def affordable_armies(coins, prices, levels):
    """The army of the player described above at the start of each level, 1..levels."""
    army = [(0, 1)]          # the start board's unit
    bought = [0, 0]          # coin purchases per kind
    # The tutorial buys one unit of each kind (the first purchase is free) and merges the shorts.
    for kind in (0, 1):
        bought[kind] += 1
        army.append((kind, 1))
    merge_all(army)
    wallet = 0
    out = {}
    for level in range(1, levels + 1):
        if level % FREE_EVERY == 0 and len(army) < PLAYER_CELLS:
            army.append((level // FREE_EVERY % 2, 1))
        while len(army) < PLAYER_CELLS:
            costs = [price(coins, prices, bought[k] + 1, level) for k in (0, 1)]
            kind = 0 if costs[0] <= costs[1] else 1
            if wallet < costs[kind]:
                break
            wallet -= costs[kind]
            bought[kind] += 1
            army.append((kind, 1))
            merge_all(army)
        merge_all(army)
        out[level] = list(army)
        row = coin_row(coins, level)
        earned = row["value"] if row else 0
        if level >= BONUS_FROM and (level - BONUS_FROM) % BONUS_STEP == 0:
            earned *= BONUS_FACTOR
        wallet += earned
    return out


def share(level):
    t = min(1.0, (level - 1) / SHARE_RAMP)
    return SHARE_START + (SHARE_END - SHARE_START) * t


def enemy_units(stats, target, level, top):
    """Units whose strength adds up to about `target`: the strongest that still fit first, none
    above level `top`, the kinds taking turns."""
    budget = math.sqrt(target)
    units = []
    kind = level % 2
    while len(units) < ENEMY_ROWS * COLS:
        best = None
        for lvl in range(top, 0, -1):
            for k in (kind, 1 - kind):
                if unit_strength(stats, k, lvl) <= budget + 1e-9:
                    best = (k, lvl)
                    break
            if best:
                break
        if best is None:
            break
        units.append(best)
        budget -= unit_strength(stats, *best)
        kind = 1 - kind
    if not units:
        units.append((0, 1))
    return units


def place(units):
    """Melee units take the front rows (3, then 2, ...), ranged units the back rows (0, 1, ...),
    each row filled from the middle column outward."""
    order = [2, 1, 3, 0, 4]
    cells = {}
    free = [(r, c) for r in range(ENEMY_ROWS) for c in order]
    front = sorted(free, key=lambda rc: (-rc[0], order.index(rc[1])))
    back = sorted(free, key=lambda rc: (rc[0], order.index(rc[1])))
    for kind, lvl in sorted(units, key=lambda u: -u[1]):
        pool = front if kind == 0 else back
        cell = next(rc for rc in pool if rc not in cells)
        cells[cell] = (kind, lvl)
    board = []
    for r in range(ROWS):
        for c in range(COLS):
            kind, lvl = cells.get((r, c), (-1, -1))
            board.append({"row": r, "column": c, "level": lvl, "type": kind})
    return {"data": board}


def generate(levels):
    coins, prices, stats = tables()
    armies = affordable_armies(coins, prices, levels)
    previous = 0.0
    files = {}
    for level in range(1, levels + 1):
        # The weakest army of this and every later level: a bonus level's jump in coins never
        # makes the levels before it harder.
        floor = min(army_strength(stats, armies[l]) for l in range(level, levels + 1))
        target = max(share(level) * floor, previous * MIN_GROWTH)
        # One level below the player's best unit, so a level is never won by one giant.
        top = max(1, max(l for _, l in armies[level]) - 1)
        units = enemy_units(stats, target, level, top)
        # The units fill their budget from below; ask a little more until they beat the last level.
        for _ in range(1000):
            if army_strength(stats, units) >= previous * MIN_GROWTH:
                break
            target *= 1.005
            units = enemy_units(stats, target, level, top)
        previous = army_strength(stats, units)
        files[level] = place(units)
    return files


def dump(board):
    rows = [json.dumps(b, separators=(",", ":")) for b in board["data"]]
    return '{"data":[\n    ' + ",\n    ".join(rows) + "\n]}\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--levels", type=int, default=150)
    parser.add_argument("--out", default=RES)
    parser.add_argument("--check", action="store_true", help="fail when a file differs")
    args = parser.parse_args()
    stale = []
    for level, board in generate(args.levels).items():
        path = os.path.join(args.out, "lvl_{0}.json".format(level))
        text = dump(board)
        if args.check:
            if not os.path.exists(path) or open(path).read() != text:
                stale.append(path)
            continue
        with open(path, "w") as f:
            f.write(text)
    if stale:
        print("out of date:", *stale, sep="\n  ", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
