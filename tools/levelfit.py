#!/usr/bin/env python3
"""Fits the enemies of every level to the ad-free bot, level after level, and writes the factors
to tools/level_tuning.json; tools/levelgen.py then makes the shipped files from them.

The game itself is the measure. For each level in turn, every seed's bot starts from its save
at the end of the level before (a seeded bot's match depends only on the seed, the level and the
save) and plays that level with a few candidate enemy strengths, each a multiple of the level's
share (tools/levelgen.py) of the weakest seed's army:
  - a normal level keeps the weakest seed's share when every seed wins it at the first try,
    else the strongest eased candidate that every seed does win at the first try;
  - a hard level takes, among the candidates that no seed needs more than MAX_TRIES tries for,
    the one most seeds lose at the first try, the weakest of those when several tie (every loss
    buys enough for the retry). When that is a candidate no seed loses, the level is played as
    a normal one from then on: its large coin value would only make the army outgrow what later
    retries buy.
Every seed's ads bot (--bot) then plays the chosen candidate; when one needs more than MAX_TRIES
tries, the strongest weaker candidate that passes is taken instead. It plays from its own save,
or, once its unbroken run (the one tools/curve.py plays) has filled the board with units that
nothing can join, from that board, which is all that player will ever have.
The chosen candidate's saves, of both bots, start the next level.

Usage: tools/levelfit.py [--binary B] [--seeds N] [--first-seed S] [--jobs J] [--levels N]
                         [--out DIR]
"""
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import curve  # noqa: E402
import levelgen  # noqa: E402

MAX_TRIES = 3
# Candidate strengths of a hard level against the model's; of a normal level that some seed
# loses, the easings tried.
HARD_LADDER = (0.45, 0.6, 0.75, 0.9, 1.0, 1.12, 1.25, 1.4, 1.6, 1.8, 2.05, 2.35, 2.7)
EASE_LADDER = (0.85, 0.72, 0.6, 0.5, 0.4, 0.3, 0.2)
REFINE = 8      # steps a sharp gap of the hard ladder is cut into
# Game time one level may take: a few tries and the popups between them.
SECONDS_PER_TRY = 75
ADS_TIME_FACTOR = 3
# From here on, every so many levels, each seed's ads bot also plays unbroken from a fresh save
# (as tools/curve.py plays it); once its board is full with nothing to merge, that board is what
# the player has for good, and every later level is played against it.
FROZEN_FROM, FROZEN_EVERY = 60, 20
STORE = "prefs.sqlite"


def read_tries(events, level):
    """Tries at `level` and whether the last one won, from a run's event log."""
    tries, won = 0, False
    part = "LEVEL{0}".format(level)
    if not os.path.exists(events):
        return tries, won
    with open(events) as f:
        for line in f:
            try:
                e = json.loads(line)
            except ValueError:
                continue
            if e.get("type") != "progression" or e.get("parts", [None])[0] != part:
                continue
            if e.get("status") == "Start":
                tries += 1
            elif e.get("status") == "Complete":
                won = True
    return tries, won


class Fitter:
    def __init__(self, args):
        self.args = args
        self.out = os.path.abspath(args.out)
        self.seeds = [args.first_seed + i for i in range(args.seeds)]
        self.sizer = levelgen.Sizer(args.levels)
        self.not_hard = set()
        shutil.rmtree(self.out, ignore_errors=True)
        os.makedirs(self.out)
        # What every candidate's resource folder shares: every shipped file but the levels, and
        # the coin table the model makes.
        self.shared = [n for n in os.listdir(levelgen.RES)
                       if not (n.startswith("lvl_") or n == levelgen.COIN_TABLE + ".json")]
        self.coin_table = self.sizer.coin_table()
        # A seed's save before the next level, per bot mode.
        self.states = {s: None for s in self.seeds}
        self.ads_states = {s: None for s in self.seeds}
        self.frozen = {}        # a seed's save whose board can never change again
        self.texts = {}         # the chosen level files
        self.tuning = {}
        self.runs = 0
        self.candidates = 0

    def resources(self, name, levels):
        """A resource folder holding the level files `levels` (level: text) and no other."""
        folder = os.path.join(self.out, "res", name)
        if not os.path.isdir(folder):
            os.makedirs(folder)
            for n in self.shared:
                os.symlink(os.path.join(levelgen.RES, n), os.path.join(folder, n))
        # Rewritten each time: a hard level played as a normal one changes the rows after it.
        with open(os.path.join(folder, levelgen.COIN_TABLE + ".json"), "w") as f:
            f.write(self.coin_table)
        for n in os.listdir(folder):
            if n.startswith("lvl_"):
                os.remove(os.path.join(folder, n))
        for level, text in levels.items():
            with open(os.path.join(folder, "lvl_{0}.json".format(level)), "w") as f:
                f.write(text)
        return folder

    def play(self, level, name, folder, seed, ads=False):
        """One seed's bot from its save through `level`: (tries, won, the data directory)."""
        data = os.path.join(self.out, "run", "{0}-{1}{2}".format(name, seed, "-ads" * ads))
        shutil.rmtree(data, ignore_errors=True)
        os.makedirs(data)
        state = (self.ads_states if ads else self.states)[seed]
        if state:
            shutil.copy(os.path.join(state, STORE), os.path.join(data, STORE))
        return self.play_from(level, data, folder, seed, ads)

    def play_from(self, level, data, folder, seed, ads):
        """The bot from the save in `data` through `level`."""
        # The ads bot sits through an ad after every match, and more.
        seconds = SECONDS_PER_TRY * (MAX_TRIES + 1) * (ADS_TIME_FACTOR if ads else 1)
        cmd = [self.args.binary, "--headless", "--bot" if ads else "--bot-no-rewarded-ads",
               "--seed", str(seed), "--ad-fill", "1", "--stop-at-level", str(level + 1),
               "--seconds", str(seconds), "--data-dir", data]
        env = dict(os.environ, TL_RESOURCES_DIR=folder)
        subprocess.call(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        tries, won = read_tries(os.path.join(data, "events.jsonl"), level)
        return tries, won, data

    def army(self, seed):
        """A seed's units as its save holds them."""
        return self.units_in(os.path.join(self.states[seed], STORE))

    @staticmethod
    def units_in(path):
        con = sqlite3.connect("file:{0}?mode=ro".format(path), uri=True)
        try:
            row = con.execute("select value from kv where key = 'DATA_BOARD'").fetchone()
        finally:
            con.close()
        cells = json.loads(row[0])["data"] if row else []
        return [(c["type"], c["level"]) for c in cells
                if c.get("type") in (0, 1) and 1 <= c.get("level", 0) <= levelgen.MAX_LEVEL]

    def factors(self, level, multipliers):
        """The model-relative factors that ask `multipliers` times the level's share of the
        weakest seed's army (the model's own sizing before any save exists)."""
        if not all(self.states.values()):
            return list(multipliers)
        weakest = min(levelgen.army_strength(self.sizer.stats, self.army(s)) for s in self.seeds)
        model, _ = self.sizer.target(level)
        wanted = levelgen.share(level, self.sizer.is_hard(level)) * weakest
        return [float("{0:.6g}".format(wanted * m / model)) if model > 0 else m
                for m in multipliers]

    def measure(self, level, factors, pool):
        """Per factor: the enemies and each seed's result."""
        jobs = []
        for i, factor in enumerate(factors):
            units = self.sizer.units(level, factor)
            text = levelgen.dump(levelgen.place(units))
            folder = self.resources(str(i), {level: text})
            # Every run of the level keeps its own directory: the chosen one's save goes on.
            self.candidates += 1
            for seed in self.seeds:
                jobs.append((self.candidates, factor, units, folder, seed))
        done = list(pool.map(lambda j: (j, self.play(level, j[0], j[3], j[4])), jobs))
        self.runs += len(jobs)
        out = {}
        for (i, factor, units, _, seed), result in done:
            entry = out.setdefault(factor, {"units": units, "seeds": {}})
            entry["seeds"][seed] = result
        return out

    @staticmethod
    def worst(entry):
        return max(t if won else MAX_TRIES + 1 for t, won, _ in entry["seeds"].values())

    @staticmethod
    def lost(entry):
        return sum(1 for t, won, _ in entry["seeds"].values() if t > 1 or not won)

    def fit_level(self, level, pool):
        if self.sizer.is_hard(level):
            tried = self.measure(level, self.factors(level, HARD_LADDER), pool)
            if all(self.worst(entry) > 1 for entry in tried.values()):
                tried.update(self.measure(level, self.factors(level, EASE_LADDER), pool))
            # The step from "every seed wins" to "some seed loses" is sharp: look closer there.
            ladder = sorted(tried)
            for lo, hi in zip(ladder, ladder[1:]):
                if self.worst(tried[lo]) == 1 and self.worst(tried[hi]) > 1:
                    tried.update(self.measure(
                        level, [float("{0:.6g}".format(lo + (hi - lo) * k / REFINE))
                                for k in range(1, REFINE)], pool))
                    break
            fair = [f for f in tried if self.worst(tried[f]) <= MAX_TRIES]
            if not fair:
                fair = [min(tried, key=lambda f: (self.worst(tried[f]), f))]
            factor = max(fair, key=lambda f: (self.lost(tried[f]), -self.worst(tried[f]), -f))
            if self.lost(tried[factor]) == 0:
                # No seed can lose it and still win within MAX_TRIES: a normal level then, whose
                # smaller coin value keeps the army from outgrowing what later retries can buy.
                self.not_hard.add(level)
                previous = self.sizer.previous
                self.sizer = levelgen.Sizer(self.args.levels, frozenset(self.not_hard))
                self.sizer.previous = previous
                self.coin_table = self.sizer.coin_table()
        if not self.sizer.is_hard(level):
            factor = self.factors(level, (1.0,))[0]
            tried = self.measure(level, (factor,), pool)
            if self.worst(tried[factor]) > 1:
                tried.update(self.measure(level, self.factors(level, EASE_LADDER), pool))
                won = [f for f in tried if self.worst(tried[f]) == 1]
                factor = max(won) if won else min(
                    tried, key=lambda f: (self.worst(tried[f]), -f))
        factor, ads = self.check_ads(level, tried, factor, pool)
        if self.args.verbose:
            for f in sorted(tried):
                print("  x{0}: tries {1}".format(f, [t if won else -t for t, won, _ in
                                                     tried[f]["seeds"].values()]))
        entry = tried[factor]
        self.texts[level] = self.sizer.keep(level, entry["units"], factor)
        if factor != 1.0:
            self.tuning[level] = factor
        for seed, (_, _, data) in entry["seeds"].items():
            keep = os.path.join(self.out, "state", str(seed))
            shutil.rmtree(keep, ignore_errors=True)
            shutil.copytree(data, keep)
            self.states[seed] = keep
        for seed, (_, _, data) in ads.items():
            keep = os.path.join(self.out, "state", "{0}-ads".format(seed))
            shutil.rmtree(keep, ignore_errors=True)
            shutil.copytree(data, keep)
            self.ads_states[seed] = keep
        shutil.rmtree(os.path.join(self.out, "run"), ignore_errors=True)
        counts = sorted(len(self.army(s)) for s in self.seeds)
        return factor, self.lost(entry), self.worst(entry), counts, self.worst({"seeds": ads})

    def play_ads(self, level, units, pool):
        """Every seed's ads bot through `level` against `units`: from its frozen board when it
        has one, else from its save."""
        folder = self.resources("ads", {level: levelgen.dump(levelgen.place(units))})

        def one(seed):
            if seed not in self.frozen:
                return seed, self.play(level, "ads", folder, seed, True)
            data = os.path.join(self.out, "run", "frozen-{0}".format(seed))
            shutil.rmtree(data, ignore_errors=True)
            os.makedirs(data)
            shutil.copy(self.frozen[seed], os.path.join(data, STORE))
            con = sqlite3.connect(os.path.join(data, STORE))
            with con:
                con.execute("update kv set value = ? where key = 'LEVEL'", (level,))
            con.close()
            return seed, self.play_from(level, data, folder, seed, True)

        done = list(pool.map(one, self.seeds))
        self.runs += len(done)
        return dict(done)

    def freeze(self, level, pool):
        """Plays every seed's ads bot without a break from a fresh save through `level` on the
        levels fitted so far; a board full of units that nothing can join is kept."""
        folder = self.resources("unbroken", self.texts)

        def one(seed):
            data = os.path.join(self.out, "unbroken", str(seed))
            shutil.rmtree(data, ignore_errors=True)
            os.makedirs(data)
            seconds = int(curve.SECONDS_PER_LEVEL * (level + 1))
            cmd = [self.args.binary, "--headless", "--bot", "--seed", str(seed), "--ad-fill", "1",
                   "--stop-at-level", str(level + 1), "--seconds", str(seconds),
                   "--data-dir", data]
            subprocess.call(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            env=dict(os.environ, TL_RESOURCES_DIR=folder))
            return seed, data

        for seed, data in pool.map(one, [s for s in self.seeds if s not in self.frozen]):
            units = self.units_in(os.path.join(data, STORE))
            merges = any(units.count(u) > 1 for u in units if u[1] < levelgen.MAX_LEVEL)
            if len(units) >= levelgen.PLAYER_CELLS and not merges:
                keep = os.path.join(self.out, "frozen", "{0}.sqlite".format(seed))
                os.makedirs(os.path.dirname(keep), exist_ok=True)
                shutil.copy(os.path.join(data, STORE), keep)
                self.frozen[seed] = keep
                print("  seed {0}'s ads board is full for good by level {1}".format(seed, level),
                      flush=True)

    def check_ads(self, level, tried, factor, pool):
        """The chosen factor, or the strongest weaker one the ad-free bot still plays fairly,
        that no seed's ads bot needs more than MAX_TRIES tries for: a player who watches
        rewarded ads fills the board long before the ad-free bot, and from then on its army never
        changes, so a level it cannot win would stop it for good."""
        bound = MAX_TRIES if self.sizer.is_hard(level) else 1
        options = [factor] + sorted((f for f in tried if f < factor and
                                     self.worst(tried[f]) <= bound), reverse=True)
        for f in options:
            ads = self.play_ads(level, tried[f]["units"], pool)
            if self.worst({"seeds": ads}) <= MAX_TRIES:
                return f, ads
        # Weaker still, down to the easiest of the easings.
        eased = [f for f in self.factors(level, EASE_LADDER) if f < min(options)]
        for f, entry in sorted(self.measure(level, eased, pool).items(), reverse=True):
            tried[f] = entry
            ads = self.play_ads(level, entry["units"], pool)
            if self.worst({"seeds": ads}) <= MAX_TRIES or f == min(eased):
                return f, ads
        return f, ads

    def write(self):
        with open(levelgen.TUNING_FILE, "w") as f:
            json.dump({"factors": {str(k): v for k, v in sorted(self.tuning.items())},
                       "not_hard": sorted(self.not_hard)}, f, indent=0)
            f.write("\n")


def main():
    parser = curve.bot_runs_parser(__doc__.splitlines()[0],
                                   max(1, (os.cpu_count() or 2) - 1), "levelfit")
    parser.add_argument("--levels", type=int, default=levelgen.LEVELS)
    parser.add_argument("--verbose", action="store_true",
                        help="print every candidate's tries per seed (negative: never won)")
    args = parser.parse_args()
    if not os.access(args.binary, os.X_OK):
        print("no game binary at", args.binary, file=sys.stderr)
        return 2
    fitter = Fitter(args)
    start = time.monotonic()
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for level in range(1, args.levels + 1):
            factor, lost, worst, counts, ads_worst = fitter.fit_level(level, pool)
            if level >= FROZEN_FROM and level % FROZEN_EVERY == 0 and \
                    len(fitter.frozen) < len(fitter.seeds):
                fitter.freeze(level, pool)
            if fitter.sizer.is_hard(level) or worst > 1 or ads_worst > 1 or level % 10 == 0:
                print("level {0}: x{1} lost first by {2} of {3}, at most {4} tries (ads {5}); "
                      "units {6}".format(level, factor, lost, len(fitter.seeds), worst, ads_worst,
                                         counts), flush=True)
            if level % 20 == 0:
                fitter.write()
    fitter.write()
    print("{0} levels fitted in {1:.0f} s, {2} runs".format(
        args.levels, time.monotonic() - start, fitter.runs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
