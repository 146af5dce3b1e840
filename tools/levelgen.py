#!/usr/bin/env python3
"""Writes the level files assets/Resources/lvl_1.json ... lvl_N.json and the level coin table
data_all_coin_for_each_level.json (rows 1 ... N + 1).

Deterministic: the same price and unit tables and tools/level_tuning.json give the same files.
Everything is sized against a model of a steady player who never watches a rewarded ad: it wins
its matches, buys level-1 units with coins whenever it can pay (the purchase that merges most first,
else melee unless it has two more melee units than ranged ones, and one that merges nothing only
while it leaves cells free and, once level-8 units are on the board, only of the kind with more
of them), merges every equal pair, takes the free unit of every fifth level and the x10 bonus of
every second level from 10 when won at the first try.

An army's strength is (sum of sqrt(hp x damage))^2, the square law of two groups that fight each
other down; a level is sized against the weakest of the model's armies of the last few levels,
since a real player's merges come a little later. Most levels ask NORMAL_SHARE of the player's
strength, the first five less, and the "hard" ones (never a bonus level: three in ten, then
every odd level from HARD_EVERY_ODD_FROM) a share of HARD_SHARES. A hard level pays more: a loss
there pays about its coin value, sized so the coins of a lost try buy a few units for the retry.

The model only starts the sizing: tools/levelfit.py plays every level with the ad-free bot and
writes to tools/level_tuning.json the factor each level's enemy strength is multiplied by, so
that normal levels are won and hard ones are lost at the first try and won within three. It also
lists the hard levels that no player could lose and still win within three; those are played as
normal ones, with a normal level's coin value.

Usage: tools/levelgen.py [--levels N] [--out DIR] [--check]
"""
import argparse
import json
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "assets", "Resources")
COIN_TABLE = "data_all_coin_for_each_level"
# Measured corrections, written by tools/levelfit.py: per level, the factor the model's enemy
# strength is multiplied by.
TUNING_FILE = os.path.join(ROOT, "tools", "level_tuning.json")
ROWS, COLS = 7, 5
ENEMY_ROWS = 4          # rows 0..3; row 3 faces the player
ENEMY_CELLS = ENEMY_ROWS * COLS
PLAYER_CELLS = 15
MAX_LEVEL = 8
FREE_EVERY = 5
BONUS_FROM, BONUS_STEP, BONUS_FACTOR = 10, 2, 10
LAST_TABLE_PURCHASE, STEP_BEYOND_TABLE = 32, 130
LEVELS = 520            # the model player's army still grows at the last one
KEPT_FREE_CELLS = 3     # the bot's: a purchase that merges nothing leaves this many cells free

# The economy: coin rate (the price multiplier) inflates slowly; a level's coin value is the coin
# rate times a base that grows a little less than linearly, so a steady player buys one or two
# units a match at first and fewer and fewer later on. Faster, the board would
# fill with units that no purchase can join (fifteen cells, level 8 the last) long before the
# last level, and from then on the army could not grow.
RATE_START, RATE_GROWTH = 10, 1.01
VALUE_BASE, VALUE_POWER = 2.0, 0.9
# From here on the value grows more slowly still: the army comes near the most fifteen cells can
# hold, and what a steady player buys per match must leave room for a lost try to still matter.
SLOW_FROM, SLOW_POWER = 150, 0.4
# Coins a match pays against the level's value, as measured: a win pays a little more (the last
# blows overshoot), a lost match about its value when the fight was close. The model is cautious
# about the loss.
WIN_PAY, HARD_LOSS_PAY = 1.3, 0.8

# The enemy's strength against the model player's.
EASY_LEVELS, EASY_SHARE = 5, 0.12
NORMAL_SHARE = 0.34
# By the last level of each band. Measured: a real player falls a little behind the model early
# and gets ahead of it later (the model counts no lost try's coins), so the shares grow.
HARD_SHARES = ((20, 0.75), (50, 0.75), (100, 0.85), (None, 0.9))
HARD_RETRY_SPARE = 2.0   # a lost try on a hard level buys the next unit and this many more
# Late on, a lost try buys less against the army, so fewer players can lose a hard level and
# still win it within three: more levels are tried as hard ones (those none can lose that way
# turn normal, tools/levelfit.py).
HARD_EVERY_ODD_FROM = 101
# The model's merges run a few levels ahead of a real player's: a level is sized against the
# weakest of the model's armies of the last few levels (one in twenty, at most LAG).
LAG = 6
MIN_GROWTH = 1.0        # a normal level is never weaker than the normal level before it


def load(name, folder=RES):
    with open(os.path.join(folder, name + ".json")) as f:
        return json.load(f)["data"]


def tables():
    prices = {r["num"]: r["value"] for r in load("data_buy_monster")}
    stats = {}
    for e in load("data_all_character_normal"):
        info = e["characterInfo"]
        stats[(e["typeCharacter"], info["level"])] = (info["hp"], info["damage"])
    return prices, stats


def is_bonus(level):
    return level >= BONUS_FROM and (level - BONUS_FROM) % BONUS_STEP == 0


def is_hard(level):
    if level >= HARD_EVERY_ODD_FROM:
        return level % 2 == 1
    return level > EASY_LEVELS and level % 10 in (3, 5, 7)


def coin_rate(level):
    return int(round(RATE_START * RATE_GROWTH ** (level - 1)))


def value_base(level):
    return VALUE_BASE * level ** VALUE_POWER * min(1.0, SLOW_FROM / level) ** SLOW_POWER


def price(prices, n, rate):
    """The shop's rule: the n-th purchase's base price times the level's coin rate."""
    base = prices.get(min(n, LAST_TABLE_PURCHASE))
    if base is None:
        return 0
    if n > LAST_TABLE_PURCHASE:
        base += STEP_BEYOND_TABLE * (n - LAST_TABLE_PURCHASE)
    return base * rate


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


class Player:
    """The model player's army, purchase counts and coins."""

    def __init__(self):
        self.army = [(0, 1)]     # the start board's unit
        self.bought = [0, 0]
        self.wallet = 0

    def copy(self):
        other = Player()
        other.army, other.bought, other.wallet = list(self.army), list(self.bought), self.wallet
        return other

    def chains(self):
        """Per kind, the merges a new level-1 unit sets off."""
        chain = [0, 0]
        for kind in (0, 1):
            while chain[kind] < MAX_LEVEL - 1 and (kind, chain[kind] + 1) in self.army:
                chain[kind] += 1
        return chain

    def may_grow(self, kind):
        """The bot's: once level-8 units take cells for good, a unit that merges nothing goes to
        the kind with more of them (melee on a tie) only."""
        top = [self.army.count((k, MAX_LEVEL)) for k in (0, 1)]
        return not any(top) or kind == (1 if top[1] > top[0] else 0)

    def next_price(self, prices, rate):
        chain = self.chains()
        return min(price(prices, self.bought[kind] + 1, rate) for kind in (0, 1)
                   if chain[kind] or self.may_grow(kind))

    def shop(self, prices, rate):
        """Buys while the coins pay, as the bot does: a purchase that merges first, and one that
        merges nothing only while it leaves cells free for purchases that will."""
        while len(self.army) < PLAYER_CELLS:
            melee = sum(1 for k, _ in self.army if k == 0)
            order = [1, 0] if melee > len(self.army) - melee + 1 else [0, 1]
            chain = self.chains()
            if chain[order[1]] > chain[order[0]]:
                order.reverse()
            free = PLAYER_CELLS - len(self.army)
            needed = KEPT_FREE_CELLS if any(chain) else 2
            for kind in order:
                cost = price(prices, self.bought[kind] + 1, rate)
                if not chain[kind] and (free < needed or not self.may_grow(kind)):
                    continue
                if self.wallet >= cost:
                    self.wallet -= cost
                    self.bought[kind] += 1
                    self.army.append((kind, 1))
                    merge_all(self.army)
                    break
            else:
                return


def model(levels, not_hard=frozenset()):
    """Per level: the coin row and the player's army at its first battle. The levels in
    `not_hard` are played as normal ones (no lost try there could buy a win within three)."""
    prices, stats = tables()
    player = Player()
    rows, armies, hard = {}, {}, {}
    for level in range(1, levels + 2):
        rate = coin_rate(level)
        if level % FREE_EVERY == 0 and len(player.army) < PLAYER_CELLS:
            player.army.append((level // FREE_EVERY % 2, 1))
            merge_all(player.army)
        player.shop(prices, rate)
        armies[level] = list(player.army)
        nxt = player.next_price(prices, rate)
        value = max(1, int(round(rate * value_base(level))))
        # Whether a lost try can buy enough to win the retry is measured (tools/levelfit.py).
        hard[level] = is_hard(level) and level not in not_hard
        if hard[level]:
            # Lost once, it pays for the next unit and some: the retry has one unit more. The
            # model counts it won at the first try: a player who loses it is ahead of the model
            # from there on, never behind.
            need = nxt - player.wallet + HARD_RETRY_SPARE * nxt
            value = max(value, int(math.ceil(need / HARD_LOSS_PAY)))
        rows[level] = {"level": level, "value": value, "coinRate": rate}
        earned = int(WIN_PAY * value)
        if is_bonus(level):
            earned *= BONUS_FACTOR
        player.wallet += earned
    return rows, armies, hard, stats


def share(level, hard):
    if level <= EASY_LEVELS:
        return EASY_SHARE
    if not hard:
        return NORMAL_SHARE
    return next(part for last, part in HARD_SHARES if last is None or level <= last)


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


def load_tuning():
    """The per-level factors and the hard levels played as normal ones."""
    if not os.path.exists(TUNING_FILE):
        return {}, frozenset()
    with open(TUNING_FILE) as f:
        data = json.load(f)
    factors = {int(level): float(factor) for level, factor in data.get("factors", {}).items()}
    return factors, frozenset(int(level) for level in data.get("not_hard", []))


class Sizer:
    """Sizes the levels one after another: a normal level is never weaker than the normal level
    before it, so each level's enemies depend on those sized before."""

    def __init__(self, levels, not_hard=frozenset()):
        self.rows, self.armies, self.hard, self.stats = model(levels, not_hard)
        self.previous = 0.0

    def is_hard(self, level):
        return self.hard[level]

    def target(self, level):
        """The model's enemy strength for `level`, and the highest enemy unit level."""
        stats = self.stats
        window = range(max(1, level - min(LAG, level // 20)), level + 1)
        army = min((self.armies[n] for n in window), key=lambda a: army_strength(stats, a))
        hard_here = self.is_hard(level)
        target = share(level, hard_here) * army_strength(stats, army)
        if not hard_here:
            target = max(target, self.previous * MIN_GROWTH)
        # One level below the player's best unit, so a level is never won by one giant.
        return target, max(1, max(n for _, n in army) - 1)

    def units(self, level, factor=1.0):
        """The enemy units of `level` with its strength multiplied by `factor`."""
        stats = self.stats
        target, top = self.target(level)
        target *= factor
        units = enemy_units(stats, target, level, top)
        # The units fill their budget from below; ask a little more until they reach it.
        for _ in range(1000):
            if army_strength(stats, units) >= target * 0.97:
                break
            target *= 1.005
            units = enemy_units(stats, target, level, top)
        return units

    def keep(self, level, units, factor=1.0):
        """Takes `units` as the level's enemies; the next levels are sized after them."""
        if not self.is_hard(level) and factor == 1.0:
            self.previous = army_strength(self.stats, units)
        return dump(place(units))

    def coin_table(self):
        return dump({"data": [self.rows[n] for n in sorted(self.rows)]})


def generate(levels, tuning=None):
    """The level files and the coin table."""
    tuning, not_hard = load_tuning() if tuning is None else tuning
    sizer = Sizer(levels, not_hard)
    files = {}
    for level in range(1, levels + 1):
        factor = tuning.get(level, 1.0)
        files["lvl_{0}".format(level)] = sizer.keep(level, sizer.units(level, factor), factor)
    files[COIN_TABLE] = sizer.coin_table()
    return files


def dump(board):
    rows = [json.dumps(b, separators=(",", ":")) for b in board["data"]]
    return '{"data":[\n    ' + ",\n    ".join(rows) + "\n]}\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--levels", type=int, default=LEVELS)
    parser.add_argument("--out", default=RES)
    parser.add_argument("--check", action="store_true",
                        help="fail when a shipped file differs from what this script makes")
    args = parser.parse_args()
    stale = []
    files = generate(args.levels)
    # A level file past the last one would be played instead of the replayed last level.
    extra = args.levels + 1
    while os.path.exists(os.path.join(args.out, "lvl_{0}.json".format(extra))):
        stale.append(os.path.join(args.out, "lvl_{0}.json".format(extra)))
        if not args.check:
            os.remove(stale.pop())
        extra += 1
    for name, text in files.items():
        path = os.path.join(args.out, name + ".json")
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
