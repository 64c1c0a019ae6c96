#!/usr/bin/env python3
"""Numbers from the SDL game's timing trace (ZARVOK_TRACE) and the script runner's tone log.

  trace_stats.py polls TRACE                  -> the number of input polls so far
  trace_stats.py now TRACE                    -> the time of the last line
  trace_stats.py startup TRACE LAUNCH_EPOCH_MS -> "WINDOW_MS CHOICE_MS": from the launch to the
                                                 first present, and to the first present once
                                                 the game waits at its start-up choice
  trace_stats.py latency TRACE FROM TO        -> "COUNT MEDIAN P95 MAX" in ms, from each key
                                                 press or mouse motion between FROM and TO ms
                                                 to the first present after it
  trace_stats.py pacing TRACE TONES           -> "WALL_MS VIRTUAL_MS RATIO TONES": the longest
                                                 stretch without an input poll (the computers'
                                                 game), first tone to last tone, on the wall
                                                 clock and in the runner's virtual time
"""
import sys

KEY_DOWN, MOUSE_MOTION = 0x300, 0x400


def read_trace(path):
    start_epoch, lines = None, []
    with open(path) as f:
        for line in f:
            words = line.split()
            if not words:
                continue
            if words[0] == "start":
                start_epoch = float(words[2])
                continue
            if len(words) < 2:
                continue  # a line cut short at the end of the run
            try:
                lines.append((float(words[0]), words[1], words[2:]))
            except ValueError:
                continue
    return start_epoch, lines


def tones_of_trace(lines):
    """Tone changes as the script runner logs them: a new tone only when the pitch changes."""
    tones, on = [], False
    for ms, what, args in lines:
        if what != "tone" or not args:
            continue
        hz = int(args[0])
        if hz == 0:
            if on:
                tones[-1][2] = ms
                on = False
            continue
        if on and tones[-1][1] == hz:
            continue
        if on:
            tones[-1][2] = ms
        tones.append([ms, hz, ms])
        on = True
    return tones


def read_tone_log(path):
    with open(path) as f:
        return [[float(a), int(b), float(c)] for a, b, c in (line.split() for line in f if line.strip())]


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(p / 100 * (len(ordered) - 1))))]


def main():
    question, path = sys.argv[1], sys.argv[2]
    start_epoch, lines = read_trace(path)
    if question == "polls":
        print(sum(1 for _, what, _ in lines if what == "poll"))
    elif question == "now":
        print(f"{lines[-1][0]:.3f}" if lines else "0")
    elif question == "startup":
        launch = float(sys.argv[3])
        presents = [ms for ms, what, _ in lines if what == "present"]
        first_poll = next(ms for ms, what, _ in lines if what == "poll")
        waiting = next(ms for ms in presents if ms >= first_poll)
        offset = start_epoch - launch  # the trace's zero after the launch
        print(f"{presents[0] + offset:.1f} {waiting + offset:.1f}")
    elif question == "latency":
        since, until = float(sys.argv[3]), float(sys.argv[4])
        presents = [ms for ms, what, _ in lines if what == "present"]
        results = []
        for ms, what, args in lines:
            if what != "event" or not since <= ms <= until or int(args[0], 16) not in (KEY_DOWN, MOUSE_MOTION):
                continue
            shown = next((p for p in presents if p >= ms), None)
            if shown is not None:
                results.append(shown - ms + int(args[1]))  # plus its age when SDL handed it over
        if not results:
            sys.exit("no input events with a present after them")
        print(f"{len(results)} {percentile(results, 50):.1f} {percentile(results, 95):.1f} {max(results):.1f}")
    elif question == "pacing":
        virtual = read_tone_log(sys.argv[3])
        polls = [ms for ms, what, _ in lines if what == "poll"]
        gap_start, gap_end = max(zip(polls, polls[1:]), key=lambda pair: pair[1] - pair[0])
        wall = tones_of_trace(lines)
        inside = [i for i, t in enumerate(wall) if gap_start <= t[0] and t[2] <= gap_end]
        if not inside:
            sys.exit("no tones in the longest stretch without polls")
        first, last = inside[0], inside[-1]
        if last >= len(virtual) or [t[1] for t in wall[:last + 1]] != [t[1] for t in virtual[:last + 1]]:
            sys.exit("the two runs played different games (their tones differ)")
        wall_ms = wall[last][2] - wall[first][0]
        virtual_ms = virtual[last][2] - virtual[first][0]
        print(f"{wall_ms:.0f} {virtual_ms:.0f} {wall_ms / virtual_ms:.4f} {last - first + 1}")
    else:
        sys.exit(f"unknown question {question}")


if __name__ == "__main__":
    main()
