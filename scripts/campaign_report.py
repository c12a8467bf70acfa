"""Plays every shipped stage on several seeds with the headless autoplayer and writes an HTML report.

Each (stage, seed) is one run of the game on a fresh saved-progress file whose debug stage is set to that
stage, so the bot plays exactly it, once. Runs go side by side in as many processes as there are cores.
Every run keeps its event trace (gzipped, beside the report), and the report's numbers come from the
traces alone: `--from-traces DIR` rebuilds the same report from a campaign's traces without playing, and a
run whose trace disagrees with the result line the game printed is reported as an error.
The report lists at its top the stages a designer should look at (lost on more than one seed in ten, or
won only after more than 90 s), then plots win rate, time to win, peak stress and gold per stage, and a
table with the kinds each stage asks for and how its seeds differed.

The last entry of the list is never played by its number (that stage and every stage past the list draw
one of the others at random), so it is listed but not played.

Called by scripts/campaign.sh, which builds the game and installs matplotlib first.
"""

import argparse
import base64
import gzip
import html
import io
import json
import multiprocessing
import os
import re
import sqlite3
import statistics
import subprocess
import sys
import tempfile

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib.ticker import MaxNLocator  # noqa: E402

RESULT = re.compile(r"^Stage (\d+) (won|lost|skipped) in ([\d.]+) s, \+(\d+) gold, highest stress ([\d.]+)", re.M)
LOSS_SHARE = 0.1  # more than one seed in ten
SLOW_SECONDS = 90.0

# The random ranges of each kind, per jaw, as the stage list names them.
RANGES = {
    "Plaque": ("topPlagueMin", "topPlagueMax", "botPlagueMin", "botPlagueMax"),
    "Caries": ("topCariesMin", "topCariesMax", "botCariesMin", "botCariesMax"),
    "Decay": ("topDecayedMin", "topDecayedMax", "botDecayedMin", "botDecayedMax"),
    "GoldenGrill": ("topGoldenGrillsMin", "topGoldenGrillsdMax", "botGoldenGrillsMin", "botGoldenGrillsdMax"),
}


def kinds_of(stage):
    """The issue kinds a stage asks for: its placed issues and its random ranges."""
    kinds = {placed["issue"] for placed in stage.get("teethIssues", []) if placed.get("issue", "None") != "None"}
    for kind, (top_min, top_max, bot_min, bot_max) in RANGES.items():
        for lo, hi in ((top_min, top_max), (bot_min, bot_max)):
            if stage.get(lo, 0) > 0 or stage.get(hi, 0) > 1:
                kinds.add(kind)
    return sorted(kinds)


TRACE = re.compile(r"stage_\d+_seed_(\d+)\.jsonl\.gz")


def trace_name(stage, seed):
    return f"stage_{stage:03d}_seed_{seed:02d}.jsonl.gz"


def read_trace(path):
    """The numbers of one run from its event trace: (outcome, seconds, gold, peak stress), or None when
    the trace holds no finished stage. Gold is the counter's last value in the frame the stage finished
    (the end-of-stage rewards are paid by that frame's handlers) less its value when the stage started."""
    started = finished = None
    gold_before = gold_after = 0
    peak = 0.0
    with gzip.open(path, "rt", encoding="utf-8") as lines:
        for line in lines:
            event = json.loads(line)
            name, args, frame = event["event"], event.get("args", []), event["frame"]
            if finished is not None and frame > finished[0]:
                break
            if name == "StagesController.StageStarted" and started is None:
                started = event["time"]
            elif name == "StagesController.StageFinished" and started is not None:
                finished = (frame, event["time"], args[1], args[2])
            elif name == "GoldController.GoldAmountChanged":
                if started is None:
                    gold_before = args[0]
                gold_after = args[0]
            elif name == "StressController.LevelChanged" and started is not None and finished is None:
                peak = max(peak, args[0])
    if finished is None:
        return None
    _, time, success, skipped = finished
    outcome = "skipped" if skipped else ("won" if success else "lost")
    return outcome, time - started, gold_after - gold_before, peak


def from_trace(stage, seed, path):
    """One run's result row, read back from its trace: (stage, seed, outcome, seconds, gold, stress, error)."""
    if not os.path.exists(path):
        return (stage, seed, "error", None, 0, None, f"no trace {os.path.basename(path)}")
    numbers = read_trace(path)
    if numbers is None:
        return (stage, seed, "stuck", None, 0, None, "the trace ends before the stage finished")
    outcome, seconds, gold, stress = numbers
    return (stage, seed, outcome, seconds, gold, stress, "")


def play(job):
    """One stage on one seed, its trace written to the traces folder; its result row read from the trace
    and checked against the line the game printed."""
    game, stage, seed, timeout, traces = job
    trace = os.path.join(traces, trace_name(stage, seed))
    with tempfile.TemporaryDirectory(prefix="campaign_") as tmp:
        prefs = os.path.join(tmp, "prefs.sqlite3")
        raw = os.path.join(tmp, "trace.jsonl")
        # A first, empty run makes the file in the game's own format; the debug stage then picks the stage.
        subprocess.run([game, "--headless", "--frames", "1", "--prefs", prefs], capture_output=True, check=False)
        with sqlite3.connect(prefs) as db:
            db.execute("INSERT OR REPLACE INTO prefs (key, value) VALUES ('Debug_Stage', ?)", (stage,))
        try:
            run = subprocess.run(
                [game, "--headless", "--autoplay", "--stages", "1", "--seed", str(seed), "--prefs", prefs,
                 "--trace", raw], capture_output=True, text=True, timeout=timeout, check=False)
        except subprocess.TimeoutExpired:
            run = None
        if os.path.exists(raw):
            with open(raw, "rb") as src, gzip.open(trace, "wb") as dst:
                dst.writelines(src)
    if run is None:
        return (stage, seed, "stuck", None, 0, None, f"no result within {timeout} s")
    row = from_trace(stage, seed, trace)
    found = RESULT.search(run.stdout)
    if not found:
        tail = (run.stderr or run.stdout).strip().splitlines()[-1:] or ["no output"]
        return (stage, seed, "error", None, 0, None, tail[0])
    _, outcome, seconds, gold, stress = found.groups()
    if row[2] in ("error", "stuck"):
        return row
    if row[2] != outcome or row[4] != int(gold) or abs(row[3] - float(seconds)) > 0.06 or \
            abs(row[5] - float(stress)) > 0.006:
        return (stage, seed, "error", None, 0, None,
                f"the trace says {row[2]} in {row[3]:.2f} s, +{row[4]} gold, stress {row[5]:.3f}; the game "
                f"printed {outcome} in {seconds} s, +{gold} gold, stress {stress}")
    return row


def figure_png(fig):
    buffer = io.BytesIO()
    fig.savefig(buffer, format="png", dpi=90, bbox_inches="tight")
    plt.close(fig)
    return base64.b64encode(buffer.getvalue()).decode()


def per_stage_plot(title, ylabel, stages, values, spread=None, color="#3a7bd5", limit=None):
    fig, ax = plt.subplots(figsize=(max(8, len(stages) * 0.22), 2.8))
    ax.bar(stages, values, color=color, yerr=spread, capsize=1.5 if spread else 0)
    if limit is not None:
        ax.axhline(limit, color="#d9534f", linewidth=1, linestyle="--")
    ax.set_title(title)
    ax.set_xlabel("stage")
    ax.set_ylabel(ylabel)
    ax.set_xlim(-0.6, len(stages) - 0.4)
    ax.xaxis.set_major_locator(MaxNLocator(integer=True))
    ax.grid(axis="y", alpha=0.3)
    return figure_png(fig)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--stages-file", required=True)
    parser.add_argument("--seeds", type=int, default=10)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--timeout", type=int, default=600, help="seconds of real time a run may take")
    parser.add_argument("--out", default="build/campaign/report.html")
    parser.add_argument("--from-traces", metavar="DIR",
                        help="rebuild the report from the traces of an earlier campaign instead of playing")
    args = parser.parse_args()

    with open(args.stages_file, encoding="utf-8") as f:
        stage_list = json.load(f)
    with open(os.path.join(os.path.dirname(args.stages_file), "stress", "config.json"), encoding="utf-8") as f:
        stress_limit = json.load(f)["stressLimit"]
    played = range(max(1, len(stage_list) - 1))
    out_dir = os.path.dirname(args.out) or "."
    if args.from_traces:
        traces = args.from_traces
        seeds = sorted({int(m.group(1)) for m in map(TRACE.fullmatch, os.listdir(traces)) if m})
        print(f"campaign: {len(played)} stages x {len(seeds)} seeds from the traces in {traces}")
        results = [from_trace(s, seed, os.path.join(traces, trace_name(s, seed))) for s in played for seed in seeds]
    else:
        traces = os.path.join(out_dir, "traces")
        os.makedirs(traces, exist_ok=True)
        for old in os.listdir(traces):
            os.remove(os.path.join(traces, old))
        seeds = list(range(1, args.seeds + 1))
        jobs = [(args.game, s, seed, args.timeout, traces) for s in played for seed in seeds]
        print(f"campaign: {len(played)} stages x {len(seeds)} seeds = {len(jobs)} runs on {args.jobs} processes")
        with multiprocessing.Pool(args.jobs) as pool:
            results = []
            for i, result in enumerate(pool.imap_unordered(play, jobs), 1):
                results.append(result)
                if i % 50 == 0 or i == len(jobs):
                    print(f"campaign: {i}/{len(jobs)} runs")

    by_stage = {s: [r for r in results if r[0] == s] for s in played}
    rows, flagged = [], []
    win_rate, median_time, time_spread, peak_stress, mean_gold, spreads = [], [], [], [], [], []
    for s in played:
        runs = by_stage[s]
        won = [r for r in runs if r[2] == "won"]
        times = [r[3] for r in won]
        stresses = [r[5] / stress_limit for r in runs if r[5] is not None]
        golds = [r[4] for r in won]
        rate = len(won) / len(runs)
        med = statistics.median(times) if times else 0.0
        spread = (max(times) - min(times)) if len(times) > 1 else 0.0
        win_rate.append(rate * 100)
        median_time.append(med)
        time_spread.append(statistics.pstdev(times) if len(times) > 1 else 0.0)
        peak_stress.append(max(stresses) if stresses else 0.0)
        mean_gold.append(statistics.mean(golds) if golds else 0.0)
        spreads.append((spread, s))
        reasons = []
        if 1 - rate > LOSS_SHARE:
            outcomes = ", ".join(f"seed {r[1]} {r[2]}" + (f" ({r[6]})" if r[6] else "") for r in runs if r[2] != "won")
            reasons.append(f"won on {len(won)} of {len(runs)} seeds: {outcomes}")
        if times and max(times) > SLOW_SECONDS:
            reasons.append(f"slowest win {max(times):.0f} s")
        if reasons:
            flagged.append((s, reasons))
        rows.append((s, stage_list[s].get("client") or "at random", ", ".join(kinds_of(stage_list[s])) or "none",
                     stage_list[s].get("stress", 0.0), "yes" if stage_list[s].get("bonusLevel") else "",
                     f"{len(won)}/{len(runs)}", med, spread, peak_stress[-1], mean_gold[-1]))

    stages = list(played)
    plots = [
        per_stage_plot("Win rate", "% of seeds", stages, win_rate, color="#5cb85c", limit=100 * (1 - LOSS_SHARE)),
        per_stage_plot("Time to win (median, with spread)", "seconds", stages, median_time, time_spread,
                       limit=SLOW_SECONDS),
        per_stage_plot("Peak stress", "share of the limit", stages, peak_stress, color="#f0ad4e", limit=1.0),
        per_stage_plot("Gold per win (mean)", "gold", stages, mean_gold, color="#d4af37"),
    ]
    most_varied = sorted(spreads, reverse=True)[:5]

    os.makedirs(os.path.dirname(args.out) or ".", exist_ok=True)
    esc = html.escape
    with open(args.out, "w", encoding="utf-8") as out:
        out.write("<!doctype html><meta charset='utf-8'><title>Campaign report</title>"
                  "<style>body{font:14px sans-serif;margin:2em}table{border-collapse:collapse}"
                  "td,th{border:1px solid #ccc;padding:2px 8px;text-align:right}td.l{text-align:left}"
                  ".bad{background:#fbe3e3}</style>")
        out.write(f"<h1>Campaign: {len(played)} stages, {len(seeds)} seeds</h1>")
        if len(stage_list) > 1:
            out.write(f"<p>The list's last entry ({len(stage_list) - 1}) is never played by its number: that stage "
                      "and every stage past the list draw one of the others at random.</p>")
        won_all = sum(1 for r in results if r[2] == "won")
        out.write(f"<p>{won_all} of {len(results)} runs won.</p>")
        if flagged:
            out.write("<h2>Look at these first</h2><ul>")
            for s, reasons in flagged:
                out.write(f"<li>Stage {s}: {esc('; '.join(reasons))}</li>")
            out.write("</ul>")
        else:
            out.write(f"<h2>Nothing to look at</h2><p>Every stage won on at least {100 * (1 - LOSS_SHARE):.0f}% "
                      f"of the seeds and within {SLOW_SECONDS:.0f} s.</p>")
        out.write("<h2>Stages whose seeds differ most</h2><ul>")
        for spread, s in most_varied:
            out.write(f"<li>Stage {s}: wins between seeds differ by {spread:.1f} s</li>")
        out.write("</ul>")
        for png in plots:
            out.write(f"<p><img src='data:image/png;base64,{png}'></p>")
        out.write("<h2>Every stage</h2><table><tr><th>stage</th><th>client</th><th>kinds</th><th>stress</th>"
                  "<th>bonus</th><th>won</th><th>median s</th><th>spread s</th><th>peak stress</th>"
                  "<th>gold</th></tr>")
        flagged_ids = {s for s, _ in flagged}
        for s, name, kinds, stress, bonus, won, med, spread, peak, gold in rows:
            cls = " class='bad'" if s in flagged_ids else ""
            out.write(f"<tr{cls}><td>{s}</td><td class='l'>{esc(name)}</td><td class='l'>{esc(kinds)}</td>"
                      f"<td>{stress:g}</td><td>{bonus}</td><td>{won}</td><td>{med:.1f}</td><td>{spread:.1f}</td>"
                      f"<td>{peak:.2f}</td><td>{gold:.0f}</td></tr>")
        out.write("</table>")
    print(f"campaign: report in {args.out}; {len(flagged)} stage(s) to look at")
    for s, reasons in flagged:
        print(f"  stage {s}: {'; '.join(reasons)}")
    return 1 if flagged else 0


if __name__ == "__main__":
    sys.exit(main())
