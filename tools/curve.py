#!/usr/bin/env python3
"""Measures the difficulty curve: plays both bot modes from a fresh save over several seeds
through every shipped level and prints, per band of levels, how often a level was lost on the
first try, the most tries any level needed, the coins in hand before each battle against the
price of the next unit, and the wall time.

Each run has its own data directory; the numbers come from its events.jsonl and its save only.
Coins in hand are rebuilt from the log: the lifetime total of each decision ("MONEY_TOTAL"), the
bonus of a bonus level won at the first try, and the price of every purchase ("CHAR_LEVEL_1",
priced with the shipped tables). A claimed lucky spin pays an amount the log does not hold, so
the battle after one has no balance and is left out of the coin columns.

Usage: tools/curve.py [--binary B] [--seeds N] [--first-seed S] [--jobs J] [--out DIR]
                      [--seconds-per-level T] [--modes ads,no-ads]
"""
import argparse
import json
import os
import shutil
import sqlite3
import statistics
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "assets", "Resources")
BANDS = [(1, 5), (6, 20), (21, 50), (51, 100), (101, None)]
MODES = {"ads": "--bot", "no-ads": "--bot-no-rewarded-ads"}
SECONDS_PER_LEVEL = 70.0     # game time a run is given per level
BONUS_FROM, BONUS_STEP, BONUS_FACTOR = 10, 2, 10
LAST_TABLE_PURCHASE, STEP_BEYOND_TABLE = 32, 130


def load(name):
    with open(os.path.join(RES, name + ".json")) as f:
        return json.load(f)["data"]


def last_level_file():
    n = 0
    while os.path.exists(os.path.join(RES, "lvl_{0}.json".format(n + 1))):
        n += 1
    return n


class Prices:
    def __init__(self):
        self.rows = {r["level"]: r for r in load("data_all_coin_for_each_level")}
        self.last = max(self.rows)
        self.base = {r["num"]: r["value"] for r in load("data_buy_monster")}

    def row(self, level):
        return self.rows.get(level) or (self.rows[self.last] if level > self.last else None)

    def price(self, n, level):
        row = self.row(level)
        if row is None:
            return 0
        base = self.base.get(min(n, LAST_TABLE_PURCHASE), 0)
        if n > LAST_TABLE_PURCHASE:
            base += STEP_BEYOND_TABLE * (n - LAST_TABLE_PURCHASE)
        return max(0, base) * row["coinRate"]


def run_one(binary, mode, seed, seconds, out):
    data = os.path.join(out, "{0}-{1}".format(mode, seed))
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    cmd = [binary, "--headless", MODES[mode], "--seed", str(seed), "--seconds", str(seconds),
           "--ad-fill", "1", "--data-dir", data]
    start = time.monotonic()
    with open(os.path.join(data, "stderr.txt"), "w") as err:
        rc = subprocess.call(cmd, stdout=subprocess.DEVNULL, stderr=err)
    return {"mode": mode, "seed": seed, "dir": data, "rc": rc, "wall": time.monotonic() - start}


def read_save(path):
    try:
        con = sqlite3.connect("file:{0}?mode=ro".format(path), uri=True)
        values = dict(con.execute("select key, value from kv").fetchall())
        con.close()
        return values
    except sqlite3.Error:
        return {}


def analyse(run, prices, last):
    """Per level: tries, first-try loss, and (when the log determines it) the coins in hand
    before the first battle and the price of the next unit then."""
    levels = {}
    bought = {"SHORT": 0, "LONG": 0}
    spent = 0
    total_start = 0      # lifetime coins when the current match started; None: not known
    level = None
    won_last = True      # a fresh save counts as after a win (the bonus flag starts set)
    bonus_level = BONUS_FROM
    rewarded_since_decision = False
    decision = None
    path = os.path.join(run["dir"], "events.jsonl")
    with open(path) as f:
        lines = f.readlines()
    for line in lines:
        try:
            e = json.loads(line)
        except ValueError:
            continue
        kind = e.get("type")
        if kind == "progression":
            part = e["parts"][0]
            n = int(part[5:])
            if e["status"] == "Start":
                level = n
                info = levels.setdefault(n, {"tries": 0, "lost_first": None, "coins": None,
                                             "price": None})
                info["tries"] += 1
                if rewarded_since_decision:
                    total_start = None
                rewarded_since_decision = False
            else:
                decision = e["status"]
        elif kind == "design" and e.get("name") == "CHAR_LEVEL_1":
            t = e["fields"]["TYPE"]
            bought[t] += 1
            spent += prices.price(bought[t], int(e["fields"]["LEVEL"]))
        elif kind == "design" and e.get("name") == "LEVEL_LENGTH":
            total = int(e["fields"]["MONEY_TOTAL"])
            win = decision == "Complete"
            info = levels[level]
            first = info["tries"] == 1
            if first:
                info["lost_first"] = not win
                if total_start is not None:
                    info["coins"] = total_start - spent
                    nxt = min(prices.price(bought[k] + 1, level) for k in bought)
                    info["price"] = nxt
            earned = None if total_start is None else total - total_start
            bonus = 0
            if win and level == bonus_level:
                bonus_level += BONUS_STEP
                if won_last and earned is not None:
                    row = prices.row(level)
                    # A decision that already holds the bonus shows ten matches' coins.
                    if row and earned > 5 * row["value"]:
                        bonus = 0
                    else:
                        bonus = (BONUS_FACTOR - 1) * earned
                elif won_last:
                    total = None
            total_start = None if total is None else total + bonus
            won_last = win
        elif kind == "ad_impression" and e.get("ad_format") == "Rewarded":
            rewarded_since_decision = True
    save = read_save(os.path.join(run["dir"], "prefs.sqlite"))
    complete = [n for n, i in levels.items() if i["lost_first"] is not None and n <= last]
    run["reached"] = max(complete) if complete else 0
    run["finished"] = last in levels and levels[last]["lost_first"] is not None
    run["saved_level"] = save.get("LEVEL")
    # The rebuilt balance must meet the saved one, else the coin columns mean nothing.
    if "COIN" in save and "TOTAL_COIN" in save:
        run["coin_check"] = save["TOTAL_COIN"] - spent == save["COIN"]
    run["levels"] = {n: i for n, i in levels.items() if n <= last}
    return run


def band_name(lo, hi, last):
    return "{0}-{1}".format(lo, hi if hi else last)


def in_band(n, lo, hi, last):
    return lo <= n <= (hi if hi else last)


def table(runs, last):
    out = []
    head = "{:<7} {:<9} {:>7} {:>9} {:>9} {:>11} {:>11} {:>11}".format(
        "mode", "levels", "played", "lost 1st", "max tries", "coins/price", "max c/p",
        "c>=price")
    out.append(head)
    out.append("-" * len(head))
    for mode in MODES:
        mine = [r for r in runs if r["mode"] == mode]
        if not mine:
            continue
        for lo, hi in BANDS + [(6, None)]:
            played = lost = 0
            tries = 0
            ratios = []
            for r in mine:
                for n, i in r["levels"].items():
                    if not in_band(n, lo, hi, last) or i["lost_first"] is None:
                        continue
                    played += 1
                    lost += i["lost_first"]
                    tries = max(tries, i["tries"])
                    if i["coins"] is not None and i["price"]:
                        ratios.append(i["coins"] / i["price"])
            name = band_name(lo, hi, last) if (lo, hi) != (6, None) else "6-{0}*".format(last)
            share = "{:.1f} %".format(100.0 * lost / played) if played else "-"
            med = "{:.2f}".format(statistics.median(ratios)) if ratios else "-"
            top = "{:.2f}".format(max(ratios)) if ratios else "-"
            over = "{:.1f} %".format(100.0 * sum(x >= 1 for x in ratios) / len(ratios)) \
                if ratios else "-"
            out.append("{:<7} {:<9} {:>7} {:>9} {:>9} {:>11} {:>11} {:>11}".format(
                mode, name, played, share, tries, med, top, over))
        wall = sum(r["wall"] for r in mine)
        reached = ", ".join("{0}:{1}{2}".format(r["seed"], r["reached"],
                                                "" if r["finished"] else " (not finished)")
                            for r in mine)
        out.append("{0:<7} {1} runs, wall {2:.0f} s in all; last level won per seed: {3}".format(
            mode, len(mine), wall, reached))
        bad = [r["seed"] for r in mine if r.get("coin_check") is False or r["rc"] != 0]
        if bad:
            out.append("{0}: runs whose save disagrees with the log or that failed: {1}".format(
                mode, bad))
    out.append("* all levels after the first five. coins/price: median of the coins in hand "
               "before a level's first battle over the price of the next unit; c>=price: share "
               "of battles that began with the next unit affordable.")
    return "\n".join(out)


def bot_runs_parser(description, jobs, out):
    """The options of a tool that runs seeded bots on the release binary."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "release",
                                                         "tiny-legions"))
    parser.add_argument("--seeds", type=int, default=5)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=jobs)
    parser.add_argument("--out", default=os.path.join(ROOT, "build", out))
    return parser


def main():
    parser = bot_runs_parser(__doc__.splitlines()[0], 6, "curve")
    parser.add_argument("--seconds-per-level", type=float, default=SECONDS_PER_LEVEL,
                        help="game time allowed per shipped level")
    parser.add_argument("--modes", default="ads,no-ads")
    parser.add_argument("--levels", type=int, default=0,
                        help="measure only up to this level (0: every shipped level)")
    args = parser.parse_args()
    last = last_level_file()
    if args.levels:
        last = min(last, args.levels)
    if last == 0:
        print("no level files under", RES, file=sys.stderr)
        return 2
    if not os.access(args.binary, os.X_OK):
        print("no game binary at", args.binary, file=sys.stderr)
        return 2
    prices = Prices()
    seconds = int(last * args.seconds_per_level)
    jobs = [(m, args.first_seed + i) for m in args.modes.split(",") for i in range(args.seeds)]
    for m, _ in jobs:
        if m not in MODES:
            print("unknown mode", m, file=sys.stderr)
            return 2
    start = time.monotonic()
    with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        runs = list(pool.map(lambda j: run_one(args.binary, j[0], j[1], seconds, args.out), jobs))
    runs = [analyse(r, prices, last) for r in runs]
    print(table(runs, last))
    print("wall time {0:.0f} s for {1} runs of {2} game seconds, {3} at a time".format(
        time.monotonic() - start, len(runs), seconds, args.jobs))
    return 0 if all(r["rc"] == 0 for r in runs) else 1


if __name__ == "__main__":
    sys.exit(main())
